/*
 * Scans a plot once from front to back and tallies what it draws (paths, polygons, labels,
 * distinct pens) and its size, without keeping the geometry. Run finds each two-letter instruction
 * and passes it to Instruction, which takes the parameters and moves the shared cursor past them.
 * The pen state, the current point and the open run of points last from one instruction to the
 * next, so the order of instructions decides the counts. A refused plot is handed back reset.
 */
#include "ZAVHpglReader.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

// One plotter unit is 0.025 mm, so 8400 units are 210 mm.
constexpr double kUnitsPerMm = 40.0;
constexpr char kEsc = 0x1b;

bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Upper(unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }

class Reader {
public:
  Reader(const uint8_t* data, size_t size, ZAVHpglPlot& plot) : _p(data), _end(data + size), _plot(plot) {}

  bool Run(std::string& error) {
    while (_p < _end) {
      const unsigned char c = *_p;
      if (c == kEsc) {
        Escape();
      } else if (IsLetter(c) && _p + 1 < _end && IsLetter(_p[1])) {
        const std::string name{Upper(_p[0]), Upper(_p[1])};
        _p += 2;
        ++_plot.instructions;
        if (!Instruction(name, error)) return false;
      } else {
        ++_p;  // separators, blanks and stray bytes between instructions
      }
    }
    // A path still open at the end of the data has no later instruction to close it.
    if (!EndPath(error)) return false;
    if (_plot.instructions == 0) return Fail(error, "no HP-GL instruction");
    // Without a PS size, the size reaches from the origin to the farthest positive coordinate,
    // pen-up moves included. The maxima start at 0, so negative coordinates do not add to it.
    if (!_plot.hasPlotSize) {
      _plot.widthMm = _maxX / kUnitsPerMm;
      _plot.heightMm = _maxY / kUnitsPerMm;
      if (_plot.widthMm > ZAVHpglMaxSideMm || _plot.heightMm > ZAVHpglMaxSideMm) return Fail(error, "the plot is too large");
    }
    _plot.pens = _pens.size();
    return true;
  }

private:
  static bool Fail(std::string& error, const char* why) {
    error = why;
    return false;
  }

  // "ESC % n B" switches to HP-GL/2; any other sequence ends at its final letter.
  void Escape() {
    const uint8_t* start = ++_p;
    while (_p < _end && !(*_p >= '@' && *_p <= 'Z') && *_p != kEsc) ++_p;
    // ESC % 0 B sets the flag. The scan also stops at a new escape, which is left in place for Run
    // to handle.
    if (_p < _end && *_p == 'B' && _p > start && *start == '%') _plot.gl2 = 1;
    if (_p < _end && *_p != kEsc) ++_p;
  }

  // The numbers up to the instruction's end: ";" or the next letter or escape.
  // (Plotter numbers have no exponent and at most 64 characters: each is finite.)
  void Parameters(std::vector<double>& values) {
    values.clear();
    while (_p < _end && *_p != ';' && *_p != kEsc && !IsLetter(*_p)) {
      if (*_p == '-' || *_p == '+' || *_p == '.' || (*_p >= '0' && *_p <= '9')) {
        std::string number;
        while (_p < _end && (*_p == '-' || *_p == '+' || *_p == '.' || (*_p >= '0' && *_p <= '9')) && number.size() < 64)
          number += static_cast<char>(*_p++);
        char* stop = nullptr;
        const double v = std::strtod(number.c_str(), &stop);
        if (stop != number.c_str()) values.push_back(v);  // not a sign alone
      } else {
        ++_p;
      }
    }
    if (_p < _end && *_p == ';') ++_p;
  }

  bool Instruction(const std::string& name, std::string& error) {
    // Taken before Parameters, because label text is raw and may hold digits, letters and
    // semicolons.
    if (name == "LB") return Label(error);
    if (name == "DT") {
      if (_p < _end && *_p != ';') _terminator = *_p++;
      if (_p < _end && *_p == ';') ++_p;
      return true;
    }
    std::vector<double> v;
    Parameters(v);
    // These end the current path, so it is counted before the pen or polygon state changes below.
    if ((name == "IN" || name == "SP" || name == "PU" || name == "PM") && !EndPath(error)) return false;
    if (name == "IN") {
      _penDown = false, _relative = false;
    } else if (name == "PS") {
      _plot.gl2 = 1;
      if (v.size() >= 2) {
        const double w = v[0] / kUnitsPerMm, h = v[1] / kUnitsPerMm;
        if (!(w > 0) || !(h > 0) || w > ZAVHpglMaxSideMm || h > ZAVHpglMaxSideMm)
          return Fail(error, "the plot size is not a size");
        _plot.widthMm = w, _plot.heightMm = h, _plot.hasPlotSize = 1;
      }
    } else if (name == "NP" || name == "PC" || name == "PW") {
      _plot.gl2 = 1;
    } else if (name == "SP") {
      // Clamped before the cast, since converting a double beyond int's range is undefined. No
      // parameter means pen 0, which is not counted as a pen.
      const int pen = v.empty() ? 0 : static_cast<int>(std::clamp(v[0], -1.0, 1e6));
      if (pen > 0) _pens.insert(pen);
    } else if (name == "PA" || name == "PR") {
      _relative = name == "PR";
      Points(v);
      return true;
    } else if (name == "PU" || name == "PD") {
      _penDown = name == "PD";
      // In PU0,0;PD100,0;PU; the PD starts the run at 1, its point makes it 2, and the last PU
      // counts one path.
      if (_penDown && !_inPolygon && _run == 0) _run = 1;  // the current point starts the run
      Points(v);
      return true;
    } else if (name == "PM") {
      const int mode = v.empty() ? 0 : static_cast<int>(std::clamp(v[0], -1.0, 3.0));
      // Mode 0 opens a polygon and 2 closes it. Mode 1 changes nothing here, so its points go on
      // counting towards the same polygon.
      if (mode == 0) _inPolygon = true, _polygonPoints = 0;
      if (mode == 2) _inPolygon = false, _polygonReady = _polygonPoints > 0 || _polygonReady;
    } else if (name == "FP" || name == "EP") {
      // Clearing the flag afterwards makes FP followed by EP on one polygon count once.
      if (_polygonReady && !Count(_plot.polygons, error)) return false;
      _polygonReady = false;
    }
    return true;
  }

  void Points(const std::vector<double>& v) {
    // Coordinates are taken in pairs; an odd last one is ignored.
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
      _x = _relative ? _x + v[i] : v[i];
      _y = _relative ? _y + v[i + 1] : v[i + 1];
      _maxX = std::max(_maxX, _x), _maxY = std::max(_maxY, _y);
      if (_inPolygon) {
        ++_polygonPoints;
      } else if (_penDown) {
        ++_run;
      }
    }
  }

  bool Label(std::string& error) {
    const uint8_t* start = _p;
    while (_p < _end && *_p != static_cast<uint8_t>(_terminator)) ++_p;
    const bool hasText = _p > start;
    if (_p < _end) ++_p;
    if (_p < _end && *_p == ';') ++_p;
    return !hasText || Count(_plot.labels, error);
  }

  bool Count(size_t& counter, std::string& error) {
    // The three counters share one limit, tested before the increment so that their sum never
    // exceeds it.
    if (_plot.paths + _plot.polygons + _plot.labels >= ZAVHpglMaxPrimitives) return Fail(error, "too many primitives");
    ++counter;
    return true;
  }
  bool EndPath(std::string& error) {
    // A run of one point is a pen put down without a move, not a path.
    const bool ok = _run < 2 || Count(_plot.paths, error);
    _run = 0;
    return ok;
  }

  const uint8_t* _p;
  const uint8_t* _end;
  ZAVHpglPlot& _plot;
  std::set<int> _pens;
  double _x = 0, _y = 0, _maxX = 0, _maxY = 0;
  bool _penDown = false, _relative = false, _inPolygon = false, _polygonReady = false;
  size_t _run = 0, _polygonPoints = 0;
  char _terminator = 0x03;
};

}  // namespace

int ZAVReadHpgl(const uint8_t* data, size_t size, ZAVHpglPlot& plot, std::string& error) {
  plot = ZAVHpglPlot();
  error.clear();
  if (size > ZAVHpglMaxFileBytes) {
    error = "the file is too large";
    return 0;
  }
  // Null data is replaced by an empty range, which Run refuses for having no instruction.
  Reader reader(data ? data : reinterpret_cast<const uint8_t*>(""), data ? size : 0, plot);
  if (!reader.Run(error)) {
    plot = ZAVHpglPlot();
    return 0;
  }
  return 1;
}
