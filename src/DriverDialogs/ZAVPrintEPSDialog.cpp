/*
 * Offers the PostScript level as two radios and encapsulation as a check box; the base class fills
 * and writes them through the two rows, which leaves only the controls to build here.
 */
#include "ZAVPrintEPSDialog.h"

namespace {

constexpr const char* kLevelBoxes[] = {"Level1", "Level2"};
constexpr int kLevels[] = {1, 2};

using Row = ZAVPrintDriverRow;
// A level other than 1 or 2 checks neither radio; OK then writes level 2.
constexpr Row kRows[] = {
    Row::Group("PostScript", "Level", kLevelBoxes, kLevels, 2),
    Row::Check("Encapsulated", "EPSF"),
};

}  // namespace

ZAVPrintEPSDialog::ZAVPrintEPSDialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::EPS, block) {}

ZAVPrintEPSDialog::~ZAVPrintEPSDialog() = default;

std::span<const ZAVPrintDriverRow> ZAVPrintEPSDialog::Rows() const { return kRows; }

int ZAVPrintEPSDialog::BuildControls() {
  // The level row finds its radios below this frame by its name, while "Encapsulated" is searched
  // from the dialog down.
  auto* frame = new ZAVDlgFrame(this, "PostScript", 0x40000);
  frame->SetGridConstraints(0, 0);
  (new ZAVDlgRadioButton(frame, "Level1"))->SetGridConstraints(0, 0);
  (new ZAVDlgRadioButton(frame, "Level2"))->SetGridConstraints(0, 1);
  (new ZAVDlgCheckButton(frame, "Encapsulated"))->SetGridConstraints(1, 0);
  return 1;
}

void* fctCreateZAVPrintEPSDialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPrintEPSDialog>(block); }
