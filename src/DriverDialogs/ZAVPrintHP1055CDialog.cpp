/*
 * Shows and edits the driver options of the HP 1000 series on tabbed roll pages, with a source
 * list that depends on the multi-roll check. BuildControls makes the pages and must come first,
 * since the other steps work through _pages. ConnectControls then sets the opening icon and page
 * and subscribes the callbacks, and WriteRecord stores the rows on OK. The table kRows ties
 * control names to record fields.
 */
#include "ZAVPrintHP1055CDialog.h"

#include "ZAVClassReset.h"
#include "ZAVDlgHelpers.h"
#include "ZAVPrintHPRollPages.h"

namespace {

// The page of the last OK of any HP 1000 series dialog of the process.
int s_rememberedPage = 0;
const ZAVClassReset s_reset("ZAVPrintHP1055CDialog", [] { s_rememberedPage = 0; });

// The numbers rise in steps of 50, the factor given to the Quality row below; a changed spacing
// here needs a matching change there.
constexpr ZAVDlgHelpers::ComboLine kQualities[] = {{"Fast", "Fast", 0}, {"Normal", "Normal", 50}, {"Best", "Best", 100}};
constexpr ZAVDlgHelpers::ComboLine kOneRoll[] = {{"Source1", "Roll", 0}, {"Source2", "Manual feed", 1}};
constexpr ZAVDlgHelpers::ComboLine kThreeRolls[] = {{"Source3", "Roll 1", 0}, {"Source4", "Roll 2", 1}, {"Source5", "Roll 3", 2}};

using Row = ZAVPrintDriverRow;
// In the order OK writes them.
constexpr Row kRows[] = {
    Row::Check("EnableCutter", "CutterState"),       Row::Line("MediaList", "MediaType", 1),
    Row::CheckPositive("MultiRollFeeder", "MultiRollFeeder"), Row::Line("SourceList", "MediaSource"),
    Row::LineTimes("QualityCombo", "Quality", 50),   Row::Check("InkedArea", "InkedArea"),
    Row::Check("AutoRotate", "AutoRotate"),          Row::Check("RET", "Ret"),
};

}  // namespace

ZAVPrintHP1055CDialog::ZAVPrintHP1055CDialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::HP1055C, block) {}

ZAVPrintHP1055CDialog::~ZAVPrintHP1055CDialog() = default;

std::span<const ZAVPrintDriverRow> ZAVPrintHP1055CDialog::Rows() const { return kRows; }

int ZAVPrintHP1055CDialog::BuildControls() {
  _pages = std::make_unique<ZAVPrintHPRollPages>(
      ZAVBuildHPRollPages(this, {1, 0, 0, "InkedArea", "AutoRotate", kQualities}));
  // The lines the multi-roll check shows once filled, so that the record's source
  // finds its line.
  FillSources(GetRecord() && GetRecord()->GetMultiRollFeeder() > 0);
  return 1;
}

// Clears before appending, since the list is refilled each time the check changes and would
// otherwise keep the lines of the other set. Needs _pages.
void ZAVPrintHP1055CDialog::FillSources(int multiRoll) {
  _pages->printerIcon->SetIconName(multiRoll ? "HPMultiroll" : "HPMonoroll");
  _pages->source->ClearLine();
  if (multiRoll) ZAVDlgHelpers::AppendLines(this, _pages->source, kThreeRolls);
  else ZAVDlgHelpers::AppendLines(this, _pages->source, kOneRoll);
}

void ZAVPrintHP1055CDialog::ConnectControls() {
  ZAVPrintHPRollPages& pages = *_pages;
  ZAVSetHPQualityIcon(pages.qualityIcon, pages.quality->GetSelect(), 1);
  ZAVSelectHPPage(pages, s_rememberedPage);

  Subscribe(pages.multiRoll, pages.multiRoll->GetChkBModifyNotification(), [this] {
    FillSources(_pages->multiRoll->GetState() == ZAVDlgCheck);
    // The former selection belonged to the cleared list, so the choice restarts at the first line,
    // Roll or Roll 1.
    _pages->source->SetSelect(0, 1);
  });
  // Only the user's source choice sets the inked area's sensitivity: the build
  // leaves it sensitive whatever the source.
  Subscribe(pages.source, pages.source->GetComboSelectNotification(), [this] {
    const bool manualFeed = _pages->multiRoll->GetState() != ZAVDlgCheck && _pages->source->GetSelect() == 1;
    _pages->inkedArea->SetSensitivity(manualFeed ? ZAVDlgDisable : ZAVDlgEnable);
  });
  Subscribe(pages.quality, pages.quality->GetComboSelectNotification(),
            [this] { ZAVSetHPQualityIcon(_pages->qualityIcon, _pages->quality->GetSelect(), 0); });
  ZAVConnectHPLogos(this, pages);
}

int ZAVPrintHP1055CDialog::WriteRecord() {
  WriteRows();
  // Stored only here, so a dialog closed without OK leaves the remembered page as it was.
  s_rememberedPage = _pages->tabs->GetSelectedPageIndex();
  return 1;
}

void* fctCreateZAVPrintHP1055CDialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPrintHP1055CDialog>(block); }
