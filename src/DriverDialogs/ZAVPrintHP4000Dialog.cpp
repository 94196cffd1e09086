/*
 * Shows and edits the driver options of the HP 4000 series on the same kind of roll pages as the
 * HP 1000 dialog, but with one fixed source list. Combo lines are tied to the record through code
 * tables instead of a multiplier. BuildControls creates _pages, which ConnectControls and
 * WriteRecord then use; the page open at OK is kept for the next dialog.
 */
#include "ZAVPrintHP4000Dialog.h"

#include "ZAVClassReset.h"
#include "ZAVDlgHelpers.h"
#include "ZAVPrintHPRollPages.h"

namespace {

// The page of the last OK of any HP 4000 series dialog, apart from the HP 1000 one.
int s_rememberedPage = 0;
const ZAVClassReset s_reset("ZAVPrintHP4000Dialog", [] { s_rememberedPage = 0; });

constexpr ZAVDlgHelpers::ComboLine kQualities[] = {{"Draft", "Draft", 0}, {"Normal", "Normal", 1}, {"High", "High", 2}};
constexpr ZAVDlgHelpers::ComboLine kSources[] = {{"Source1", "Roll", 0}, {"Source2", "Manual feed", 1}};
constexpr int kSourceCodes[] = {ZAVPrintHP4000Roll, ZAVPrintHP4000Manual};
// Parallel to kQualities in the same way: Draft, Normal, High.
constexpr int kQualityCodes[] = {ZAVPrintHP4000Draft, ZAVPrintHP4000Normal, ZAVPrintHP4000High};
constexpr int kResolutionCodes[] = {ZAVPrintHP4000Dpi300, ZAVPrintHP4000Dpi600, ZAVPrintHP4000Dpi1200};

using Row = ZAVPrintDriverRow;
// In the order OK writes them. The cutter check is the inverse of the state; the
// HP-GL/2 quality is never used by this printer and always written as -1.
constexpr Row kRows[] = {
    Row::CheckEquals("EnableCutter", "CutterState", 0, 1),
    Row::Line("MediaList", "MediaType", 1),
    Row::LineCodes("SourceList", "MediaSource", kSourceCodes),
    Row::Constant("Quality", -1),
    Row::LineCodes("QualityCombo", "PrintQuality", kQualityCodes),
    Row::CheckEquals("InkedArea", "InkedArea", 1, 0),
    Row::CheckEquals("AutoRotate", "AutoRotate", 1, 0),
    Row::CheckEquals("RET", "Ret", 1, 0),
    Row::CheckEquals("MaxDetail", "MaxDetail", 1, 0),
    Row::LineCodes("ResolutionCombo", "Resolution", kResolutionCodes),
};

}  // namespace

ZAVPrintHP4000Dialog::ZAVPrintHP4000Dialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::HP4000, block) {}

ZAVPrintHP4000Dialog::~ZAVPrintHP4000Dialog() = default;

std::span<const ZAVPrintDriverRow> ZAVPrintHP4000Dialog::Rows() const { return kRows; }

int ZAVPrintHP4000Dialog::BuildControls() {
  _pages = std::make_unique<ZAVPrintHPRollPages>(
      ZAVBuildHPRollPages(this, {0, 1, 1, "InkedAreaIcon", "AutoRotateIcon", kQualities}));
  _pages->printerIcon->SetIconName("HP4000Monoroll");
  // Filled once, as no control of this dialog changes the list.
  ZAVDlgHelpers::AppendLines(this, _pages->source, kSources);
  return 1;
}

void ZAVPrintHP4000Dialog::ConnectControls() {
  ZAVPrintHPRollPages& pages = *_pages;
  // The subscription below reacts only to later choices, so the icon for the opening quality is
  // set here. It reads the combo's selection, which must already be in place.
  ZAVSetHPQualityIcon(pages.qualityIcon, pages.quality->GetSelect(), 1);
  ZAVSelectHPPage(pages, s_rememberedPage);

  // Only the user's source choice sets the inked area's sensitivity.
  Subscribe(pages.source, pages.source->GetComboSelectNotification(), [this] {
    _pages->inkedArea->SetSensitivity(_pages->source->GetSelect() == 1 ? ZAVDlgDisable : ZAVDlgEnable);
  });
  Subscribe(pages.quality, pages.quality->GetComboSelectNotification(),
            [this] { ZAVSetHPQualityIcon(_pages->qualityIcon, _pages->quality->GetSelect(), 0); });
  ZAVConnectHPLogos(this, pages);
}

int ZAVPrintHP4000Dialog::WriteRecord() {
  WriteRows();
  // Read from the tabs at OK, the only place a dialog changes the remembered page.
  s_rememberedPage = _pages->tabs->GetSelectedPageIndex();
  return 1;
}

void* fctCreateZAVPrintHP4000Dialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPrintHP4000Dialog>(block); }
