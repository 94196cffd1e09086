// The CGM reader: any bytes are either refused whole, with a reason, or read into
// pictures of a usable size whose every primitive a print image can draw.
#include "ZAVCgmReader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ZAVCgmMetafile metafile;
  std::string error;
  if (!ZAVReadCgm(data, size, metafile, error)) {
    if (error.empty() || !metafile.pictures.empty()) std::abort();
    return 0;
  }
  if (metafile.pictures.size() > ZAVCgmMaxPictures) std::abort();
  size_t primitives = 0;
  for (const ZAVCgmPicture& picture : metafile.pictures) {
    if (!std::isfinite(picture.widthMm) || !(picture.widthMm > 0) || picture.widthMm > ZAVCgmMaxSideMm) std::abort();
    if (!std::isfinite(picture.heightMm) || !(picture.heightMm > 0) || picture.heightMm > ZAVCgmMaxSideMm) std::abort();
    for (const ZAVPrintPrimitive& p : picture.primitives)
      if (!ZAVPrintImage::IsDrawable(p)) std::abort();
    primitives += picture.primitives.size();
  }
  if (primitives > ZAVCgmMaxPrimitives) std::abort();
  return 0;
}
