/*
 * Looks a font up in one pass over the font list, preferring a family match to a name match.
 */
#include "ZAVPrintGetFontFromName.h"

const ZAVFont* ZAVPrintGetFontFromName(const std::string& name) {
  if (name.empty()) return nullptr;
  const ZAVFont* firstOfFamily = nullptr;
  const ZAVFont* named = nullptr;
  for (int i = 0, n = ZAVFont::sGetFontCount(); i < n; ++i) {
    const ZAVFont* font = ZAVFont::sGetFont(i);
    if (font->IsOutline() && font->GetFamily() == name) {
      // A plain outline face ends the search; a bold or italic one is kept only as a fallback.
      if (!font->IsBold() && !font->IsItalic()) return font;
      if (!firstOfFamily) firstOfFamily = font;
    }
    if (!named && (font->GetName() == name || (!font->IsOutline() && font->GetName() == name + ".font"))) named = font;
  }
  return firstOfFamily ? firstOfFamily : named;
}
