#pragma once
// ZAVPrintRastProperties: the option record of the raster generator: the file
// format, resolution, compression and quality of the pictures it writes. Its fields
// are the rows ZAV_PRINT_RAST_FIELDS of ZAVPrintOptionRecord.h.
//
// Format codes (the image-file kinds): 1 tif, 2 bmp, 3 pcx, 4 tga, 5 gif, 6 wpg,
// 7 wmf, 8 dcx, 9 jpg, 10 eps, 11 pict, 12 cal, 14 xbm, 15 pnt, 16 gx2, 17 kfx,
// 18 iss, 19 ico, 20 iff, 21 clp, 22 img, 23 brk, 24 msp, 25 cut, 26 ccitt, 27 xpm,
// 28 xwd, 29 ras, 30 ascii, 32 psd, 33 imt, 34 png, 35 dib, 38 g4, 39 pcl, 40 fxr,
// 41 pdf, 42 sct, 43 mag, 44 dcs, 45 ncr, 46 wbmp, 47 jp2, 48 cod. Any int is kept:
// readers decide what an unknown code means: the raster writer writes the formats of
// ZAVMMediaImageFileFormatList.h and refuses the others. The dots per inch are kept
// as given (the dialogs bound them to 50..1200) and are the resolution the files
// declare; the quality is 1..100.
#include "ZAVPrintOptionRecord.h"

class ZAV_EXPORT ZAVPrintRastProperties : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintRastProperties)
  ZAV_PRINT_OPTION_FIELDS(ZAV_PRINT_RAST_FIELDS)
public:
  static constexpr ZAVMMediaImageFileType kPng = ZAVMMediaImageFilePNG;
};
