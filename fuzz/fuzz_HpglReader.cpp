// The HP-GL reader: any bytes are refused with a reason and an empty plot, or read
// into counts within the limit and a plot size that is finite and within the limit.
#include "ZAVHpglReader.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ZAVHpglPlot plot;
  std::string error;
  if (!ZAVReadHpgl(data, size, plot, error)) {
    if (error.empty() || plot.instructions || plot.paths || plot.labels || plot.polygons) std::abort();
    return 0;
  }
  if (plot.instructions == 0 || plot.paths + plot.polygons + plot.labels > ZAVHpglMaxPrimitives) std::abort();
  for (double side : {plot.widthMm, plot.heightMm})
    if (!std::isfinite(side) || side > ZAVHpglMaxSideMm) std::abort();
  return 0;
}
