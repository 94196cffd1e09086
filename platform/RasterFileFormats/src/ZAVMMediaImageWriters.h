#pragma once
// The makers of the format writers, one per file, for ZAVMMediaImageFileWriter::Make,
// which has checked what is asked (type, option, size, an output that can seek for TIFF).
#include "ZAVMMediaImageFileWriter.h"

std::unique_ptr<ZAVMMediaImageFileWriter> ZAVMakePngWriter(const ZAVMMediaImageFileSettings& settings,
                                                           ZAVMMediaImageFileOutput output);
std::unique_ptr<ZAVMMediaImageFileWriter> ZAVMakeJpegWriter(const ZAVMMediaImageFileSettings& settings,
                                                            ZAVMMediaImageFileOutput output);
std::unique_ptr<ZAVMMediaImageFileWriter> ZAVMakeTiffWriter(const ZAVMMediaImageFileSettings& settings,
                                                            ZAVMMediaImageFileOutput output);
