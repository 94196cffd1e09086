#pragma once
// ZAVPrintGetFontFromName: the font of the platform's font table (ZAVFont.h) that a
// driver record's font name stands for. Records name fonts by family ("DejaVu
// Sans"): the family's upright regular face, else its first face, else a font
// whose table name is that name (a stroke or bitmap font's with ".font"); null when
// the table has none. Borrowed.
#include "ZAVFont.h"

ZAV_EXPORT const ZAVFont* ZAVPrintGetFontFromName(const std::string& name);
