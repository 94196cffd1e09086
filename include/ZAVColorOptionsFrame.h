#pragma once
// ZAVColorOptionsFrame: the frame "ColorCorrection" on the colour page of the
// options dialog (ZAVPrintOptionsDialog.h). It shows the colour mode of the print
// (true colour, grey scale or monochrome, one radio each), the gamma value and the
// two switches white pixel and text blanking. It maps its controls to values and
// nothing more: it sends no notification and subscribes no callback; its owner loads
// it with the setters and reads it back with the getters.
//
// Controls: the radios "TrueColor", "GreyScale", "Monochrome" (exclusive, in the
// order of ZAVPrintColorMode), the label "Gamma" with the spinner "GammaSpinner"
// (0.1 to 5.0 by steps of 0.1, shown with one decimal), and the checks "WhitePixel"
// and "TextBlanking". The frame and its controls are owned by the parent dialog.
#include "ZAVDlgControls.h"
#include "ZAVPrintParameters.h"

class ZAV_EXPORT ZAVColorOptionsFrame : public ZAVDlgFrame {
  ZAV_DECLARE_CLASS(ZAVColorOptionsFrame)
public:
  // Builds the frame (style 0xc0000), its controls and its layout. The gamma starts
  // at 1.0 and no radio is checked.
  ZAVColorOptionsFrame(ZAVDialog* parent, const ZAVString& name);
  ~ZAVColorOptionsFrame() override;
  ZAVColorOptionsFrame(const ZAVColorOptionsFrame&) = delete;
  ZAVColorOptionsFrame& operator=(const ZAVColorOptionsFrame&) = delete;
  // "ZAVColorOptionsFrame" at level 0, the toolkit frame's answer for level - 1 above.
  ZAVString GetResourceFilename(int level = 0) const override;

  void CreateControls();
  void CreateLayout();

  // 0 when "TrueColor" is checked, else 1 when "GreyScale" is, else 2 (also when no
  // radio is checked).
  ZAVPrintColorMode GetColorMode() const;
  // Checks "TrueColor" for 0, "GreyScale" for 1 and "Monochrome" for any other value
  // (notify 1).
  void SetColorMode(ZAVPrintColorMode mode);

  // The value of "GammaSpinner".
  float GetGammaValue() const;
  // Sets the spinner (notify 1); a value outside 0.1..5.0 is brought into it, and a
  // value that is not finite is ignored (the spinner keeps its value).
  void SetGammaValue(float gamma);

  // 1 when the check is checked, else 0.
  unsigned char GetWhitePixel() const;
  unsigned char GetTextBlanking() const;
  // Checked for a non-zero value, unchecked for 0 (notify 1).
  void SetWhitePixel(unsigned char whitePixel);
  void SetTextBlanking(unsigned char textBlanking);

private:
  ZAVDlgCheckButton* _whitePixel = nullptr;
  ZAVDlgCheckButton* _textBlanking = nullptr;
  ZAVDlgRadioButton *_trueColor = nullptr, *_greyScale = nullptr, *_monochrome = nullptr;
  ZAVDlgSpinner* _gammaSpinner = nullptr;
  ZAVDlgLabel* _gammaLabel = nullptr;
};
