#pragma once
// ZAVPrintHPGLProperties: the pen record of HP-GL output: the option record of the
// "HPGL" generator, the pens embedded in every HP-GL/2 record, and the pens HP-GL
// files are imported with. Beside the plotter fields (the rows
// ZAV_PRINT_HPGL_FIELDS of ZAVPrintOptionRecord.h) it holds up to kMaxPens pens,
// each a colour (red, green and blue, floats 0..255), a width (float mm) and an
// activation (non-zero: active).
//
// Every pen array exchanged with the record has room for kMaxPens pens: the record
// never holds more, so GetNbPen() entries always fit.
//
// The default pens: pen 0 is the paper (white, 0.25 mm, inactive); pens 1 to 7 are
// black, red, green, yellow, blue, magenta and cyan, 0.35 mm, active.
#include "ZAVPrintOptionRecord.h"
#include <array>

class ZAV_EXPORT ZAVPrintHPGLProperties : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintHPGLProperties)
  ZAV_PRINT_OPTION_FIELDS(ZAV_PRINT_HPGL_FIELDS)
public:
  static constexpr int kMaxPens = 32;
  static constexpr int kDefaultPenCount = 8;

  ZAVPrintHPGLProperties();

  int GetNbPen() const { return _count; }
  // Fill the caller's arrays with GetNbPen() entries; a null array is skipped.
  void GetPenColor(float* red, float* green, float* blue) const;
  void GetPenWidth(float* width) const;
  void GetPenActivation(int* activation) const;
  // Replaces every pen from the arrays (count entries each). Refused, answering 0
  // and keeping the pens, for a count outside 0..kMaxPens, a null array, a colour
  // outside 0..255 or a width below 0 (not finite counts as outside); 1 when done.
  int SetPenProperties(int count, const float* red, const float* green, const float* blue, const float* width,
                       const int* activation);
  // Puts the default pens back (the plotter fields stay).
  void SetDefaultPens();
  // Takes the other record's pens (count, colours, widths, activations); the
  // plotter fields stay.
  void SetPensOf(const ZAVPrintHPGLProperties& other);

  friend ZAV_EXPORT bool operator==(const ZAVPrintHPGLProperties& a, const ZAVPrintHPGLProperties& b);

private:
  struct Pen {
    float red = 0, green = 0, blue = 0, width = 0;
    int activation = 0;
    friend bool operator==(const Pen&, const Pen&) = default;
  };
  std::array<Pen, kMaxPens> _pens{};
  int _count = 0;
};
