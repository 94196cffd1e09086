/*
 * Turns a print driver name or a raster format code into a file extension, each through its own
 * constant table. Input that a table does not cover gives "*" instead of an error.
 */
#include "ZAVPrintOutputExtensions.h"
#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"PDF", "pdf"},       {"HPGL", "gl"},       {"HPGL2", "gl2"}, {"HP1000GL2", "gl2"}, {"HP4000GL2", "gl2"},
    {"EPS", "ps"},        {"SVG", "svg"},       {"CGM", "cgm"},   {"EMF", "emf"},       {"RASTER", "RASTER"},
};

// Entry c is the extension of raster format c; null where the code names no format.
constexpr std::array<const char*, 49> kRasterFormats = {
    nullptr, "tif",  "bmp",  "pcx", "tga", "gif",   "wpg", "wmf",   "dcx",  "jpg",  "eps",  "pict", "cal",
    nullptr, "xbm",  "pnt",  "gx2", "kfx", "iss",   "ico", "iff",   "clp",  "img",  "brk",  "msp",  "cut",
    "ccitt", "xpm",  "xwd",  "ras", "ascii", nullptr, "psd", "imt", "png",  "dib",  nullptr, nullptr, "g4",
    "pcl",   "fxr",  "pdf",  "sct", "mag", "dcs",   "ncr", "wbmp",  "jp2",  "cod",
};

}  // namespace

// The name must match exactly, including case: "HPGL2" gives "gl2", while "hpgl2" gives "*".
ZAVUnicodeString GetExtensionFromDriverName(const ZAVUnicodeString& language) {
  const std::string_view text = language;
  for (const auto& [name, extension] : kLanguages)
    if (text == name) return ZAVUnicodeString(extension);
  return ZAVUnicodeString("*");
}

ZAVUnicodeString GetExtensionFromRasterFormat(int format) {
  // The range is tested before the table is read. Code 1 gives "tif"; 49 is past the end and 13 is
  // an empty entry, so both give "*".
  if (format < 0 || format >= static_cast<int>(kRasterFormats.size()) || !kRasterFormats[format])
    return ZAVUnicodeString("*");
  return ZAVUnicodeString(kRasterFormats[format]);
}
