// The panel's custom value types: plain copyable values held by the settings items
// and the value editors, boxed on their way through the introspection framework.
//
//   ZAVPrtSheetRange      which sheets to print (assignment and equality leave out
//                         EnableRangeLabel)
//
// Texts are equal when Compare answers 2; floats compare as floats, so a NaN never
// equals anything.
#include "ZAVPrtSheetRange.h"

// --- ZAVPrtSheetRange ---

ZAVPrtSheetRange::~ZAVPrtSheetRange() = default;

ZAVPrtSheetRange& ZAVPrtSheetRange::operator=(const ZAVPrtSheetRange& other) {
  _range = other._range;
  _sheetsToPrint = other._sheetsToPrint;
  return *this;
}

bool ZAVPrtSheetRange::operator==(const ZAVPrtSheetRange& other) const {
  return _range == other._range && _sheetsToPrint.Compare(other._sheetsToPrint) == 2;
}
