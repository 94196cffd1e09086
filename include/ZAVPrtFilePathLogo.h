#pragma once
// ZAVPrtFilePathLogo: the image file of the banner logo (ZAVPrtFilePath.h).
#include "ZAVPrtFilePath.h"

class ZAV_EXPORT ZAVPrtFilePathLogo : public ZAVPrtFilePath<ZAVPrtFilePathLogo> {
public:
  ~ZAVPrtFilePathLogo() override;
};
