// The option records of the own drivers: their meta-classes and field tables, made
// from the rows of ZAVPrintOptionRecord.h, the HP-GL pens, and the list of records.
#include "ZAVPDPluginProperties.h"
#include "ZAVPrintCGMProperties.h"
#include "ZAVPrintEPSProperties.h"
#include "ZAVPrintHP1055CProperties.h"
#include "ZAVPrintHP4000Properties.h"
#include "ZAVPrintPDFProperties.h"
#include "ZAVPrintRastProperties.h"
#include "ZAVPrintSVGImportProperties.h"
#include "ZAVPrintSVGProperties.h"

#include <cstring>

// One line per record: class, base class, rows, base record (or none).
#define ZAV_PRINT_OPTION_RECORD_LIST(R)                                                     \
  R(ZAVPDPluginProperties, ZAVBaseUnknown, ZAV_PRINT_PDPLUGIN_FIELDS, nullptr)              \
  R(ZAVPrintCGMProperties, ZAVBaseUnknown, ZAV_PRINT_CGM_FIELDS, nullptr)                   \
  R(ZAVPrintEPSProperties, ZAVBaseUnknown, ZAV_PRINT_EPS_FIELDS, nullptr)                   \
  R(ZAVPrintHP1055CProperties, ZAVBaseUnknown, ZAV_PRINT_HP1055C_FIELDS, nullptr)           \
  R(ZAVPrintHP4000Properties, ZAVPrintHPGL2Properties, ZAV_PRINT_HP4000_FIELDS,             \
    &ZAVPrintHPGL2Properties::OptionFields())                                               \
  R(ZAVPrintHPGL2Properties, ZAVBaseUnknown, ZAV_PRINT_HPGL2_FIELDS, nullptr)               \
  R(ZAVPrintHPGLProperties, ZAVBaseUnknown, ZAV_PRINT_HPGL_FIELDS, nullptr)                 \
  R(ZAVPrintPDFProperties, ZAVBaseUnknown, ZAV_PRINT_PDF_FIELDS, nullptr)                   \
  R(ZAVPrintRastProperties, ZAVBaseUnknown, ZAV_PRINT_RAST_FIELDS, nullptr)                 \
  R(ZAVPrintSVGProperties, ZAVBaseUnknown, ZAV_PRINT_SVG_FIELDS, nullptr)                   \
  R(ZAVPrintSVGImportProperties, ZAVBaseUnknown, ZAV_PRINT_SVGIMPORT_FIELDS, nullptr)

// Expands once for each row of the list, giving the class its meta-class and its field table.
// BaseFields is the table of the base record, or nullptr where the base has no options of its own.
#define ZAV_PRINT_OPTION_IMPLEMENT_RECORD(Class, Base, FIELDS, BaseFields) \
  ZAV_IMPLEMENT_CLASS(Class, Base, "PrintCore")                           \
  ZAV_PRINT_OPTION_IMPLEMENT_FIELDS(Class, FIELDS, BaseFields)
ZAV_PRINT_OPTION_RECORD_LIST(ZAV_PRINT_OPTION_IMPLEMENT_RECORD)

const std::vector<ZAVPrintOptionRecordInfo>& ZAVPrintOptionRecords() {
// The class name as text is the key that ZAVFindPrintOptionRecord compares, and the lambda makes a
// new object on each call. The trailing comma lets the rows expand straight into the initializer
// list below.
#define ZAV_PRINT_OPTION_RECORD_INFO(Class, Base, FIELDS, BaseFields) \
  ZAVPrintOptionRecordInfo{#Class, []() -> ZAVBaseUnknown* { return new Class; }, &Class::OptionFields()},
  // Filled on the first call from the same rows as the meta-classes, so a row added to the list
  // appears in both.
  static const std::vector<ZAVPrintOptionRecordInfo> records = {ZAV_PRINT_OPTION_RECORD_LIST(ZAV_PRINT_OPTION_RECORD_INFO)};
#undef ZAV_PRINT_OPTION_RECORD_INFO
  return records;
}

// The match is exact, including case; a null or unknown name answers nullptr. The result points
// into the static list, so callers must not delete it.
const ZAVPrintOptionRecordInfo* ZAVFindPrintOptionRecord(const char* className) {
  if (!className) return nullptr;
  for (const ZAVPrintOptionRecordInfo& info : ZAVPrintOptionRecords())
    if (std::strcmp(info.className, className) == 0) return &info;
  return nullptr;
}

// --- The HP-GL pens ---

namespace {

// Colour parts run from 0 to 255 here, not from 0 to 1 as in the pens the painter draws with.
struct DefaultPen {
  float red, green, blue, width;
  int activation;
};
// Pen 0 is white and not activated; the other seven are activated. If kDefaultPenCount grew
// without new rows, the extra pens would be zero-filled: black, of zero width and not activated.
constexpr DefaultPen kDefaultPens[ZAVPrintHPGLProperties::kDefaultPenCount] = {
    {255, 255, 255, 0.25f, 0},  // the paper
    {0, 0, 0, 0.35f, 1},     {255, 0, 0, 0.35f, 1},   {0, 255, 0, 0.35f, 1}, {255, 255, 0, 0.35f, 1},
    {0, 0, 255, 0.35f, 1},   {255, 0, 255, 0.35f, 1}, {0, 255, 255, 0.35f, 1},
};

bool IsColour(float c) { return std::isfinite(c) && c >= 0.f && c <= 255.f; }
// There is no upper limit on a width, so the finite test is what turns away infinity; zero is
// accepted.
bool IsWidth(float w) { return std::isfinite(w) && w >= 0.f; }

}  // namespace

ZAVPrintHPGLProperties::ZAVPrintHPGLProperties() { SetDefaultPens(); }

// Takes over the pens alone; the origin, relative move and thickness options keep their own
// values.
void ZAVPrintHPGLProperties::SetPensOf(const ZAVPrintHPGLProperties& other) {
  _pens = other._pens;
  _count = other._count;
}

void ZAVPrintHPGLProperties::SetDefaultPens() {
  _pens = {};
  _count = kDefaultPenCount;
  for (int i = 0; i < kDefaultPenCount; ++i) {
    const DefaultPen& d = kDefaultPens[i];
    _pens[i] = Pen{d.red, d.green, d.blue, d.width, d.activation};
  }
}

// Each array that is given must have room for the current pen count, at most kMaxPens; a null one
// is skipped, so a caller can ask for a single component.
void ZAVPrintHPGLProperties::GetPenColor(float* red, float* green, float* blue) const {
  for (int i = 0; i < _count; ++i) {
    if (red) red[i] = _pens[i].red;
    if (green) green[i] = _pens[i].green;
    if (blue) blue[i] = _pens[i].blue;
  }
}

void ZAVPrintHPGLProperties::GetPenWidth(float* width) const {
  if (!width) return;
  for (int i = 0; i < _count; ++i) width[i] = _pens[i].width;
}

void ZAVPrintHPGLProperties::GetPenActivation(int* activation) const {
  if (!activation) return;
  for (int i = 0; i < _count; ++i) activation[i] = _pens[i].activation;
}

// All or nothing: every check runs before the first write, so one bad value, such as a width of
// -0.1 in the third pen, answers 0 and leaves the old pens as they were. A count of 0 is valid,
// needs no arrays and leaves no pens. Activation values are stored as given.
int ZAVPrintHPGLProperties::SetPenProperties(int count, const float* red, const float* green, const float* blue,
                                             const float* width, const int* activation) {
  if (count < 0 || count > kMaxPens) return 0;
  if (count > 0 && (!red || !green || !blue || !width || !activation)) return 0;
  for (int i = 0; i < count; ++i)
    if (!IsColour(red[i]) || !IsColour(green[i]) || !IsColour(blue[i]) || !IsWidth(width[i])) return 0;
  // Wipes the slots past the new count. Going from 8 pens to 2 would otherwise leave old values in
  // slots 2 to 7, and operator== would see them.
  _pens = {};
  for (int i = 0; i < count; ++i) _pens[i] = Pen{red[i], green[i], blue[i], width[i], activation[i]};
  _count = count;
  return 1;
}

// Compares the whole pen array, not just the pens in use, so it relies on the setters clearing
// unused slots. Floats must match exactly.
bool operator==(const ZAVPrintHPGLProperties& a, const ZAVPrintHPGLProperties& b) {
  return a._count == b._count && a._pens == b._pens && a.OriginLocation_ == b.OriginLocation_ &&
         a.RelativeMoveState_ == b.RelativeMoveState_ && a.PrintThicknessState_ == b.PrintThicknessState_;
}
