#pragma once
// ZAVPrintPositionDialog: the "Position" frame of the print dialog's "Layout" page.
// It holds how the image is mapped to the paper (map-to-paper code: 0 user position
// and scale "FitTo", 1 fit in page "FitInPage", 2 no fitting "NoFitting") and, for
// the user's placement, the position of the image's lower-left corner on the paper,
// its printed width and height and its scale (a percentage, or the scale that fits a
// standard form). It keeps the image's size at scale 1 so that width, height and
// scale stay consistent: changing one recomputes the others.
//
// Lengths are millimetres (the length editors show them in the printer manager's
// default unit); a scale of 1 is 100 %. Every user change ends with the panel's
// modify notification; the print dialog then reads the getters and pushes values
// back with the setters. A scale of 0 or below, typed or computed, becomes 0.01.
#include "ZAVDlgControls.h"
#include "ZAVPrintParameters.h"

class ZAVPrintLengthEditor;

class ZAV_EXPORT ZAVPrintPositionDialog : public ZAVDlgFrame {
  ZAV_DECLARE_CLASS(ZAVPrintPositionDialog)
public:
  // With sizeHidden non-zero "Width", "Height", "widthEdit", "heightEdit" and
  // "scaleCombo" are hidden (and still computed).
  ZAVPrintPositionDialog(ZAVDialog* parent, const ZAVString& name, uint64_t style, int sizeHidden);
  ~ZAVPrintPositionDialog() override;
  ZAVString GetResourceFilename(int level = 0) const override;

  // 0 "FitTo", 1 "FitInPage", 2 "NoFitting" (0 when none is selected).
  int GetMapToPaperState() const;
  // Selects the radio of the code as a click would (its callbacks run); any other
  // code does nothing.
  void SetMapToPaperState(int code);

  void GetPosition(float& x, float& y) const { x = _x; y = _y; }
  float GetScale() const { return _scale; }
  // Stores and shows the position (no notification).
  void SetPosition(float x, float y);
  // Stores the scale (0.01 for 0 or below) and shows width, height and percentage,
  // the combo on its format-free line. The stored value again changes nothing.
  void SetScale(float scale);
  // Stores the image size at scale 1 and shows it scaled; notify goes to the editors.
  void SetImageSize(float width, float height, int notify);
  void GetImageSize(float& width, float& height) const { width = _imageWidth; height = _imageHeight; }
  void SetRotation(ZAVPrintRotation rotation) { _rotation = rotation; }
  ZAVPrintRotation GetRotation() const { return _rotation; }
  // The sensitivity of the position editors and the three radios.
  void SetPositionSensitity(unsigned long sensitivity);
  // No fitting places the image at (0, 0) at scale 1; the fields are sensitive only
  // while "FitTo" is selected. Ends with the modify notification.
  void UpdateWidgetSensitivity();

  static ZAVNotification* GetModifyNotification();

  // The text of the combo's last line, which stands for no standard form.
  const ZAVUnicodeString& GetFormatFreeText() const { return _formatFreeText; }

private:
  void CreateControls();
  void Layout();
  void ShowScaled();  // widthEdit, heightEdit and scaleSpin from the stored scale
  void Notify();

  void cb_ChangePosition(ZAVCommand*, ZAVNotification*, void*);
  void cb_ChangeWidth(ZAVCommand*, ZAVNotification*, void*);
  void cb_ChangeHeight(ZAVCommand*, ZAVNotification*, void*);
  void cb_ChangeScale(ZAVCommand*, ZAVNotification*, void*);
  void cb_ChangeComboScale(ZAVCommand*, ZAVNotification*, void*);
  void cb_MapToPaper(ZAVCommand*, ZAVNotification*, void*);

  ZAVDlgFrame *_frame = nullptr, *_editorFrame = nullptr;
  ZAVDlgLabel *_leftLabel = nullptr, *_bottomLabel = nullptr, *_widthLabel = nullptr, *_heightLabel = nullptr,
              *_scaleLabel = nullptr;
  ZAVPrintLengthEditor *_leftEdit = nullptr, *_bottomEdit = nullptr, *_widthEdit = nullptr, *_heightEdit = nullptr;
  ZAVDlgSpinner* _scaleSpin = nullptr;
  ZAVDlgCombo* _scaleCombo = nullptr;
  ZAVDlgRadioButton *_noFitting = nullptr, *_fitInPage = nullptr, *_fitTo = nullptr;

  float _x = 0.f, _y = 0.f;
  float _imageWidth = 0.f, _imageHeight = 0.f;
  float _scale = -1.f;
  ZAVPrintRotation _rotation = 0;
  ZAVUnicodeString _formatFreeText;
  int _sizeHidden;
};
