#pragma once
// ZAVPrintAreaDialog: the frame "PrintArea" of the print dialog, where the user
// chooses what part of the document is printed. Area modes are the combo's lines:
// 0 whole document, 1 display, 2 selection (with the capture button "Area"),
// 3 document area. A selection is a rectangle dragged in the attached viewer while
// the print dialog hides; it is handed to the print dialog's SetArea in viewer
// pixels. Every change of mode is reported with ZAVPrintAreaModifyNotification.
#include "ZAVCallbackManager.h"
#include "ZAVDlgControls.h"

class ZAVPrintCaptureButton;
class ZAVPrintDialog;
class ZAVViewer;

class ZAVPrintAreaDialog : public ZAVDlgFrame {
public:
  // flags: bit 1 with selection, bit 2 with document area.
  ZAVPrintAreaDialog(ZAVDialog* parent, const ZAVString& name, ZAVPrintDialog* printDialog, uint16_t flags,
                     uint64_t style);
  ~ZAVPrintAreaDialog() override;
  ZAVString GetResourceFilename(int level = 0) const override;

  // The selected line when it is 0 to 3; 0 otherwise and without a combo.
  int GetAreaMode() const;
  // 0 makes the whole frame insensitive.
  void SetCaptureMode(int mode);
  void SelectDisplayArea();
  void AttachViewer(ZAVViewer* viewer);
  void DetachViewer();
  void AttachRectangle();
  void DetachRectangle();
  static ZAVNotification* GetModifyNotification();

  void BeginArea(ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId);
  void EndArea(ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId);
  void cb_Area(ZAVCommand* sender, ZAVNotification* n, void* data);

private:
  void CreateControls();
  void UpdateCaptureSensitivity();
  ZAVDlgCombo* _combo = nullptr;
  ZAVPrintCaptureButton* _captureButton = nullptr;
  ZAVPrintDialog* _printDialog = nullptr;
  int _captureMode = 1;
  int _withSelection = 0;
  int _withDocumentArea = 0;
  ZAVCallbackId _beginCallback = 0, _endCallback = 0;
};
