#pragma once
// ZAVPrintDialog: the classic print dialog, opened by a platform command on the
// object to print. It is a thin window: its implementation object (a command
// child it owns) builds the panels inside it and does all the work; the window
// forwards its OK, Apply, Cancel, window-close and first-visibility notifications
// to it. After Cancel or window close it sends the window close on to its father
// and destroys itself; after a successful OK the implementation object does the same.
#include "ZAVCollections.h"
#include "ZAVDlgDialog.h"
#include "ZAVMathPoint2Df.h"

class l_ZAVPrintDialog;
class ZAVViewer;
class ZAVPrinterDevice;
class ZAVPrintParameters;

class ZAV_EXPORT ZAVPrintDialog : public ZAVDlgDialog {
public:
  // On a parent dialog: the object to print, an optional viewer (attached, and the
  // print area then offers the selection), a style, and a flag adding 0x200.
  ZAVPrintDialog(ZAVDialog* parent, const ZAVString& name, ZAVBaseUnknown* object, ZAVViewer* viewer,
                 uint64_t style, unsigned char flag);
  // Without viewer: the selection is offered unless the style is exactly 0x200.
  ZAVPrintDialog(ZAVDialog* parent, const ZAVString& name, ZAVBaseUnknown* object, uint64_t style);
  ZAVPrintDialog(ZAVInteractiveApplication* parent, const ZAVString& name, ZAVBaseUnknown* object, ZAVViewer* viewer,
                 uint64_t style, unsigned char flag);
  ZAVPrintDialog(ZAVInteractiveApplication* parent, const ZAVString& name, ZAVBaseUnknown* object, uint64_t style);
  ~ZAVPrintDialog() override;

  // Copying would hand the owned implementation object to two owners.
  ZAVPrintDialog(const ZAVPrintDialog&) = delete;
  ZAVPrintDialog& operator=(const ZAVPrintDialog&) = delete;

  void AttachViewer(ZAVViewer* viewer);
  void DetachViewer();
  // The print area rectangle in viewer pixels.
  void SetArea(const ZAVMathPoint2Df& corner1, const ZAVMathPoint2Df& corner2);
  // 0 makes the print area frame insensitive, any other value sensitive.
  void SetCaptureMode(int mode);

  // The number of live implementation objects (of all print dialogs).
  static int GetNInstance();
  // The names of the callbacks a capture reports through.
  static const char* BeginSelection() { return "BeginSelection"; }
  static const char* EndSelection() { return "EndSelection"; }

  ZAVString GetResourceFilename(int level = 0) const override;

  // Prints one image on the device; 0 without a device, else the device's result.
  // The print request prints sheet by sheet through it; a derived dialog may replace it.
  virtual int Print(ZAVBaseUnknown* image, ZAVPrinterDevice* device, const ZAVPrintParameters& parameters);

protected:
  // For derived dialogs: subscribes the five callbacks, makes no implementation object.
  ZAVPrintDialog(ZAVDialog* parent, const ZAVString& name, const ZAVListValZAVBaseUnknown_var* objects, uint64_t style);
  void SetImplementation(l_ZAVPrintDialog* impl) { _impl = impl; }

private:
  void Build(ZAVBaseUnknown* object, ZAVViewer* viewer, int withSelection);
  void Subscribe();
  void cb_Visibility(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_OK(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_APPLY(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_CANCEL(ZAVCommand* sender, ZAVNotification* n, void* data);

  l_ZAVPrintDialog* _impl = nullptr;
};
