#pragma once
// ZAVVidCtlGroupBox: a framed group of a styled panel that shows one widget as its
// content (usually a layout holding the group's controls). The content is not held:
// it belongs to its own parent (usually the group box itself).
#include "ZAVBaseUnknown_WR.h"
#include "ZAVVidCtl.h"

class ZAV_EXPORT ZAVVidCtlGroupBox : public ZAVVidCtl {
  ZAV_DECLARE_CLASS(ZAVVidCtlGroupBox)
public:
  ZAVVidCtlGroupBox(ZAVCommand* parent, const ZAVString& name);

  // Shows content (null: nothing) in the group, in place of what it showed.
  void SetContent(ZAVVidWidget* content) { _content.Bind(content); }
  // The content while it lives, else null.
  ZAVVidWidget* GetContent() const;

private:
  ZAVBaseUnknown_WR _content;
};
