#pragma once
// ZAVPrintPageSetupDialog: the page setup dialog "PageSetup" that the print dialog
// opens. It holds the paper form frame "Paper" (ZAVPrintFormDialog), the margins
// frame "Margins" (ZAVPrintMarginsDialog, one column), the push button "Defaults",
// which reloads the printer's physical margins and default form, and the check
// "ImageFormat", which sets the paper to the size of the image being printed.
//
// The dialog handles neither its OK nor the values: its father (the print dialog)
// subscribes to the OK and to GetCheckImageFormatNotification and reads
// GetCurrentForm, GetMargins and GetImageFormatState back, and judges them. Cancel
// and the window close destroy the dialog (cb_CANCEL) and write nothing back.
//
// "ImageFormat" checked: "Paper", "Margins" and "Defaults" are insensitive;
// unchecked: sensitive. When the print will be rasterised the father gives the
// data of one raster check (SetDataForDpiCheck or SetDataForResolutionCheck); when
// the image could not be rasterised at its own format, "ImageFormat" is made
// insensitive for good and its short help says why (the catalog
// "ZAVPrintPageSetupDialog": "UseImageFormatLimitationCustom" with the highest
// usable DPI, or "UseImageFormatLimitation").
//
// Lengths are float millimetres, margins left, right, top, bottom. Check states
// are the toolkit's (ZAVDlgCheck 0x40000, ZAVDlgUncheck 0x80000).
#include "ZAVDlgControls.h"
#include "ZAVDlgDialog.h"
#include "ZAVPrintForm.h"

class ZAVPrinter;
class ZAVPrintFormDialog;
class ZAVPrintMarginsDialog;

class ZAV_EXPORT ZAVPrintPageSetupDialog : public ZAVDlgDialog {
  ZAV_DECLARE_CLASS(ZAVPrintPageSetupDialog)
public:
  // The window's style is always 0xc0e00 (modal, OK, Cancel): `style` is not used.
  // The printer is borrowed and may be null ("Defaults" and the image-format toggle
  // then do nothing).
  ZAVPrintPageSetupDialog(ZAVDialog* parent, const ZAVString& name, ZAVPrinter* printer, uint64_t style);
  ~ZAVPrintPageSetupDialog() override;
  // A window owns its control tree: it is not copied.
  ZAVPrintPageSetupDialog(const ZAVPrintPageSetupDialog&) = delete;
  ZAVPrintPageSetupDialog& operator=(const ZAVPrintPageSetupDialog&) = delete;
  ZAVString GetResourceFilename(int level = 0) const override;

  // The margins frame's margins (mm).
  void SetMargins(float left, float right, float top, float bottom);
  void GetMargins(float& left, float& right, float& top, float& bottom) const;
  // The paper form frame's form, set without notification.
  void SetCurrentForm(const ZAVPrintForm& form);
  const ZAVPrintForm& GetCurrentForm() const;

  // The data of the raster check by DPI (the resolutions the print would use,
  // across and up) or by resolution (a custom DPI); checkFlag 0 switches the check
  // off. The last one given decides.
  void SetDataForDpiCheck(float dpiX, float dpiY, unsigned char checkFlag);
  void SetDataForResolutionCheck(int resolution, unsigned char checkFlag);

  // Sets "ImageFormat" without notification and keeps the image's size (mm; a size
  // that is not finite is kept as 0, an image without size, which the user's toggle
  // leaves alone).
  // Checked: the paper becomes the image-format form (with a printer) and the
  // frames and "Defaults" insensitive; unchecked: they are sensitive and the raster
  // check runs.
  void SetImageFormatState(unsigned long state, float imageWidth, float imageHeight);
  unsigned long GetImageFormatState() const;

  // Sent by the dialog to itself when the user checks "ImageFormat" (one shared
  // ZAVPrintCheckImageFormNotification).
  static ZAVNotification* GetCheckImageFormatNotification();

  // The Cancel and window-close callback that the library's small dialogs share:
  // the dialog that sent it (sender) asks for its delayed destruction. Nothing else
  // is done and nothing is written back.
  static void cb_CANCEL(ZAVCommand* sender, ZAVNotification* n, void* data);
  // Subscribes the dialog's own Cancel and window close to cb_CANCEL.
  static void CloseOnCancel(ZAVDlgDialog* dialog);

  // What the page setup's OK writes into a system printer's device-mode block (the
  // spooler's block of its queue, ZAVGetPrinterDevMode) for the form chosen: the
  // paper size; for a user form (code 256) the code 256, or 0 when the variable
  // "ZAVDMPAPERSIZE_ZERO" is set, and its width and length in whole tenths of a
  // millimetre, truncated (a side longer than the block holds, 3276.7 mm, is written
  // as that length); the orientation for a portrait (1) or landscape (2) form, an
  // automatic one leaving it as it is. 1 when written; 0 when the printer has no
  // block, or when a user form's size is negative or not finite, which is then left
  // as it was and the refusal reported.
  static int WriteFormToDevMode(const ZAVPrinter& printer, const ZAVPrintForm& form);

  // The short help texts (English defaults when the catalog has none).
  static ZAVUnicodeString ImageFormatShortHelp();
  // The reason "ImageFormat" cannot be used: with the highest usable DPI when
  // `maxDpi` is given, else the plain one.
  static ZAVUnicodeString ImageFormatLimitation(const ZAVUnicodeString* maxDpi);

private:
  void CreateLayout();
  void cb_Defaults(ZAVCommand*, ZAVNotification*, void*);
  void cb_ImageFormat(ZAVCommand*, ZAVNotification*, void*);
  // "USER" of the image's size (shorter side across) in the orientation of the
  // printer's default form, or the printer's form of that size.
  ZAVPrintForm ImageFormatForm() const;
  void SetFramesSensitivity(unsigned long sensitivity);
  void RasterCheck();

  ZAVPrintFormDialog* _paper = nullptr;
  ZAVPrintMarginsDialog* _margins = nullptr;
  ZAVDlgPushButton* _defaults = nullptr;
  ZAVDlgCheckButton* _imageFormat = nullptr;
  ZAVPrinter* _printer = nullptr;  // borrowed
  float _imageWidth = 0.f, _imageHeight = 0.f;  // mm
  float _dpiX = 1.f, _dpiY = 1.f;
  unsigned char _rasterCheck = 0;
  int _resolution = 1;
  int _checkMode = 0;  // 0 none, 1 by DPI, 2 by resolution
};
