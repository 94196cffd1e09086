// The font table from fontconfig, and the licence flags of a face through FreeType.
#include "ZAVFont.h"

#include "ZAVClassReset.h"
#include "ZAVSceneGraphTestControl.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace {

// Reads the first value only and copies it, as the pattern owns the characters; a missing property
// gives an empty string.
std::string Text(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  return FcPatternGetString(pattern, object, 0, &value) == FcResultMatch && value ? reinterpret_cast<char*>(value)
                                                                                  : std::string();
}
int Int(FcPattern* pattern, const char* object, int otherwise) {
  int value = otherwise;
  return FcPatternGetInteger(pattern, object, 0, &value) == FcResultMatch ? value : otherwise;
}

// fontconfig's format names: "TrueType", "CFF", "Type 1", "PCF", "BDF", ...
std::optional<uint16_t> TypeOfFormat(const std::string& format, int outline) {
  // The three names decide before outline is looked at, so only other formats can end up as
  // bitmap.
  if (format == "TrueType") return ZAVFontTrueType;
  if (format == "CFF") return ZAVFontOpenTypeCFF;
  if (format == "Type 1") return ZAVFontType1;
  if (!outline) return ZAVFontBitmap;
  return std::nullopt;  // an outline format no driver of ours writes
}

std::vector<ZAVFontEntry> SystemFonts() {
  std::vector<ZAVFontEntry> fonts;
  // A configuration of its own, released once read: nothing of it stays behind.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return fonts;
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FULLNAME, FC_STYLE, FC_FILE, FC_FONTFORMAT, FC_OUTLINE,
                                          FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr);
  // An empty pattern matches every font. If either allocation failed, set stays null and the loop
  // below is skipped.
  FcFontSet* set = pattern && objects ? FcFontList(config, pattern, objects) : nullptr;
  for (int i = 0; set && i < set->nfont; ++i) {
    FcPattern* font = set->fonts[i];
    FcBool outline = FcFalse;
    FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
    const std::optional<uint16_t> type = TypeOfFormat(Text(font, FC_FONTFORMAT), outline);
    const std::string family = Text(font, FC_FAMILY);
    if (!type || family.empty()) continue;
    ZAVFontEntry entry;
    entry.type = *type;
    entry.file = Text(font, FC_FILE);
    if (outline) {
      entry.family = family;
      // Anything but the regular weight, upright and of normal width, is a style of
      // the family: drivers name the family for its regular face.
      const int weight = Int(font, FC_WEIGHT, FC_WEIGHT_REGULAR);
      // Light gives 1 just as bold does; only regular and book give 0.
      entry.bold = weight == FC_WEIGHT_REGULAR || weight == FC_WEIGHT_BOOK ? 0 : 1;
      // A condensed upright face also gives 1, as width is tested along with slant.
      entry.italic = Int(font, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN || Int(font, FC_WIDTH, FC_WIDTH_NORMAL) != FC_WIDTH_NORMAL ? 1 : 0;
      entry.name = Text(font, FC_FULLNAME);
      // Without a full name, family "X" with style "Bold" becomes "X Bold"; without a style it is
      // just "X".
      if (entry.name.empty()) entry.name = family + (Text(font, FC_STYLE).empty() ? "" : " " + Text(font, FC_STYLE));
    } else {
      // Bitmap fonts get a name and file only; family, bold and italic keep the entry's defaults.
      entry.name = family + ".font";
    }
    fonts.push_back(std::move(entry));
  }
  if (set) FcFontSetDestroy(set);
  if (objects) FcObjectSetDestroy(objects);
  if (pattern) FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  // This order fixes the indexes callers use. The file comes last, so faces with equal names still
  // sort the same way whatever order fontconfig lists them in.
  std::sort(fonts.begin(), fonts.end(), [](const ZAVFontEntry& a, const ZAVFontEntry& b) {
    return std::tie(a.family, a.bold, a.italic, a.name, a.file) < std::tie(b.family, b.bold, b.italic, b.name, b.file);
  });
  return fonts;
}

struct Table {
  std::optional<std::vector<ZAVFontEntry>> replaced;  // a test control's fonts
  // Held by pointer, so a font's address survives growth of the vector; it ends when the table is
  // rebuilt.
  std::vector<std::unique_ptr<ZAVFont>> fonts;
  // False makes the next call of Fonts() rebuild the list.
  bool read = false;
};
// A local static is built on first use, so the table is ready even for calls made during static
// initialisation.
Table& TheTable() {
  static Table table;
  return table;
}
const std::vector<std::unique_ptr<ZAVFont>>& Fonts() {
  Table& table = TheTable();
  if (!table.read) {
    table.fonts.clear();
    // The conditional yields a temporary vector, a copy when replaced is set, so moving the
    // entries out leaves the test's list intact.
    for (ZAVFontEntry& entry : table.replaced ? *table.replaced : SystemFonts())
      table.fonts.push_back(std::make_unique<ZAVFont>(std::move(entry)));
    table.read = true;
  }
  return table.fonts;
}

// The system's fonts are read again only when a test had replaced them.
const ZAVClassReset s_reset("ZAVFont", [] {
  Table& table = TheTable();
  // With nothing replaced the table is kept, and pointers to its fonts stay valid across the
  // reset.
  if (!table.replaced) return;
  table.replaced.reset();
  table.read = false;
});

// Licence flags of the OpenType OS/2 table (FT_FSTYPE_*).
int EmbeddableFile(const std::string& file) {
  FT_Library library = nullptr;
  if (file.empty() || FT_Init_FreeType(&library) != 0) return 0;
  FT_Face face = nullptr;
  int allowed = 0;
  if (FT_New_Face(library, file.c_str(), 0, &face) == 0) {
    const FT_UShort flags = FT_Get_FSType_Flags(face);
    // Both bits must be clear: preview-and-print alone gives 1, but together with bitmap-only it
    // gives 0.
    allowed = (flags & FT_FSTYPE_RESTRICTED_LICENSE_EMBEDDING) == 0 && (flags & FT_FSTYPE_BITMAP_EMBEDDING_ONLY) == 0;
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return allowed;
}

}  // namespace

void ZAVSceneGraphTestControl::SetFonts(const std::vector<ZAVFontEntry>& fonts) {
  // Fonts handed out earlier live until the next lookup rebuilds the table, not just until this
  // call.
  TheTable().replaced = fonts;
  TheTable().read = false;
}

// -2 means not yet decided; the answer is then kept, so the file is opened at most once per font.
// Bitmap fonts are refused first, then the entry's own answer counts if it has one, then Type 1 is
// allowed, and only the rest are read from disk.
int ZAVFont::IsEmbeddingAllowed() const {
  if (_embeddable == -2) {
    if (!IsOutline())
      _embeddable = 0;
    else if (_entry.embeddable >= 0)
      _embeddable = _entry.embeddable ? 1 : 0;
    else
      _embeddable = _entry.type == ZAVFontType1 ? 1 : EmbeddableFile(_entry.file);
  }
  return _embeddable;
}

int ZAVFont::sGetFontCount() { return static_cast<int>(Fonts().size()); }

// The table keeps ownership; an index outside the list gives null.
const ZAVFont* ZAVFont::sGetFont(int index) {
  const auto& fonts = Fonts();
  return index >= 0 && index < static_cast<int>(fonts.size()) ? fonts[static_cast<size_t>(index)].get() : nullptr;
}

// On 0 the output arguments are left as they were. A bitmap font succeeds with an empty
// secondName.
int ZAVFont::sGetFontGeneralInformation(int index, std::string& name, int& outline, std::string& secondName) {
  const ZAVFont* font = sGetFont(index);
  if (!font) return 0;
  name = font->GetName();
  outline = font->IsOutline();
  secondName = font->IsOutline() ? font->GetFile() : std::string();
  return 1;
}

// 1 names the font at index 0; 0 becomes index -1 and gives an empty name.
std::string ZAVFont::sGetFontName(int oneBasedIndex) {
  const ZAVFont* font = sGetFont(oneBasedIndex - 1);
  return font ? font->GetName() : std::string();
}

int ZAVOutlineFont::sGetFontOtherGeneralInformation(int index, std::string& family, int& bold, int& italic) {
  const ZAVFont* font = ZAVFont::sGetFont(index);
  if (!font || !font->IsOutline()) return 0;
  family = font->GetFamily();
  bold = font->IsBold();
  italic = font->IsItalic();
  return 1;
}

// Success is 0 here and failure -1, with font set to null. Of several fonts with the same name,
// the first in table order wins.
int ZAVFontGetFontForVersion(const std::string& name, const ZAVFont*& font, int) {
  font = nullptr;
  for (const auto& f : Fonts())
    if (f->GetName() == name) {
      font = f.get();
      return 0;
    }
  return -1;
}
