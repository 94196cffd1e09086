// Telling files by their content: the vector-file kind of any first bytes is one of
// the known kinds, and a bitmap header read from any bytes either refuses them or
// gives a format with a size of at least one pixel within the limit.
#include "ZAVPixelImage.h"
#include "ZAVVectorImage.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int type = ZAVVectorImage::GetVectorFileType(data, size);
  if (type < ZAVVectorFileNone || type > ZAVVectorFileSVG) std::abort();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const ZAVPixelImage::Reader read = [&bytes](uint64_t offset, size_t length, std::string& out) {
    out = offset < bytes.size() ? bytes.substr(offset, length) : std::string();
    return true;
  };
  ZAVBitmapHeader header;
  if (ZAVPixelImage::ReadBitmapHeader(read, header)) {
    if (header.format.empty() || header.width == 0 || header.height == 0 || header.width > ZAVPixelMaxSide ||
        header.height > ZAVPixelMaxSide)
      std::abort();
  } else if (!header.format.empty() || header.width || header.height) {
    std::abort();
  }
  return 0;
}
