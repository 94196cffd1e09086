/*
 * Keeps a rectangle and a realized flag for a control, and announces the moment it becomes
 * realized. RealizeBelow collects the unrealized boxes under a window and passes them to Realize,
 * which sets the flag and sends the create notification. Until then both native widget getters
 * answer null, so code needing them should wait for that notification.
 */
#include "ZAVDlgBlackBox.h"
#include "ZAVDlgDialog.h"
#include "ZAVDlgInternal.h"

ZAV_IMPLEMENT_NOTIFICATION(ZAVDlgBlackBoxCreateNotification, "ClassicDialogs")
ZAV_IMPLEMENT_CLASS(ZAVDlgBlackBox, ZAVDialog, "ClassicDialogs")

ZAVDlgBlackBox::ZAVDlgBlackBox(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDialog(parent, name, style) {}

ZAVNotification* ZAVDlgBlackBox::GetBlackBoxCreateNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgBlackBoxCreateNotification>();
}

void ZAVDlgBlackBox::SetRectangleDimensions(int x, int y, int width, int height) {
  // A negative size refuses the whole call, position included; zero is accepted.
  if (width < 0 || height < 0) {
    ZAVDlgComplain(this, "SetRectangleDimensions: negative size " + std::to_string(width) + "x" +
                                               std::to_string(height));
    return;
  }
  _x = x;
  _y = y;
  _width = width;
  _height = height;
}

void ZAVDlgBlackBox::GetRectangleDimensions(int& x, int& y, int& width, int& height) const {
  x = _x;
  y = _y;
  width = _width;
  height = _height;
}

ZAVDialog* ZAVDlgBlackBox::GetNativeWidget() const { return _realized ? const_cast<ZAVDlgBlackBox*>(this) : nullptr; }

ZAVDialog* ZAVDlgBlackBox::GetNativeParentWidget() const { return _realized ? GetDialogParent() : nullptr; }

void ZAVDlgBlackBox::Realize() {
  // Set before sending, so a callback can already get the native widgets.
  _realized = true;
  SendNotification(this, GetBlackBoxCreateNotification());
}

void ZAVDlgBlackBox::RealizeBelow(ZAVDialog* window) {
  // The boxes first, then their notifications: a callback may add or remove controls.
  std::vector<ZAVDialog*> pending{window}, boxes;
  // Walks depth first with its own stack; children are pushed in reverse so they are popped in the
  // order they were made.
  while (!pending.empty()) {
    ZAVDialog* d = pending.back();
    pending.pop_back();
    if (d->IsAKindOf(ClassName()) && !static_cast<ZAVDlgBlackBox*>(d)->_realized) boxes.push_back(d);
    // A window inside this one realizes its own boxes when it is shown.
    for (auto it = d->GetChildren().rbegin(); it != d->GetChildren().rend(); ++it)
      if (!(*it)->IsAKindOf(ZAVDlgDialog::ClassName())) pending.push_back(*it);
  }
  // Both conditions are tested again for each box, since an earlier callback may have deleted it
  // or realized it; the first guards against a dangling pointer, the second against a repeated
  // notification.
  for (ZAVDialog* box : boxes)
    if (ZAVCommand::IsAlive(box) && !static_cast<ZAVDlgBlackBox*>(box)->_realized) static_cast<ZAVDlgBlackBox*>(box)->Realize();
}

std::string ZAVDlgBlackBox::DescribeState() const {
  return "rect=" + std::to_string(_x) + "," + std::to_string(_y) + "," + std::to_string(_width) + "x" +
         std::to_string(_height) + (_realized ? " realized" : "");
}
