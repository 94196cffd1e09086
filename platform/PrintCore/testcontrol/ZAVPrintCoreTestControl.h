#pragma once
// ZAVPrintCoreTestControl: the printing core's switches for tests and benchmarks. They
// put the stand-in into states a user's machine reaches by itself (printers set up
// elsewhere, a job that fails, a driver that cannot be loaded) without the files or
// faults that cause them. Every switch is undone by the class-state reset
// (ZAVClassReset.h), so a test needs no tear-down of its own.
#include "ZAVPrinter.h"
#include <vector>

class ZAV_EXPORT ZAVPrintCoreTestControl {
public:
  // The printer manager forgets everything: the next call reads the store again,
  // the default parameters and unit start over, the instance's callbacks are removed.
  static void ResetPrinterManager();
  // Replaces the manager's printers with copies of these and writes them into the
  // store in place of its entries (not saved), so that a ReadPrinterList keeps them.
  // The default is printer defaultIndex (printer 0 when it names none).
  static void SetPrinters(const std::vector<ZAVPrinter>& printers, int defaultIndex = 0);

  // The next print job reports a problem to the print properties manager (type 1 a
  // message, 2 not enough memory) and succeeds or fails as asked. Jobs after it are
  // fine again.
  static void FailNextJob(int problemType, const ZAVUnicodeString& message, int succeeds);

  // The driver of the language cannot be loaded: the driver manager still lists the
  // language, but answers no generator for it, so an own-driver printer of that
  // language has none.
  static void WithholdDriver(const ZAVUnicodeString& language);
  // The generator of the language has no option record (GetDriverProperties answers
  // null) until the reset gives it a default-made one again.
  static void DropDriverRecord(const ZAVUnicodeString& language);
  // The printer manager has no lock states (GetPrintersSettingsCtl answers null).
  static void WithholdPrintersSettingsCtl();

  // How many vector images (ZAVVectorImage.h) are alive: whether one was released.
  static int GetVectorImageLiveCount();
};
