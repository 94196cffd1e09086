#pragma once
// ZAVDlgDialog: a window with its own buttons.
//
// Style bits of a window (the toolkit's choice, read from the styles the dialogs
// of the library are built with):
//   ZAVDlgWndModal      0x200   modal
//   ZAVDlgWndBtnOK      0x400   an OK button
//   ZAVDlgWndBtnCancel  0x800   a Cancel button
//   ZAVDlgWndResizable  0x1000  the user may resize the window: no button
//   ZAVDlgWndBtnApply   0x2000  an Apply button
// How the bits were decided: every window with a Cancel carries 0x800 and the
// preview window (0x1081600), whose only button is OK, does not; every window with
// an OK carries 0x400 and the progress window (0x44200), which has none, does not;
// 0x2000 is carried exactly by the windows with an Apply (the print dialog 0x1043c00,
// the printer filter dialog and the sheet chooser 0x1042e00) and by none without one
// (page setup 0xc0e00, options 0x10c0e00, the names dialog 0x1040e00). That leaves
// 0x1000 to the print dialog and the preview window only, the two windows whose
// content (a preview, the image viewers) is attached to fill them: they are the
// resizable ones, and the bit draws no button. Other bits are kept and ignored.
//
// A window starts hidden; showing it (SetVisibility(2)) sends its visibility
// notification each time it goes from hidden to shown. Its buttons and the window
// close send the OK, Apply, Cancel and window-close notifications to the window
// itself. Every window has its window-close box.
#include "ZAVDialog.h"

constexpr uint64_t ZAVDlgWndModal = 0x200, ZAVDlgWndBtnOK = 0x400, ZAVDlgWndBtnCancel = 0x800,
                   ZAVDlgWndResizable = 0x1000, ZAVDlgWndBtnApply = 0x2000;

class ZAV_EXPORT ZAVDlgDialog : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgDialog)
public:
  ZAVDlgDialog(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  ZAVDlgDialog(ZAVInteractiveApplication* application, const ZAVString& name, uint64_t style = 0);
  ZAVDlgDialog(std::nullptr_t, const ZAVString& name, uint64_t style = 0)
      : ZAVDlgDialog(static_cast<ZAVDialog*>(nullptr), name, style) {}
  ~ZAVDlgDialog() override;

  ZAVString GetResourceFilename(int level = 0) const override;
  const char* GetKindName() const override { return "Window"; }
  std::string DescribeState() const override;

  ZAVNotification* GetDiaOKNotification() const;
  ZAVNotification* GetDiaAPPLYNotification() const;
  ZAVNotification* GetDiaCANCELNotification() const;
  ZAVNotification* GetWindCloseNotification() const;
  ZAVNotification* GetVisibilityNotification() const;

  // The sensitivity of the OK and the Apply button: 8 or 16, any other value is
  // refused and reported, as SetSensitivity does.
  void SetOKSensitivity(unsigned long sensitivity);
  unsigned long GetOKSensitivity() const { return _okSensitivity; }
  void SetAPPLYSensitivity(unsigned long sensitivity);
  unsigned long GetAPPLYSensitivity() const { return _applySensitivity; }
  void SetOKTitle(const ZAVUnicodeString& t) { _okTitle = t; }
  void SetAPPLYTitle(const ZAVUnicodeString& t) { _applyTitle = t; }
  void SetDefaultButton(int button) { _defaultButton = button; }
  int GetDefaultButton() const { return _defaultButton; }
  int HasButton(uint64_t buttonBit) const { return (GetStyle() & buttonBit) ? 1 : 0; }

  // Every top-level window alive, oldest first (for the host and the tests).
  static std::vector<ZAVDlgDialog*> GetTopWindows();

protected:
  void OnShown() override;

private:
  unsigned long _okSensitivity = ZAVDlgEnable, _applySensitivity = ZAVDlgEnable;
  ZAVUnicodeString _okTitle, _applyTitle;
  int _defaultButton = -1;
};
