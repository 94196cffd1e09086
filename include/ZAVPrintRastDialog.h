#pragma once
// ZAVPrintRastDialog: the raster driver's options: the image file format, the
// resolution, the compression and the quality, offered as the platform's list of
// raster formats (ZAVMMediaImageFileFormatList) has them, PDF left out. In
// single-format mode (the block's flag) only the record's format is offered; without
// a record, or with a format the platform does not write, every format is.
// OK writes the record, then sends the OK on to the father (with or without a
// record); Cancel and window close send the father a window close, never an OK.
// Made by its late type "ZAVPrintRastDialog" (fctCreateZAVPrintRastDialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintRastProperties.h"
#include <memory>

class ZAVMMediaImageFileFormatList;

class ZAV_EXPORT ZAVPrintRastDialog final : public ZAVPrintDriverDialogOf<ZAVPrintRastProperties> {
public:
  explicit ZAVPrintRastDialog(const ZAVPrintDriverDialogBlock* block);
  ~ZAVPrintRastDialog() override;

protected:
  int BuildControls() override;
  void ConnectControls() override;
  int WriteRecord() override;

private:
  // The format's type is the record's: its compression and quality are shown.
  bool ShowsRecordFormat() const;
  void FillCompression();
  void UpdateQuality();

  std::unique_ptr<ZAVMMediaImageFileFormatList> _formats;
  int _formatCount = 0;
  int _dpi = 150;
  int _minDpi = 50, _maxDpi = 1200;
  int _formatLine = 0;
  int _compressionLine = 0;
  ZAVDlgCombo* _formatCombo = nullptr;
  ZAVDlgSpinner* _dpiSpinner = nullptr;
  ZAVDlgFrame* _compressionFrame = nullptr;
  ZAVDlgCombo* _compressionCombo = nullptr;
  ZAVDlgFrame* _qualityFrame = nullptr;
  ZAVDlgSlider* _qualitySlider = nullptr;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPrintRastDialog(void* block);
