// The toolkit at scale: destroying a dialog of many controls, each subscribed to by
// the window as the panels do. The cost per control should not grow with the count.
#include "ZAVDlgControls.h"
#include "ZAVDlgDialog.h"

#include <benchmark/benchmark.h>

namespace {

// A window of frames of ten check buttons each, every button's modify notification
// subscribed to by the window.
ZAVDlgDialog* MakeDialog(int controls) {
  auto* window = new ZAVDlgDialog(nullptr, "Window", 0x1043c00);
  ZAVDlgFrame* frame = nullptr;
  for (int i = 0; i < controls; ++i) {
    if (i % 10 == 0) frame = new ZAVDlgFrame(window, "Frame");
    auto* check = new ZAVDlgCheckButton(frame, "Check");
    window->AddAnalyseNotificationCB(check, check->GetChkBModifyNotification()->IsA(),
                                     [](ZAVCommand*, ZAVNotification*, void*) {}, nullptr);
  }
  return window;
}

}  // namespace

static void BM_DestroyDialog(benchmark::State& state) {
  const int controls = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    ZAVDlgDialog* window = MakeDialog(controls);
    state.ResumeTiming();
    delete window;
  }
  state.SetItemsProcessed(state.iterations() * controls);
}
BENCHMARK(BM_DestroyDialog)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

static void BM_BuildDialog(benchmark::State& state) {
  const int controls = static_cast<int>(state.range(0));
  for (auto _ : state) {
    ZAVDlgDialog* window = MakeDialog(controls);
    state.PauseTiming();
    delete window;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * controls);
}
BENCHMARK(BM_BuildDialog)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);
