#pragma once
// ZAVPrintRepDevice: a device that prints into pixels rather than a file. Its
// generator, a ZAV2DGTextureGenerator, holds what the last print made: a pixel image
// (ZAVPixelImage.h) of the parameters' current form at their DPI, round(mm / 25.4 *
// dpi) pixels a side, transparent where nothing is drawn.
//
// The image is placed on the form as the parameters say (ZAVPrintPlacement.h). A
// model image (ZAVPrintModelImage) draws its model's shown layers; any other image
// is painted by the printing core's one painter (ZAVPrintPainter.h). The pixels are
// drawn tile by tile, so a raster beyond 32767 pixels a side is made in pieces.
//
// A print fails (answers 0, and the generator holds no image) when the DPI is not
// positive, the form gives no pixel, the raster would exceed ZAVPixelMaxPixels
// pixels (the memory such a raster takes: the reason is reported to the print
// properties manager, type 2), the parameters give no placement, or drawing fails.
// Printing to it is not journalled: nothing leaves the process.
#include "ZAVPixelImage.h"
#include "ZAVPrinterDevice.h"
class ZAV2DBag;  // ZAV2DBagRep of the scene graph

class ZAV_EXPORT ZAV2DGTextureGenerator {
public:
  // The pixels of the last print, or null; no reference is added (the generator
  // holds one until the next print or its device's end).
  ZAVPixelImage* GetPixelImage() const { return _image.get(); }

private:
  friend class ZAVPrintRepDevice;
  ZAVSmartPtr<ZAVPixelImage> _image;
};

class ZAV_EXPORT ZAVPrintRepDevice : public ZAVPrintDevice {
  ZAV_DECLARE_CLASS(ZAVPrintRepDevice)
public:
  // The bag, the display context and the flag are kept for the callers' form.
  ZAVPrintRepDevice(ZAV2DBag* bag, void* displayContext, int flag);

  using ZAVPrintDevice::Print;
  int Print(ZAVPrintImage* image, const ZAVPrintParameters& parameters) override;
  // The generator of the last print that made pixels, else null.
  ZAV2DGTextureGenerator* GetGenerator() { return _generator._image ? &_generator : nullptr; }

protected:
  ZAVPrintJobRecord DescribeJob() const override { return {}; }

private:
  ZAV2DGTextureGenerator _generator;
};
