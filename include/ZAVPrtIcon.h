#pragma once
// ZAVPrtIcon: an icon of the panel: its texture name, its minimum dimension (float
// pixels, x then y) and whether it is displayed (1 by default). Equality compares all
// three; the dimension as floats, so a NaN coordinate is never equal, not even to itself.
#include "ZAVExport.h"
#include "ZAVMathPoint2Df.h"
#include "ZAVUnicodeString.h"

#include <utility>

class ZAV_EXPORT ZAVPrtIcon {
public:
  ZAVPrtIcon() = default;
  ZAVPrtIcon(const ZAVPrtIcon&) = default;
  ZAVPrtIcon& operator=(const ZAVPrtIcon&) = default;
  virtual ~ZAVPrtIcon();

  bool operator==(const ZAVPrtIcon& other) const;
  bool operator!=(const ZAVPrtIcon& other) const { return !(*this == other); }

  ZAVMathPoint2Df GetMinDimension() const { return _minDimension; }
  void SetMinDimension(const ZAVMathPoint2Df& dimension) { _minDimension.SetCoord(dimension.x, dimension.y); }
  ZAVUnicodeString GetTextureName() const { return _textureName; }
  void SetTextureName(ZAVUnicodeString name) { _textureName = std::move(name); }
  // Any byte is kept.
  unsigned char GetIsDisplay() const { return _isDisplay; }
  void SetIsDisplay(unsigned char display) { _isDisplay = display; }

private:
  ZAVMathPoint2Df _minDimension;
  ZAVUnicodeString _textureName;
  unsigned char _isDisplay = 1;
};
