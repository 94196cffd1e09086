// Opening the printer manager with many stored printers: every line is filled and
// every own-driver printer's line bound to its setting, whose lock is drawn. The cost
// per printer should stay flat from 1,000 to 100,000 printers, the store's file read
// and parsed within each opening.
#include "ZAVApplication.h"
#include "ZAVBenchPrinters.h"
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

// n own-driver PDF printers in the printers store.
std::string StorePrinters(int n) {
  return ZAVBenchStorePrinters(n, [](int i) {
    std::string name = "Printer " + std::to_string(i);
    return ZAVPrinter(name, ZAVPrinterSettingName(name), "PDF", 1);
  });
}

}  // namespace

static void BM_OpenPrinterManager(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string folder = StorePrinters(n);
  for (auto _ : state)
    state.SetIterationTime(ZAVBenchInNewSession([] {  // a new session: the store read from its file
      const auto start = std::chrono::steady_clock::now();
      ZAVInteractiveApplication app;
      auto* dialog = new ZAVPrinterManagerDialog(&app, "PrinterManagerDialog", 0);
      dialog->SetVisibility(ZAVDlgShow);
      ZAVDlgUser::PressCancel(dialog);
      ZAVCommand::RunDelayedDestructions();
      return std::array<double, 3>{ZAVBenchSeconds(start), 0, 0};
    })[0]);
  state.SetItemsProcessed(state.iterations() * n);
  ZAVBenchForget(folder);
}
BENCHMARK(BM_OpenPrinterManager)->Apply(ZAVBenchSessionRuns);
