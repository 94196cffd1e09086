/*
 * Builds the tabbed CGM option dialog and carries its values between the controls and the print
 * record. Most fields travel through the row table: the base class fills the controls from it once
 * BuildControls has made them, and WriteRecord starts by writing the rows back. The scale and the
 * font actions have no row, so ConnectControls and WriteRecord deal with the scale by hand, and
 * the font frame keeps the actions until OK. BuildControls must come first, because it sets the
 * three control pointers that the later steps use without a test. Once connected, callbacks keep
 * each group exclusive and apply the profile presets.
 */
#include "ZAVPrintCGMDialog.h"

#include "ZAVDlgHelpers.h"
#include "ZAVPrintFontsDialog.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace {

// Box arrays and code arrays are matched by position: a stored profile of 2 checks "ATA". The
// profile callback also relies on this order, as it finds a preset's box at index profile - 1.
constexpr const char* kProfileBoxes[] = {"ISO", "ATA", "CALS"};
constexpr int kProfiles[] = {1, 2, 3};
constexpr const char* kVdcBoxes[] = {"Real", "Integer"};
constexpr int kVdcTypes[] = {1, 0};
constexpr const char* kScalingBoxes[] = {"Metric", "Abstract"};
constexpr int kScalingModes[] = {1, 0};
constexpr const char* kLineWidthBoxes[] = {"Absolute", "Scaled"};
constexpr int kLineWidthModes[] = {0, 1};
constexpr const char* kBilevelBoxes[] = {"UnCompressed", "Groupe4", "Groupe3"};
constexpr int kBilevelCompressions[] = {5, 2, 3};
constexpr const char* kColourBoxes[] = {"UnCompressedClr", "RLE"};
constexpr int kColourCompressions[] = {1, 0};

// The begin-picture and description editors share their name: each is found by
// its frame.
constexpr const char* kDescriptionEditor = "MetafileDescription/BPEditor";

using Row = ZAVPrintDriverRow;
// In the order OK writes them (the scale and the fonts follow, WriteRecord).
constexpr Row kRows[] = {
    Row::CheckEquals("Level/Version3", "CGMVersion", 3, 1),
    Row::Group("Profile", "CGMProfile", kProfileBoxes, kProfiles),
    Row::Text("BeginMetafile/BMEditor", "CGMBeginMetafile"),
    Row::Text("BeginPicture/BPEditor", "CGMBeginPicture"),
    Row::Text(kDescriptionEditor, "CGMMetafileDescription"),
    Row::Group("VDCType", "CGMVDCType", kVdcBoxes, kVdcTypes, 1),
    Row::Group("ScalingMode", "CGMScalingMode", kScalingBoxes, kScalingModes, 1),
    Row::Group("BilevelImage", "CGMCompressionType", kBilevelBoxes, kBilevelCompressions),
    Row::Group("ColorImage", "CGMColorCompressionType", kColourBoxes, kColourCompressions),
    Row::Group("LineWidthRuleMode", "CGMLineWidthRuleMode", kLineWidthBoxes, kLineWidthModes),
};

// The profiles' presets: the description, and whether the description can be
// edited and a font kept unsubstituted (the ATA and CALS profiles fix both).
struct ProfilePreset {
  int profile;
  const char* description;
  int open;
};
constexpr ProfilePreset kPresets[] = {
    {1, "ZORVAN CGM Driver", 1},
    {2, "ZORVAN CGM Driver - ATA STANDARD 100 LEVEL 1 CLASS 2", 0},
    {3, "ZORVAN CGM Driver - MIL-D-28003/BASIC-1", 0},
};
// Agrees with the open flag of the presets but also covers numbers that no preset lists: a stored
// 0 or 7 counts as open, while 2 and 3 do not.
int IsOpenProfile(int profile) { return profile == 2 || profile == 3 ? 0 : 1; }

// The exclusive groups: checking a box unchecks the others of its frame.
struct Group {
  const char* frame;
  std::span<const char* const> boxes;
};
constexpr Group kGroups[] = {
    {"Profile", kProfileBoxes},         {"VDCType", kVdcBoxes},         {"ScalingMode", kScalingBoxes},
    {"LineWidthRuleMode", kLineWidthBoxes}, {"BilevelImage", kBilevelBoxes}, {"ColorImage", kColourBoxes},
};

ZAVDlgEditor* Editor(ZAVDialog* frame, const char* name, int maxLength, int shown, uint64_t style = 0) {
  auto* editor = new ZAVDlgEditor(frame, name, style);
  editor->SetMaxLength(maxLength);
  editor->SetVisibleTextWidth(shown);
  return editor;
}

// Children of a parent on consecutive rows of one column.
void Column(std::initializer_list<ZAVDialog*> children) {
  // The order of the list decides the rows, not the order of creation: the image page passes
  // bilevel first although colour was made first.
  int row = 0;
  for (ZAVDialog* child : children) child->SetGridConstraints(row++, 0);
}

// The scale as typed: a number (C locale, nothing else around it), else none.
std::optional<float> TypedScale(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t"), last = text.find_last_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  float value = 0.f;
  // One past the last character that is not blank. For " 2.5 " first is 1 and last is 3, so the
  // parse sees just "2.5"; from_chars would fail on a leading blank.
  const char* end = text.data() + last + 1;
  const auto [at, error] = std::from_chars(text.data() + first, end, value);
  // The number must use up the whole text: "2.5mm" stops at the first m and gives none, and so
  // does a number too large for a float.
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}

}  // namespace

ZAVPrintCGMDialog::ZAVPrintCGMDialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::CGM, block) {}

ZAVPrintCGMDialog::~ZAVPrintCGMDialog() = default;

std::span<const ZAVPrintDriverRow> ZAVPrintCGMDialog::Rows() const { return kRows; }

// The control names given here are the path steps that kRows, kGroups and WriteRecord search by,
// so a name changed here must change there too. The result 1 lets Build go on; a 0 would end it
// before the rows are filled and OK gets its callback.
int ZAVPrintCGMDialog::BuildControls() {
  auto* tabs = new ZAVDlgTabContainer(this, "TabContainer", 0x40000);
  tabs->SetGridConstraints(0, 0);
  auto frame = [](ZAVDialog* parent, const char* name) { return new ZAVDlgFrame(parent, name); };
  auto check = [](ZAVDialog* parent, const char* name) { return new ZAVDlgCheckButton(parent, name); };

  auto* standardPage = new ZAVDlgTabPage(tabs, "Standard");
  ZAVDlgFrame* level = frame(standardPage, "Level");
  check(level, "Version3")->SetGridConstraints(0, 0);
  ZAVDlgFrame* profile = frame(standardPage, "Profile");
  for (int i = 0; i < 3; ++i) check(profile, kProfileBoxes[i])->SetGridConstraints(0, i);
  Column({level, profile});

  auto* delimiter = new ZAVDlgTabPage(tabs, "Delimiter");
  ZAVDlgFrame* beginMetafile = frame(delimiter, "BeginMetafile");
  Editor(beginMetafile, "BMEditor", 256, 30)->SetGridConstraints(0, 0);
  ZAVDlgFrame* beginPicture = frame(delimiter, "BeginPicture");
  Editor(beginPicture, "BPEditor", 256, 30)->SetGridConstraints(0, 0);
  Column({beginMetafile, beginPicture});

  auto* descriptor = new ZAVDlgTabPage(tabs, "Descriptor");
  ZAVDlgFrame* description = frame(descriptor, "MetafileDescription");
  // Kept as a member because the profile presets rewrite and lock this editor after the build.
  _description = Editor(description, "BPEditor", 256, 30);
  _description->SetGridConstraints(0, 0);
  ZAVDlgFrame* vdc = frame(descriptor, "VDCType");
  check(vdc, "Real")->SetGridConstraints(0, 0);
  check(vdc, "Integer")->SetGridConstraints(0, 1);
  ZAVDlgFrame* scaling = frame(descriptor, "ScalingMode");
  check(scaling, "Metric")->SetGridConstraints(0, 0);
  // No row covers this editor: ConnectControls fills it and WriteRecord parses it.
  _scale = Editor(scaling, "Scale", 6, 6, 0x400000);
  _scale->SetGridConstraints(0, 1);
  check(scaling, "Abstract")->SetGridConstraints(1, 0);
  ZAVDlgFrame* lineWidth = frame(descriptor, "LineWidthRuleMode");
  check(lineWidth, "Absolute")->SetGridConstraints(0, 0);
  check(lineWidth, "Scaled")->SetGridConstraints(0, 1);
  Column({description, vdc, scaling, lineWidth});

  auto* graphic = new ZAVDlgTabPage(tabs, "Graphic");
  const ZAVPrintCGMProperties* record = GetRecord();
  // Locals are enough here, since the font frame copies the items in its constructor and keeps no
  // pointer to these lists. Without a record it gets empty lists instead of null.
  const ZAVListValZAVUnicodeString fonts = record ? record->GetCGMListOfFont() : ZAVListValZAVUnicodeString();
  const ZAVListValZAVUnicodeString values = record ? record->GetCGMListOfSubFont() : ZAVListValZAVUnicodeString();
  const ZAVListValZAVUnicodeString labels = record ? record->GetCGMListOfSubFontLabel() : ZAVListValZAVUnicodeString();
  const ZAVListValZAVUnicodeString actions = record ? record->GetCGMListOfAction() : ZAVListValZAVUnicodeString();
  _fonts = new ZAVPrintFontsDialog(graphic, "FontDialog", &fonts, &values, &labels, &actions, 0);
  _fonts->SetGridConstraints(0, 0);

  auto* images = new ZAVDlgTabPage(tabs, "ImageCompression");
  ZAVDlgFrame* colour = frame(images, "ColorImage");
  check(colour, "UnCompressedClr")->SetGridConstraints(0, 0);
  check(colour, "RLE")->SetGridConstraints(0, 1);
  ZAVDlgFrame* bilevel = frame(images, "BilevelImage");
  for (int i = 0; i < 3; ++i) check(bilevel, kBilevelBoxes[i])->SetGridConstraints(0, i);
  Column({bilevel, colour});
  return 1;
}

// Subscribing after the rows are filled means the fill cannot set off a preset, which would
// replace the stored description with the profile's standard text.
void ZAVPrintCGMDialog::ConnectControls() {
  if (const ZAVPrintCGMProperties* record = GetRecord()) {
    char scale[32];
    std::snprintf(scale, sizeof scale, "%g", static_cast<double>(record->GetCGMScale()));
    _scale->SetText(scale, 0);
    // The fill checked "Abstract" without running any callback of this dialog, so the matching
    // state of the scale editor has to be set here.
    if (record->GetCGMScalingMode() == 0) _scale->SetSensitivity(ZAVDlgDisable);
    const int open = IsOpenProfile(record->GetCGMProfile());
    _description->SetSensitivity(open ? ZAVDlgEnable : ZAVDlgDisable);
    _fonts->AllowNotSubstituted(open);
  }
  for (const Group& group : kGroups) {
    for (const char* name : group.boxes) {
      auto* box = static_cast<ZAVDlgCheckButton*>(FindControl((std::string(group.frame) + "/" + name).c_str(),
                                                              ZAVDlgCheckButton::ClassName()));
      Subscribe(box, box->GetChkBModifyNotification(), [this, box, group, name] {
        // Unchecking notifies too: the boxes turned off below come back here and stop, so the
        // callbacks do not chase each other. A user who unchecks the last box of a group also
        // stops here, and the group stays empty.
        if (!ZAVDlgHelpers::IsChecked(box)) return;
        for (const char* other : group.boxes)
          if (other != name)
            static_cast<ZAVDlgCheckButton*>(
                FindControl((std::string(group.frame) + "/" + other).c_str(), ZAVDlgCheckButton::ClassName()))
                ->SetState(ZAVDlgUncheck, 1);
        const std::string_view checked = name;
        if (checked == "Metric" || checked == "Abstract")
          _scale->SetSensitivity(checked == "Metric" ? ZAVDlgEnable : ZAVDlgDisable);
        // Checking "CALS" matches the preset with profile 3, through index 2, and applies it.
        // Boxes of the other groups match no profile name and fall through.
        for (const ProfilePreset& preset : kPresets)
          if (checked == kProfileBoxes[preset.profile - 1]) Preset(preset.profile);
      });
    }
  }
}

// Replaces whatever description the user had typed. A profile without a preset changes nothing.
void ZAVPrintCGMDialog::Preset(int profile) {
  for (const ProfilePreset& preset : kPresets) {
    if (preset.profile != profile) continue;
    _description->SetText(preset.description, 0);
    _description->SetSensitivity(preset.open ? ZAVDlgEnable : ZAVDlgDisable);
    // Passing 0 can change data as well as the radio: a selected font that was kept unsubstituted
    // becomes discretized.
    _fonts->AllowNotSubstituted(preset.open);
  }
}

int ZAVPrintCGMDialog::WriteRecord() {
  WriteRows();
  ZAVPrintCGMProperties* record = GetRecord();
  const auto* metric =
      static_cast<const ZAVDlgCheckButton*>(FindControl("ScalingMode/Metric", ZAVDlgCheckButton::ClassName()));
  // The scale is stored only while "Metric" is checked and the text is a number above zero. "0.5"
  // is stored, whereas "abc" or "-2" leaves the record's scale as it was.
  if (ZAVDlgHelpers::IsChecked(metric))
    if (const std::optional<float> scale = TypedScale(_scale->GetText().Str()); scale && *scale > 0.f)
      record->SetCGMScale(*scale);
  ZAVListValZAVUnicodeString actions;
  // The font frame appends to the list it is given, so this must start empty.
  _fonts->GetListOfAction(&actions);
  record->SetCGMListOfAction(actions);
  return 1;
}

void* fctCreateZAVPrintCGMDialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPrintCGMDialog>(block); }
