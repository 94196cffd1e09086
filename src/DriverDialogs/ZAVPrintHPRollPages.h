#pragma once
// The two tab pages the HP 1000 and HP 4000 series dialogs share: "Options" (paper
// source, media type and quality, and for the HP 4000 the resolution) and
// "Advanced" (the printer features), each with a logos button that opens the about
// box, and the handlers both dialogs run in the same way.
#include "ZAVDlgHelpers.h"
#include "ZAVPrintDriverDialog.h"

// What differs between the two dialogs' pages.
struct ZAVPrintHPRollDesign {
  int multiRoll;               // 1: the "MultiRollFeeder" check above the source row
  int resolution;              // 1: the "Resolution" row under the quality row
  int maxDetail;               // 1: the "MaxDetail" check between "RET" and "EnableCutter"
  const char* inkedAreaIcon;   // the names of the two icon labels of "SubAdvancedFrame"
  const char* autoRotateIcon;
  std::span<const ZAVDlgHelpers::ComboLine> qualityLines;
};

// The controls the dialogs' handlers use.
struct ZAVPrintHPRollPages {
  ZAVDlgTabContainer* tabs = nullptr;
  ZAVDlgLabel* printerIcon = nullptr;
  ZAVDlgLabel* qualityIcon = nullptr;
  ZAVDlgCheckButton* multiRoll = nullptr;  // null without a multi-roll feeder
  ZAVDlgCheckButton* inkedArea = nullptr;
  ZAVDlgCombo* source = nullptr;
  ZAVDlgCombo* media = nullptr;
  ZAVDlgCombo* quality = nullptr;
  ZAVDlgCombo* resolution = nullptr;       // null without the resolution row
  ZAVDlgPushButton* logos[2] = {nullptr, nullptr};
};

// The media lines with the media types they stand for, "Default" (-1) first.
extern const ZAVDlgHelpers::ComboLine kZAVPrintHPMediaLines[8];

// Builds both pages on the dialog, laid out, the combos filled but the source
// list (its lines depend on the dialog).
ZAVPrintHPRollPages ZAVBuildHPRollPages(ZAVPrintDriverDialog* dialog, const ZAVPrintHPRollDesign& design);
// The quality icon for a line: 0 fast, 1 normal, 2 best; at build any other line
// (none selected) shows best too, later it leaves the icon.
void ZAVSetHPQualityIcon(ZAVDlgLabel* icon, int line, int atBuild);
// Selects the tab page of that index, with no notification (none when out of range).
void ZAVSelectHPPage(const ZAVPrintHPRollPages& pages, int index);
// Subscribes both logos buttons: each press opens and shows one more about box
// (ZAVPrintHP1055CDialogAbout) on the dialog; earlier ones stay open.
void ZAVConnectHPLogos(ZAVPrintDriverDialog* dialog, const ZAVPrintHPRollPages& pages);
