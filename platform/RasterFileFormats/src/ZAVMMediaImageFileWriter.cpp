#include "ZAVMMediaImageWriters.h"

#include <algorithm>

ZAVMMediaImageFileWriter::~ZAVMMediaImageFileWriter() = default;

std::unique_ptr<ZAVMMediaImageFileWriter> ZAVMMediaImageFileWriter::Make(const ZAVMMediaImageFileSpec& spec,
                                                                         ZAVMMediaImageFileOutput output,
                                                                         std::string& why) {
  const ZAVMMediaImageFileFormat* format = ZAVMMediaImageFileFormatList::FindFormat(spec.type);
  if (!format) {
    why = "The raster format " + std::to_string(static_cast<int>(spec.type)) + " is not one the platform writes.";
    return nullptr;
  }
  if (!format->options.empty() &&
      std::none_of(format->options.begin(), format->options.end(),
                   [&](const ZAVMMediaImageFileOption& o) { return o.compression == spec.compression; })) {
    why = "The compression " + std::to_string(static_cast<int>(spec.compression)) + " is not one of the " +
          format->name + " options.";
    return nullptr;
  }
  if (spec.width == 0 || spec.height == 0 || spec.width > ZAVMMediaImageMaxSide ||
      spec.height > ZAVMMediaImageMaxSide) {
    why = "A " + std::string(format->name) + " file of " + std::to_string(spec.width) + " x " +
          std::to_string(spec.height) + " pixels cannot be written: a side holds 1 to " +
          std::to_string(ZAVMMediaImageMaxSide) + " pixels.";
    return nullptr;
  }
  if (!output.write || (spec.type == ZAVMMediaImageFileTIFF && !output.seek)) {
    why = "A " + std::string(format->name) + " file needs an output that can go back.";
    return nullptr;
  }
  std::unique_ptr<ZAVMMediaImageFileWriter> writer;
  switch (spec.type) {
    case ZAVMMediaImageFileTIFF: writer = ZAVMakeTiffWriter(spec, std::move(output)); break;
    case ZAVMMediaImageFileJPEG: writer = ZAVMakeJpegWriter(spec, std::move(output)); break;
    default: writer = ZAVMakePngWriter(spec, std::move(output)); break;
  }
  if (!writer) why = "The " + std::string(format->name) + " file could not be begun.";
  return writer;
}
