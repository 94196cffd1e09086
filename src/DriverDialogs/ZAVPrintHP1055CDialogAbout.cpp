/*
 * Builds a small About window, a column of labels above a frame with two logos, and closes it
 * through the page setup dialog's cancel callback, whether by OK or by the window's close box.
 */
#include "ZAVPrintHP1055CDialogAbout.h"

#include "ZAVPrintPageSetupDialog.h"

ZAVPrintHP1055CDialogAbout::ZAVPrintHP1055CDialogAbout(ZAVDialog* parent)
    : ZAVDlgDialog(parent, "HPDesJet1000SeriesAbout", 0x40600) {
  // One column; the blank labels space the texts.
  int row = 0;
  for (const char* name : {"BlankLabel1", "InformationsLabel", "BlankLabel2", "BlankLabel3", "QBcopyrightLabel",
                           "HPcopyrightLabel"}) {
    auto* label = new ZAVDlgLabel(this, name);
    // rfind with position 0 can match only at the start, so this is a prefix test: BlankLabel2
    // gets the blank title, InformationsLabel does not.
    if (ZAVString(name).Str().rfind("BlankLabel", 0) == 0) label->SetTitle("  ");
    label->SetGridConstraints(row++, 0);
  }
  auto* logos = new ZAVDlgFrame(this, "AboutFrame", 0xC0000);
  // The loop has left row at 6, one past the six labels, so the frame lands below them.
  logos->SetGridConstraints(row, 0);
  auto* qb = new ZAVDlgLabel(logos, "QBlogoLabel");
  qb->SetIconName("XQB_logo");
  qb->SetGridConstraints(0, 0);
  auto* hp = new ZAVDlgLabel(logos, "HPlogoLabel");
  hp->SetIconName("HP_logo");
  hp->SetGridConstraints(0, 1);
  ZAVCommand::Method close = [](ZAVCommand* sender, ZAVNotification* n, void* data) {
    ZAVPrintPageSetupDialog::cb_CANCEL(sender, n, data);
  };
  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), close, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(), close, nullptr);
}

ZAVPrintHP1055CDialogAbout::~ZAVPrintHP1055CDialogAbout() = default;

// Level 0 or less names this class's own resource; a higher level goes to the base class reduced
// by one, so level 1 asks the base for its level 0.
ZAVString ZAVPrintHP1055CDialogAbout::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintHP1055CDialogAbout") : ZAVDlgDialog::GetResourceFilename(level - 1);
}
