#pragma once
// ZAVVidCtlCheckBox: a check box of a styled panel; the user's click toggles the check
// state (checked becomes 0, anything else 1) before Click is raised.
#include "ZAVVidCtlButton.h"

class ZAV_EXPORT ZAVVidCtlCheckBox : public ZAVVidCtlButton {
  ZAV_DECLARE_CLASS(ZAVVidCtlCheckBox)
public:
  ZAVVidCtlCheckBox(ZAVCommand* parent, const ZAVString& name);
  // A new check box belonging to parent (a widget), or null when parent is null or not
  // a widget: a check box always lives in a panel.
  static ZAVVidCtlCheckBox* CreateCheckBox(ZAVCommand* parent, const ZAVString& name);

  int Press() override;
};
