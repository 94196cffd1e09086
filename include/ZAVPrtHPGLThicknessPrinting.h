#pragma once
// ZAVPrtHPGLThicknessPrinting: the HP-GL choice between the model's line thickness
// (the first flag, 1 by default) and the pen widths; an exclusive pair (ZAVPrtFlagPair.h).
#include "ZAVPrtFlagPair.h"

class ZAV_EXPORT ZAVPrtHPGLThicknessPrinting : public ZAVPrtFlagPair<ZAVPrtHPGLThicknessPrinting> {
public:
  ~ZAVPrtHPGLThicknessPrinting() override;
  unsigned char GetModelThickness() const { return GetFirst(); }
  unsigned char GetPenWidth() const { return GetSecond(); }
  void SetModelThickness(unsigned char v) { SetFirst(v); }
  void SetPenWidth(unsigned char v) { SetSecond(v); }
};
