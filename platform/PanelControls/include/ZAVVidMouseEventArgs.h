#pragma once
// ZAVVidMouseEventArgs: the arguments of a mouse event of a styled panel: where the
// pointer is in the origin widget's pixels, and which buttons are down (bit 0 left,
// bit 1 middle, bit 2 right).
#include "ZAVMathPoint2Df.h"
#include "ZAVSYPEvents.h"

class ZAV_EXPORT ZAVVidMouseEventArgs : public ZAVSYPEventArgs {
  ZAV_DECLARE_CLASS(ZAVVidMouseEventArgs)
public:
  ZAVVidMouseEventArgs(ZAVBaseUnknown* origin, ZAVSYPEvent* event, const ZAVMathPoint2Df& position, int buttons)
      : ZAVSYPEventArgs(origin, event), _position(position), _buttons(buttons) {}
  const ZAVMathPoint2Df& GetPosition() const { return _position; }
  int GetButtons() const { return _buttons; }

private:
  ZAVMathPoint2Df _position;
  int _buttons;
};
