#pragma once
// ZAVFont: the platform's font table and its fonts.
//
// The table lists the system's fonts as fontconfig knows them, read once per process
// at the first call, sorted by family then style (then file, so the order is the
// same on every run). A font is listed with:
//   - its name: an outline face by its full name ("DejaVu Sans", "DejaVu Sans
//     Bold"); a stroke or bitmap font by its family followed by ".font";
//   - its type code (a 16-bit field, ZAVFontType): what a driver may do with it;
//   - for an outline face, its family and whether it is bold and italic
//     (ZAVOutlineFont::sGetFontOtherGeneralInformation): "bold" is any weight but
//     the regular one (light faces too), "italic" any slant or a width other than
//     the normal one, so that a family's regular face is the one with neither.
// Indices count from 0, except sGetFontName's, which counts from 1. The fonts live
// as long as the process (or until a test control replaces the table): callers
// borrow them.
#include "ZAVExport.h"

#include <cstdint>
#include <string>
#include <utility>

// Type codes. Stroke and bitmap fonts cannot be written into a file as a font
// (they are drawn as geometry); TrueType and CFF faces may be embedded only when
// their licence flags allow it; Type 1 faces carry no such flags.
enum ZAVFontType : uint16_t {
  ZAVFontStroke = 0,
  ZAVFontType1 = 1,
  ZAVFontTrueType = 2,
  ZAVFontBitmap = 3,
  ZAVFontOpenTypeCFF = 4,
};

// What the table holds of a font; also what a test control lists in place of
// fontconfig's fonts.
struct ZAVFontEntry {
  std::string name;    // see the header comment
  std::string family;  // an outline face's family; empty for the others
  uint16_t type = ZAVFontTrueType;
  int bold = 0, italic = 0;
  std::string file;    // the font file; may be empty
  // Embedding: -1 read from the file's licence flags when asked, else 0 refused, 1 allowed.
  int embeddable = -1;
};

class ZAV_EXPORT ZAVFont {
public:
  explicit ZAVFont(ZAVFontEntry entry) : _entry(std::move(entry)) {}

  const std::string& GetName() const { return _entry.name; }
  const std::string& GetFamily() const { return _entry.family; }
  uint16_t GetType() const { return _entry.type; }
  int IsOutline() const { return _entry.type == ZAVFontType1 || _entry.type == ZAVFontTrueType || _entry.type == ZAVFontOpenTypeCFF; }
  const std::string& GetFile() const { return _entry.file; }
  int IsBold() const { return _entry.bold ? 1 : 0; }
  int IsItalic() const { return _entry.italic ? 1 : 0; }
  // 1 when the font may be embedded in a file: an outline face whose licence flags
  // do not restrict it (installable, preview or editable embedding) and do not
  // forbid its outlines (bitmap embedding only); 0 otherwise, and for a file that
  // cannot be read.
  int IsEmbeddingAllowed() const;

  // The table.
  static int sGetFontCount();
  // The font at index (0-based): its name, whether it is an outline face, and its
  // second name (an outline face's file, else empty). 0 and nothing set for an index
  // outside the table.
  static int sGetFontGeneralInformation(int index, std::string& name, int& outline, std::string& secondName);
  // The name of font oneBasedIndex (1 the first); empty outside the table.
  static std::string sGetFontName(int oneBasedIndex);
  // The font at index (0-based), null outside the table.
  static const ZAVFont* sGetFont(int index);

private:
  ZAVFontEntry _entry;
  mutable int _embeddable = -2;  // -2 not read yet
};

// The outline faces' family and style.
class ZAV_EXPORT ZAVOutlineFont {
public:
  // For the font at index (0-based): its family, and 1 / 0 for bold and italic.
  // 0 and nothing set when the index is outside the table or the font has no outline.
  static int sGetFontOtherGeneralInformation(int index, std::string& family, int& bold, int& italic);
};

// The font of that name (as the table lists it) for the given version (0: the
// current one): 0 and the font, or -1 and null when the table has none of that name.
ZAV_EXPORT int ZAVFontGetFontForVersion(const std::string& name, const ZAVFont*& font, int version);
