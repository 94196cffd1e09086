#pragma once
// ZAVPrintHPGLDialog: the HP-GL pen table: the pens of the HP-GL driver, of an
// HP-GL/2 record or of HP-GL import. Page "Pen" lists pens 1 to N-1 of a record of
// N pens (pen 0, the paper, passes through unchanged) with their width and
// activation; the selected pen's colour is one of seven named colours or "...",
// which opens the colour picker (ZAVPrintHPGLColorDialog, one at a time) for that
// pen. Page "Printer" holds the origin, the relative moves and the thickness mode.
//
// Edits live in the dialog until OK, which writes the pens and the plotter fields
// into the record and keeps the record as the publishing import properties "HPGL"
// (ZAVPublishingSettingsCtl, saved to disk), then sends the OK on to the father.
// Reset writes the default pens into the record at once and shows the dialog again
// as it opens on that record, in place (whoever listens to this dialog keeps
// listening); Cancel and window close are sent on to the father and write nothing.
// Made by its late type "ZAVPrintHPGLDialog" (fctCreateZAVPrintHPGLDialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintHPGLProperties.h"
#include <vector>

class ZAVDlgMultiList;
class ZAVPrintHPGLColorDialog;

class ZAV_EXPORT ZAVPrintHPGLDialog final : public ZAVPrintDriverDialogOf<ZAVPrintHPGLProperties> {
public:
  explicit ZAVPrintHPGLDialog(const ZAVPrintDriverDialogBlock* block);
  // Opened directly (by the HP-GL/2 and HP-GL import dialogs): on a parent and a pen
  // record (null: a default record of its own). Made through Make, which builds it.
  ZAVPrintHPGLDialog(ZAVDialog* parent, ZAVPrintHPGLProperties* record);
  // The parent it was opened on, directly or as the block's parent.
  ZAVDialog* GetOpenerParent() const { return _parent; }
  // The open colour picker, null when none.
  ZAVPrintHPGLColorDialog* GetColorPicker() const { return _picker; }
  ~ZAVPrintHPGLDialog() override;

protected:
  int BuildControls() override;
  std::span<const ZAVPrintDriverRow> Rows() const override;
  void ConnectControls() override;
  int WriteRecord() override;

private:
  struct Pen {
    float red = 0, green = 0, blue = 0, width = 0;
    int activation = 0;
    int colorIndex = 0;  // 0..6 a named colour, 7 a colour of its own
  };
  void LoadPens();
  void ShowPens();
  void ShowRow(int pen);
  int SelectedPen() const;  // the pen of the first selected row, -1 when none
  void PenSelected();
  void ColorChosen();
  void OpenPicker(int pen);
  // "ResetButton": the record's default pens, shown as the dialog opens.
  void ResetPens();

  ZAVDialog* _parent = nullptr;
  std::vector<Pen> _pens;  // as many as the record holds
  ZAVPrintHPGLColorDialog* _picker = nullptr;
  int _pickerPen = -1;     // the pen the open picker colours
  float _picked[3] = {0.f, 0.f, 0.f};
  ZAVDlgMultiList* _list = nullptr;
  ZAVDlgCombo* _color = nullptr;
  ZAVDlgSpinner* _width = nullptr;
  ZAVDlgCheckButton* _activation = nullptr;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPrintHPGLDialog(void* block);
