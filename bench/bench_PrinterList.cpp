// Opening the print dialog with many stored printers: the printers store is read from
// its file, the printers from the store (as the printer panel does on every opening),
// then the dialog opens and is cancelled. The cost per printer should stay flat from
// 1,000 to 100,000 printers. "store_bytes_per_printer" is the heap the store's values
// take, "printer_bytes_per_printer" the heap of the manager's printers.
#include "ZAVApplication.h"
#include "ZAVBenchPrinters.h"
#include "ZAVClassReset.h"
#include "ZAVDlgUser.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintDialog.h"
#include "ZAVPrintDocument.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrintersStore.h"
#include "ZAVSettingRepository.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <array>
#include <chrono>
#include <malloc.h>
#include <string>

namespace {

// n stored printers, half of them PDF and half HP-GL/2, on the standard forms.
std::string StorePrinters(int n) {
  return ZAVBenchStorePrinters(n, [](int i) {
    std::string name = "Printer " + std::to_string(i);
    ZAVPrinter p(name, ZAVPrinterSettingName(name), i % 2 ? "PDF" : "HPGL2", 1);
    p.SetSharedFormsList(ZAVSharedFormsList(ZAVSharedFormsList(), &ZAVPrintForm::GetStandardForms()));
    p.SetDefaultForm(ZAVPrintForm("A4", 0.f, 0.f));
    p.SetMaxForm(ZAVPrintForm("A0", 0.f, 0.f));
    p.SetDefaultMargins(5.f, 5.f, 5.f, 5.f);
    return p;
  });
}

}  // namespace

// Each opening starts where a new session does: in a process of its own, the store
// on file, read and parsed within the timing.
static void BM_OpenPrintDialogWithStoredPrinters(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string folder = StorePrinters(n);
  std::array<double, 3> figures{};
  for (auto _ : state) {
    figures = ZAVBenchInNewSession([] {
      const auto start = std::chrono::steady_clock::now();
      ZAVInteractiveApplication app;
      auto* doc = ZAVPrintDocument::CreateSampleDrawing();
      auto* dialog = new ZAVPrintDialog(&app, "PrintDialog", doc, 0);
      dialog->SetVisibility(ZAVDlgShow);
      ZAVDlgUser::PressCancel(dialog);
      doc->Release();
      return std::array<double, 3>{ZAVBenchSeconds(start), 0, 0};
    });
    state.SetIterationTime(figures[0]);
  }
  // The heap a session's printers take: the store's values, then the manager's printers.
  figures = ZAVBenchInNewSession([] {
    auto heap = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    const size_t before = heap();
    ZAVSettingRepository::GetRepository(ZAVPrintersStoreName)->Release();
    const size_t read = heap();
    ZAVPrinterManager::ReadPrinterList();
    const size_t after = heap();
    return std::array<double, 3>{static_cast<double>(ZAVPrinterManager::GetPrinterCount()),
                                 static_cast<double>(read - before), static_cast<double>(after - read)};
  });
  state.counters["printers"] = figures[0];
  state.counters["store_bytes_per_printer"] = figures[1] / n;
  state.counters["printer_bytes_per_printer"] = figures[2] / n;
  ZAVBenchForget(folder);
}
BENCHMARK(BM_OpenPrintDialogWithStoredPrinters)->Apply(ZAVBenchSessionRuns);

// Saving the whole list, as the printer manager does after a change: every printer
// written, the file read again and merged, the new file written and renamed.
static void BM_SavePrinterList(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string folder = StorePrinters(n);
  for (auto _ : state)
    state.SetIterationTime(ZAVBenchInNewSession([] {
      ZAVPrinterManager::ReadPrinterList();
      const auto start = std::chrono::steady_clock::now();
      ZAVPrinterManager::SavePrinterList();
      return std::array<double, 3>{ZAVBenchSeconds(start), 0, 0};
    })[0]);
  ZAVBenchForget(folder);
}
BENCHMARK(BM_SavePrinterList)->Apply(ZAVBenchSessionRuns);

// The store's file alone, in a new session: read and parsed into the repository's values.
static void BM_ReadStoreFile(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string folder = StorePrinters(n);
  for (auto _ : state)
    state.SetIterationTime(ZAVBenchInNewSession([] {
      const auto start = std::chrono::steady_clock::now();
      ZAVSettingRepository::GetRepository(ZAVPrintersStoreName)->Release();
      return std::array<double, 3>{ZAVBenchSeconds(start), 0, 0};
    })[0]);
  ZAVBenchForget(folder);
}
BENCHMARK(BM_ReadStoreFile)->Apply(ZAVBenchSessionRuns);

// A group naming every printer: its look-up is linear in the group's size.
static void BM_GroupLookUp(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string folder = StorePrinters(n);
  std::vector<ZAVUnicodeString> members;
  for (int i = n - 1; i >= 0; --i) members.emplace_back("Printer " + std::to_string(i));
  ZAVPrinterManager::SetGroups({{"All", members}});
  ZAVRawCollint list;
  for (auto _ : state) ZAVPrinterManager::GetPrinterGroupListFromIndex(0, list);
  state.SetComplexityN(n);
  ZAVBenchForget(folder);
}
BENCHMARK(BM_GroupLookUp)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
