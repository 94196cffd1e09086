/*
 * Describes paper forms by name, code and size, with the size held in millimetres and converted on
 * the way in and out. Names are looked up in one constant table, checked at compile time, which
 * gives the code, the description and, when no size is passed, the size too. A roll is recognised
 * by its size but an envelope by its code, so changing the size affects only the first test and
 * changing the name only the second. The same table feeds the list of standard forms, and a
 * separate search finds a form of equal size in such a list.
 */
#include "ZAVPrintForm.h"

#include <cmath>
#include <iterator>
#include <string_view>

namespace {

enum class FormKind { Sheet, Envelope, Roll };

struct StandardForm {
  int code;
  std::string_view name;  // a view: compared with every name a form is given
  const char* description;
  float widthMm;
  // For a roll this is a nominal length: IsARoll compares widthMm alone.
  float heightMm;
  FormKind kind;
};

// The one table of standard forms, in list order. Codes below 256 are the Windows
// paper codes; the others are ours, above 256.
constexpr StandardForm kStandardForms[] = {
    {257, "A0", "841 x 1189 mm", 841.f, 1189.f, FormKind::Sheet},
    {258, "A1", "594 x 841 mm", 594.f, 841.f, FormKind::Sheet},
    {66, "A2", "420 x 594 mm", 420.f, 594.f, FormKind::Sheet},
    {8, "A3", "297 x 420 mm", 297.f, 420.f, FormKind::Sheet},
    {9, "A4", "210 x 297 mm", 210.f, 297.f, FormKind::Sheet},
    {11, "A5", "148 x 210 mm", 148.f, 210.f, FormKind::Sheet},
    {70, "A6", "105 x 148 mm", 105.f, 148.f, FormKind::Sheet},
    {259, "A7", "74 x 105 mm", 74.f, 105.f, FormKind::Sheet},
    {260, "A8", "52 x 74 mm", 52.f, 74.f, FormKind::Sheet},
    {261, "A9", "37 x 52 mm", 37.f, 52.f, FormKind::Sheet},
    {262, "A10", "26 x 37 mm", 26.f, 37.f, FormKind::Sheet},
    {263, "B0", "1000 x 1414 mm", 1000.f, 1414.f, FormKind::Sheet},
    {264, "B1", "707 x 1000 mm", 707.f, 1000.f, FormKind::Sheet},
    {265, "B2", "500 x 707 mm", 500.f, 707.f, FormKind::Sheet},
    {266, "B3", "353 x 500 mm", 353.f, 500.f, FormKind::Sheet},
    {42, "B4", "250 x 353 mm", 250.f, 353.f, FormKind::Sheet},
    {267, "B5", "176 x 250 mm", 176.f, 250.f, FormKind::Sheet},
    {268, "B6", "125 x 176 mm", 125.f, 176.f, FormKind::Sheet},
    {269, "B7", "88 x 125 mm", 88.f, 125.f, FormKind::Sheet},
    {270, "B8", "62 x 88 mm", 62.f, 88.f, FormKind::Sheet},
    {271, "B9", "44 x 62 mm", 44.f, 62.f, FormKind::Sheet},
    {272, "B10", "31 x 44 mm", 31.f, 44.f, FormKind::Sheet},
    {1, "Letter", "8.5 x 11 in", 215.9f, 279.4f, FormKind::Sheet},
    {5, "Legal", "8.5 x 14 in", 215.9f, 355.6f, FormKind::Sheet},
    {4, "Ledger", "11 x 17 in (Tabloid)", 279.4f, 431.8f, FormKind::Sheet},
    {7, "Executive", "7.25 x 10.5 in", 184.15f, 266.7f, FormKind::Sheet},
    {24, "ANSI C", "17 x 22 in", 431.8f, 558.8f, FormKind::Sheet},
    {25, "ANSI D", "22 x 34 in", 558.8f, 863.6f, FormKind::Sheet},
    {26, "ANSI E", "34 x 44 in", 863.6f, 1117.6f, FormKind::Sheet},
    {273, "J U.S.Standard", "34 x 55 in", 863.6f, 1397.f, FormKind::Sheet},
    {20, "Envelope #10", "4.125 x 9.5 in", 104.775f, 241.3f, FormKind::Envelope},
    {27, "Envelope DL", "110 x 220 mm", 110.f, 220.f, FormKind::Envelope},
    {28, "Envelope C5", "162 x 229 mm", 162.f, 229.f, FormKind::Envelope},
    {30, "Envelope C4", "229 x 324 mm", 229.f, 324.f, FormKind::Envelope},
    {274, "Roll 24 in", "24 in roll", 609.6f, 1219.2f, FormKind::Roll},
    {275, "Roll 36 in", "36 in roll", 914.4f, 1828.8f, FormKind::Roll},
};

// Each code is compared with the whole table, itself included, so a count of exactly one means
// that it is unique.
constexpr bool CodesAreValid() {
  for (const StandardForm& a : kStandardForms) {
    if (a.code == ZAVPrintFormUserCode || a.code <= 0) return false;
    int same = 0;
    for (const StandardForm& b : kStandardForms) same += (a.code == b.code);
    if (same != 1) return false;
  }
  return true;
}
// IsARoll compares the shorter side of a form with widthMm, so widthMm must be the shorter side in
// the table.
constexpr bool SizesArePortrait() {
  for (const StandardForm& f : kStandardForms)
    if (!(f.widthMm > 0.f && f.widthMm <= f.heightMm)) return false;
  return true;
}
static_assert(CodesAreValid(), "standard form codes must be unique, positive and never 256");
static_assert(SizesArePortrait(), "standard form sizes are stored in portrait");

// The match is exact, case included: "A4" is found and "a4" is not. The pointer leads into the
// constant table, so it stays valid and the caller must not free it.
const StandardForm* FindStandardForm(const ZAVUnicodeString& name) {
  std::string_view wanted(name);
  for (const StandardForm& form : kStandardForms)
    if (wanted == form.name) return &form;
  return nullptr;
}

// The tolerance itself still counts as equal, and a NaN length equals nothing.
bool SameLength(float a, float b) { return std::fabs(a - b) <= ZAVPrintFormSizeToleranceMm; }

float ToMm(float value, ZAVPrintUnit unit) { return static_cast<float>(ZAVMmFromPrintUnit(value, unit)); }
float FromMm(float mm, ZAVPrintUnit unit) { return static_cast<float>(ZAVPrintUnitFromMm(mm, unit)); }

}  // namespace

ZAVPrintForm::ZAVPrintForm() = default;

// The table's size is used only when both lengths are exactly 0: "A4" with 0 and 0 becomes 210 x
// 297 mm whatever the unit, while "A4" with 0 and 300 keeps the lengths as given. The orientation
// is stored as it is and does not swap the sides.
ZAVPrintForm::ZAVPrintForm(const ZAVUnicodeString& name, float width, float height,
                           ZAVPrintUnit unit, ZAVPrintOrientation orientation)
    : _orientation(orientation) {
  SetName(name);
  const StandardForm* standard = FindStandardForm(name);
  if (standard && width == 0.f && height == 0.f) {
    _width = standard->widthMm;
    _height = standard->heightMm;
  } else {
    SetSize(width, height, unit);
  }
}

// Renaming replaces the code and the description but leaves the size alone. A name outside the
// table gets the user code and an empty description, so nothing of the former standard form
// lingers there.
void ZAVPrintForm::SetName(const ZAVUnicodeString& name) {
  _name = name;
  const StandardForm* standard = FindStandardForm(name);
  _code = standard ? standard->code : ZAVPrintFormUserCode;
  _description = standard ? ZAVUnicodeString(standard->description) : ZAVUnicodeString();
}

float ZAVPrintForm::GetWidth(ZAVPrintUnit unit) const { return FromMm(_width, unit); }
float ZAVPrintForm::GetHeight(ZAVPrintUnit unit) const { return FromMm(_height, unit); }

void ZAVPrintForm::GetSize(float& width, float& height, ZAVPrintUnit unit) const {
  width = GetWidth(unit);
  height = GetHeight(unit);
}

void ZAVPrintForm::SetWidth(float width, ZAVPrintUnit unit) { _width = ToMm(width, unit); }
void ZAVPrintForm::SetHeight(float height, ZAVPrintUnit unit) { _height = ToMm(height, unit); }

void ZAVPrintForm::SetSize(float width, float height, ZAVPrintUnit unit) {
  SetWidth(width, unit);
  SetHeight(height, unit);
}

// Taking the shorter side makes the answer independent of orientation and length: 609.6 x 3000 mm
// and 3000 x 609.6 mm are both rolls. The name plays no part, so a custom form of that width
// counts as well.
int ZAVPrintForm::IsARoll() const {
  const float shorter = std::fmin(_width, _height);
  for (const StandardForm& form : kStandardForms)
    if (form.kind == FormKind::Roll && SameLength(shorter, form.widthMm)) return 1;
  return 0;
}

// The code comes from the name, so a custom form of 110 x 220 mm is no envelope unless it bears a
// standard envelope name.
int ZAVPrintForm::IsAnEnvelope() const {
  for (const StandardForm& form : kStandardForms)
    if (form.kind == FormKind::Envelope && form.code == _code) return 1;
  return 0;
}

// The list is built on the first call and shared by later ones, in table order. Passing 0 for both
// lengths makes the constructor take the size from the table.
const ZAVListValZAVPrintForm& ZAVPrintForm::GetStandardForms() {
  static const ZAVListValZAVPrintForm forms = [] {
    ZAVListValZAVPrintForm list;
    for (const StandardForm& form : kStandardForms) list.Append(ZAVPrintForm(ZAVUnicodeString(form.name), 0.f, 0.f));
    return list;
  }();
  return forms;
}

int ZAVPrintForm::GetStandardCount() { return static_cast<int>(std::size(kStandardForms)); }

// The index starts at 0, unlike the positions in GetSimilarFormat; one out of range gives an empty
// name.
ZAVUnicodeString ZAVPrintForm::GetStandardName(int index) {
  if (index < 0 || index >= GetStandardCount()) return ZAVUnicodeString();
  return ZAVUnicodeString(kStandardForms[index].name);
}

// Positions start at 1, which leaves 0 to mean that nothing matched. The first match wins, in
// either orientation, and names and codes are ignored: against the standard list, 297 x 210 mm
// gives 5, the place of A4.
int ZAVPrintForm::GetSimilarFormat(const ZAVPrintForm& form, const ZAVListValZAVPrintForm& list) {
  for (int pos = 1; pos <= list.Size(); ++pos) {
    const ZAVPrintForm& other = list[pos];
    const bool same = SameLength(form._width, other._width) && SameLength(form._height, other._height);
    const bool turned = SameLength(form._width, other._height) && SameLength(form._height, other._width);
    if (same || turned) return pos;
  }
  return 0;
}
