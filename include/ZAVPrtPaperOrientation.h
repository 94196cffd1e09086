#pragma once
// ZAVPrtPaperOrientation: a printer's paper orientation, portrait (the first flag, 1
// by default) or landscape; an exclusive pair (ZAVPrtFlagPair.h).
#include "ZAVPrtFlagPair.h"

class ZAV_EXPORT ZAVPrtPaperOrientation : public ZAVPrtFlagPair<ZAVPrtPaperOrientation> {
public:
  ~ZAVPrtPaperOrientation() override;
  unsigned char GetPortrait() const { return GetFirst(); }
  unsigned char GetLandscape() const { return GetSecond(); }
  void SetPortrait(unsigned char v) { SetFirst(v); }
  void SetLandscape(unsigned char v) { SetSecond(v); }
};
