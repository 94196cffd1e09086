#pragma once
// ZAVPixelImage: a picture in pixels, reference counted. It is one of two things:
// - a bitmap file described by its header: its format and size (CreateFromFileEx),
//   with no pixels read;
// - pixels: premultiplied ARGB held in cairo image surfaces (CreateFromFile of a PNG
//   file, the constructor with a size, a copy). cairo's surfaces stop at 32767
//   pixels a side, so the pixels are held in tiles of at most ZAVPixelTileSide a
//   side; an image is at most ZAVPixelMaxPixels pixels in all (4 bytes each).
//
// Bitmap headers:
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
#include <vector>

inline constexpr uint32_t ZAVPixelMaxSide = 1u << 20;
// Pixel images: the side of a tile, and the most pixels of one image (1 GiB).
inline constexpr uint32_t ZAVPixelTileSide = 16384;
inline constexpr uint64_t ZAVPixelMaxPixels = uint64_t(1) << 28;

struct _cairo_surface;
typedef struct _cairo_surface cairo_surface_t;
struct _cairo;
typedef struct _cairo cairo_t;

// A pixel's colour, not premultiplied.
struct ZAVPixelRGBA {
  uint8_t red = 0, green = 0, blue = 0, alpha = 0;
  friend bool operator==(const ZAVPixelRGBA&, const ZAVPixelRGBA&) = default;
};

struct ZAVBitmapHeader {
  std::string format;
  uint32_t width = 0, height = 0;
};

class ZAV_EXPORT ZAVPixelImage : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPixelImage)
public:
  ZAVPixelImage(const ZAVUnicodeString& fileName, const ZAVBitmapHeader& header);
  // Pixels: a transparent image of that size. Check HasPixels: a size of 0, above
  // ZAVPixelMaxPixels or one the memory refuses gives an image without pixels.
  ZAVPixelImage(uint32_t width, uint32_t height);
  // A deep copy of the pixels (and of the description).
  ZAVPixelImage(const ZAVPixelImage& other);
  ZAVPixelImage& operator=(const ZAVPixelImage&) = delete;
  ~ZAVPixelImage() override;

  // The pixels of a PNG file (flag and mode are kept for the callers' form), with one
  // reference for the caller, or null when the file is no PNG cairo can read.
  static ZAVPixelImage* CreateFromFile(const ZAVUnicodeString& fileName, int flag = 1, int mode = 0);
  // A pixel image of that size with one reference for the caller, or null (see the
  // constructor).
  static ZAVPixelImage* Create(uint32_t width, uint32_t height);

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
  void GetSize(int& width, int& height) const { width = int(_width); height = int(_height); }

  int HasPixels() const { return _tiles.empty() ? 0 : 1; }
  // The pixel at (x from the left, y from the top); transparent outside or without pixels.
  ZAVPixelRGBA GetPixel(uint32_t x, uint32_t y) const;
  // Draws `image` with its top-left corner at (x, y) of this one: mode 2 composites it
  // over what is there (alpha), any other mode replaces the pixels it covers.
  // Parts outside this image are cut; 0 when either has no pixels, else 1.
  int InsertPixelImage(const ZAVPixelImage* image, int x, int y, int mode);

  // Drawing into the pixels, tile by tile: `draw` receives a context whose user space
  // is the whole image's pixels (origin top-left, y down), clipped to one tile. It
  // answers false to stop; DrawTiles then answers 0 (1 when every tile was drawn).
  int DrawTiles(const std::function<bool(cairo_t*)>& draw);
  // The pixels as a PNG file (the file-access hook is asked); 0 on success. Only an
  // image of one tile can be written.
  int WriteToPNG(const ZAVUnicodeString& fileName) const;

private:
  struct Tile {
    uint32_t x, y;
    cairo_surface_t* surface;
  };
  bool AllocateTiles();
  void FreeTiles();
  std::vector<Tile> _tiles;

  ZAVUnicodeString _fileName;
  ZAVString _format;
  uint32_t _width, _height;
};
