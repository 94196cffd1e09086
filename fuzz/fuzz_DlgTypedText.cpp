// Text a user types into the toolkit's real-valued editors and spinners. The first
// byte chooses the control's unit, precision and format; the rest is the text.
// Whatever is typed, the value held stays finite and within the spinner's range, and
// is the number the spinner shows (or a bound).
#include "ZAVDlgControls.h"
#include "ZAVDlgDialog.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr int kUnits[] = {0, 25, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 121};
const char* const kFormats[] = {"%g", "%.0f", "%.2f %%", "%.0f  dpi", "%1.2f mm", "value %4.0f"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t choice = data[0];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const int unit = kUnits[choice % (sizeof kUnits / sizeof kUnits[0])];
  const int precision = (choice >> 4) - 1;  // -1 to 14

  ZAVDlgDialog window(nullptr, "Fuzz");
  auto* editor = new ZAVDlgEditor(&window, "Editor", ZAVDlgEdtReal);
  editor->SetUnit(unit);
  editor->SetPrecision(precision, choice & 1);
  editor->SetMaxLength(choice & 2 ? 0 : 12);
  std::string why;
  editor->TakeTypedText(ZAVUnicodeString(text), why);
  if (!std::isfinite(editor->GetValue())) std::abort();
  (void)editor->GetText();

  auto* spinner = new ZAVDlgSpinner(&window, "Spinner");
  spinner->SetFormat(kFormats[choice % (sizeof kFormats / sizeof kFormats[0])]);
  spinner->SetUnit(unit);
  spinner->SetPrecision(precision, 1);
  if (choice & 8)
    spinner->SetRange(0.0001, 0.01, 0.000396875, 1);
  else
    spinner->SetRange(1., 1000., 999, 1);
  spinner->TakeTypedText(ZAVUnicodeString(text), why);
  double min, max;
  int steps;
  spinner->GetRange(min, max, steps);
  const double v = spinner->GetValue();
  if (!std::isfinite(v) || v < min || v > max) std::abort();
  // A typed value is what the spinner shows of it: taking it again changes nothing,
  // but for a bound the shown decimals cannot hold.
  if (v != min && v != max && spinner->TypedValue(v) != v) std::abort();
  (void)spinner->GetDisplayedText();

  double parsed = 0.;
  if (ZAVDlgParseReal(text, "", "mm", parsed) && !std::isfinite(parsed)) std::abort();
  return 0;
}
