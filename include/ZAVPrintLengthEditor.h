#pragma once
// The length controls of the print dialogs. Callers speak millimetres in floats; the
// toolkit's real-valued editor and spinner hold metres in doubles and show them in a
// length unit (codes 43 to 52, ZAVDlgFindLengthUnit). Both controls take that unit
// from the printer manager's default unit once, when they are built, so that every
// length of the print dialogs shows in the unit chosen for printing; a later change of
// the default reaches only controls built after it.
//
// - ZAVPrintLengthEditor: a numeric editor, precision 6 (significant digits) until the
//   first SetValue, which sets it from the value's displayed magnitude.
// - ZAVPrintLengthSpinner: a numeric spinner spanning 0.1 mm to 10 mm, stepping by
//   0.1 mm (1/64 inch and 1/16 inch in the two fractional inch units).
// Both are owned by their parent in the control tree; the caller never deletes them.
#include "ZAVDlgControls.h"

// The toolkit length-unit codes chosen for a default unit (0 or any unknown value
// means millimetres).
struct ZAVPrintLengthUnitChoice {
  int editorUnit;
  int spinnerUnit;
  int spinnerPrecision;      // digits after the point
  double spinnerStepMetres;  // the spinner's step
};
ZAV_EXPORT ZAVPrintLengthUnitChoice ZAVPrintChooseLengthUnit(int defaultUnit);

// The editor's precision (significant digits) for a value in millimetres shown in
// the unit code: from its displayed magnitude d, 3 below 10, 4 below 100, 5 below
// 1000, else 8.
ZAV_EXPORT int ZAVPrintLengthPrecision(float millimetres, int unitCode);

class ZAV_EXPORT ZAVPrintLengthEditor : public ZAVDlgEditor {
public:
  ZAVPrintLengthEditor(ZAVDialog* parent, const ZAVString& name);
  ~ZAVPrintLengthEditor() override;

  // The value in millimetres.
  float GetValue() const;
  // Sets the value in millimetres and the precision it is shown with; notify 1
  // raises the edit-modify notification as a user's typing would, 0 does not. A
  // value that is not finite is refused and reported by the toolkit; the value and
  // the precision stay as they were.
  void SetValue(float millimetres, int notify);

  int GetLengthUnit() const { return _lengthUnit; }

private:
  int _lengthUnit;
};

class ZAV_EXPORT ZAVPrintLengthSpinner : public ZAVDlgSpinner {
public:
  ZAVPrintLengthSpinner(ZAVDialog* parent, const ZAVString& name);
  ~ZAVPrintLengthSpinner() override;

  // The value in millimetres.
  float GetValue() const;
  // Sets the value in millimetres (brought into the range by the toolkit); notify
  // as ZAVDlgSpinner::SetCurrentValue takes it. The precision is not touched.
  void SetValue(float millimetres, int notify);

  int GetLengthUnit() const { return _lengthUnit; }

private:
  int _lengthUnit;
};
