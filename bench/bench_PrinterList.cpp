// Opening the print dialog with many stored printers: the printers are read from the
// printers store (as the printer panel does on every opening), then the dialog
// opens and is cancelled. The cost per printer should stay flat from 1,000 to
// 10,000 printers. "bytes_per_printer" is the heap the manager's printers take.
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

static void BM_OpenPrintDialogWithStoredPrinters(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string folder = StorePrinters(n);
  ZAVSettingRepository::GetRepository(ZAVPrintersStoreName)->Release();  // the file is read once per session
  const size_t before = mallinfo2().uordblks;
  ZAVPrinterManager::ReadPrinterList();
  const size_t after = mallinfo2().uordblks;
  {
    ZAVInteractiveApplication app;
    auto* doc = ZAVPrintDocument::CreateSampleDrawing();
    for (auto _ : state) {
      ZAVPrinterManager::ReadPrinterList();
      auto* dialog = new ZAVPrintDialog(&app, "PrintDialog", doc, 0);
      dialog->SetVisibility(ZAVDlgShow);
      ZAVDlgUser::PressCancel(dialog);
    }
    doc->Release();
  }
  state.counters["printers"] = ZAVPrinterManager::GetPrinterCount();
  state.counters["bytes_per_printer"] = after > before ? static_cast<double>(after - before) / n : 0.;
  ZAVBenchForget(folder);
}
BENCHMARK(BM_OpenPrintDialogWithStoredPrinters)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_ReadPrinterListOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_ReadPrintersStore)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_OpenDialogOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
