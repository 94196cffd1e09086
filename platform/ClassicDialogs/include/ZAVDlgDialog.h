#pragma once
// ZAVDlgDialog: a window with its own buttons. Style bits (the toolkit's choice):
//   ZAVDlgWndModal 0x200, ZAVDlgWndBtnOK 0x400, ZAVDlgWndBtnCancel 0x800,
//   ZAVDlgWndBtnApply 0x1000, ZAVDlgWndBtnClose 0x2000.
// A window starts hidden; showing it (SetVisibility(2)) sends its visibility
// notification each time it goes from hidden to shown. Its buttons and the window
// close send the OK, Apply, Cancel and window-close notifications to the window itself.
#include "ZAVDialog.h"

constexpr uint64_t ZAVDlgWndModal = 0x200, ZAVDlgWndBtnOK = 0x400, ZAVDlgWndBtnCancel = 0x800,
                   ZAVDlgWndBtnApply = 0x1000, ZAVDlgWndBtnClose = 0x2000;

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

  void SetOKSensitivity(unsigned long s) { _okSensitivity = s; }
  unsigned long GetOKSensitivity() const { return _okSensitivity; }
  void SetAPPLYSensitivity(unsigned long s) { _applySensitivity = s; }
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
