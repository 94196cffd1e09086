/*
 * Keeps a splitter's position as a share from 0 to 1 and, when asked, notifies after storing it.
 */
#include "ZAVDlgSplitter.h"
#include "ZAVDlgInternal.h"

#include <algorithm>
#include <cmath>

ZAV_IMPLEMENT_NOTIFICATION(ZAVDlgSplitterModifyNotification, "ClassicDialogs")
ZAV_IMPLEMENT_CLASS(ZAVDlgSplitter, ZAVDialog, "ClassicDialogs")

ZAVDlgSplitter::ZAVDlgSplitter(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDialog(parent, name, style) {}

ZAVNotification* ZAVDlgSplitter::GetSplitterModifyNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgSplitterModifyNotification>();
}

void ZAVDlgSplitter::SetPosition(double share, int notify) {
  // Tested first because std::clamp would let a NaN through. Finite values outside the range are
  // moved to its end: 1.5 becomes 1.
  if (!std::isfinite(share)) {
    ZAVDlgComplain(this, "SetPosition: not a finite position");
    return;
  }
  _position = std::clamp(share, 0., 1.);
  if (notify == 1) SendNotification(this, GetSplitterModifyNotification());
}

std::string ZAVDlgSplitter::DescribeState() const {
  return "position=" + ZAVUnicodeString::BuildFromNum(_position, "%g").Str();
}
