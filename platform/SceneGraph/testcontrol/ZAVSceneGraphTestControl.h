#pragma once
// ZAVSceneGraphTestControl: the scene graph's switches for tests. Undone by the
// class-state reset (ZAVClassReset.h).
#include "ZAVFont.h"
#include <vector>

class ZAV_EXPORT ZAVSceneGraphTestControl {
public:
  // The font table lists these fonts, in this order, in place of the system's
  // (a machine with other fonts installed); the reset lists the system's again.
  static void SetFonts(const std::vector<ZAVFontEntry>& fonts);
};
