/*
 * Turns a CGM file into a printable image: the first picture becomes the content of the image
 * itself, and later pictures become separate images held in _later. The file is read before the
 * base class is built, because the base takes its size from the first picture. A failed read still
 * gives an object, one with an error text and no pictures. Printing hands the first picture and
 * the later ones to the device as one list, and the test page takes the same path with a file
 * found by name.
 */
#include "ZAVPrintFileImage.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintParameters.h"
#include "ZAVPrinterDevice.h"

ZAV_IMPLEMENT_CLASS(ZAVPrintFileImage, ZAVPrintImage, "PrintCore")

struct ZAVPrintFileImage::ReadResult {
  ZAVCgmMetafile metafile;
  std::string error;
  bool valid = false;
};

namespace {

ZAVPrintFileImage::ReadResult ReadFile(const ZAVUnicodeString& path, const ZAVUnicodeString& format) {
  ZAVPrintFileImage::ReadResult r;
  if (format.Str() != "CGM") {
    r.error = "the format \"" + format.Str() + "\" is not read";
    return r;
  }
  if (FAILED(ZAVReadCgmFile(path.Str(), r.metafile, r.error))) return r;
  if (r.metafile.pictures.empty()) {
    r.error = "the file holds no picture";
    return r;
  }
  r.valid = true;
  return r;
}

// Only '/' separates: "a/b/page.cgm" gives "page.cgm", and a path without a slash comes back
// whole.
std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A failed read may hold no picture; 0 lets the base class be built before _valid is looked at.
float FirstWidth(const ZAVPrintFileImage::ReadResult& r) {
  return r.metafile.pictures.empty() ? 0.f : r.metafile.pictures.front().widthMm;
}
float FirstHeight(const ZAVPrintFileImage::ReadResult& r) {
  return r.metafile.pictures.empty() ? 0.f : r.metafile.pictures.front().heightMm;
}

}  // namespace

// Delegating keeps one read result alive for both the base class and the members, so the file is
// read once.
ZAVPrintFileImage::ZAVPrintFileImage(const ZAVUnicodeString& path, const ZAVUnicodeString& format)
    : ZAVPrintFileImage(path, ReadFile(path, format)) {}

ZAVPrintFileImage::ZAVPrintFileImage(const ZAVUnicodeString& path, ReadResult&& read)
    : ZAVPrintImage(ZAVUnicodeString(BaseName(path.Str())), FirstWidth(read), FirstHeight(read)),
      _path(path),
      _valid(read.valid),
      _error(std::move(read.error)) {
  // Stopping here leaves _later empty, so an unreadable file has no content to print.
  if (!_valid) return;
  auto& pictures = read.metafile.pictures;
  for (ZAVPrintPrimitive& p : pictures.front().primitives) AddPrimitive(std::move(p));
  for (size_t i = 1; i < pictures.size(); ++i) {
    // The index i is 1 for the second picture, so its description ends in 2.
    auto image = ZAVSmartPtr<ZAVPrintImage>::Adopt(
        new ZAVPrintImage(GetDescription() + " " + std::to_string(i + 1), pictures[i].widthMm, pictures[i].heightMm));
    for (ZAVPrintPrimitive& p : pictures[i].primitives) image->AddPrimitive(std::move(p));
    _later.push_back(std::move(image));
  }
}

int ZAVPrintFileImage::GetPictureCount() const { return _valid ? 1 + static_cast<int>(_later.size()) : 0; }

int ZAVPrintFileImage::Print(ZAVPrinterDevice* device, const ZAVPrintParameters& parameters) {
  if (!_valid || !device) return 0;
  ZAVListPtrZAVPrintImage images;
  // This image goes first, which keeps the list in the order of the pictures in the file.
  images.Append(this);
  for (const auto& image : _later) images.Append(image.get());
  return device->Print(images, parameters);
}

ZAVPrintTestPageResult ZAVPrintTestPage(const ZAVPrinter& printer, ZAVUnicodeString* found) {
  const ZAVUnicodeString path = ZAVFindPath(ZAVPrintTestPageName, ZAVUnicodeString(ZAVGetEnv("ZAVGraphicPath")));
  // Set before the checks, so the caller gets the path even when the file turns out unreadable,
  // and an empty one when it is missing.
  if (found) *found = path;
  if (path.IsEmpty()) return ZAVPrintTestPageMissing;
  auto image = ZAVSmartPtr<ZAVPrintFileImage>::Adopt(new ZAVPrintFileImage(path, "CGM"));
  if (!image->IsValid()) return ZAVPrintTestPageUnreadable;
  ZAVPrintParameters parameters;
  parameters.SetCurrentForm(printer.GetDefaultForm());
  parameters.SetMapToPaper(1);  // fit in page
  ZAVPrinterDevice device(printer);
  return image->Print(&device, parameters) ? ZAVPrintTestPagePrinted : ZAVPrintTestPageFailed;
}
