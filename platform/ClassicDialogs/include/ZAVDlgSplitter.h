#pragma once
// ZAVDlgSplitter: two or more panes (its children, usually frames) side by side or
// stacked, with a sash the user drags between the first two. The position is the
// share of the splitter given to the first pane, from 0 to 1 (0.5 at first).
#include "ZAVDialog.h"

ZAV_DECLARE_NOTIFICATION(ZAV_EXPORT, ZAVDlgSplitterModifyNotification)

class ZAV_EXPORT ZAVDlgSplitter : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgSplitter)
public:
  ZAVDlgSplitter(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  const char* GetKindName() const override { return "Splitter"; }
  std::string DescribeState() const override;
  // Raised when the sash moves (the user's drag, or SetPosition with notify 1).
  ZAVNotification* GetSplitterModifyNotification() const;

  // A non-finite position is refused and changes nothing; any other is brought into 0..1.
  void SetPosition(double share, int notify = 0);
  double GetPosition() const { return _position; }

private:
  double _position = 0.5;
};
