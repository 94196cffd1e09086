#pragma once
// The HP-GL and HP-GL/2 reader of the printing core: what a plot file draws, counted,
// and the size of its plot, for files of the subset our own writer writes
// (ZAVPrintWriter.h) and plotter files like them.
//
// What is read: instructions of two letters (either case) with their parameters,
// ended by ";" or by the next instruction; IN, PS (plot size: length, width), SP
// (pen), PA and PR (absolute and relative moves), PU and PD (pen up and down, with
// points), PM (polygon mode 0 begin, 1 next, 2 end), FP and EP (a polygon filled or
// edged), LB (a label up to the label terminator, ETX unless DT changed it), DT.
// PS, NP, PC, PW and an escape sequence "ESC % n B" make the file HP-GL/2. Other
// instructions are skipped with their parameters, escape sequences up to their
// final letter. Plotter units are 40 to the millimetre.
//
// The file is outside input. It is refused (with a reason) when it is larger than
// ZAVHpglMaxFileBytes, holds no instruction at all, more than ZAVHpglMaxPrimitives
// primitives come, or a plot size (or, without one, the
// extent of the points) is not positive or larger than ZAVHpglMaxSideMm.
#include "ZAVBaseUnknown.h"
#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr size_t ZAVHpglMaxFileBytes = 16u << 20;
inline constexpr size_t ZAVHpglMaxPrimitives = 1000000;
inline constexpr double ZAVHpglMaxSideMm = 100000.0;

struct ZAVHpglPlot {
  int gl2 = 0;              // 1 for HP-GL/2
  int hasPlotSize = 0;      // 1 when PS gave the size
  double widthMm = 0, heightMm = 0;  // PS's size, else the extent of the points from the origin
  size_t paths = 0;         // pen-down runs of at least two points
  size_t polygons = 0;      // polygons filled or edged
  size_t labels = 0;
  size_t pens = 0;          // distinct pens selected (pen 0 puts the pen away)
  size_t instructions = 0;  // every instruction read
};

// 1 and the plot when the bytes are a plot file, else 0, the plot emptied and the
// reason in error.
ZAV_EXPORT int ZAVReadHpgl(const uint8_t* data, size_t size, ZAVHpglPlot& plot, std::string& error);
