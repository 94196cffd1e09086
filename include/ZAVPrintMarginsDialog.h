#pragma once
// ZAVPrintMarginsDialog: the frame of four length editors in which the user types
// the paper margins, left, right, top and bottom (the order in which margins travel
// everywhere in the library), in millimetres shown in the printer manager's unit
// (ZAVPrintLengthEditor).
//
// The frame keeps a copy of the four values that follows every edit; its owner
// reads it with GetMargins when the user confirms. The frame sends no notification
// of its own and checks nothing: negative or oversized margins are kept as typed,
// and the owners judge them (the print dialog's page setup OK, the printer
// configuration).
//
// Layouts: 0 one column ("Left", "Right", "Top", "Bottom" each on its row, the two
// spacer labels beside the first two), 1 two by two ("Left" "Right" / "Top"
// "Bottom"), any other value no layout at all.
#include "ZAVDlgControls.h"

class ZAVPrintLengthEditor;

class ZAV_EXPORT ZAVPrintMarginsDialog : public ZAVDlgFrame {
public:
  static constexpr int OneColumn = 0;
  static constexpr int TwoByTwo = 1;

  // The frame with its labels and editors, laid out by `layout`; every margin
  // starts at 10 mm.
  ZAVPrintMarginsDialog(ZAVDialog* parent, const ZAVString& name, uint64_t style, int layout);
  ~ZAVPrintMarginsDialog() override;
  ZAVString GetResourceFilename(int level = 0) const override;

  // The kept margins, in mm.
  void GetMargins(float& left, float& right, float& top, float& bottom) const;
  // Shows each margin (mm) in its editor as if typed, so that the kept margins become
  // what the editors hold (the editors' metre rounding included).
  void SetMargins(float left, float right, float top, float bottom);

private:
  void CreateLayout(int layout);
  // Any editor changed: all four kept margins are read back from the editors.
  void cb_Edit(ZAVCommand*, ZAVNotification*, void*);

  ZAVDlgLabel *_leftLabel = nullptr, *_rightLabel = nullptr, *_topLabel = nullptr, *_bottomLabel = nullptr;
  ZAVDlgLabel *_space1 = nullptr, *_space2 = nullptr;
  ZAVPrintLengthEditor *_leftEdit = nullptr, *_rightEdit = nullptr, *_topEdit = nullptr, *_bottomEdit = nullptr;
  float _left = 0.f, _right = 0.f, _top = 0.f, _bottom = 0.f;  // mm
};
