#pragma once
// ZAVMMediaImageFileWriter: writes one raster image file of a format of
// ZAVMMediaImageFileFormatList.h row by row, so that an image of any height costs the
// memory of one row: 8-bit RGB rows, top first. The file's resolution is the given
// dots per inch (PNG pHYs, JFIF density, TIFF resolution in inches).
//
// Sizes: every format takes up to ZAVMMediaImageMaxSide pixels a side (libjpeg's own
// limit); a TIFF of more than 2 GiB of pixels is written as a BigTIFF. A TIFF
// needs an output that can go back (seek): its directory is linked from its header.
#include "ZAVMMediaImageFileFormatList.h"
#include <functional>
#include <memory>
#include <string>

inline constexpr uint32_t ZAVMMediaImageMaxSide = 65500;

struct ZAVMMediaImageFileSettings {
  ZAVMMediaImageFileType type = ZAVMMediaImageFilePNG;
  // Of a format with options: one of its options' codes.
  ZAVMMediaImageFileCompression compression = ZAVMMediaImageNoCompression;
  int quality = 75;  // 1..100, where the format or the option takes one
  uint32_t width = 0, height = 0;
  int dpi = 150;
};

// Where the bytes go. write appends at the current place and answers false when the
// bytes could not be written; seek moves the place to an offset from the start
// (empty: the output cannot go back).
struct ZAVMMediaImageFileOutput {
  std::function<bool(const unsigned char* data, size_t size)> write;
  std::function<bool(uint64_t offset)> seek;
};

class ZAV_EXPORT ZAVMMediaImageFileWriter {
public:
  virtual ~ZAVMMediaImageFileWriter();
  // One row of width RGB triples. False when it could not be written; the writer
  // then takes no more rows.
  virtual bool WriteRow(const unsigned char* rgb) = 0;
  // Ends the file once every row is written. False when it could not be written.
  virtual bool Finish() = 0;

  // The writer of the file it describes, or null with the reason in why: a type the
  // platform does not write, a compression that is not one of the format's options,
  // a size of 0 or above ZAVMMediaImageMaxSide, a TIFF on an output that cannot go
  // back, or a header that could not be written.
  static std::unique_ptr<ZAVMMediaImageFileWriter> Make(const ZAVMMediaImageFileSettings& settings,
                                                        ZAVMMediaImageFileOutput output, std::string& why);
};
