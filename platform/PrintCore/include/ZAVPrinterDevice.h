#pragma once
// Print devices. A ZAVPrinterDevice made on a printer prints there; made on a
// printer and a path it writes that file (the path may hold environment variables
// and "${ZAVPRT_DOC_SHEETS_NUM}", expanded when a sheet is written).
//
// Every job a device receives is entered in the class-wide journal, which the host
// reports and the tests read: which printer or file, copies, document name, the
// images and the parameters.
#include "ZAVPrintImage.h"
#include "ZAVPrintParameters.h"
#include "ZAVPrinter.h"
#include <vector>

struct ZAV_EXPORT ZAVPrintJobRecord {
  ZAVUnicodeString printer;      // the printer's description
  ZAVUnicodeString path;         // the file path as given, empty for a printer
  ZAVUnicodeString documentName;
  int copies = 1;
  std::vector<ZAVUnicodeString> images;  // descriptions, in order
  ZAVPrintParameters parameters;
};

class ZAV_EXPORT ZAVPrintDevice : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintDevice)
public:
  // Prints the images as one job; non-zero on success (0 for an empty list).
  virtual int Print(const ZAVListPtrZAVPrintImage& images, const ZAVPrintParameters& parameters);
  // Prints one image as one job.
  virtual int Print(ZAVPrintImage* image, const ZAVPrintParameters& parameters);

  static const std::vector<ZAVPrintJobRecord>& GetJournal();
  static void ClearJournal();

  // The stand-in's failures, for tests: the next job reports a problem to the
  // print properties manager (type 1 a message, 2 not enough memory) and
  // succeeds or fails as asked. Jobs after it are fine again.
  static void FailNextJob(int problemType, const ZAVUnicodeString& message, int succeeds);

protected:
  virtual ZAVPrintJobRecord DescribeJob() const = 0;
};

class ZAV_EXPORT ZAVPrinterDevice : public ZAVPrintDevice {
  ZAV_DECLARE_CLASS(ZAVPrinterDevice)
public:
  ZAVPrinterDevice();  // no printer: every print fails
  explicit ZAVPrinterDevice(const ZAVPrinter& printer);
  ZAVPrinterDevice(const ZAVPrinter& printer, const ZAVUnicodeString& path);

  void SetCopies(int copies) { _copies = copies; }
  int GetCopies() const { return _copies; }
  void SetDocumentName(const ZAVUnicodeString& name) { _documentName = name; }
  const ZAVPrinter& GetPrinter() const { return _printer; }
  const ZAVUnicodeString& GetPath() const { return _path; }

  int Print(const ZAVListPtrZAVPrintImage& images, const ZAVPrintParameters& parameters) override;
  using ZAVPrintDevice::Print;

protected:
  ZAVPrintJobRecord DescribeJob() const override;

private:
  ZAVPrinter _printer;
  ZAVUnicodeString _path, _documentName;
  int _copies = 1;
};
