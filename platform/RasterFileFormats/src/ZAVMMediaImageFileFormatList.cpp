// The table of the formats the platform writes, and the list over it.
#include "ZAVMMediaImageFileFormatList.h"

#include <algorithm>

namespace {

// Builds the table on the first call and keeps it for the life of the process. The lists store
// pointers into this vector, so it has to stay const: growing or reordering it would leave those
// pointers dangling or on the wrong format.
const std::vector<ZAVMMediaImageFileFormat>& Formats() {
  static const std::vector<ZAVMMediaImageFileFormat> formats = {
      {ZAVMMediaImageFileTIFF, "TIFF", "Tagged Image File Format", "tif", 0,
       {{ZAVMMediaImageNoCompression, "No compression", 0},
        {ZAVMMediaImageRLECompression, "RLE compression", 0},
        {ZAVMMediaImageLZWCompression, "LZW compression", 0},
        {ZAVMMediaImageDeflateCompression, "Deflate compression", 0},
        {ZAVMMediaImageJPEGCompression, "JPEG compression", 1}}},
      {ZAVMMediaImageFileJPEG, "JPEG", "JPEG File Interchange Format", "jpg", 1, {}},
      {ZAVMMediaImageFilePNG, "PNG", "Portable Network Graphics", "png", 0, {}},
  };
  return formats;
}

}  // namespace

ZAVMMediaImageFileFormatList::ZAVMMediaImageFileFormatList(uint8_t) {}

const ZAVMMediaImageFileFormat* ZAVMMediaImageFileFormatList::FindFormat(ZAVMMediaImageFileType type) {
  for (const ZAVMMediaImageFileFormat& f : Formats())
    if (f.type == type) return &f;
  return nullptr;
}

// Clearing first keeps a repeated call at three formats instead of six.
void ZAVMMediaImageFileFormatList::AddAllType() {
  _formats.clear();
  for (const ZAVMMediaImageFileFormat& f : Formats()) _formats.push_back(&f);
}

// A format goes in at the end, not at its place in the table: after AddAllType, DelType of TIFF
// and AddType of TIFF, the order is JPEG, PNG, TIFF.
void ZAVMMediaImageFileFormatList::AddType(ZAVMMediaImageFileType type) {
  const ZAVMMediaImageFileFormat* f = FindFormat(type);
  if (f && Find(type) < 0) _formats.push_back(f);
}

// Later formats move down to close the gap, so indices taken before the call no longer hold: with
// TIFF removed, JPEG goes from 1 to 0.
void ZAVMMediaImageFileFormatList::DelType(ZAVMMediaImageFileType type) {
  std::erase_if(_formats, [type](const ZAVMMediaImageFileFormat* f) { return f->type == type; });
}

int ZAVMMediaImageFileFormatList::Find(ZAVMMediaImageFileType type) const {
  for (size_t i = 0; i < _formats.size(); ++i)
    if (_formats[i]->type == type) return static_cast<int>(i);
  return -1;
}

// The one bounds check for format indices; the getters below go through it. The sign is tested
// before the cast to size_t, which would turn -1 into a huge index.
const ZAVMMediaImageFileFormat* ZAVMMediaImageFileFormatList::At(int format) const {
  return format >= 0 && format < GetCount() ? _formats[static_cast<size_t>(format)] : nullptr;
}

// Checks the format first, then the option against that format's own count. JPEG and PNG have no
// options, so even option 0 gives null there.
const ZAVMMediaImageFileOption* ZAVMMediaImageFileFormatList::OptionAt(int format, int option) const {
  const ZAVMMediaImageFileFormat* f = At(format);
  return f && option >= 0 && option < static_cast<int>(f->options.size()) ? &f->options[static_cast<size_t>(option)]
                                                                          : nullptr;
}

// Outside the list the answer is the enum's zero value, which matches none of the named types.
ZAVMMediaImageFileType ZAVMMediaImageFileFormatList::GetType(int format) const {
  const ZAVMMediaImageFileFormat* f = At(format);
  return f ? f->type : ZAVMMediaImageFileType{};
}
const char* ZAVMMediaImageFileFormatList::GetName(int format) const {
  const ZAVMMediaImageFileFormat* f = At(format);
  return f ? f->name : nullptr;
}
const char* ZAVMMediaImageFileFormatList::GetDescription(int format) const {
  const ZAVMMediaImageFileFormat* f = At(format);
  return f ? f->description : nullptr;
}
const char* ZAVMMediaImageFileFormatList::GetExtension(int format) const {
  const ZAVMMediaImageFileFormat* f = At(format);
  return f ? f->extension : nullptr;
}
// Answers for the format itself, so TIFF gives 0 although its JPEG option takes a quality;
// HasOptionQuality tells that.
int ZAVMMediaImageFileFormatList::HasQuality(int format) const {
  const ZAVMMediaImageFileFormat* f = At(format);
  return f ? f->hasQuality : 0;
}
int ZAVMMediaImageFileFormatList::GetOptionCount(int format) const {
  const ZAVMMediaImageFileFormat* f = At(format);
  return f ? static_cast<int>(f->options.size()) : 0;
}
// The fallback is also a real option code (0), so the code alone does not show a bad index;
// GetOptionDescription answers null for one.
ZAVMMediaImageFileCompression ZAVMMediaImageFileFormatList::GetOptionCompression(int format, int option) const {
  const ZAVMMediaImageFileOption* o = OptionAt(format, option);
  return o ? o->compression : ZAVMMediaImageNoCompression;
}
const char* ZAVMMediaImageFileFormatList::GetOptionDescription(int format, int option) const {
  const ZAVMMediaImageFileOption* o = OptionAt(format, option);
  return o ? o->description : nullptr;
}
int ZAVMMediaImageFileFormatList::HasOptionQuality(int format, int option) const {
  const ZAVMMediaImageFileOption* o = OptionAt(format, option);
  return o ? o->hasQuality : 0;
}
