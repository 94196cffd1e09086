/*
 * Recognises bitmap files by their first bytes and reads their size, and holds ARGB pixels in a
 * grid of cairo surfaces. ReadBitmapHeader fetches the head through a Reader callback and passes
 * JPEG and TIFF on to parsers that fetch more through the same callback. Pixel images are built by
 * AllocateTiles; DrawTiles then hands the drawing code one context per tile in whole-image
 * coordinates, so copying, inserting and loading a PNG need no arithmetic for the target's tile
 * borders.
 */
#include "ZAVPixelImage.h"
#include "ZAVFileServices.h"

#include <cstring>

ZAV_IMPLEMENT_CLASS(ZAVPixelImage, ZAVBaseUnknown, "PixelImages")

namespace {

// The checks on the head alone reach at most byte 28; shorter files simply give fewer bytes, so
// each branch tests the size it needs.
constexpr size_t kHeadBytes = 64;
// A JPEG's frame header comes after its markers; at most this many are walked.
constexpr int kMaxJpegMarkers = 1024;
// Limits the entry table, read in one piece, to 4096 * 12 = 49152 bytes.
constexpr size_t kMaxTiffEntries = 4096;

class Bytes {
public:
  Bytes(const ZAVPixelImage::Reader& read, uint64_t base = 0) : _read(read), _base(base) {}
  // The bytes at offset (from the base), exactly length of them, else false.
  bool At(uint64_t offset, size_t length, std::string& out) const {
    return _read(_base + offset, length, out) && out.size() == length;
  }

private:
  // Held by reference, so the Reader must outlive this object.
  const ZAVPixelImage::Reader& _read;
  // Makes offsets relative to an embedded section: with base 30, offset 8 reads byte 38 of the
  // file.
  uint64_t _base;
};

// The casts to uint8_t keep bytes above 0x7F from being sign-extended. Callers must have checked
// that the bytes exist. Bytes 01 02 give 258 here and 513 in Le16.
uint32_t Be16(const std::string& s, size_t i) { return (uint32_t(uint8_t(s[i])) << 8) | uint8_t(s[i + 1]); }
uint32_t Be32(const std::string& s, size_t i) { return (Be16(s, i) << 16) | Be16(s, i + 2); }
uint32_t Le16(const std::string& s, size_t i) { return uint8_t(s[i]) | (uint32_t(uint8_t(s[i + 1])) << 8); }
uint32_t Le32(const std::string& s, size_t i) { return Le16(s, i) | (Le16(s, i + 2) << 16); }

// Fills the header only when both sides are within 1..ZAVPixelMaxSide, so a size that was never
// found and stayed 0 is refused here too.
bool Sized(ZAVBitmapHeader& header, const char* format, uint64_t width, uint64_t height) {
  if (width == 0 || height == 0 || width > ZAVPixelMaxSide || height > ZAVPixelMaxSide) return false;
  header.format = format;
  header.width = static_cast<uint32_t>(width);
  header.height = static_cast<uint32_t>(height);
  return true;
}

bool Jpeg(const Bytes& file, ZAVBitmapHeader& header) {
  std::string s;
  // Skips the two bytes FF D8 that the caller has matched.
  uint64_t at = 2;
  for (int markers = 0; markers < kMaxJpegMarkers; ++markers) {
    if (!file.At(at, 4, s) || uint8_t(s[0]) != 0xFF) return false;
    const uint8_t marker = uint8_t(s[1]);
    if (marker == 0xFF) {  // fill byte
      // Moves one byte only, because the second FF may itself begin the marker.
      ++at;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    const uint32_t length = Be16(s, 2);
    // The length counts its own two bytes, so a smaller one is malformed.
    if (length < 2) return false;
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      if (length < 7 || !file.At(at + 4, 5, s)) return false;
      // These five bytes are the sample precision, then height, then width, hence the swapped
      // offsets.
      return Sized(header, "JPEG", Be16(s, 3), Be16(s, 1));
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // the image ends or starts with no frame header
    // A segment at 2 with length 16 puts the next marker at 2 + 2 + 16 = 20.
    at += 2 + length;
  }
  return false;
}

bool Tiff(const Bytes& file, ZAVBitmapHeader& header) {
  std::string s;
  if (!file.At(0, 8, s)) return false;
  const bool little = s[0] == 'I';
  auto u16 = [little](const std::string& b, size_t i) { return little ? Le16(b, i) : Be16(b, i); };
  auto u32 = [little](const std::string& b, size_t i) { return little ? Le32(b, i) : Be32(b, i); };
  const uint32_t ifd = u32(s, 4);
  if (!file.At(ifd, 2, s)) return false;
  const uint32_t count = u16(s, 0);
  // The offset is widened before adding, so one near the 32-bit limit cannot wrap round to the
  // start of the file.
  if (count == 0 || count > kMaxTiffEntries || !file.At(uint64_t(ifd) + 2, size_t(count) * 12, s)) return false;
  uint64_t width = 0, length = 0;
  for (uint32_t i = 0; i < count; ++i) {
    const size_t e = size_t(i) * 12;
    const uint32_t tag = u16(s, e), type = u16(s, e + 2);
    // A 16-bit value sits in the first two bytes of the four-byte field, so it must be read by its
    // type: in big-endian files a 32-bit read would shift it up. Other types give 0, which Sized
    // refuses.
    const uint64_t value = type == 3 ? u16(s, e + 8) : type == 4 ? u32(s, e + 8) : 0;
    if (tag == 256) width = value;
    if (tag == 257) length = value;
  }
  return Sized(header, "TIFF", width, length);
}

}  // namespace

int ZAVPixelImage::ReadBitmapHeader(const Reader& read, ZAVBitmapHeader& header) {
  header = ZAVBitmapHeader();
  const Bytes file(read);
  std::string s;
  if (!read(0, kHeadBytes, s) || s.size() < 4) return 0;
  const std::string head = s;
  auto starts = [&head](const char* magic, size_t n) { return head.size() >= n && std::memcmp(head.data(), magic, n) == 0; };
  bool ok = false;
  if (starts("\x89PNG\r\n\x1a\n", 8)) {
    // After the 8-byte signature come the chunk's length and its name at 12, then width at 16 and
    // height at 20, so 24 bytes are needed.
    ok = head.size() >= 24 && head.compare(12, 4, "IHDR") == 0 && Sized(header, "PNG", Be32(head, 16), Be32(head, 20));
  } else if (starts("\xFF\xD8\xFF", 3)) {
    ok = Jpeg(file, header);
  } else if (starts("GIF87a", 6) || starts("GIF89a", 6)) {
    ok = head.size() >= 10 && Sized(header, "GIF", Le16(head, 6), Le16(head, 8));
  } else if (starts("BM", 2)) {
    // BITMAPCOREHEADER (12 bytes: 16-bit sizes) or a later one (32-bit, height
    // negative for a top-down image).
    if (head.size() >= 26) {
      const uint32_t info = Le32(head, 14);
      if (info == 12) ok = Sized(header, "BMP", Le16(head, 18), Le16(head, 20));
      else if (info >= 40) {
        // Read as signed and widened to 64 bits: -600 becomes 600, and negating the lowest 32-bit
        // value cannot overflow.
        const int64_t h = static_cast<int32_t>(Le32(head, 22));
        ok = Sized(header, "BMP", Le32(head, 18), static_cast<uint64_t>(h < 0 ? -h : h));
      }
    }
  } else if (starts("II*\0", 4) || starts("MM\0*", 4)) {
    ok = Tiff(file, header);
  } else if (starts("\xC5\xD0\xD3\xC6", 4) && head.size() >= 28) {
    const uint32_t offset = Le32(head, 20), length = Le32(head, 24);
    ok = offset != 0 && length >= 8 && Tiff(Bytes(read, offset), header);
  }
  if (!ok) header = ZAVBitmapHeader();
  return ok ? 1 : 0;
}

namespace {
ZAVPixelImage::Reader FileReader(const ZAVUnicodeString& fileName) {
  // The name is captured by value, so the reader does not depend on the caller's string.
  return [fileName](uint64_t offset, size_t length, std::string& bytes) {
    return ZAVReadFileHead(fileName, length, bytes, offset) == 0;
  };
}
}  // namespace

ZAVPixelImage::ZAVPixelImage(const ZAVUnicodeString& fileName, const ZAVBitmapHeader& header)
    : _fileName(fileName), _format(header.format), _width(header.width), _height(header.height) {}

int ZAVPixelImage::IsValidBitmapFileEx(const ZAVUnicodeString& fileName) {
  ZAVBitmapHeader header;
  return ReadBitmapHeader(FileReader(fileName), header);
}

ZAVPixelImage* ZAVPixelImage::CreateFromFileEx(const ZAVUnicodeString& fileName, int) {
  ZAVBitmapHeader header;
  return ReadBitmapHeader(FileReader(fileName), header) ? new ZAVPixelImage(fileName, header) : nullptr;
}

// ---- Pixels ---------------------------------------------------------------------

#include "ZAVEnvironment.h"
#include <algorithm>
#include <cairo.h>

ZAVPixelImage::ZAVPixelImage(uint32_t width, uint32_t height) : _format("ARGB"), _width(width), _height(height) {
  // Zeroing the size keeps it in step with the missing tiles.
  if (!AllocateTiles()) _width = _height = 0;
}

ZAVPixelImage::ZAVPixelImage(const ZAVPixelImage& other)
    : ZAVBaseUnknown(other), _fileName(other._fileName), _format(other._format), _width(other._width), _height(other._height) {
  // An image without pixels is copied as its description alone, keeping its size.
  if (other._tiles.empty()) return;
  if (!AllocateTiles()) {
    _width = _height = 0;
    return;
  }
  InsertPixelImage(&other, 0, 0, 0);
}

ZAVPixelImage::~ZAVPixelImage() { FreeTiles(); }

bool ZAVPixelImage::AllocateTiles() {
  // The product is taken in 64 bits; in 32 bits 65536 x 65536 would wrap to 0 and pass.
  if (_width == 0 || _height == 0 || uint64_t(_width) * _height > ZAVPixelMaxPixels) return false;
  for (uint32_t y = 0; y < _height; y += ZAVPixelTileSide)
    for (uint32_t x = 0; x < _width; x += ZAVPixelTileSide) {
      // The last tile of a row or column takes the rest: a width of 40000 gives 16384, 16384 and
      // 7232.
      const int w = int(std::min(ZAVPixelTileSide, _width - x)), h = int(std::min(ZAVPixelTileSide, _height - y));
      cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
      // cairo reports failure through an error surface, not null, so the status must be asked.
      // Tiles made so far are freed, leaving all or none.
      if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        FreeTiles();
        return false;
      }
      _tiles.push_back({x, y, surface});
    }
  return true;
}

void ZAVPixelImage::FreeTiles() {
  for (Tile& tile : _tiles) cairo_surface_destroy(tile.surface);
  _tiles.clear();
}

ZAVPixelImage* ZAVPixelImage::Create(uint32_t width, uint32_t height) {
  auto* image = new ZAVPixelImage(width, height);
  if (image->HasPixels()) return image;
  image->Release();
  return nullptr;
}

ZAVPixelImage* ZAVPixelImage::CreateFromFile(const ZAVUnicodeString& fileName, int, int) {
  ZAVBitmapHeader header;
  // The size is checked from the header before cairo decodes the whole picture.
  if (!ReadBitmapHeader(FileReader(fileName), header) || header.format != "PNG" ||
      uint64_t(header.width) * header.height > ZAVPixelMaxPixels || header.width > 32767 || header.height > 32767)
    return nullptr;
  cairo_surface_t* png = cairo_image_surface_create_from_png(fileName.ConvertToChar());
  struct Guard {
    cairo_surface_t* s;
    ~Guard() { cairo_surface_destroy(s); }
  } guard{png};
  if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) return nullptr;
  ZAVPixelImage* image = Create(uint32_t(cairo_image_surface_get_width(png)), uint32_t(cairo_image_surface_get_height(png)));
  if (!image) return nullptr;
  image->_fileName = fileName;
  image->DrawTiles([png](cairo_t* cr) {
    // SOURCE copies colour and alpha as they are instead of blending them with the target.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_paint(cr);
    return true;
  });
  return image;
}

ZAVPixelRGBA ZAVPixelImage::GetPixel(uint32_t x, uint32_t y) const {
  if (x >= _width || y >= _height) return {};
  for (const Tile& tile : _tiles) {
    const uint32_t w = uint32_t(cairo_image_surface_get_width(tile.surface));
    const uint32_t h = uint32_t(cairo_image_surface_get_height(tile.surface));
    if (x < tile.x || y < tile.y || x >= tile.x + w || y >= tile.y + h) continue;
    // cairo requires a flush before its pixel memory is read directly.
    cairo_surface_flush(tile.surface);
    const unsigned char* row = cairo_image_surface_get_data(tile.surface) +
                               size_t(y - tile.y) * size_t(cairo_image_surface_get_stride(tile.surface));
    uint32_t argb;
    std::memcpy(&argb, row + size_t(x - tile.x) * 4, 4);
    const uint8_t a = uint8_t(argb >> 24);
    // Premultiplied in the surface; the colour itself is answered.
    auto un = [a](uint32_t c) { return uint8_t(a ? (c * 255 + a / 2) / a : 0); };
    return {un((argb >> 16) & 0xFF), un((argb >> 8) & 0xFF), un(argb & 0xFF), a};
  }
  return {};
}

int ZAVPixelImage::DrawTiles(const std::function<bool(cairo_t*)>& draw) {
  if (_tiles.empty()) return 0;
  for (Tile& tile : _tiles) {
    cairo_t* cr = cairo_create(tile.surface);
    // Shifts image coordinates onto the tile: for a tile at x 16384, image pixel 16384 lands in
    // its column 0.
    cairo_translate(cr, -double(tile.x), -double(tile.y));
    const bool go = draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(tile.surface);
    // Stopping leaves what was already drawn in place, this tile included.
    if (!go) return 0;
  }
  return 1;
}

int ZAVPixelImage::InsertPixelImage(const ZAVPixelImage* image, int x, int y, int mode) {
  if (!image || image->_tiles.empty() || _tiles.empty()) return 0;
  DrawTiles([image, x, y, mode](cairo_t* cr) {
    cairo_set_operator(cr, mode == 2 ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
    for (const Tile& tile : image->_tiles) {
      // Adding in double avoids integer overflow for far-off positions.
      const double tx = double(x) + tile.x, ty = double(y) + tile.y;
      cairo_save(cr);
      cairo_rectangle(cr, tx, ty, cairo_image_surface_get_width(tile.surface), cairo_image_surface_get_height(tile.surface));
      // Without the clip, SOURCE would also clear the target outside this source tile. The save
      // and restore around it matter because clips only shrink: the next tile would otherwise be
      // cut to this one's area.
      cairo_clip(cr);
      cairo_set_source_surface(cr, tile.surface, tx, ty);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    return true;
  });
  return 1;
}

int ZAVPixelImage::WriteToPNG(const ZAVUnicodeString& fileName) const {
  // The path check and the access hook come before cairo opens the file; a refusal and a failed
  // write both answer -1.
  if (_tiles.size() != 1 || !ZAVIsValidPath(fileName) || ZAVCheckFileAccessHook(fileName.Str(), 2) != 0) return -1;
  return cairo_surface_write_to_png(_tiles.front().surface, fileName.ConvertToChar()) == CAIRO_STATUS_SUCCESS ? 0 : -1;
}
