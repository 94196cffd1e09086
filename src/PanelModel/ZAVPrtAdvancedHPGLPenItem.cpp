// The HP-GL pen row: its cells, the width check, and its two interface adaptors.
#include "ZAVDlgHelpers.h"
#include "ZAVIWEMBaseUI.h"
#include "ZAVIWEMColorModel.h"
#include "ZAVPrtAdvancedConfigurationHPGLPenItem.h"
#include "ZAVPrtItemPattern.h"
#include "ZAVViewer.h"

using Row = ZAVPrtAdvancedConfigurationHPGLPenItem;

namespace {

// The row's cells as the methods below switch on them. Other stands for any id that CellOf does
// not know.
enum class Cell { Number, Width, Active, Colour, Other };

// Ids are compared exactly as spelt here, "ActivID" included; an id spelt otherwise becomes Other,
// which has no label and is not editable.
Cell CellOf(const ZAVString& id) {
  if (id == "NumID") return Cell::Number;
  if (id == "WidthID") return Cell::Width;
  if (id == "ActivID") return Cell::Active;
  if (id == "ColorID") return Cell::Colour;
  return Cell::Other;
}

// Both ends are allowed. The warning text in ValidateWidth repeats these numbers, so change them
// together.
constexpr float kMinWidth = 0.1f, kMaxWidth = 3.1f;

}  // namespace

const ZAVMetaClass* Row::meta_object = nullptr;
// The meta-class is retrieved on the first call and kept. The accessors below go through this
// function because meta_object is null until then.
const ZAVMetaClass* Row::MetaObject() {
  if (!meta_object)
    meta_object = fct_RetrieveMetaObject("ZAVPrtAdvancedConfigurationHPGLPenItem", 1, ZAVBaseUnknown::MetaObject(),
                                         "ZAVNull", "Velorin", sizeof(Row));
  return meta_object;
}
const ZAVMetaClass* Row::GetMetaObject() const { return MetaObject(); }
unsigned Row::ClassId() { return MetaObject()->ClassId(); }
const char* Row::ClassName() { return MetaObject()->GetClassName(); }
const char* Row::IsA() const { return ClassName(); }
int Row::IsAKindOf(const char* className) const { return MetaObject()->IsAKindOf(className); }
// Creates no row: rows are made with the constructors below.
ZAVBaseUnknown* Row::CreateItself() { return nullptr; }

Row::ZAVPrtAdvancedConfigurationHPGLPenItem() = default;
// Takes no alpha, so m_A is left to its declaration until SetPenRGBA or SetBackgroundColor writes
// it. The width is stored without the range check.
Row::ZAVPrtAdvancedConfigurationHPGLPenItem(int index, float width, unsigned char enable, int red, int green, int blue)
    : m_PenIndex(index),
      m_PenWidth(width),
      m_PenEnable(enable),
      m_R(static_cast<unsigned>(red)),
      m_G(static_cast<unsigned>(green)),
      m_B(static_cast<unsigned>(blue)) {}
Row::~ZAVPrtAdvancedConfigurationHPGLPenItem() = default;

int Row::GetPenIndex() const { return m_PenIndex; }
void Row::SetPenIndex(int index) { m_PenIndex = index; }
float Row::GetPenWidth() const { return m_PenWidth; }
// Stores the width as given; the range check applies to text typed through SetLabel.
void Row::SetPenWidth(float width) { m_PenWidth = width; }
unsigned char Row::GetPenEnable() const { return m_PenEnable; }
void Row::SetPenEnable(unsigned char enable) { m_PenEnable = enable; }
void Row::GetPenRGBA(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) const {
  red = m_R;
  green = m_G;
  blue = m_B;
  alpha = m_A;
}
// The channels are converted and not clamped: with a 32-bit unsigned, -1 is read back as
// 4294967295.
void Row::SetPenRGBA(int red, int green, int blue, int alpha) {
  m_R = static_cast<unsigned>(red);
  m_G = static_cast<unsigned>(green);
  m_B = static_cast<unsigned>(blue);
  m_A = static_cast<unsigned>(alpha);
}

// Answers 1 for a width in range. Otherwise it answers 0 and shows a warning box, so it suits a
// width the user has just typed and not a silent test: 3.1 passes, 3.2 brings up the box.
unsigned char Row::ValidateWidth(float width) {
  if (width >= kMinWidth && width <= kMaxWidth) return 1;  // a NaN is refused
  const ZAVUnicodeString title = "Incorrect pen width";
  const ZAVUnicodeString text =
      "Pen width must be between 0.1 and 3.1 mm\nPlease enter a pen width between 0.1 and 3.1 mm";
  constexpr uint64_t style = ZAVDlgNfyWarning | ZAVDlgNfyOK;
  // The box is shown over the current viewer if there is one, else over the application. With
  // neither, no box appears, but the width is still refused.
  if (ZAVViewer* viewer = ZAVViewer::GetCurrentViewer())
    ZAVDlgHelpers::ShowBox(static_cast<ZAVDialog*>(viewer), "WarningBox", style, text, title);
  else if (ZAVInteractiveApplication* app = ZAVDlgHelpers::InteractiveApplication())
    ZAVDlgHelpers::ShowBox(app, "WarningBox", style, text, title);
  return 0;
}

// The colour cell and unknown ids leave the caller's text untouched and still answer S_OK, so the
// caller should pass in a text that is fit to show.
HRESULT Row::GetLabel(const ZAVString& id, ZAVUnicodeString& text) {
  switch (CellOf(id)) {
    case Cell::Number: text = ZAVUnicodeString::BuildFromNum(m_PenIndex, "%d"); break;
    // Shown to two decimals while the row keeps the full value: 0.254 appears as "0.25 mm".
    case Cell::Width: text = ZAVUnicodeString::BuildFromNum(static_cast<double>(m_PenWidth), "%1.2f mm"); break;
    case Cell::Active: text = m_PenEnable ? "1" : "0"; break;
    case Cell::Colour:
    case Cell::Other: break;
  }
  return S_OK;
}

// A typed text that is no number changes nothing, in either editable cell.
HRESULT Row::SetLabel(const ZAVString& id, const ZAVUnicodeString& text) {
  switch (CellOf(id)) {
    case Cell::Width: {
      double width = 0.0;
      if (!text.ConvertToNum(&width, "%le")) break;
      const float narrowed = ZAVPrtNarrow(width);
      // The check is made on the narrowed float, the very value that is stored. A refused width
      // leaves the old one in place.
      if (ValidateWidth(narrowed)) m_PenWidth = narrowed;
      break;
    }
    case Cell::Active: {
      int active = 0;
      // Any non-zero number is stored as 1, so a typed 5 reads back as "1".
      if (text.ConvertToNum(&active, "%d")) m_PenEnable = active != 0 ? 1 : 0;
      break;
    }
    case Cell::Number:
    case Cell::Colour:
    case Cell::Other: break;
  }
  // S_OK also covers refused and ignored input; a caller that needs the outcome has to read the
  // label again.
  return S_OK;
}

// The answer is in the result code: S_OK means editable, E_FAIL not. Colour counts as editable
// although SetLabel ignores it, since its value is written through SetBackgroundColor.
HRESULT Row::IsEditableValue(const ZAVString& id) {
  const Cell cell = CellOf(id);
  return cell == Cell::Number || cell == Cell::Other ? E_FAIL : S_OK;
}

// The pen number and unknown ids leave style as the caller set it, so it needs a value before the
// call.
HRESULT Row::GetStyle(const ZAVString& id, uint32_t& style) {
  switch (CellOf(id)) {
    case Cell::Width: style = 256; break;
    case Cell::Active: style = 128; break;
    case Cell::Colour: style = 16; break;
    case Cell::Number:
    case Cell::Other: break;
  }
  return S_OK;
}

// The background of the colour cell is the pen's colour itself, so this call changes the pen. For
// the other cells it does nothing and still answers S_OK.
HRESULT Row::SetBackgroundColor(const ZAVString& id, const unsigned& red, const unsigned& green, const unsigned& blue,
                                const unsigned& alpha) {
  if (CellOf(id) == Cell::Colour) {
    m_R = red;
    m_G = green;
    m_B = blue;
    m_A = alpha;
  }
  return S_OK;
}

// Cells other than the colour one answer white, but with the pen's alpha: for a pen of 10, 20, 30
// and alpha 128, the number cell gets 255, 255, 255 and 128.
HRESULT Row::GetBackgroundColor(const ZAVString& id, unsigned& red, unsigned& green, unsigned& blue,
                                unsigned& alpha) {
  const bool colour = CellOf(id) == Cell::Colour;
  red = colour ? m_R : 255;
  green = colour ? m_G : 255;
  blue = colour ? m_B : 255;
  alpha = m_A;
  return S_OK;
}

// Black in every cell, so the id is not looked at; the alpha is the pen's, as for the background.
HRESULT Row::GetTextColor(const ZAVString&, unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) {
  red = green = blue = 0;
  alpha = m_A;
  return S_OK;
}

// ---- the adaptors: each operation is the row's own ----

#define ZAV_PRT_PEN_FORWARD(Operation, Parameters, Arguments) \
  HRESULT Operation Parameters override {                     \
    Row* row = this->Served();                                \
    return row ? row->Operation Arguments : E_FAIL;           \
  }

// Holds no cell logic: each call goes to the row that Served answers, or gives E_FAIL when there
// is none. Because the operations are marked override, a signature that no longer matches the
// interface stops the build.
class TIEZAVIWEMBaseUIZAVPrtAdvancedConfigurationHPGLPenItem final
    : public ZAVPrtTie<TIEZAVIWEMBaseUIZAVPrtAdvancedConfigurationHPGLPenItem, ZAVIWEMBaseUI, Row> {
public:
  static const ZAVMetaClass* MetaObject();
  static const char* ClassName() { return "TIEZAVIWEMBaseUIZAVPrtAdvancedConfigurationHPGLPenItem"; }
  const ZAVMetaClass* GetMetaObject() const override;
  // The parameter and argument lists stand in their own parentheses so that their commas do not
  // split them into further macro arguments.
  ZAV_PRT_PEN_FORWARD(GetLabel, (const ZAVString& id, ZAVUnicodeString& text), (id, text))
  ZAV_PRT_PEN_FORWARD(SetLabel, (const ZAVString& id, const ZAVUnicodeString& text), (id, text))
  ZAV_PRT_PEN_FORWARD(IsEditableValue, (const ZAVString& id), (id))
  ZAV_PRT_PEN_FORWARD(GetStyle, (const ZAVString& id, uint32_t& style), (id, style))
  ZAV_PRT_PEN_FORWARD(SetBackgroundColor,
                      (const ZAVString& id, const unsigned& r, const unsigned& g, const unsigned& b, const unsigned& a),
                      (id, r, g, b, a))
};
ZAV_IMPLEMENT_IMPLEMENTATION(TIEZAVIWEMBaseUIZAVPrtAdvancedConfigurationHPGLPenItem, ZAVIWEMBaseUI, Row,
                             ZAVMetaKind_Implementation)

class TIEZAVIWEMColorModelZAVPrtAdvancedConfigurationHPGLPenItem final
    : public ZAVPrtTie<TIEZAVIWEMColorModelZAVPrtAdvancedConfigurationHPGLPenItem, ZAVIWEMColorModel, Row> {
public:
  static const ZAVMetaClass* MetaObject();
  static const char* ClassName() { return "TIEZAVIWEMColorModelZAVPrtAdvancedConfigurationHPGLPenItem"; }
  const ZAVMetaClass* GetMetaObject() const override;
  // This interface only reads colours; writing one goes through SetBackgroundColor of the other
  // adaptor.
  ZAV_PRT_PEN_FORWARD(GetBackgroundColor, (const ZAVString& id, unsigned& r, unsigned& g, unsigned& b, unsigned& a),
                      (id, r, g, b, a))
  ZAV_PRT_PEN_FORWARD(GetTextColor, (const ZAVString& id, unsigned& r, unsigned& g, unsigned& b, unsigned& a),
                      (id, r, g, b, a))
};
ZAV_IMPLEMENT_IMPLEMENTATION(TIEZAVIWEMColorModelZAVPrtAdvancedConfigurationHPGLPenItem, ZAVIWEMColorModel, Row,
                             ZAVMetaKind_Implementation)

IUnknown* CreateTIEZAVIWEMBaseUIZAVPrtAdvancedConfigurationHPGLPenItem(ZAVBaseUnknown* obj, ZAVBaseUnknown* second) {
  return TIEZAVIWEMBaseUIZAVPrtAdvancedConfigurationHPGLPenItem::Create(obj, second);
}
IUnknown* CreateTIEZAVIWEMColorModelZAVPrtAdvancedConfigurationHPGLPenItem(ZAVBaseUnknown* obj,
                                                                          ZAVBaseUnknown* second) {
  return TIEZAVIWEMColorModelZAVPrtAdvancedConfigurationHPGLPenItem::Create(obj, second);
}

// The row's two adaptors, ZAVIWEMBaseUI first.
void ZAVPrtRegisterPenRow() {
  // Enters the adaptor under the pair of the row's meta-class and its own, with the function that
  // creates it for a given row.
  ZAVFillDictionary(
      Row::MetaObject(), TIEZAVIWEMBaseUIZAVPrtAdvancedConfigurationHPGLPenItem::MetaObject(),
      [](ZAVBaseUnknown* o, ZAVBaseUnknown* s) -> void* {
        // The pointer becomes void* from IUnknown*, so whoever takes it back must cast it to
        // IUnknown* first and not straight to the adaptor's class.
        return CreateTIEZAVIWEMBaseUIZAVPrtAdvancedConfigurationHPGLPenItem(o, s);
      },
      nullptr, 1);
  ZAVFillDictionary(
      Row::MetaObject(), TIEZAVIWEMColorModelZAVPrtAdvancedConfigurationHPGLPenItem::MetaObject(),
      [](ZAVBaseUnknown* o, ZAVBaseUnknown* s) -> void* {
        return CreateTIEZAVIWEMColorModelZAVPrtAdvancedConfigurationHPGLPenItem(o, s);
      },
      nullptr, 1);
}
