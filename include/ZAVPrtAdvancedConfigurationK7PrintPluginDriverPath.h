#pragma once
// ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath: the shared library of the
// plug-in print driver, as the plug-in driver path item holds it. The path is only
// chosen and stored here, never opened.
#include "ZAVExport.h"
#include "ZAVUnicodeString.h"

#include <utility>

class ZAV_EXPORT ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath {
public:
  ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath() = default;
  ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath(const ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath&) = default;
  ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath& operator=(const ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath&) = default;
  virtual ~ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath();

  bool operator==(const ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath& other) const {
    return _driverPath.Compare(other._driverPath) == 2;
  }
  bool operator!=(const ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath& other) const { return !(*this == other); }

  ZAVUnicodeString GetDriverPath() const { return _driverPath; }
  void SetDriverPath(ZAVUnicodeString path) { _driverPath = std::move(path); }

private:
  ZAVUnicodeString _driverPath;
};
