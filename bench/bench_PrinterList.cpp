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

// Each opening starts where a new session does: the store on file, read and parsed
// within the timing. A session's end (the memory given back) is not timed.
static void BM_OpenPrintDialogWithStoredPrinters(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string folder = StorePrinters(n);
  // The heap a session's printers take: the store's values, then the manager's printers.
  const size_t before = mallinfo2().uordblks;
  ZAVSettingRepository::GetRepository(ZAVPrintersStoreName)->Release();
  const size_t read = mallinfo2().uordblks;
  ZAVPrinterManager::ReadPrinterList();
  const size_t after = mallinfo2().uordblks;
  for (auto _ : state) {
    state.PauseTiming();
    ZAVResetClassState();
    state.ResumeTiming();
    ZAVInteractiveApplication app;
    auto* doc = ZAVPrintDocument::CreateSampleDrawing();
    ZAVPrinterManager::ReadPrinterList();
    auto* dialog = new ZAVPrintDialog(&app, "PrintDialog", doc, 0);
    dialog->SetVisibility(ZAVDlgShow);
    ZAVDlgUser::PressCancel(dialog);
    doc->Release();
  }
  state.counters["printers"] = ZAVPrinterManager::GetPrinterCount();
  state.counters["store_bytes_per_printer"] = read > before ? static_cast<double>(read - before) / n : 0.;
  state.counters["printer_bytes_per_printer"] = after > read ? static_cast<double>(after - read) / n : 0.;
  ZAVBenchForget(folder);
}
BENCHMARK(BM_OpenPrintDialogWithStoredPrinters)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Saving the whole list, as the printer manager does after a change: every printer
// written, the file read again and merged, the new file written and renamed.
static void BM_SavePrinterList(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string folder = StorePrinters(n);
  ZAVPrinterManager::ReadPrinterList();
  for (auto _ : state) ZAVPrinterManager::SavePrinterList();
  ZAVBenchForget(folder);
}
BENCHMARK(BM_SavePrinterList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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

static void BM_ReadPrinterListOnly(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string folder = StorePrinters(n);
  ZAVPrinterManager::ReadPrinterList();
  for (auto _ : state) ZAVPrinterManager::ReadPrinterList();
  ZAVBenchForget(folder);
}
BENCHMARK(BM_ReadPrinterListOnly)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The store's part of the above: the printers read from the repository, not yet
// handed to the manager.
static void BM_ReadPrintersStore(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string folder = StorePrinters(n);
  {
    auto repo = ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository(ZAVPrintersStoreName));
    for (auto _ : state) benchmark::DoNotOptimize(ZAVPrintersStore::ReadPrinters(*repo.get()));
  }
  ZAVBenchForget(folder);
}
BENCHMARK(BM_ReadPrintersStore)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The store's file alone: read and parsed into the repository's values.
static void BM_ReadStoreFile(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string folder = StorePrinters(n);
  for (auto _ : state) {
    state.PauseTiming();
    ZAVSettingRepository::ResetAll();
    state.ResumeTiming();
    ZAVSettingRepository::GetRepository(ZAVPrintersStoreName)->Release();
  }
  ZAVBenchForget(folder);
}
BENCHMARK(BM_ReadStoreFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

static void BM_OpenDialogOnly(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string folder = StorePrinters(n);
  ZAVPrinterManager::ReadPrinterList();
  {
    ZAVInteractiveApplication app;
    auto* doc = ZAVPrintDocument::CreateSampleDrawing();
    for (auto _ : state) {
      auto* dialog = new ZAVPrintDialog(&app, "PrintDialog", doc, 0);
      dialog->SetVisibility(ZAVDlgShow);
      ZAVDlgUser::PressCancel(dialog);
    }
    doc->Release();
  }
  ZAVBenchForget(folder);
}
BENCHMARK(BM_OpenDialogOnly)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
