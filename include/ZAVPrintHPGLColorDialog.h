#pragma once
// ZAVPrintHPGLColorDialog: the colour picker of the HP-GL pen table: three spinners
// from 0 to 255 (red, green, blue) and a swatch of the mixed colour. Its OK writes
// the three values through the result pointers given at construction, then sends
// the OK on to its father; its Cancel and window close send theirs on and write
// nothing. Each ends the picker.
#include "ZAVDlgBlackBox.h"
#include "ZAVDlgControls.h"
#include "ZAVDlgDialog.h"
#include "ZAVViz2DWebViewer.h"

class ZAV_EXPORT ZAVPrintHPGLColorDialog final : public ZAVDlgDialog {
public:
  // The spinners start at the values pointed to; the pointers must outlive the
  // picker (the pen table's own members). The caller shows it.
  ZAVPrintHPGLColorDialog(ZAVDialog* parent, float* red, float* green, float* blue);
  ~ZAVPrintHPGLColorDialog() override;
  ZAVString GetResourceFilename(int level = 0) const override;
  // The swatch, null until the black box was realized (the picker shown).
  ZAVViz2DWebViewer* GetSwatch() const { return _swatch.get(); }

private:
  void CreateSwatch();
  void SetSwatchColor();
  void ShowColor();
  ZAVDlgSpinner* _spinners[3] = {nullptr, nullptr, nullptr};
  float* _results[3];
  ZAVDlgBlackBox* _box = nullptr;
  ZAVSmartPtr<ZAVViz2DWebViewer> _swatch;
};
