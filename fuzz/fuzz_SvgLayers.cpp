// The SVG layer parser on any bytes: its layers, and the document it writes for a
// choice of shown layers taken from the input, which must read back with the same layers.
#include "ZAVSvgLayers.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ZAVSvgLayers layers;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (!layers.Load(bytes)) return 0;
  const size_t count = layers.GetLayers().size();
  std::vector<unsigned char> shown(count);
  for (size_t i = 0; i < count; ++i) shown[i] = size ? (data[i % size] >> (i % 8)) & 1 : 1;
  const std::string written = layers.Write(shown);
  ZAVSvgLayers again;
  if (!again.Load(written) || again.GetLayers().size() != count) std::abort();
  for (size_t i = 0; i < count; ++i)
    if (again.GetLayers()[i].name != layers.GetLayers()[i].name) std::abort();
  return 0;
}
