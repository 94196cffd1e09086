#pragma once
// ZAVPrintModelImage: a print model (ZAVPrtModel.h, a drawing read by a print-file
// interpreter) as a print image: its size is the model's first page's, in mm, and it
// prints the model's shown layers. It holds a reference to the model. It has no
// primitives of its own: only a device that draws models (ZAVPrintRepDevice) prints it.
#include "ZAVPrintImage.h"
#include "ZAVPrtModel.h"

class ZAV_EXPORT ZAVPrintModelImage : public ZAVPrintImage {
  ZAV_DECLARE_CLASS(ZAVPrintModelImage)
public:
  explicit ZAVPrintModelImage(ZAVPrtModel* model);
  ZAVPrtModel* GetModel() const { return _model.get(); }

private:
  ZAVSmartPtr<ZAVPrtModel> _model;
};
