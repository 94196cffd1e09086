/*
 * Checks the settings and the output against the format table, then hands both to the maker of the
 * matching format writer. The checks run from format to option to size to output, and the first
 * that fails puts its reason in why and ends the call before any byte is written. The makers rely
 * on these checks and report their own failure as null.
 */
#include "ZAVMMediaImageWriters.h"

#include <algorithm>

ZAVMMediaImageFileWriter::~ZAVMMediaImageFileWriter() = default;

std::unique_ptr<ZAVMMediaImageFileWriter> ZAVMMediaImageFileWriter::Make(const ZAVMMediaImageFileSettings& settings,
                                                                         ZAVMMediaImageFileOutput output,
                                                                         std::string& why) {
  const ZAVMMediaImageFileFormat* format = ZAVMMediaImageFileFormatList::FindFormat(settings.type);
  if (!format) {
    why = "The raster format " + std::to_string(static_cast<int>(settings.type)) + " is not one the platform writes.";
    return nullptr;
  }
  // The compression is compared only for a format with options; for JPEG and PNG it is ignored,
  // whatever its value.
  if (!format->options.empty() &&
      std::none_of(format->options.begin(), format->options.end(),
                   [&](const ZAVMMediaImageFileOption& o) { return o.compression == settings.compression; })) {
    why = "The compression " + std::to_string(static_cast<int>(settings.compression)) + " is not one of the " +
          format->name + " options.";
    return nullptr;
  }
  if (settings.width == 0 || settings.height == 0 || settings.width > ZAVMMediaImageMaxSide ||
      settings.height > ZAVMMediaImageMaxSide) {
    why = "A " + std::string(format->name) + " file of " + std::to_string(settings.width) + " x " +
          std::to_string(settings.height) + " pixels cannot be written: a side holds 1 to " +
          std::to_string(ZAVMMediaImageMaxSide) + " pixels.";
    return nullptr;
  }
  if (!output.write || (settings.type == ZAVMMediaImageFileTIFF && !output.seek)) {
    why = "A " + std::string(format->name) + " file needs an output that can go back.";
    return nullptr;
  }
  std::unique_ptr<ZAVMMediaImageFileWriter> writer;
  // FindFormat has let through only the three types of the table, so the default case is PNG. A
  // format added to the table needs its own case here, or it would be written as PNG.
  switch (settings.type) {
    case ZAVMMediaImageFileTIFF: writer = ZAVMakeTiffWriter(settings, std::move(output)); break;
    case ZAVMMediaImageFileJPEG: writer = ZAVMakeJpegWriter(settings, std::move(output)); break;
    default: writer = ZAVMakePngWriter(settings, std::move(output)); break;
  }
  if (!writer) why = "The " + std::string(format->name) + " file could not be begun.";
  return writer;
}
