// Opening the print dialog on documents of growing page counts, and a user action
// travelling through the command tree.
#include "ZAVApplication.h"
#include "ZAVDlgUser.h"
#include "ZAVPrintDialog.h"
#include "ZAVPrintDocument.h"

#include <benchmark/benchmark.h>

// The document is built once, outside the timed loop, so an iteration costs one dialog's
// construction, showing and cancelling, for 1, 100 or 1,000 pages.
static void BM_OpenAndCancelPrintDialog(benchmark::State& state) {
  ZAVInteractiveApplication app;
  auto* doc = new ZAVPrintDocument("Bench");
  for (int i = 0; i < state.range(0); ++i) doc->AddPage("Page", 210.f, 297.f);
  for (auto _ : state) {
    auto* dialog = new ZAVPrintDialog(&app, "PrintDialog", doc, 0);
    dialog->SetVisibility(ZAVDlgShow);
    ZAVDlgUser::PressCancel(dialog);
  }
  doc->Release();
}
BENCHMARK(BM_OpenAndCancelPrintDialog)->Arg(1)->Arg(100)->Arg(1000);

static void BM_CopiesSpinnerAction(benchmark::State& state) {
  ZAVInteractiveApplication app;
  auto* doc = ZAVPrintDocument::CreateSampleDrawing();
  auto* dialog = new ZAVPrintDialog(&app, "PrintDialog", doc, 0);
  dialog->SetVisibility(ZAVDlgShow);
  // Looked up once before the loop, so the timing leaves the search out.
  ZAVDialog* spinner = ZAVDlgUser::Find(dialog, "CopiesSpinner");
  double copies = 1;
  // The value sent differs from the last one in every iteration: 2, 3 and so on to 999, then 1
  // again.
  for (auto _ : state) ZAVDlgUser::SetValue(spinner, copies = copies < 999 ? copies + 1 : 1);
  // Nothing in the loop closes this dialog, so it is deleted here, before the document's release.
  ZAVCommandDeletion(dialog);
  doc->Release();
}
BENCHMARK(BM_CopiesSpinnerAction);
