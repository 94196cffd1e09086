// The style sheet reader: any text builds a control's content or leaves it as it was,
// nested elements included, and every button built can be pressed.
#include "ZAVVidCtl.h"
#include "ZAVVidCtlButton.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
int PressAll(ZAVVidWidget* w) {
  int count = 0;
  for (int i = 0; i < w->GetChildCount(); ++i) {
    ZAVVidWidget* child = w->GetChild(i);
    if (auto* button = dynamic_cast<ZAVVidCtlButton*>(child)) button->Press();
    count += 1 + PressAll(child);
  }
  return count;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto ctl = ZAVSmartPtr<ZAVVidCtl>::Adopt(new ZAVVidCtl(nullptr, "Fuzzed"));
  for (const char* style : {"", "A", "B"}) {
    const int built = ctl->SetCustomStyleFromText(text, ZAVUnicodeString(style));
    if (built != 0 && built != 1) std::abort();
    PressAll(ctl.get());
  }
  return 0;
}
