// Benchmarks that open a window on many stored printers share their setting folder:
// a fresh folder holding n printers in the printers store, and its removal.
#pragma once

#include "ZAVClassReset.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrintersStore.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A fresh setting folder holding the n printers `make` gives (its argument runs from
// 0 to n - 1), saved; the session is then reset, so a window opened next reads them.
inline std::string ZAVBenchStorePrinters(int n, const std::function<ZAVPrinter(int)>& make) {
  char pattern[] = "/tmp/zavbench-XXXXXX";
  std::string folder = mkdtemp(pattern);
  ZAVSetEnv("ZAVUserSettingPath", folder.c_str());
  ZAVResetClassState();
  std::vector<ZAVPrinter> printers;
  printers.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) printers.push_back(make(i));
  ZAVPrintCoreTestControl::SetPrinters(printers);
  ZAVPrinterManager::SavePrinterList();
  ZAVResetClassState();
  return folder;
}

inline void ZAVBenchForget(const std::string& folder) {
  ZAVResetClassState();
  ZAVSetEnv("ZAVUserSettingPath", nullptr);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
