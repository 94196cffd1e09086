#pragma once
// ZAVVidGP: a graphic primitive of a styled panel, a widget the user can pick and drop
// things on. The Drop event is raised when something is dropped on it (a control whose
// drop mode is 1 accepts drops, ZAVVidCtl::SetDropMode); its arguments are
// ZAVSYPEventArgs with the primitive as origin.
#include "ZAVVidWidget.h"

class ZAV_EXPORT ZAVVidGP : public ZAVVidWidget {
  ZAV_DECLARE_CLASS(ZAVVidGP)
public:
  explicit ZAVVidGP(ZAVCommand* parent = nullptr, const ZAVString& name = ZAVString());

  static ZAVSYPEvent* Drop();

  // 1 (the default): the user can pick it; 0: picks go through it.
  void SetPickFlag(int pickable) { _pickable = pickable ? 1 : 0; }
  int GetPickFlag() const { return _pickable; }

private:
  int _pickable = 1;
};
