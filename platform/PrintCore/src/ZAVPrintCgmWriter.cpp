// The CGM writer of our own: a binary metafile (version 1 elements only), one
// picture per image, with the metafile defaults kept (16-bit integer VDC, 8-bit
// direct colour) and set explicitly where a picture needs more:
//   picture: SCALING MODE metric (millimetres per VDC unit), COLOUR SELECTION MODE
//            direct, LINE WIDTH MODE absolute, VDC EXTENT the paper,
//            BACKGROUND COLOUR;
//   body:    POLYLINE per path with LINE COLOUR and LINE WIDTH when they change,
//            POLYGON with a solid interior in its FILL COLOUR, TEXT with its
//            CHARACTER HEIGHT, CHARACTER ORIENTATION and TEXT COLOUR.
// The VDC unit is 0.1 mm, coarser only for a paper beyond 3.2 m; coordinates that
// fall beyond the 16-bit range are held at its ends.
#include "ZAVPrintPainter.h"
#include "ZAVPrintWriters.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

constexpr double kFinestUnitMm = 0.1;
constexpr double kVdcSpan = 32000.0;
constexpr size_t kPointsPerElement = 4000;

class Params {
public:
  Params& Int(long v) {
    const auto x = static_cast<int16_t>(std::clamp<long>(v, INT16_MIN, INT16_MAX));
    _b.push_back(static_cast<uint8_t>(static_cast<uint16_t>(x) >> 8));
    _b.push_back(static_cast<uint8_t>(x));
    return *this;
  }
  Params& Colour(const ZAVPrintPen& pen) {
    for (float c : {pen.red, pen.green, pen.blue}) _b.push_back(static_cast<uint8_t>(std::lround(c * 255.f)));
    return *this;
  }
  Params& Float(float v) {
    const auto bits = std::bit_cast<uint32_t>(v);
    for (int shift = 24; shift >= 0; shift -= 8) _b.push_back(static_cast<uint8_t>(bits >> shift));
    return *this;
  }
  Params& String(const std::string& text) {
    std::string s;
    for (unsigned char c : text) s += c >= 0x20 && c != 0x7f ? static_cast<char>(c) : '?';
    if (s.size() > 32000) s.resize(32000);
    if (s.size() < 255) {
      _b.push_back(static_cast<uint8_t>(s.size()));
    } else {
      _b.push_back(255);
      Int(static_cast<long>(s.size()));
    }
    _b.insert(_b.end(), s.begin(), s.end());
    return *this;
  }
  const std::vector<uint8_t>& Bytes() const { return _b; }

private:
  std::vector<uint8_t> _b;
};

class Metafile {
public:
  void Element(int cls, int id, const Params& params = {}) {
    const std::vector<uint8_t>& p = params.Bytes();
    const uint16_t head = static_cast<uint16_t>(cls << 12 | id << 5);
    if (p.size() < 31) {
      Word(head | static_cast<uint16_t>(p.size()));
      _b.insert(_b.end(), p.begin(), p.end());
    } else {
      Word(head | 31);
      // Long form: partitions of at most 32766 bytes (even, so each stays aligned),
      // the first bit of each length telling that another follows.
      size_t at = 0;
      do {
        const size_t n = std::min<size_t>(32766, p.size() - at);
        Word(static_cast<uint16_t>((at + n < p.size() ? 0x8000 : 0) | n));
        _b.insert(_b.end(), p.begin() + static_cast<long>(at), p.begin() + static_cast<long>(at + n));
        at += n;
      } while (at < p.size());
    }
    if (_b.size() % 2) _b.push_back(0);
  }
  std::vector<uint8_t>& Bytes() { return _b; }

private:
  void Word(uint16_t w) {
    _b.push_back(static_cast<uint8_t>(w >> 8));
    _b.push_back(static_cast<uint8_t>(w));
  }
  std::vector<uint8_t> _b;
};

class CgmWriter : public ZAVPrintWriter {
public:
  int HoldsSeveralPages() const override { return 1; }

  bool Write(const std::vector<ZAVPrintPage>& pages, const ZAVPrintParameters& parameters, const ZAVPrintSink& sink,
             ZAVPrintWriteProblem& problem) override {
    Metafile m;
    m.Element(0, 1, Params().String("zavprint"));                           // BEGIN METAFILE
    m.Element(1, 1, Params().Int(1));                                       // METAFILE VERSION
    m.Element(1, 2, Params().String("zavprint print images"));              // METAFILE DESCRIPTION
    m.Element(1, 11, Params().Int(1).Int(-1).Int(0));                       // METAFILE ELEMENT LIST: drawing set
    m.Element(1, 13, Params().String("DejaVu Sans"));                       // FONT LIST
    int number = 0;
    for (const ZAVPrintPage& page : pages) {
      Picture(m, page, parameters, ++number);
      if (m.Bytes().size() > (1u << 20)) {
        if (!sink(m.Bytes().data(), m.Bytes().size())) return Failed(problem);
        m.Bytes().clear();
      }
    }
    m.Element(0, 2);  // END METAFILE
    return sink(m.Bytes().data(), m.Bytes().size()) || Failed(problem);
  }

private:
  static bool Failed(ZAVPrintWriteProblem& problem) {
    problem = {1, "The CGM file could not be written."};
    return false;
  }

  void Picture(Metafile& m, const ZAVPrintPage& page, const ZAVPrintParameters& parameters, int number) {
    const ZAVPrintPlacement& placement = page.placement;
    _unit = std::max(kFinestUnitMm, std::max(placement.paperWidth, placement.paperHeight) / kVdcSpan);
    m.Element(0, 3, Params().String(page.image->GetDescription().Str().empty()
                                        ? "Sheet." + std::to_string(number)
                                        : page.image->GetDescription().Str()));  // BEGIN PICTURE
    m.Element(2, 1, Params().Int(1).Float(static_cast<float>(_unit)));            // SCALING MODE metric
    m.Element(2, 2, Params().Int(1));                                             // COLOUR SELECTION MODE direct
    m.Element(2, 3, Params().Int(0));                                             // LINE WIDTH MODE absolute
    m.Element(2, 6, Params().Int(0).Int(0).Int(Vdc(placement.paperWidth)).Int(Vdc(placement.paperHeight)));
    float r, g, b;
    parameters.GetBackgroundColor(r, g, b);
    ZAVPrintPen background{std::isfinite(r) ? std::clamp(r, 0.f, 1.f) : 1.f,
                           std::isfinite(g) ? std::clamp(g, 0.f, 1.f) : 1.f,
                           std::isfinite(b) ? std::clamp(b, 0.f, 1.f) : 1.f, 0.f};
    m.Element(2, 7, Params().Colour(background));  // BACKGROUND COLOUR
    m.Element(0, 4);                               // BEGIN PICTURE BODY
    m.Element(5, 22, Params().Int(1));             // INTERIOR STYLE solid
    m.Element(5, 10, Params().Int(1));             // TEXT FONT INDEX
    std::optional<ZAVPrintPen> line;
    for (const ZAVPrintPrimitiveView& p : page.image->GetPrimitives()) {
      const ZAVPrintPen pen = ZAVPrintOutputPen(p.pen, parameters, placement.scale);
      switch (p.kind) {
        case ZAVPrintPrimitive::Path: {
          if (!line || !(*line == pen)) {
            m.Element(5, 4, Params().Colour(pen));                 // LINE COLOUR
            m.Element(5, 3, Params().Int(Vdc(pen.width, true)));   // LINE WIDTH
            line = pen;
          }
          const size_t count = p.points.size() + (p.closed ? 1 : 0);
          for (size_t start = 0; start + 1 < count; start += kPointsPerElement - 1) {
            Params points;
            for (size_t i = start; i < std::min(count, start + kPointsPerElement); ++i)
              Point(points, p.points[i % p.points.size()], placement);
            m.Element(4, 1, points);  // POLYLINE
          }
          break;
        }
        case ZAVPrintPrimitive::Polygon: {
          m.Element(5, 23, Params().Colour(pen));  // FILL COLOUR
          Params points;
          for (const ZAVPrintPoint& point : p.points) Point(points, point, placement);
          m.Element(4, 7, points);  // POLYGON
          break;
        }
        case ZAVPrintPrimitive::Text: {
          const double height = p.size * placement.scale;
          const ZAVPrintAffine& a = placement.transform;
          const double k = height / placement.scale / _unit;  // the axes of the image, at the text's height
          m.Element(5, 14, Params().Colour(pen));              // TEXT COLOUR
          m.Element(5, 15, Params().Int(Vdc(height, true)));  // CHARACTER HEIGHT
          m.Element(5, 16, Params()
                               .Int(std::lround(a.xy * k))
                               .Int(std::lround(a.yy * k))
                               .Int(std::lround(a.xx * k))
                               .Int(std::lround(a.yx * k)));  // CHARACTER ORIENTATION: up, base
          Params text;
          Point(text, p.points[0], placement);
          text.Int(1).String(p.text.Str());
          m.Element(4, 4, text);  // TEXT, final
          break;
        }
      }
    }
    m.Element(0, 5);  // END PICTURE
  }

  long Vdc(double mm, bool atLeastOne = false) const {
    const long v = std::lround(std::clamp(mm / _unit, -32768.0, 32767.0));
    return atLeastOne ? std::max(1l, v) : v;
  }
  void Point(Params& params, const ZAVPrintPoint& point, const ZAVPrintPlacement& placement) const {
    double x, y;
    placement.transform.Apply(point.x, point.y, x, y);
    params.Int(Vdc(x)).Int(Vdc(y));
  }

  double _unit = kFinestUnitMm;
};

}  // namespace

std::unique_ptr<ZAVPrintWriter> ZAVMakeCgmWriter() { return std::make_unique<CgmWriter>(); }
