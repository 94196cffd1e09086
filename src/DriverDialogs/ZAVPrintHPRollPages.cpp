/*
 * Builds the "Options" and "Advanced" tab pages from a design whose flags decide which optional
 * controls exist and which grid rows the others take. The builder returns pointers to the controls
 * that the dialogs' handlers need; those for absent controls stay null. The other functions work
 * on that result: they connect the logos buttons, change the quality icon and select a page, so
 * the pages must be built first.
 */
#include "ZAVPrintHPRollPages.h"

#include "ZAVPrintHP1055CDialogAbout.h"

const ZAVDlgHelpers::ComboLine kZAVPrintHPMediaLines[8] = {
    {"Media1", "Default", -1},        {"Media2", "Paper", 0},
    {"Media3", "Transparency film", 1}, {"Media4", "Vellum", 2},
    {"Media5", "Polyester film", 3}, {"Media6", "Translucent paper", 4},
    {"Media7", "Special paper", 5},  {"Media8", "Glossy paper", 6},
};

namespace {

// Returns the control with its own type, so that creation, placing and assignment fit in one
// expression.
template <class Control>
Control* Place(Control* control, int row, int column) {
  control->SetGridConstraints(row, column);
  return control;
}

ZAVDlgLabel* Icon(ZAVDialog* parent, const char* name, const char* icon, int row, int column) {
  auto* label = Place(new ZAVDlgLabel(parent, name), row, column);
  // A null icon leaves the label without one, for labels whose picture depends on a later choice,
  // such as the quality icon.
  if (icon) label->SetIconName(icon);
  return label;
}

ZAVDlgLabel* Blank(ZAVDialog* parent, const char* name, int row) {
  auto* label = Place(new ZAVDlgLabel(parent, name), row, 0);
  // The label serves as a spacer: its title is only two spaces.
  label->SetTitle("  ");
  return label;
}

// A page with its frame above its logos button.
ZAVDlgFrame* Page(ZAVDlgTabContainer* tabs, const char* page, const char* frame, ZAVDlgPushButton*& logos) {
  auto* tab = new ZAVDlgTabPage(tabs, page);
  tab->SetIconName("HPLogo");
  auto* inner = Place(new ZAVDlgFrame(tab, frame, 0x40000), 0, 0);
  // The button is handed back through the reference, as the return value is already taken by the
  // inner frame.
  logos = Place(new ZAVDlgPushButton(tab, "QB_HPLogosOptions", 0x80000), 1, 0);
  logos->SetIconName("XQB_HPLogos");
  return inner;
}

}  // namespace

ZAVPrintHPRollPages ZAVBuildHPRollPages(ZAVPrintDriverDialog* dialog, const ZAVPrintHPRollDesign& design) {
  ZAVPrintHPRollPages pages;
  pages.tabs = new ZAVDlgTabContainer(dialog, "TabContainer", 0x40000);

  // The "Options" button goes into logos[1] and the "Advanced" one into logos[0], the reverse of
  // the order in which the pages are made.
  ZAVDlgFrame* options = Page(pages.tabs, "Options", "OptionsFrame", pages.logos[1]);
  auto* sourceFrame = Place(new ZAVDlgFrame(options, "SourceFrame", 0xC0000), 0, 0);
  Place(new ZAVDlgSeparator(options, "Separator", 0x40000), 1, 0);
  auto* mediaFrame = Place(new ZAVDlgFrame(options, "MediaFrame", 0xC0000), 2, 0);

  pages.printerIcon = Icon(sourceFrame, "PrinterIcon", nullptr, 0, 0);
  auto* roll = Place(new ZAVDlgFrame(sourceFrame, "RollFrame", 0xC0000), 0, 1);
  // The source label and list move down to row 1 only when the multi-roll check occupies row 0.
  const int sourceRow = design.multiRoll ? 1 : 0;
  if (design.multiRoll) pages.multiRoll = Place(new ZAVDlgCheckButton(roll, "MultiRollFeeder"), 0, 0);
  Place(new ZAVDlgLabel(roll, "MediaSource"), sourceRow, 0);
  pages.source = Place(new ZAVDlgCombo(roll, "SourceList", 0x200000), sourceRow, 1);

  Icon(mediaFrame, "MediaIcon", "HPMedia", 0, 0);
  Place(new ZAVDlgLabel(mediaFrame, "MediaType"), 0, 1);
  pages.media = Place(new ZAVDlgCombo(mediaFrame, "MediaList", 0x200000), 0, 2);
  ZAVDlgHelpers::AppendLines(dialog, pages.media, kZAVPrintHPMediaLines);
  pages.qualityIcon = Icon(mediaFrame, "Quality", nullptr, 1, 0);
  Place(new ZAVDlgLabel(mediaFrame, "QualityLevel"), 1, 1);
  pages.quality = Place(new ZAVDlgCombo(mediaFrame, "QualityCombo", 0x200000), 1, 2);
  ZAVDlgHelpers::AppendLines(dialog, pages.quality, design.qualityLines);
  if (design.resolution) {
    static constexpr ZAVDlgHelpers::ComboLine kResolutions[] = {
        {"Resolution300", "300", 0}, {"Resolution600", "600", 1}, {"Resolution1200", "1200", 2}};
    Place(new ZAVDlgLabel(mediaFrame, "Resolution"), 2, 1);
    pages.resolution = Place(new ZAVDlgCombo(mediaFrame, "ResolutionCombo", 0x200000), 2, 2);
    ZAVDlgHelpers::AppendLines(dialog, pages.resolution, kResolutions);
  }

  ZAVDlgFrame* advanced = Page(pages.tabs, "Advanced", "AdvancedFrame", pages.logos[0]);
  // Counting rows closes the gap when "MaxDetail" is absent: SubAdvancedFrame lands on row 5 with
  // it and on row 4 without it.
  int row = 0;
  Blank(advanced, "BlankLabel1", row++);
  Place(new ZAVDlgCheckButton(advanced, "RET"), row++, 0);
  if (design.maxDetail) Place(new ZAVDlgCheckButton(advanced, "MaxDetail"), row++, 0);
  Place(new ZAVDlgCheckButton(advanced, "EnableCutter"), row++, 0);
  Blank(advanced, "BlankLabel2", row++);
  auto* sub = Place(new ZAVDlgFrame(advanced, "SubAdvancedFrame", 0xC0000), row, 0);
  Icon(sub, design.inkedAreaIcon, "HPInkedArea", 0, 0);
  pages.inkedArea = Place(new ZAVDlgCheckButton(sub, "InkedArea"), 1, 0);
  Icon(sub, design.autoRotateIcon, "HPAutoRotate", 0, 1);
  Place(new ZAVDlgCheckButton(sub, "AutoRotate"), 1, 1);
  return pages;
}

void ZAVSetHPQualityIcon(ZAVDlgLabel* icon, int line, int atBuild) {
  static constexpr const char* kIcons[] = {"HPQualityFast", "HPQualityNormal", "HPQualityBest"};
  if (line >= 0 && line <= 2) icon->SetIconName(kIcons[line]);
  else if (atBuild) icon->SetIconName(kIcons[2]);
}

void ZAVConnectHPLogos(ZAVPrintDriverDialog* dialog, const ZAVPrintHPRollPages& pages) {
  // Both buttons must exist. The handlers capture only the dialog pointer, so the pages structure
  // need not outlive this call.
  for (ZAVDlgPushButton* logos : pages.logos)
    dialog->Subscribe(logos, logos->GetPushBActivateNotification(),
                      [dialog] { (new ZAVPrintHP1055CDialogAbout(dialog))->SetVisibility(ZAVDlgShow); });
}

void ZAVSelectHPPage(const ZAVPrintHPRollPages& pages, int index) {
  const std::vector<ZAVDlgTabPage*> tabs = pages.tabs->GetPages();
  // The sign is tested before the cast to size_t. With two pages, 0 and 1 select one, while -1 and
  // 2 leave the selection alone.
  if (index >= 0 && index < static_cast<int>(tabs.size())) pages.tabs->SetSelectedPage(tabs[static_cast<size_t>(index)], 0);
}
