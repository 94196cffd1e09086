#pragma once
// ZAVPrintPageLayoutDialog: the "Orientation" panel of the print dialog's "Layout"
// page. It shows the paper form in use (an icon, its name, its orientation in words)
// and offers the print rotation in the combo "Rotation": best rotation or a quarter
// turn of 0, 90, 180 or 270 degrees (ZAVPrintRotation 4, 0, 1, 2, 3).
//
// The panel has no notification of its own: a change of the combo is sent again from
// the panel as the combo's selection notification (GetModifyNotification), so that
// the father sees it coming from the panel.
#include "ZAVDlgControls.h"
#include "ZAVPrintParameters.h"

class ZAVPrintForm;

class ZAV_EXPORT ZAVPrintPageLayoutDialog : public ZAVDlgFrame {
  ZAV_DECLARE_CLASS(ZAVPrintPageLayoutDialog)
public:
  // flag is kept with the panel (the print dialog passes 0); nothing reads it.
  ZAVPrintPageLayoutDialog(ZAVDialog* parent, const ZAVString& name, uint64_t style, int flag);
  ~ZAVPrintPageLayoutDialog() override;
  ZAVString GetResourceFilename(int level = 0) const override;

  void CreateLayout();
  // The form's name (padded with blanks to 30 characters), its orientation in words
  // and its icon ("Envelope" or "PaperPortrait").
  void SetCurrentForm(const ZAVPrintForm& form);
  // Selects the line of the rotation as a user would (notify 1); any code outside
  // 0..4 changes nothing.
  void SetRotation(ZAVPrintRotation rotation);
  // The rotation of the selected line; best rotation (4) when none is selected.
  ZAVPrintRotation GetRotation() const;
  // 8 enables the combo, 16 disables it.
  void SetRotationSensitivity(unsigned long sensitivity);
  ZAVNotification* GetModifyNotification() const;
  int GetFlag() const { return _flag; }

private:
  void cb_Rotation(ZAVCommand*, ZAVNotification*, void*);

  ZAVDlgLabel *_icon = nullptr, *_formInfo = nullptr, *_orientationInfo = nullptr, *_blank = nullptr;
  ZAVDlgFrame* _orientationFrame = nullptr;
  ZAVDlgCombo* _rotation = nullptr;
  int _flag;
};
