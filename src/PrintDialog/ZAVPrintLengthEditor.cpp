// The length editor and the length spinner: millimetres outside, metres inside.
#include "ZAVPrintLengthEditor.h"
#include "ZAVPrinterManager.h"

#include <cmath>
#include <limits>

namespace {
constexpr uint64_t kRealEditorStyle = 0x20000;
constexpr uint64_t kRealSpinnerStyle = 0x60000;
constexpr int kVisibleChars = 8;
// The spinner spans 0.1 mm to 10 mm in every unit.
constexpr double kSpinnerMinMetres = 0.0001, kSpinnerMaxMetres = 0.01;

// Default unit -> the controls' unit codes. The editor and the spinner differ for
// feet (4): the editor shows code 49, the spinner 52.
constexpr struct {
  int defaultUnit;
  ZAVPrintLengthUnitChoice choice;
} kUnitChoices[] = {
    {1, {43, 43, 4, 0.0001}},     {2, {46, 46, 2, 0.0001}},     {3, {47, 47, 7, 0.0001}},
    {4, {49, 52, 5, 0.0001}},     {5, {48, 48, 4, 0.0001}},     {6, {50, 50, 5, 0.000396875}},
    {7, {51, 51, 5, 0.0015875}},  {8, {52, 52, 5, 0.0001}},
};
constexpr ZAVPrintLengthUnitChoice kMillimetres = {45, 45, 1, 0.0001};

double MetresFromMm(float millimetres) { return static_cast<double>(millimetres) / 1000.0; }
// A length beyond what a float holds becomes an infinity of its sign: a plain cast
// of it is undefined, and a typed "1e40" reaches here.
float MmFromMetres(double metres) {
  const double mm = metres * 1000.0;
  if (std::fabs(mm) > static_cast<double>(std::numeric_limits<float>::max()))
    return mm > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  return static_cast<float>(mm);
}
}  // namespace

ZAVPrintLengthUnitChoice ZAVPrintChooseLengthUnit(int defaultUnit) {
  for (const auto& row : kUnitChoices)
    if (row.defaultUnit == defaultUnit) return row.choice;
  return kMillimetres;
}

int ZAVPrintLengthPrecision(float millimetres, int unitCode) {
  const ZAVDlgLengthUnit* unit = ZAVDlgFindLengthUnit(unitCode);
  const double factor = unit ? unit->factor : 1.0;
  const float m = std::fabs(millimetres / 1000.0f);
  const float d = static_cast<float>(static_cast<double>(m) * factor);
  if (d < 10.f) return 3;
  if (d < 100.f) return 4;
  if (d < 1000.f) return 5;
  return 8;
}

ZAVPrintLengthEditor::ZAVPrintLengthEditor(ZAVDialog* parent, const ZAVString& name)
    : ZAVDlgEditor(parent, name, kRealEditorStyle),
      _lengthUnit(ZAVPrintChooseLengthUnit(ZAVPrinterManager::GetDefaultUnit()).editorUnit) {
  SetUnit(_lengthUnit);
  SetPrecision(6, 0);
  SetVisibleTextWidth(kVisibleChars);
}

ZAVPrintLengthEditor::~ZAVPrintLengthEditor() = default;

float ZAVPrintLengthEditor::GetValue() const { return MmFromMetres(ZAVDlgEditor::GetValue()); }

void ZAVPrintLengthEditor::SetValue(float millimetres, int notify) {
  // A non-finite value goes on to the toolkit, which refuses and reports it; the
  // precision of the value shown stays.
  if (std::isfinite(millimetres)) SetPrecision(ZAVPrintLengthPrecision(millimetres, _lengthUnit), 0);
  ZAVDlgEditor::SetValue(MetresFromMm(millimetres), notify);
}

ZAVPrintLengthSpinner::ZAVPrintLengthSpinner(ZAVDialog* parent, const ZAVString& name)
    : ZAVDlgSpinner(parent, name, kRealSpinnerStyle), _lengthUnit(0) {
  const ZAVPrintLengthUnitChoice choice = ZAVPrintChooseLengthUnit(ZAVPrinterManager::GetDefaultUnit());
  _lengthUnit = choice.spinnerUnit;
  SetUnit(_lengthUnit);
  SetPrecision(choice.spinnerPrecision, 1);
  SetVisibleTextWidth(kVisibleChars);
  SetRange(kSpinnerMinMetres, kSpinnerMaxMetres, choice.spinnerStepMetres, 1);
}

ZAVPrintLengthSpinner::~ZAVPrintLengthSpinner() = default;

float ZAVPrintLengthSpinner::GetValue() const { return MmFromMetres(ZAVDlgSpinner::GetValue()); }

void ZAVPrintLengthSpinner::SetValue(float millimetres, int notify) {
  SetCurrentValue(MetresFromMm(millimetres), notify);
}
