#pragma once
// ZAVPixelImage: a bitmap file as an image: its format and its size in pixels, read
// from the file's header. Reference counted.
//
// The format is told by the content, never by the name:
//   "PNG"   the PNG signature, then its IHDR chunk
//   "JPEG"  FF D8 FF, then the first frame header (SOF0..SOF15 but DHT, JPG, DAC)
//   "GIF"   "GIF87a" or "GIF89a" and its logical screen
//   "BMP"   "BM" and an info header of at least 12 bytes
//   "TIFF"  "II*\0" or "MM\0*" and the first image's width and length tags
//   "TIFF"  too: a PostScript file with a preview (C5 D0 D3 C6) whose preview is a
//           TIFF image, read from its section
// A file is a bitmap when its header gives a size of at least one pixel each way.
// Headers are outside input: every offset and length is checked against the file,
// and a size above ZAVPixelMaxSide a side is refused.
#include "ZAVBaseUnknown.h"
#include "ZAVString.h"
#include "ZAVUnicodeString.h"
#include <cstdint>
#include <functional>
#include <string>

inline constexpr uint32_t ZAVPixelMaxSide = 1u << 20;

struct ZAVBitmapHeader {
  std::string format;
  uint32_t width = 0, height = 0;
};

class ZAV_EXPORT ZAVPixelImage : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPixelImage)
public:
  ZAVPixelImage(const ZAVUnicodeString& fileName, const ZAVBitmapHeader& header);

  // Non-zero when the file is a bitmap file (see the header comment).
  static int IsValidBitmapFileEx(const ZAVUnicodeString& fileName);
  // The image of a bitmap file with one reference for the caller, or null.
  static ZAVPixelImage* CreateFromFileEx(const ZAVUnicodeString& fileName, int flags = 0);

  // Reads a header through `read` (the bytes at an offset, fewer at the end: false
  // when they cannot be read). 1 and the header of a bitmap, else 0.
  using Reader = std::function<bool(uint64_t offset, size_t length, std::string& bytes)>;
  static int ReadBitmapHeader(const Reader& read, ZAVBitmapHeader& header);

  const ZAVUnicodeString& GetFileName() const { return _fileName; }
  const ZAVString& GetFormatName() const { return _format; }
  uint32_t GetWidth() const { return _width; }
  uint32_t GetHeight() const { return _height; }

private:
  ZAVUnicodeString _fileName;
  ZAVString _format;
  uint32_t _width, _height;
};
