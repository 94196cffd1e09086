#pragma once
// ZAVPrintFormDialog: the frame "Paper" of the page setup, in which the user picks
// the paper form: one of the forms of the printer, or a user form "USER" of any
// size. The frame keeps the current form as a value and shows its size in two
// length editors (millimetres shown in the printer manager's unit).
//
// Controls: the label "Name", the combo "Combo" (line 0 "USER", then line i for form
// i of the printer's 1-based forms list), and the sub-frame "Frame" with the labels
// "Width" and "Height" and the editors "widthEdit" and "heightEdit".
//
// Rules the editors follow:
// - a roll's height is not edited (its length follows the image), except for a user
//   form, whose height always stays editable;
// - "J U.S.Standard" keeps its width and takes heights from 55 to 176 inches
//   (1397 to 4470.4 mm); a height in that range is also written at once into the
//   printer's maximum form, which is saved where the printer is described. A height
//   out of that range is refused with the box "JSizeMsgBox" and then taken as a
//   user form of that size;
// - a size that is not above 0 (or not a finite length) is refused with the box
//   "FormMsgBox" and both editors show the current form again;
// - any other size makes the current form a user form "USER" of that size.
//
// After every change of the selected line the frame sends itself the one shared
// ZAVPrintFormModifyNotification; owners read GetCurrentForm when they need it.
#include "ZAVDlgControls.h"
#include "ZAVPrintForm.h"

class ZAVPrinter;
class ZAVPrintLengthEditor;

class ZAV_EXPORT ZAVPrintFormDialog : public ZAVDlgFrame {
public:
  // The printer is borrowed (it may be null: only "USER" is offered then); the
  // frame may change its maximum form (see the header comment).
  ZAVPrintFormDialog(ZAVDialog* parent, const ZAVString& name, ZAVPrinter* printer, uint64_t style);
  ~ZAVPrintFormDialog() override;
  ZAVString GetResourceFilename(int level = 0) const override;

  // Copies the form and shows it (its size, its combo line, the editors' sensitivity),
  // without any notification.
  void SetCurrentForm(const ZAVPrintForm& form);
  const ZAVPrintForm& GetCurrentForm() const { return _currentForm; }

  // Heights of "J U.S.Standard", in mm (55 and 176 inches).
  static constexpr float JUSStandardMinHeightMm = 1397.f;
  static constexpr float JUSStandardMaxHeightMm = 4470.4f;

private:
  void CreateLayout();
  void cb_FormSelected(ZAVCommand*, ZAVNotification*, void*);
  void cb_SizeEdited(ZAVCommand*, ZAVNotification*, void*);
  // Shows both editors the current form's size, silently.
  void ShowSize();
  void ShowError(const char* boxName, const char* text);

  ZAVPrintForm _currentForm;
  ZAVDlgFrame* _frame = nullptr;
  ZAVDlgLabel *_nameLabel = nullptr, *_widthLabel = nullptr, *_heightLabel = nullptr;
  ZAVPrintLengthEditor *_widthEdit = nullptr, *_heightEdit = nullptr;
  ZAVDlgCombo* _combo = nullptr;
  ZAVPrinter* _printer = nullptr;  // borrowed
};
