#pragma once
// ZAVVidCtlButton: a push button of a styled panel, with a label and a check state
// (kept for buttons that show one; a check box toggles it, ZAVVidCtlCheckBox.h).
// Press is the user's click: it raises the Click event, whose arguments are
// ZAVSYPEventArgs with the button as origin.
#include "ZAVUnicodeString.h"
#include "ZAVVidCtl.h"

class ZAV_EXPORT ZAVVidCtlButton : public ZAVVidCtl {
  ZAV_DECLARE_CLASS(ZAVVidCtlButton)
public:
  ZAVVidCtlButton(ZAVCommand* parent, const ZAVString& name);

  static ZAVSYPEvent* Click();

  void SetLabel(const ZAVUnicodeString& label) { _label = label; }
  const ZAVUnicodeString& GetLabel() const { return _label; }
  // 0 unchecked, 1 checked; other values kept as given.
  void SetCheckState(int state) { _checkState = state; }
  int GetCheckState() const { return _checkState; }

  // The user clicks the button: nothing when it is hidden; else Click is raised.
  // Answers the number of handlers called.
  virtual int Press();

private:
  ZAVUnicodeString _label;
  int _checkState = 0;
};
