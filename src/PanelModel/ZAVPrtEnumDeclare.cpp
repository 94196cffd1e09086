// The panel enumerations: one label table per enumeration (ZAVPrtEnumTexts), one
// template over it (ZAVPrtEnumLabels) for the labels, the tables and the framework's
// three functions, and the 24 exported names that call it.
#include "ZAVPrtEnumDeclare.h"

#include "ZAVBoxingOfint.h"
#include "ZAVMsgCatalog.h"

#include <array>
#include <iterator>

// Gives the framework three ways to work with an enumeration: list its labels, turn a text into a
// boxed value, and turn a boxed value into its label. A value is the index of its row, so row
// order ties all three together. Each enumeration keeps its own static Storage, which
// ZAVPrtEnumDeclareLoad fills through Build and ZAVPrtEnumDeclareUnload empties through Destroy.
// Outside that span no labels are offered or matched, though Factory still accepts a number in
// range. The exported functions hold no logic and forward to the template.
ZAVPrtEnumDeclare& ZAVPrtEnumDeclare::operator=(const ZAVPrtEnumDeclare&) { return *this; }
ZAVPrtEnumDeclare& ZAVPrtEnumDeclare::operator=(ZAVPrtEnumDeclare&&) { return *this; }

namespace {

// A value's catalog key and English default, rows in value order.
struct ZAVPrtLabelRow {
  // Looked up by Build in the "ZAVPrtEnumDeclare" catalog; the text beside it is passed along as
  // the default.
  const char* key;
  const char* text;
};

// Declared without a body, so using an enumeration that has no rows below fails to compile.
template <class E>
struct ZAVPrtEnumTexts;
// The rows are variadic because the preprocessor splits at commas inside braces. The double
// underscore in the name is turned into "::" by Factory for its message.
#define ZAV_PRT_ENUM_TEXTS(Enum, ...)                                            \
  template <>                                                                    \
  struct ZAVPrtEnumTexts<ZAVPrtEnumDeclare::Enum> {                              \
    static constexpr const char* name = "ZAVPrtEnumDeclare__" #Enum;             \
    static constexpr ZAVPrtLabelRow rows[] = {__VA_ARGS__};                      \
  };

// Moving or inserting a row changes what Factory and Serializer answer: "Left vertical" stands at
// index 3, so Factory boxes it as 3 and Serializer labels a 3 with it.
ZAV_PRT_ENUM_TEXTS(PrtBannerPositionEnum, {"noneLabel.Title", "None"}, {"topHorLabel.Title", "Top horizontal"},
                   {"bottomHorLabel.Title", "Bottom horizontal"}, {"leftVertLabel.Title", "Left vertical"},
                   {"rightVertLabel.Title", "Right vertical"})
ZAV_PRT_ENUM_TEXTS(PrtLayoutAlignmentEnum, {"upLeftLabel.Title", "Upper Left"}, {"topLabel.Title", "Top"},
                   {"upRightLabel.Title", "Upper Right"}, {"leftLabel.Title", "Left"}, {"centerLabel.Title", "Center"},
                   {"rightLabel.Title", "Right"}, {"lowLeftLabel.Title", "Lower Left"},
                   {"bottomLabel.Title", "Bottom"}, {"lowRightLabel.Title", "Lower Right"})
ZAV_PRT_ENUM_TEXTS(PrtLayoutFittingEnum, {"noFittingLabel.Title", "No fitting"},
                   {"fitInPageLabel.Title", "Fit in page"}, {"fitToLabel.Title", "Fit to:"})
ZAV_PRT_ENUM_TEXTS(PrtLayoutRotationEnum, {"bestRotationLabel.Title", "Best Rotation"},
                   {"rotation0Label.Title", "Rotation:0"}, {"rotation90Label.Title", "Rotation:90"},
                   {"rotation180Label.Title", "Rotation:180"}, {"rotation270Label.Title", "Rotation:270"})
ZAV_PRT_ENUM_TEXTS(PrtOptionLineCapEnum, {"flatLabel.Title", "Flat"}, {"squareLabel.Title", "Square"},
                   {"roundLabel.Title", "Round"})
ZAV_PRT_ENUM_TEXTS(PrtOptionLineRuleEnum, {"absoluteLabel.Title", "Absolute"},
                   {"scaledLabel.Title", "Scaled"}, {"noThicknessLabel.Title", "No thickness"})
ZAV_PRT_ENUM_TEXTS(PrtOptionRenderModeEnum, {"defaultLabel.Title", "Default"}, {"wireframeLabel.Title", "Wireframe"},
                   {"hlrLabel.Title", "Hidden Line Removal"}, {"swtLabel.Title", "Shading with Triangles"},
                   {"dhlrLabel.Title", "Dynamic Hidden Line Removal"},
                   {"rasterizationLabel.Title", "Rasterization"}, {"onScreenLabel.Title", "On Screen"})
ZAV_PRT_ENUM_TEXTS(PrtOptionRenderingQualityEnum, {"lowLabel.Title", "Low (screen)"}, {"mediumLabel.Title", "Medium"},
                   {"highLabel.Title", "High"}, {"customizedLabel.Title", "Customized"})
#undef ZAV_PRT_ENUM_TEXTS

constexpr int32_t kFailed = static_cast<int32_t>(0x80004005u);

// An enumeration's labels (read from the catalog at load) and its label table (their
// copies, which the three functions read). Between unload and the next load both are
// empty and the table is not offered. The storage is made on first use: the library's
// load runs from another file's static object, before this file's statics would be.
template <class E>
struct ZAVPrtEnumLabels {
  using Texts = ZAVPrtEnumTexts<E>;
  // Values run from 0 to N-1; five rows accept 0 to 4.
  static constexpr int N = static_cast<int>(std::size(Texts::rows));

  struct Storage {
    std::array<ZAVUnicodeString, N> labels;
    std::array<ZAVUnicodeString, N> table;
    // Readers test this flag before touching the table. Build sets it last and Destroy clears it
    // first.
    bool loaded = false;
  };
  static Storage& Held() {
    static Storage held;
    return held;
  }

  // Can run again after Destroy or over a filled storage, since each label is simply assigned
  // anew.
  static void Build() {
    Storage& s = Held();
    for (int i = 0; i < N; ++i)
      s.labels[i] = ZAVMsgCatalog::BuildMessage("ZAVPrtEnumDeclare", Texts::rows[i].key, nullptr, 0,
                                                ZAVUnicodeString(Texts::rows[i].text));
    s.table = s.labels;
    s.loaded = true;
  }
  static void Destroy() {
    Storage& s = Held();
    s.loaded = false;
    // The arrays stay in place and only their texts are emptied, so a table pointer lent earlier
    // still points at live strings, now empty.
    s.table.fill(ZAVUnicodeString());
    s.labels.fill(ZAVUnicodeString());
  }

  // Lends a pointer into the static table, which the caller must not free. When not loaded it
  // answers null with a count of 0.
  static void EnumValues(const ZAVUnicodeString*& first, int32_t& count) {
    const Storage& s = Held();
    first = s.loaded ? s.table.data() : nullptr;
    count = s.loaded ? N : 0;
  }

  // Tries the labels first and then a decimal number, so a label that looks like a number would
  // win over the number. The first equal label ends the search.
  static ZAVSYPFactoryResult Factory(const ZAVUnicodeString& text) {
    const Storage& s = Held();
    int value = -1;
    for (int i = 0; s.loaded && i < N && value < 0; ++i)
      if (s.table[i].Compare(text) == 2) value = i;
    int number = 0;
    // The unsigned comparison checks both ends at once: with five labels, 4 passes, 5 fails, and
    // -1 becomes a huge number and fails too.
    if (value < 0 && text.ConvertToNum(&number, "%d") && static_cast<unsigned>(number) <= static_cast<unsigned>(N - 1))
      value = number;
    if (value >= 0) return ZAVSYPFactoryResult(ZAVBoxingOfint::Box(value));

    ZAVUnicodeString name = Texts::name;
    // The message shows the C++ spelling, for instance "ZAVPrtEnumDeclare::PrtLayoutFittingEnum".
    name.ReplaceSubString("__", "::");
    ZAVUnicodeString message = ZAVUnicodeString("The enum value '") + text + "' is invalid for enum '" + name +
                               "'.\n" + "Possible values :\n";
    // Lists the current catalog labels; when not loaded the list stays empty and the rest of the
    // message is still built.
    for (int i = 0; s.loaded && i < N; ++i) message = message + " * '" + s.table[i] + "'\n";
    message = message + "Either this value doesn't exist anymore, or you forgot to add it to ZAVSYP_ENUMFACTORY(..).";
    return ZAVSYPFactoryResult(0, 8, message);
  }

  // The label is written only on success; on either failure the caller's text is left as it was.
  static int32_t Serializer(const ZAVBaseUnknown_var& value, ZAVUnicodeString& label) {
    const Storage& s = Held();
    int v = 0;
    if (ZAVBoxingOfint::Unbox(value, v) != 0) return kFailed;
    if (!s.loaded || static_cast<unsigned>(v) > static_cast<unsigned>(N - 1)) return kFailed;
    label = s.table[v];
    return 0;
  }
};

// The load order of the enumerations; unloading runs it backwards.
#define ZAV_PRT_ENUM_LOAD_ORDER(X) \
  X(PrtOptionLineRuleEnum) \
  X(PrtOptionLineCapEnum)           \
  X(PrtOptionRenderModeEnum)        \
  X(PrtOptionRenderingQualityEnum)  \
  X(PrtBannerPositionEnum)          \
  X(PrtLayoutFittingEnum)           \
  X(PrtLayoutRotationEnum)          \
  X(PrtLayoutAlignmentEnum)

// Plain function pointers let the differently typed ZAVPrtEnumLabels classes share one array.
struct ZAVPrtEnumStep {
  void (*build)();
  void (*destroy)();
};
#define ZAV_PRT_ENUM_STEP(Enum) \
  {&ZAVPrtEnumLabels<ZAVPrtEnumDeclare::Enum>::Build, &ZAVPrtEnumLabels<ZAVPrtEnumDeclare::Enum>::Destroy},
// An enumeration left out of the load order still compiles, but its table is never filled and its
// exported EnumValues answers null and 0.
constexpr ZAVPrtEnumStep kLoadOrder[] = {ZAV_PRT_ENUM_LOAD_ORDER(ZAV_PRT_ENUM_STEP)};
#undef ZAV_PRT_ENUM_STEP

}  // namespace

// The panel model's load: every enumeration's labels, then its table.
void ZAVPrtEnumDeclareLoad() {
  for (const ZAVPrtEnumStep& step : kLoadOrder) step.build();
}

void ZAVPrtEnumDeclareUnload() {
  // Reverse iterators over the same array keep unloading the mirror of loading without a second
  // list.
  for (auto step = std::rbegin(kLoadOrder); step != std::rend(kLoadOrder); ++step) step->destroy();
}

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif
// Pastes the enumeration's name into the three exported names, so renaming an enumeration renames
// its exports. Factory returns a class by value, which is what the silenced clang warning
// concerns.
#define ZAV_PRT_ENUM_DEFINE_FUNCTIONS(Enum)                                                                        \
  void ZAVSYPZAVPrtEnumDeclare__##Enum##EnumValues(const ZAVUnicodeString*& first, int32_t& count) {              \
    ZAVPrtEnumLabels<ZAVPrtEnumDeclare::Enum>::EnumValues(first, count);                                           \
  }                                                                                                                \
  ZAVSYPFactoryResult ZAVSYPZAVPrtEnumDeclare__##Enum##Factory(const ZAVUnicodeString& text) {                    \
    return ZAVPrtEnumLabels<ZAVPrtEnumDeclare::Enum>::Factory(text);                                               \
  }                                                                                                                \
  int32_t ZAVSYPZAVPrtEnumDeclare__##Enum##Serializer(const ZAVBaseUnknown_var& value, ZAVUnicodeString& label) { \
    return ZAVPrtEnumLabels<ZAVPrtEnumDeclare::Enum>::Serializer(value, label);                                    \
  }
ZAV_PRT_ENUMERATIONS(ZAV_PRT_ENUM_DEFINE_FUNCTIONS)
#undef ZAV_PRT_ENUM_DEFINE_FUNCTIONS
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
