// The print preview of drawings of growing sheet counts, from the user's press of
// "Preview..." to the window built (a viewer per sheet, each laying its sheet out),
// then closed: the cost per sheet (items are sheets). Nothing is rendered at the
// output's resolution: the viewers hold the sheets' vector content.
#include "ZAVApplication.h"
#include "ZAVDlgUser.h"
#include "ZAVPrintDialog.h"
#include "ZAVPrintDocument.h"

#include <benchmark/benchmark.h>

static void BM_PreviewOfASampleDrawing(benchmark::State& state) {
  ZAVInteractiveApplication app;
  const int sheets = static_cast<int>(state.range(0));
  auto* drawing = ZAVPrintDocument::CreateSampleDrawing(sheets);
  auto* dialog = new ZAVPrintDialog(&app, "PrintDialog", drawing, 0);
  dialog->SetVisibility(ZAVDlgShow);
  ZAVDialog* preview = ZAVDlgUser::Find(dialog, "General/Buttons/Preview");
  for (auto _ : state) {
    ZAVDlgUser::Press(preview);
    ZAVDialog* window = ZAVDlgUser::Find(dialog, "ViewerDialog");
    if (!window) {
      state.SkipWithError("no preview window");
      break;
    }
    ZAVDlgUser::PressOK(window);
    ZAVCommand::RunDelayedDestructions();
  }
  state.SetItemsProcessed(state.iterations() * sheets);
  ZAVCommandDeletion(dialog);
  ZAVCommand::RunDelayedDestructions();
  drawing->Release();
}
BENCHMARK(BM_PreviewOfASampleDrawing)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
