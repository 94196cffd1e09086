// Print parameters and image content of any value (stored parameters are outside
// input: NaN, infinities, huge or negative sizes, odd codes) through the placement
// and every writer, into memory. Whatever comes in, a writer either writes or
// refuses with a problem; nothing crashes or overflows.
#include "ZAVPrintPlacement.h"
#include "ZAVPrintWriter.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Takes the fuzz input front to back. Past the end Byte gives 0 instead of failing, so a shape
// whose bytes run out is completed with zeros.
class Reader {
public:
  Reader(const uint8_t* data, size_t size) : _data(data), _size(size) {}
  bool More() const { return _at < _size; }
  uint8_t Byte() { return _at < _size ? _data[_at++] : 0; }
  float Float() {
    float v = 0;
    // The elements of a braced list are evaluated left to right, so the four bytes keep their
    // input order. The copy takes them as a raw bit pattern, NaN and infinities included.
    uint8_t bytes[4] = {Byte(), Byte(), Byte(), Byte()};
    std::memcpy(&v, bytes, sizeof v);
    return v;
  }
  // A float of everyday size most of the time, any bit pattern otherwise.
  float Value(float range) {
    const uint8_t kind = Byte();
    // Kind 50 with range 1200 gives 300; kinds 200 to 255 take four more bytes as a raw float.
    if (kind < 200) return static_cast<float>(kind) / 200.f * range;
    return Float();
  }

private:
  const uint8_t* _data;
  size_t _size, _at = 0;
};

const char* const kLanguages[] = {"PDF", "EPS", "SVG", "RASTER", "CGM", "HPGL", "HPGL2"};
constexpr long long kRasterPixelsTried = 1 << 18;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in(data, size);
  ZAVPrintParameters p;
  p.SetCurrentForm(ZAVPrintForm("USER", in.Value(1200), in.Value(1200), 0, in.Byte() % 4));
  // Covers -1 to 4, so a negative rotation is tried too.
  p.SetRotation(static_cast<int>(in.Byte() % 6) - 1);
  p.SetMapToPaper(in.Byte() % 3);
  p.SetScale(in.Value(4));
  const float x = in.Value(500), y = in.Value(500);
  p.SetPosition(x, y);
  const float l = in.Value(50), r = in.Value(50), t = in.Value(50), b = in.Value(50);
  p.SetMargins(l, r, t, b);
  // One byte feeds four settings: 109 gives rule mode 1, colour mode 3, white pixel 0 and line cap
  // 3.
  const uint8_t modes = in.Byte();
  p.SetLineWidthRuleMode(modes % 4);
  p.SetColorMode(modes / 4 % 4);
  p.SetWhitePixel(modes / 16 % 2);
  p.SetLineCap(modes / 32 % 4);
  p.SetBackgroundColor(in.Value(1), in.Value(1), in.Value(1));
  p.SetUseCustomQuality(in.Byte() % 2);
  p.SetQuality(in.Byte());
  p.SetDPI(static_cast<int>(in.Byte() << 8 | in.Byte()) - 100);  // -100 to 65435

  auto* image = new ZAVPrintImage("Fuzz", in.Value(1000), in.Value(1000));
  // Each round takes at least the kind byte, so the loop ends with the input. Kind 6 adds a path
  // with the flag set (6 % 3 is 0, 6 & 4 is not 0), kind 3 a path without it.
  while (in.More()) {
    const uint8_t kind = in.Byte();
    const ZAVPrintPen pen{in.Value(1), in.Value(1), in.Value(1), in.Value(2)};
    std::vector<ZAVPrintPoint> points(in.Byte() % 8);
    for (ZAVPrintPoint& point : points) point = {in.Value(1000), in.Value(1000)};
    switch (kind % 3) {
      case 0: image->AddPath(points, pen, kind & 4); break;
      case 1: image->AddPolygon(points, pen); break;
      default: {
        std::string text;
        for (int n = in.Byte() % 12; n > 0; --n) text += static_cast<char>(in.Byte());
        image->AddText(in.Value(1000), in.Value(1000), in.Value(20), text, pen);
      }
    }
  }

  std::string why;
  const std::optional<ZAVPrintPlacement> placement =
      ZAVComputePrintPlacement(p, image->GetWidth(), image->GetHeight(), &why);
  if (placement) {
    const double dpi = ZAVPrintRasterDpi(p);
    const double pixels = placement->paperWidth * dpi / 25.4 * (placement->paperHeight * dpi / 25.4);
    size_t written = 0;
    const ZAVPrintSink sink = [&written](const unsigned char*, size_t n) {
      written += n;
      return true;
    };
    for (const char* language : kLanguages) {
      // Only raster sizes between the two bounds are skipped. Larger ones still reach the writer,
      // and so does a NaN, for which the comparison is false.
      if (!std::strcmp(language, "RASTER") && pixels > kRasterPixelsTried &&
          pixels <= static_cast<double>(ZAVPrintRasterLimits::kMaxPixels))
        continue;  // real work, but too slow for fuzzing
      std::unique_ptr<ZAVPrintWriter> writer = ZAVPrintWriter::Make(language);
      ZAVPrintWriteProblem problem;
      // A refusal must carry a message. The sink accepts every block, so it gives a writer no
      // cause to stop.
      if (!writer->Write({{image, *placement}}, p, sink, problem) && problem.message.empty()) __builtin_trap();
    }
  } else if (why.empty()) {
    __builtin_trap();
  }
  // Comes last because the placement and the writers above use the raw pointer; both branches
  // arrive here.
  image->Release();
  return 0;
}
