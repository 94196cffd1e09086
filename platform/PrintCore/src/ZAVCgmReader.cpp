// The CGM reader: the element stream, the parameters of one element, and the
// picture state that turns elements into primitives.
//
// Map:
//   Stream       element headers, short and long forms, partitions and padding
//   Params       the typed parameters of one element, every read checked
//   PictureState scaling, extent and the current pens of one picture
//   ZAVReadCgm   the elements in order, with every count and size bounded
#include "ZAVCgmReader.h"
#include "ZAVEnvironment.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The length of one VDC unit until a SCALING MODE element sets another. The default extent of
// 32767 units is then 3276.7 mm on a side.
constexpr double kAbstractUnitMm = 0.1;

// One element of the stream: its class, id and parameters (partitions joined).
struct Element {
  int cls = 0, id = 0;
  std::vector<uint8_t> params;
};

// Walks the file with one cursor. Word, Take and Pad each check the bytes left before they move
// _at, so _at never passes _n and the subtraction _n - _at cannot wrap.
class Stream {
public:
  Stream(const uint8_t* data, size_t size) : _p(data), _n(size) {}
  bool AtEnd() const { return _at >= _n; }
  // The next element; false with the reason when the stream is damaged.
  bool Next(Element& e, std::string& error) {
    uint16_t head;
    if (!Word(head)) return Fail(error, "an element header is cut off");
    // The header packs the class in the top 4 bits, the id in the next 7 and the length in the low
    // 5. 0x4028 is class 4, id 1, length 8: a POLYLINE of two points.
    e.cls = head >> 12;
    e.id = (head >> 5) & 0x7f;
    e.params.clear();
    size_t length = head & 31;
    // Lengths 0 to 30 are the short form. 31 is not a length but says that partitions follow, each
    // with its own header.
    if (length < 31) return Take(e.params, length, error) && Pad();
    for (bool more = true; more;) {
      uint16_t partition;
      if (!Word(partition)) return Fail(error, "a partition header is cut off");
      // The top bit announces another partition and the low 15 bits are this one's length: 0x8004
      // carries 4 bytes and is followed by another header.
      more = (partition & 0x8000) != 0;
      if (!Take(e.params, partition & 0x7fff, error)) return false;
      // Padding is skipped once, after the last partition, so an odd length earlier would leave
      // the next partition header at an odd offset.
      if (more && (partition & 1)) return Fail(error, "a partition of odd length is followed by another");
    }
    return Pad();
  }

private:
  static bool Fail(std::string& error, const char* why) {
    error = why;
    return false;
  }
  bool Word(uint16_t& w) {
    if (_n - _at < 2 || _at > _n) return false;
    w = static_cast<uint16_t>(_p[_at] << 8 | _p[_at + 1]);
    _at += 2;
    return true;
  }
  bool Take(std::vector<uint8_t>& out, size_t length, std::string& error) {
    // Compared with what is left rather than by adding to _at, so a large length cannot overflow
    // the check.
    if (length > _n - _at) return Fail(error, "an element runs past the end of the file");
    out.insert(out.end(), _p + _at, _p + _at + length);
    _at += length;
    return true;
  }
  // Elements start on even bytes: an odd parameter list is followed by a pad byte.
  bool Pad() {
    // Evenness is that of the offset from the start of the data. A pad byte absent at the very end
    // of the file is accepted.
    if (_at % 2 && _at < _n) ++_at;
    return true;
  }
  const uint8_t* _p;
  size_t _n, _at = 0;
};

// Failure is sticky: the first read that runs short clears _ok, and later reads give zeros or
// empty strings. A caller can therefore read several values and test Ok once, before using them.
// It keeps a reference to the element's bytes, so it must not be used after the next Stream::Next
// on that element.
class Params {
public:
  explicit Params(const std::vector<uint8_t>& b) : _b(b) {}
  bool Ok() const { return _ok; }
  size_t Left() const { return _b.size() - _at; }
  // Big-endian two's complement: the bytes FF FE give -2. A short list also gives 0, which only Ok
  // tells from a real 0.
  long Int() {
    if (!Need(2)) return 0;
    const auto v = static_cast<int16_t>(static_cast<uint16_t>(_b[_at] << 8 | _b[_at + 1]));
    _at += 2;
    return v;
  }
  // Reassembles the big-endian bits of an IEEE single: 3F 80 00 00 is 1.0. The bits can also spell
  // an infinity or NaN, so the caller tests the value.
  float Float() {
    if (!Need(4)) return 0;
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = bits << 8 | _b[_at + static_cast<size_t>(i)];
    _at += 4;
    return std::bit_cast<float>(bits);
  }
  // One byte per component, scaled so that 0 becomes 0 and 255 becomes 1.
  ZAVPrintPen Colour() {
    ZAVPrintPen pen;
    if (!Need(3)) return pen;
    pen.red = _b[_at] / 255.f;
    pen.green = _b[_at + 1] / 255.f;
    pen.blue = _b[_at + 2] / 255.f;
    _at += 3;
    return pen;
  }
  std::string String() {
    if (!Need(1)) return {};
    size_t length = _b[_at++];
    // A first byte up to 254 is the length itself; 255 means that a 16-bit length follows. FF 01
    // 2C introduces 300 characters.
    if (length == 255) {
      const long longLength = Int();
      // A long string's first bit says that it continues in the next partition.
      if (!_ok || longLength < 0) return Refuse();
      length = static_cast<size_t>(longLength);
    }
    if (!Need(length)) return {};
    std::string s(reinterpret_cast<const char*>(_b.data() + _at), length);
    _at += length;
    return s;
  }

private:
  // Once _ok is false this refuses even a read that would fit, so values after a short read are
  // not taken from the wrong offset.
  bool Need(size_t n) {
    if (_ok && n <= Left()) return true;
    _ok = false;
    return false;
  }
  std::string Refuse() {
    _ok = false;
    return {};
  }
  const std::vector<uint8_t>& _b;
  size_t _at = 0;
  bool _ok = true;
};

// Made at BEGIN PICTURE and dropped at END PICTURE, so no pen, scale or extent carries over to the
// next picture. Lengths become millimetres when their element is read: a later SCALING MODE does
// not change an extent, width or height already stored.
struct PictureState {
  double unit = kAbstractUnitMm;  // mm per VDC unit
  long x0 = 0, y0 = 0;            // the extent's lower left corner
  bool body = false;
  ZAVPrintPen line{0, 0, 0, 0}, fill{0, 0, 0, 0}, text{0, 0, 0, 0};
  double characterHeight = 0;  // mm
  // The extent's corner is taken off before scaling: with x0 = -100 and unit 0.1, x = 50 lands at
  // 15 mm. Points outside the extent are not clipped here.
  ZAVPrintPoint Point(long x, long y) const {
    return {static_cast<float>((x - x0) * unit), static_cast<float>((y - y0) * unit)};
  }
};

// Empties the metafile, so a refused file leaves none of the pictures read before the error. `why`
// may be `error` itself, as when Stream::Next fails; assigning a string to itself keeps it.
bool Refuse(ZAVCgmMetafile& m, std::string& error, const std::string& why) {
  m = ZAVCgmMetafile();
  error = why;
  return false;
}

}  // namespace

int ZAVReadCgm(const uint8_t* data, size_t size, ZAVCgmMetafile& m, std::string& error) {
  m = ZAVCgmMetafile();
  error.clear();
  if (!data && size) return Refuse(m, error, "no data");
  if (size > ZAVCgmMaxFileBytes) return Refuse(m, error, "the file is larger than a test page may be");
  Stream stream(data, size);
  Element e;
  bool begun = false, ended = false;
  size_t primitives = 0;
  std::optional<PictureState> picture;
  // False only when the primitive limit is passed. A primitive that cannot be drawn is counted as
  // skipped, does not use up the limit and does not stop the reading. Call it only inside a
  // picture, since it appends to the last one.
  auto add = [&](ZAVPrintPrimitive p) {
    if (!ZAVPrintImage::IsDrawable(p)) {
      ++m.skippedPrimitives;
      return true;
    }
    if (++primitives > ZAVCgmMaxPrimitives) return false;
    m.pictures.back().primitives.push_back(std::move(p));
    return true;
  };
  // Only END METAFILE or a refusal ends the loop; bytes after END METAFILE are not looked at.
  while (!ended) {
    if (stream.AtEnd()) return Refuse(m, error, begun ? "END METAFILE is missing" : "the file is empty");
    if (!stream.Next(e, error)) return Refuse(m, error, error);
    Params p(e.params);
    // The class goes in the high byte and the id in the low one, so class 4, id 1 is 0x0401 in the
    // cases below.
    const int code = e.cls << 8 | e.id;
    // Code 0, a no-op, is the one element allowed ahead of BEGIN METAFILE.
    if (!begun && code != (0 << 8 | 1) && code != 0) return Refuse(m, error, "the file does not begin a metafile");
    switch (code) {
      case 0x0001:  // BEGIN METAFILE
        if (begun) return Refuse(m, error, "a metafile begins twice");
        begun = true;
        m.name = p.String();
        if (!p.Ok()) return Refuse(m, error, "the metafile's name is cut off");
        break;
      case 0x0002:  // END METAFILE
        if (picture) return Refuse(m, error, "the metafile ends inside a picture");
        ended = true;
        break;
      case 0x0003:  // BEGIN PICTURE
        if (picture) return Refuse(m, error, "pictures nest");
        if (m.pictures.size() >= ZAVCgmMaxPictures) return Refuse(m, error, "too many pictures");
        // The state and its entry in m.pictures are made together. While `picture` is set,
        // m.pictures.back() is therefore the picture being filled.
        picture.emplace();
        m.pictures.emplace_back();
        m.pictures.back().name = p.String();
        if (!p.Ok()) return Refuse(m, error, "a picture's name is cut off");
        // Until a VDC EXTENT says otherwise, the default extent.
        m.pictures.back().widthMm = m.pictures.back().heightMm = static_cast<float>(32767 * kAbstractUnitMm);
        break;
      case 0x0004:  // BEGIN PICTURE BODY
        if (!picture) return Refuse(m, error, "a picture body outside a picture");
        picture->body = true;
        break;
      case 0x0005:  // END PICTURE
        if (!picture) return Refuse(m, error, "END PICTURE outside a picture");
        picture.reset();
        break;
      // Metafile descriptor elements that would change how parameters are read.
      case 0x0103:  // VDC TYPE
        // Accepted only when it states what Params already assumes. The Ok test is needed because
        // a missing value reads as 0, the very value wanted here.
        if (p.Int() != 0 || !p.Ok()) return Refuse(m, error, "only integer VDC are read");
        break;
      case 0x0104:  // INTEGER PRECISION
        if (p.Int() != 16 || !p.Ok()) return Refuse(m, error, "only 16-bit integers are read");
        break;
      // Params reads fixed widths, so a file that sets these is refused rather than having its
      // later parameters misread.
      case 0x0105:  // REAL PRECISION
      case 0x0106:  // INDEX PRECISION
      case 0x0107:  // COLOUR PRECISION
      case 0x0108:  // COLOUR INDEX PRECISION
      case 0x0301:  // VDC INTEGER PRECISION
      case 0x0302:  // VDC REAL PRECISION
        return Refuse(m, error, "a precision other than the defaults is not read");
      case 0x010c:  // METAFILE DEFAULTS REPLACEMENT
        return Refuse(m, error, "replaced defaults are not read");
      default:
        // Other classes, like unknown ids in these three, are passed over: Stream::Next has
        // already consumed their bytes.
        if (e.cls == 2 || e.cls == 4 || e.cls == 5) {
          if (!picture) break;  // outside a picture nothing is drawn
          PictureState& s = *picture;
          ZAVCgmPicture& out = m.pictures.back();
          switch (code) {
            case 0x0201: {  // SCALING MODE
              const long mode = p.Int();
              // Read in both modes, so an element without the factor is refused even when the mode
              // does not use it.
              const float factor = p.Float();
              if (!p.Ok()) return Refuse(m, error, "SCALING MODE is cut off");
              if (mode == 1) {
                if (!std::isfinite(factor) || factor <= 0.f || factor > 1000.f)
                  return Refuse(m, error, "the metric scale is not a usable length");
                // Millimetres per VDC unit: a factor of 0.025 makes an extent of 8000 units 200
                // mm. It has to come before VDC EXTENT to affect the picture's size.
                s.unit = factor;
              } else {
                s.unit = kAbstractUnitMm;
              }
              break;
            }
            case 0x0202:  // COLOUR SELECTION MODE
              // Colour takes three bytes as red, green and blue; an index into a colour table
              // would be misread.
              if (p.Int() != 1 || !p.Ok()) return Refuse(m, error, "only direct colours are read");
              break;
            case 0x0203:  // the line width mode
              if (p.Int() != 0 || !p.Ok()) return Refuse(m, error, "only absolute line widths are read");
              break;
            case 0x0206: {  // VDC EXTENT
              const long x1 = p.Int(), y1 = p.Int(), x2 = p.Int(), y2 = p.Int();
              if (!p.Ok()) return Refuse(m, error, "VDC EXTENT is cut off");
              // Corners from (0, 0) to (2100, 2970) at 0.1 mm give 210 by 297 mm. The first must
              // be the lower left one: equal or swapped corners give a side that is not positive
              // and are refused.
              const double w = (x2 - x1) * s.unit, h = (y2 - y1) * s.unit;
              if (!(w > 0) || !(h > 0) || w > ZAVCgmMaxSideMm || h > ZAVCgmMaxSideMm)
                return Refuse(m, error, "a picture's extent is empty, reversed or too large");
              s.x0 = x1;
              s.y0 = y1;
              out.widthMm = static_cast<float>(w);
              out.heightMm = static_cast<float>(h);
              break;
            }
            case 0x0401:    // POLYLINE
            case 0x0407: {  // POLYGON
              // Each point takes 4 bytes. The loop below depends on this check: a failed Int does
              // not advance, so with a remainder Left would never reach 0.
              if (e.params.size() % 4) return Refuse(m, error, "a point list is cut off");
              ZAVPrintPrimitive prim;
              prim.kind = code == 0x0401 ? ZAVPrintPrimitive::Path : ZAVPrintPrimitive::Polygon;
              prim.pen = code == 0x0401 ? s.line : s.fill;
              prim.points.reserve(e.params.size() / 4);
              while (p.Left()) {
                const long x = p.Int(), y = p.Int();
                prim.points.push_back(s.Point(x, y));
              }
              // Before BEGIN PICTURE BODY the primitive is still parsed, then dropped.
              if (s.body && !add(std::move(prim))) return Refuse(m, error, "too many primitives");
              break;
            }
            case 0x0404: {  // TEXT
              const long x = p.Int(), y = p.Int();
              // Read only to step over it to the string.
              p.Int();  // final flag
              std::string text = p.String();
              if (!p.Ok()) return Refuse(m, error, "TEXT is cut off");
              ZAVPrintPrimitive prim;
              prim.kind = ZAVPrintPrimitive::Text;
              prim.points = {s.Point(x, y)};
              prim.pen = s.text;
              prim.size = static_cast<float>(s.characterHeight);
              prim.text = ZAVUnicodeString(text);
              if (s.body && !add(std::move(prim))) return Refuse(m, error, "too many primitives");
              break;
            }
            case 0x0503: {  // LINE WIDTH
              const long w = p.Int();
              if (!p.Ok()) return Refuse(m, error, "LINE WIDTH is cut off");
              // A negative width counts as 0; a width of 5 at 0.1 mm per unit is 0.5 mm.
              s.line.width = static_cast<float>(std::max(0l, w) * s.unit);
              break;
            }
            case 0x0504:  // LINE COLOUR
            case 0x0517:  // FILL COLOUR
            case 0x050e: {  // TEXT COLOUR
              ZAVPrintPen c = p.Colour();
              if (!p.Ok()) return Refuse(m, error, "a colour is cut off");
              ZAVPrintPen& pen = code == 0x0504 ? s.line : code == 0x0517 ? s.fill : s.text;
              // Only the colour is copied, so a line width set earlier survives a later LINE
              // COLOUR.
              pen.red = c.red, pen.green = c.green, pen.blue = c.blue;
              break;
            }
            case 0x050f: {  // CHARACTER HEIGHT
              const long h = p.Int();
              if (!p.Ok()) return Refuse(m, error, "CHARACTER HEIGHT is cut off");
              s.characterHeight = std::max(0l, h) * s.unit;
              break;
            }
            default:
              break;  // skipped by its length
          }
        }
        break;
    }
  }
  return 1;
}

// The early returns use the comma operator: the reason is stored in `error` first, then E_FAIL is
// returned.
HRESULT ZAVReadCgmFile(const std::string& path, ZAVCgmMetafile& metafile, std::string& error) {
  metafile = ZAVCgmMetafile();
  // open stops at the first NUL, so a name holding one would open a different, shorter path.
  if (path.empty() || path.find('\0') != std::string::npos) return error = "no file name", E_FAIL;
  if (int refused = ZAVCheckFileAccessHook(path, 4)) return error = std::strerror(refused), E_FAIL;
  // Non-blocking, so that a pipe put in the file's place cannot hang the open.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return error = std::strerror(errno), E_FAIL;
  // Closes the descriptor on every return below.
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  struct stat st;
  // Asked of the open descriptor, not the path, so the answer describes the very file that is
  // read.
  if (fstat(fd, &st) != 0) return error = std::strerror(errno), E_FAIL;
  if (!S_ISREG(st.st_mode)) return error = "not a regular file", E_FAIL;
  if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > ZAVCgmMaxFileBytes)
    return error = "the file is larger than a test page may be", E_FAIL;
  std::vector<uint8_t> bytes;
  uint8_t buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return error = std::strerror(errno), E_FAIL;
    if (n == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
    // Checked again because the file can grow after fstat; at most one buffer beyond the limit is
    // ever held.
    if (bytes.size() > ZAVCgmMaxFileBytes) return error = "the file is larger than a test page may be", E_FAIL;
  }
  return ZAVReadCgm(bytes.data(), bytes.size(), metafile, error) ? S_OK : E_FAIL;
}
