#pragma once
// ZAVPrintOptionsDialog: the dialog "Options" that the print dialog opens from its
// options button. It edits the caller's print parameters in place over three tab
// pages:
//   "ColorPage"    the colour options frame "ColorCorrection" (ZAVColorOptionsFrame.h);
//   "BannerPage"   the banner text and position, the banner size, the logo image
//                  chosen in the file box "LogoFileNameDialog";
//   "VariousPage"  render mode, rendering quality (with a custom DPI and a warning
//                  when the DPI is too high for the paper), line width, line type
//                  and line cap modes, and four switches.
// OK writes the values into the parameters and sends the OK on to the dialog's
// father; Cancel and the window close write nothing. The render mode alone is
// written at once when the user chooses it (with "PrintOnScreen" in the setting
// repository "Print"), and Cancel puts both back as they were when the dialog
// opened, so the parameters never keep a render mode the user cancelled.
//
// Between openings the dialog remembers the tab page shown last (_selectedPage,
// kept on OK and on Cancel) and the folder the logo file box showed when the user
// last confirmed it (_currentLogoDir).
//
// The maximum DPI is the highest resolution at which the parameters' current form
// can be rasterised (ZAVGetMaxDPI, ZAVPrintResolution.h); it stays 150 when the form
// has no usable size. The custom quality line shows it rounded down
// ("Custom: 213 dpi max." for a form of 841 x 1189 mm).
#include "ZAVBaseUnknown.h"
#include "ZAVDlgControls.h"
#include "ZAVDlgDialog.h"
#include "ZAVPrintParameters.h"
#include <optional>

class ZAVColorOptionsFrame;
class ZAVDlgFile;
class ZAVPrintImage;
class ZAVPrintLengthSpinner;

class ZAV_EXPORT ZAVPrintOptionsDialog : public ZAVDlgDialog {
public:
  // parent: the print dialog's envelope; image: the current image (a reference is
  // kept; nothing reads it); parameters: edited in place, they must outlive the
  // dialog (the print dialog's working parameters do: the dialog is its child).
  // style is not used: the dialog is built with the style 0x10c0e00. layoutMode 1
  // leaves out the render-mode controls, 3 the custom quality line; any other value
  // builds everything.
  ZAVPrintOptionsDialog(ZAVDialog* parent, const ZAVString& name, ZAVPrintImage* image,
                        ZAVPrintParameters& parameters, uint64_t style, int layoutMode);
  ~ZAVPrintOptionsDialog() override;
  // A dialog holds controls and subscriptions of its own: it is never copied.
  ZAVPrintOptionsDialog(const ZAVPrintOptionsDialog&) = delete;
  ZAVPrintOptionsDialog& operator=(const ZAVPrintOptionsDialog&) = delete;
  // "ZAVPrintOptionsDialog" at level 0, the toolkit dialog's answer for level - 1 above.
  ZAVString GetResourceFilename(int level = 0) const override;

  void CreateControls();
  void CreateLayout();

  // Shows (2) or hides (4) "QualityWarning"; shown, its short help says why
  // ("WarningQuality"), hidden, it has none. Nothing happens when it already is so.
  void SetWarningDisplay(unsigned long visibility);
  // Shows the warning when the custom quality line is chosen and the DPI in
  // "dpiSpinner" is above the maximum DPI, hides it otherwise.
  void UpdateQualityWarning();

  // The maximum DPI (150 until the controls are built).
  float GetMaxDPI() const { return _maxDPI; }
  int GetLayoutMode() const { return _layoutMode; }

  void cb_OK(ZAVCommand*, ZAVNotification*, void*);
  void cb_CANCEL(ZAVCommand*, ZAVNotification*, void*);
  void cb_BannerPosition(ZAVCommand*, ZAVNotification*, void*);
  void cb_DefineBannerSize(ZAVCommand*, ZAVNotification*, void*);
  void cb_LogoSelect(ZAVCommand*, ZAVNotification*, void*);
  void cb_LogoFileName(ZAVCommand*, ZAVNotification*, void*);
  void cb_FileNameOK(ZAVCommand*, ZAVNotification*, void*);
  void cb_FileNameCANCEL(ZAVCommand*, ZAVNotification*, void*);
  void cb_QualityChanged(ZAVCommand*, ZAVNotification*, void*);
  void cb_DPIChanged(ZAVCommand*, ZAVNotification*, void*);
  void cb_RenderModeChanged(ZAVCommand*, ZAVNotification*, void*);
  // Writes the state of "LTOCheck" into the parameters at once (not subscribed).
  void cb_ChangeLTOCheck(ZAVCommand*, ZAVNotification*, void*);

  // The tab page shown last (0 colour, 1 banner, 2 various), 0 at load.
  static int _selectedPage;
  // The folder of the logo file box when the user last confirmed it, empty at load.
  static ZAVUnicodeString _currentLogoDir;

private:
  void LoadParameters();
  void RememberSelectedPage();

  ZAVSmartPtr<ZAVPrintImage> _image;
  ZAVPrintParameters& _parameters;
  ZAVColorOptionsFrame* _colorFrame = nullptr;
  ZAVDlgFrame* _bannerFrame = nullptr;
  ZAVDlgTabContainer* _container = nullptr;
  ZAVDlgTabPage *_colorPage = nullptr, *_bannerPage = nullptr, *_variousPage = nullptr;
  ZAVDlgCombo *_bannerCombo = nullptr, *_lineTypeCombo = nullptr, *_lineWidthCombo = nullptr,
              *_lineCapCombo = nullptr, *_qualityCombo = nullptr, *_renderModeCombo = nullptr;
  ZAVDlgEditor *_bannerEdit = nullptr, *_logoFileNameEdit = nullptr;
  ZAVDlgCheckButton *_insertLogo = nullptr, *_zoomText = nullptr, *_defineBannerSize = nullptr,
                    *_no2DPoint = nullptr;
  ZAVDlgLabel *_bannerPosition = nullptr, *_lineWidthLabel = nullptr, *_lineTypeLabel = nullptr,
              *_lineCapLabel = nullptr, *_quality = nullptr, *_renderMode = nullptr, *_bannerSizeLabel = nullptr,
              *_qualityWarning = nullptr;
  ZAVDlgPushButton* _logoFileName = nullptr;
  ZAVDlgFile* _logoBox = nullptr;
  ZAVDlgSpinner* _dpiSpinner = nullptr;
  ZAVPrintLengthSpinner* _bannerSize = nullptr;
  ZAVDlgCheckButton *_ltoCheck = nullptr, *_hlrCheck = nullptr;
  int _layoutMode;
  float _maxDPI = 150.f;

  // What the render-mode choice wrote at once, to be put back on Cancel: the render
  // mode the parameters had at opening, and "PrintOnScreen" before the first write
  // (empty when the key was missing).
  struct RenderModeWritten {
    ZAVPrintRenderMode renderMode;
    std::optional<int> printOnScreen;
  };
  std::optional<RenderModeWritten> _renderModeWritten;
};
