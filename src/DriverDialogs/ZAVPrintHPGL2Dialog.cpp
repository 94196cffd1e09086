/*
 * Shows and edits HP-GL/2 plotter options on a single grid, with a check that restricts the output
 * to plain HP-GL. That check decides which half is usable: the HP-GL/2 controls, or the button
 * that opens the HP-GL dialog on the properties held by this dialog's record. ApplyRestriction
 * makes the switch, once when the controls are connected and again at each change of the check.
 */
#include "ZAVPrintHPGL2Dialog.h"

#include "ZAVDlgHelpers.h"
#include "ZAVPrintHPGLDialog.h"
#include "ZAVPrintHPRollPages.h"

namespace {

using Row = ZAVPrintDriverRow;
// In the order OK writes them; the slider's value is written truncated.
constexpr Row kRows[] = {
    Row::Check("EnableCutter", "CutterState"),
    Row::Line("MediaList", "MediaType", 1),
    Row::Value("QualitySlider", "Quality"),
    Row::Check("HPGLRestriction", "HPGLDriver"),
};

// The HP-GL/2-only controls, insensitive while the output is plain HP-GL.
constexpr const char* kGL2Only[] = {"EnableCutter", "MediaType", "MediaList", "QualityLevel", "QualitySlider"};

}  // namespace

ZAVPrintHPGL2Dialog::ZAVPrintHPGL2Dialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::HPGL2, block) {}

ZAVPrintHPGL2Dialog::~ZAVPrintHPGL2Dialog() = default;

std::span<const ZAVPrintDriverRow> ZAVPrintHPGL2Dialog::Rows() const { return kRows; }

// The name strings given here are also the keys used by kRows and kGL2Only, so renaming a control
// means changing it there too.
int ZAVPrintHPGL2Dialog::BuildControls() {
  (new ZAVDlgCheckButton(this, "EnableCutter"))->SetGridConstraints(0, 0);
  (new ZAVDlgLabel(this, "MediaType"))->SetGridConstraints(1, 0);
  auto* media = new ZAVDlgCombo(this, "MediaList", 0x200000);
  media->SetGridConstraints(1, 1);
  ZAVDlgHelpers::AppendLines(this, media, kZAVPrintHPMediaLines);
  (new ZAVDlgLabel(this, "QualityLevel"))->SetGridConstraints(2, 0);
  auto* quality = new ZAVDlgSlider(this, "QualitySlider", 0x40000);
  quality->SetRange(0, 100, 5);
  quality->SetGridConstraints(2, 1);
  _restriction = new ZAVDlgCheckButton(this, "HPGLRestriction");
  _restriction->SetGridConstraints(3, 0);
  _pens = new ZAVDlgPushButton(this, "HPGLProperties");
  _pens->SetGridConstraints(3, 1);
  return 1;
}

// Changes sensitivity only, so the media, quality and cutter settings keep their values while
// restricted. Each name in kGL2Only must belong to a built control, because the result of
// FindControl is used without a null test.
void ZAVPrintHPGL2Dialog::ApplyRestriction() {
  const bool restricted = _restriction->GetState() == ZAVDlgCheck;
  for (const char* name : kGL2Only) FindControl(name)->SetSensitivity(restricted ? ZAVDlgDisable : ZAVDlgEnable);
  _pens->SetSensitivity(restricted ? ZAVDlgEnable : ZAVDlgDisable);
}

void ZAVPrintHPGL2Dialog::ConnectControls() {
  // Brings the controls in line with the check's opening state, before any change of it can
  // notify.
  ApplyRestriction();
  Subscribe(_restriction, _restriction->GetChkBModifyNotification(), [this] { ApplyRestriction(); });
  Subscribe(_pens, _pens->GetPushBActivateNotification(), [this] {
    // Without a record there are no HP-GL properties to edit, and the button does nothing.
    if (!GetRecord()) return;
    // Make may yield null, in which case no dialog is shown.
    if (auto* pens = ZAVPrintDriverDialog::Make<ZAVPrintHPGLDialog>(this, GetRecord()->GetHPGLProperties()))
      pens->SetVisibility(ZAVDlgShow);
  });
}

void* fctCreateZAVPrintHPGL2Dialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPrintHPGL2Dialog>(block); }
