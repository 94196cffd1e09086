// The HP-GL and HP-GL/2 writer of our own: the placed primitives as plotter
// commands in plotter units (40 to the millimetre), paper origin bottom-left.
//   HP-GL/2: IN; PS (the plot size); NP and one PC (colour) and PW (width, mm) per
//            pen of the image; paths as PU/PD runs per pen; polygons filled in
//            polygon mode (PM, FP); texts as labels (SI, DI, LB).
//   HP-GL:   IN; pens 1 to 8 only, no plot size, colours or widths; polygons are
//            drawn as outlines.
// Label texts keep printable ASCII only: a control character would end the label
// and be read as commands.
#include "ZAVPrintHPGL2Properties.h"
#include "ZAVPrintPainter.h"
#include "ZAVPrintWriters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr double kUnitsPerMm = 40.0;
constexpr size_t kPointsPerCommand = 128;
constexpr size_t kMaxPens = 255;

class HpglWriter : public ZAVPrintWriter {
public:
  explicit HpglWriter(int gl2) : _gl2(gl2) {}
  int HoldsSeveralPages() const override { return 0; }
  void SetDriverProperties(const ZAVBaseUnknown* record) override {
    _record = dynamic_cast<const ZAVPrintHPGLProperties*>(record);
    if (const auto* gl2 = dynamic_cast<const ZAVPrintHPGL2Properties*>(record)) _record = gl2->GetHPGLProperties();
  }

  bool Write(const std::vector<ZAVPrintPage>& pages, const ZAVPrintParameters& parameters, const ZAVPrintSink& sink,
             ZAVPrintWriteProblem& problem) override {
    if (pages.size() != 1) {
      problem = {1, "An HP-GL file holds exactly one image."};
      return false;
    }
    const ZAVPrintPage& page = pages.front();
    const ZAVPrintPlacement& placement = page.placement;
    _out = "IN;";
    _pens.clear();
    _current = 0;
    LoadRecordPens();
    // The pen of each primitive: the printer's nearest, else the image's own in
    // order of first use.
    std::vector<int> penOf;
    std::vector<float> widthOf;
    for (const ZAVPrintPrimitiveView& p : page.image->GetPrimitives()) {
      const ZAVPrintPen pen = ZAVPrintOutputPen(p.pen, parameters, placement.scale);
      penOf.push_back(_table.empty() ? PenNumber(pen) : NearestRecordPen(pen));
      widthOf.push_back(pen.width);
    }
    if (_gl2 && !_table.empty()) {
      _out += "PS" + Units(placement.paperWidth) + "," + Units(placement.paperHeight) + ";";
      _out += "NP" + std::to_string(std::max<size_t>(_table.size(), 2)) + ";";
      for (size_t i = 0; i < _table.size(); ++i) {
        const RecordPen& pen = _table[i];
        const std::string n = std::to_string(i + 1);
        _out += "PC" + n + "," + std::to_string(std::lround(pen.red)) + "," + std::to_string(std::lround(pen.green)) +
                "," + std::to_string(std::lround(pen.blue)) + ";";
        _out += "PW" + Number(pen.width) + "," + n + ";";
        pen.widthInForce = pen.width;
      }
    } else if (_gl2) {
      _out += "PS" + Units(placement.paperWidth) + "," + Units(placement.paperHeight) + ";";
      _out += "NP" + std::to_string(std::max<size_t>(_pens.size(), 2)) + ";";
      for (size_t i = 0; i < _pens.size(); ++i) {
        const ZAVPrintPen& pen = _pens[i];
        const std::string n = std::to_string(i + 1);
        _out += "PC" + n + "," + Component(pen.red) + "," + Component(pen.green) + "," + Component(pen.blue) + ";";
        _out += "PW" + Number(pen.width) + "," + n + ";";
      }
    }
    _out += "\n";
    size_t index = 0;
    for (const ZAVPrintPrimitiveView& p : page.image->GetPrimitives()) {
      if (_gl2 && _modelWidths) SetWidth(penOf[index], widthOf[index]);
      Select(penOf[index++]);
      switch (p.kind) {
        case ZAVPrintPrimitive::Path: Polyline(p, placement, p.closed != 0); break;
        case ZAVPrintPrimitive::Polygon:
          if (_gl2) {
            Move(p.points[0], placement);
            _out += "PM0;";
            Polyline(p, placement, true);
            _out += "PM2;FP;";
          } else {
            Polyline(p, placement, true);
          }
          break;
        case ZAVPrintPrimitive::Text: Label(p, placement); break;
      }
      if (_out.size() > (1u << 16) && !Flush(sink)) return Failed(problem);
    }
    _out += "PU;SP0;\n";
    return Flush(sink) || Failed(problem);
  }

private:
  static bool Failed(ZAVPrintWriteProblem& problem) {
    problem = {1, "The HP-GL file could not be written."};
    return false;
  }
  bool Flush(const ZAVPrintSink& sink) {
    const bool ok = sink(reinterpret_cast<const unsigned char*>(_out.data()), _out.size());
    _out.clear();
    return ok;
  }

  static std::string Units(double mm) { return std::to_string(std::llround(mm * kUnitsPerMm)); }
  static std::string Component(float c) { return std::to_string(std::lround(c * 255.f)); }
  static std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
  }

  // The pen's number: HP-GL/2 one per printed pen (up to 255, then the nearest
  // colour); HP-GL the eight plotter pens in turn.
  int PenNumber(const ZAVPrintPen& pen) {
    for (size_t i = 0; i < _pens.size(); ++i)
      if (_pens[i] == pen) return Map(i);
    if (_pens.size() < kMaxPens) {
      _pens.push_back(pen);
      return Map(_pens.size() - 1);
    }
    size_t best = 0;
    float bestDistance = 4.f;
    for (size_t i = 0; i < _pens.size(); ++i) {
      const float d = std::fabs(_pens[i].red - pen.red) + std::fabs(_pens[i].green - pen.green) +
                      std::fabs(_pens[i].blue - pen.blue) + std::fabs(_pens[i].width - pen.width);
      if (d < bestDistance) bestDistance = d, best = i;
    }
    return Map(best);
  }
  int Map(size_t index) const { return static_cast<int>(_gl2 ? index + 1 : index % 8 + 1); }

  void Select(int pen) {
    if (pen == _current) return;
    _out += "SP" + std::to_string(pen) + ";";
    _current = pen;
  }

  static std::string Point(const ZAVPrintPoint& point, const ZAVPrintPlacement& placement) {
    double x, y;
    placement.transform.Apply(point.x, point.y, x, y);
    return Units(x) + "," + Units(y);
  }
  void Move(const ZAVPrintPoint& point, const ZAVPrintPlacement& placement) {
    _out += "PU" + Point(point, placement) + ";";
  }
  void Polyline(const ZAVPrintPrimitiveView& p, const ZAVPrintPlacement& placement, bool closed) {
    Move(p.points[0], placement);
    const size_t count = p.points.size() + (closed ? 1 : 0);
    for (size_t i = 1; i < count;) {
      _out += "PD";
      for (size_t n = 0; n < kPointsPerCommand && i < count; ++n, ++i) {
        if (n) _out += ",";
        _out += Point(p.points[i % p.points.size()], placement);
      }
      _out += ";";
    }
    _out += "\n";
  }
  void Label(const ZAVPrintPrimitiveView& p, const ZAVPrintPlacement& placement) {
    std::string text;
    for (unsigned char c : p.text.Str()) text += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    const double height = p.size * placement.scale;  // mm
    const ZAVPrintAffine& a = placement.transform;
    _out += "SI" + Number(height * 0.06) + "," + Number(height * 0.072) + ";";
    _out += "DI" + Number(a.xx) + "," + Number(a.yx) + ";";
    Move(p.points[0], placement);
    _out += "LB" + text + "\x03;\n";
  }

  // The printer's pens 1 to N-1 (HP-GL: at most eight), colours 0..255.
  struct RecordPen {
    float red, green, blue, width;
    int active;
    mutable float widthInForce;
  };
  void LoadRecordPens() {
    _table.clear();
    _modelWidths = false;
    if (!_record) return;
    const int count = _record->GetNbPen();
    std::vector<float> red(count), green(count), blue(count), width(count);
    std::vector<int> active(count);
    _record->GetPenColor(red.data(), green.data(), blue.data());
    _record->GetPenWidth(width.data());
    _record->GetPenActivation(active.data());
    const int last = _gl2 ? count - 1 : std::min(count - 1, 8);
    for (int i = 1; i <= last; ++i) _table.push_back({red[i], green[i], blue[i], width[i], active[i], width[i]});
    _modelWidths = !_table.empty() && _record->GetPrintThicknessState() == 0;
  }
  // The active pen nearest the colour (the first of equals); any pen when none is active.
  int NearestRecordPen(const ZAVPrintPen& pen) const {
    int best = 1;
    float bestDistance = -1.f;
    bool anyActive = false;
    for (const RecordPen& p : _table) anyActive = anyActive || p.active;
    for (size_t i = 0; i < _table.size(); ++i) {
      const RecordPen& p = _table[i];
      if (anyActive && !p.active) continue;
      const float d = std::fabs(p.red - pen.red * 255.f) + std::fabs(p.green - pen.green * 255.f) +
                      std::fabs(p.blue - pen.blue * 255.f);
      if (bestDistance < 0.f || d < bestDistance) bestDistance = d, best = static_cast<int>(i + 1);
    }
    return best;
  }
  // The model's width on the pen, where it is not the one in force.
  void SetWidth(int pen, float width) {
    const RecordPen& p = _table[static_cast<size_t>(pen - 1)];
    if (std::fabs(p.widthInForce - width) < 1e-4f) return;
    _out += "PW" + Number(width) + "," + std::to_string(pen) + ";";
    p.widthInForce = width;
  }

  const ZAVPrintHPGLProperties* _record = nullptr;
  std::vector<RecordPen> _table;
  bool _modelWidths = false;
  int _gl2;
  std::string _out;
  std::vector<ZAVPrintPen> _pens;
  int _current = 0;
};

}  // namespace

std::unique_ptr<ZAVPrintWriter> ZAVMakeHpglWriter(int gl2) { return std::make_unique<HpglWriter>(gl2); }
