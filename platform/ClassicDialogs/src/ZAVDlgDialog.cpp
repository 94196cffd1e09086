// ZAVDlgDialog: windows, their button notifications and the list of top-level windows.
#include "ZAVDlgDialog.h"
#include "ZAVDlgBlackBox.h"
#include "ZAVDlgInternal.h"

#include <algorithm>

// Gives windows their buttons, their notifications and a place in a process-wide list of top-level
// windows. Both constructors start the window hidden and enter it in the list unless it has a
// parent dialog; the destructor takes it out again. OnShown realizes what lies below the window
// and then sends the visibility notification. Titles and sensitivities of the buttons are plain
// state that DescribeState reports.
ZAV_IMPLEMENT_CLASS(ZAVDlgDialog, ZAVDialog, "ClassicDialogs")

namespace {

// Never deleted, so a window destroyed late, during static destruction, can still take itself off
// the list.
std::vector<ZAVDlgDialog*>& TopWindows() {
  static auto* windows = new std::vector<ZAVDlgDialog*>;
  return *windows;
}

}  // namespace

ZAVDlgDialog::ZAVDlgDialog(ZAVDialog* parent, const ZAVString& name, uint64_t style) : ZAVDialog(parent, name, style) {
  SetInitialVisibility(ZAVDlgHide);
  // A window inside another dialog is not top-level and stays off the list.
  if (!parent) TopWindows().push_back(this);
}

ZAVDlgDialog::ZAVDlgDialog(ZAVInteractiveApplication* application, const ZAVString& name, uint64_t style)
    : ZAVDialog(application, name, style) {
  SetInitialVisibility(ZAVDlgHide);
  TopWindows().push_back(this);
}

// Erasing finds nothing for a window that had a parent, and that is harmless.
ZAVDlgDialog::~ZAVDlgDialog() { std::erase(TopWindows(), this); }

// Returns a copy, so a caller may create or destroy windows while looping over it; its pointers do
// not keep the windows alive.
std::vector<ZAVDlgDialog*> ZAVDlgDialog::GetTopWindows() { return TopWindows(); }

ZAVString ZAVDlgDialog::GetResourceFilename(int level) const { return level <= 0 ? "ZAVDlgDialog" : ""; }

std::string ZAVDlgDialog::DescribeState() const {
  // The buttons a style may carry, in the order they are shown; Cancel has neither
  // a title of its own nor a sensitivity.
  struct Button {
    uint64_t bit;
    const char* label;
    ZAVUnicodeString ZAVDlgDialog::*title;
    unsigned long ZAVDlgDialog::*sensitivity;
  };
  static constexpr Button kButtons[] = {{ZAVDlgWndBtnOK, "OK", &ZAVDlgDialog::_okTitle, &ZAVDlgDialog::_okSensitivity},
                                        {ZAVDlgWndBtnApply, "Apply", &ZAVDlgDialog::_applyTitle, &ZAVDlgDialog::_applySensitivity},
                                        {ZAVDlgWndBtnCancel, "Cancel", nullptr, nullptr}};
  std::string state;
  for (const Button& b : kButtons) {
    if (!HasButton(b.bit)) continue;
    if (!state.empty()) state += ' ';
    state += std::string("[") + b.label;
    // The member pointers are null for Cancel and must be tested before use. An insensitive Apply
    // button without a title gives "[Apply:insensitive]".
    if (b.title && !(this->*b.title).IsEmpty()) state += "=" + ZAVDlgQuote(this->*b.title);
    if (b.sensitivity && this->*b.sensitivity != ZAVDlgEnable) state += ":insensitive";
    state += ']';
  }
  return state;
}

namespace {

bool IsSensitivity(const ZAVDialog* window, const char* button, unsigned long sensitivity) {
  // Any other value is reported, and the setters then keep the old sensitivity.
  if (sensitivity == ZAVDlgEnable || sensitivity == ZAVDlgDisable) return true;
  ZAVDlgComplain(window, std::string("invalid ") + button + " sensitivity " + std::to_string(sensitivity));
  return false;
}

}  // namespace

void ZAVDlgDialog::SetOKSensitivity(unsigned long sensitivity) {
  if (IsSensitivity(this, "OK", sensitivity)) _okSensitivity = sensitivity;
}

void ZAVDlgDialog::SetAPPLYSensitivity(unsigned long sensitivity) {
  if (IsSensitivity(this, "Apply", sensitivity)) _applySensitivity = sensitivity;
}

void ZAVDlgDialog::OnShown() {
  // Must come before the notification, so that callbacks run once this call is done.
  ZAVDlgBlackBox::RealizeBelow(this);
  SendNotification(this, GetVisibilityNotification());
}

ZAVNotification* ZAVDlgDialog::GetDiaOKNotification() const { return ZAVDlgSharedNotification<ZAVDlgDiaOKNotification>(); }
ZAVNotification* ZAVDlgDialog::GetDiaAPPLYNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgDiaAPPLYNotification>();
}
ZAVNotification* ZAVDlgDialog::GetDiaCANCELNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgDiaCANCELNotification>();
}
ZAVNotification* ZAVDlgDialog::GetWindCloseNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgWindCloseNotification>();
}
ZAVNotification* ZAVDlgDialog::GetVisibilityNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgVisibilityNotification>();
}
