#pragma once
// The CGM reader of the printing core: binary metafiles of the subset our own writer
// writes (ZAVPrintWriter.h), each picture read into vector content in millimetres.
//
// What is read: BEGIN/END METAFILE, BEGIN PICTURE (its name), BEGIN PICTURE BODY,
// END PICTURE; SCALING MODE (metric: millimetres per VDC unit, as a 32-bit IEEE
// float; abstract: 0.1 mm per unit), COLOUR SELECTION MODE (direct only), the line
// width mode (absolute only), VDC EXTENT (the picture's size); POLYLINE,
// POLYGON, TEXT; LINE WIDTH, LINE COLOUR, FILL COLOUR, TEXT COLOUR, CHARACTER
// HEIGHT. VDC are 16-bit integers and colours 8-bit direct, the metafile defaults;
// an element that changes a precision, the VDC type or the colour model is refused.
// Every other element is skipped by its length. Texts are read horizontal.
//
// The file is outside input. The whole file is refused (with a reason) when it is
// larger than ZAVCgmMaxFileBytes, an element runs past the end, a parameter list is
// shorter than its element needs, a string says it continues, pictures nest or more
// than ZAVCgmMaxPictures or ZAVCgmMaxPrimitives come, an extent is empty, reversed
// or larger than ZAVCgmMaxSideMm, a scale is not finite or not positive, or END
// METAFILE never comes. A primitive that no print image could draw (a polyline of
// one point, a polygon of two, an empty text) is left out and counted.
#include "ZAVPrintImage.h"
#include <cstdint>
#include <string>
#include <vector>

inline constexpr size_t ZAVCgmMaxFileBytes = 16u << 20;
inline constexpr size_t ZAVCgmMaxPictures = 1000;
inline constexpr size_t ZAVCgmMaxPrimitives = 1000000;
inline constexpr double ZAVCgmMaxSideMm = 100000.0;

struct ZAVCgmPicture {
  std::string name;
  float widthMm = 0, heightMm = 0;
  // In picture millimetres from the extent's lower left corner, y upwards; every one
  // is drawable (ZAVPrintImage::AddPrimitive accepts it).
  std::vector<ZAVPrintPrimitive> primitives;
};

struct ZAVCgmMetafile {
  std::string name;
  std::vector<ZAVCgmPicture> pictures;
  size_t skippedPrimitives = 0;  // left out: not drawable
};

// 1 and the metafile when the bytes are a whole metafile, else 0, the metafile
// emptied and the reason in error.
ZAV_EXPORT int ZAVReadCgm(const uint8_t* data, size_t size, ZAVCgmMetafile& metafile, std::string& error);
// The same from a file: a regular file (never a device or a pipe) of at most
// ZAVCgmMaxFileBytes; the file-access hook is asked with mode 4. S_OK or E_FAIL.
ZAV_EXPORT HRESULT ZAVReadCgmFile(const std::string& path, ZAVCgmMetafile& metafile, std::string& error);
