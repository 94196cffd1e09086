// Opening the printer manager with many stored printers: every line is filled and
// every own-driver printer's line bound to its setting, whose lock is drawn. The cost
// per printer should stay flat from 1,000 to 10,000 printers.
#include "ZAVApplication.h"
#include "ZAVClassReset.h"
#include "ZAVDlgUser.h"
#include "ZAVEnvironment.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrinterManagerDialog.h"
#include "ZAVPrintersStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

// A fresh setting folder holding n own-driver printers in the printers store.
std::string StorePrinters(int n) {
  char pattern[] = "/tmp/zavbench-XXXXXX";
  std::string folder = mkdtemp(pattern);
  ZAVSetEnv("ZAVUserSettingPath", folder.c_str());
  ZAVResetClassState();
  std::vector<ZAVPrinter> printers;
  printers.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    std::string name = "Printer " + std::to_string(i);
    printers.emplace_back(name, ZAVPrinterSettingName(name), "PDF", 1);
  }
  ZAVPrinterManager::SetPrinters(printers);
  ZAVPrinterManager::SavePrinterList();
  return folder;
}

void Forget(const std::string& folder) {
  ZAVResetClassState();
  ZAVSetEnv("ZAVUserSettingPath", nullptr);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace

static void BM_OpenPrinterManager(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string folder = StorePrinters(n);
  {
    ZAVInteractiveApplication app;
    for (auto _ : state) {
      auto* dialog = new ZAVPrinterManagerDialog(&app, "PrinterManagerDialog", 0);
      dialog->SetVisibility(ZAVDlgShow);
      ZAVDlgUser::PressCancel(dialog);
      ZAVCommand::RunDelayedDestructions();
    }
  }
  state.SetItemsProcessed(state.iterations() * n);
  Forget(folder);
}
BENCHMARK(BM_OpenPrinterManager)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
