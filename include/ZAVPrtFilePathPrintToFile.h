#pragma once
// ZAVPrtFilePathPrintToFile: the output file of print to file (ZAVPrtFilePath.h).
#include "ZAVPrtFilePath.h"

class ZAV_EXPORT ZAVPrtFilePathPrintToFile : public ZAVPrtFilePath<ZAVPrtFilePathPrintToFile> {
public:
  ~ZAVPrtFilePathPrintToFile() override;
};
