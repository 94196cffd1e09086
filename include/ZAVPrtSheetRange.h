#pragma once
// ZAVPrtSheetRange: the sheets to print, as the sheet-range item holds it and its
// editor edits it.
//
// The copy constructor copies every field; assignment and equality leave out
// EnableRangeLabel, which is the editor's own state (whether the list entry is
// active): an assignment keeps the destination's, two ranges differing only there
// are equal.
#include "ZAVExport.h"
#include "ZAVPrtRangeEnum.h"
#include "ZAVUnicodeString.h"

class ZAV_EXPORT ZAVPrtSheetRange {
public:
  ZAVPrtSheetRange() = default;
  ZAVPrtSheetRange(const ZAVPrtSheetRange&) = default;
  ZAVPrtSheetRange& operator=(const ZAVPrtSheetRange& other);
  virtual ~ZAVPrtSheetRange();

  bool operator==(const ZAVPrtSheetRange& other) const;
  bool operator!=(const ZAVPrtSheetRange& other) const { return !(*this == other); }

  // Any int is kept as a range.
  ZAVPrtRangeEnum GetRange() const { return _range; }
  void SetRange(ZAVPrtRangeEnum range) { _range = range; }
  // Numbers and ranges separated by commas; used with ZAVPrtRangeNumbered.
  ZAVUnicodeString GetSheetsToPrint() const { return _sheetsToPrint; }
  void SetSheetsToPrint(const ZAVUnicodeString& sheets) { _sheetsToPrint = sheets; }
  // 0 or 1 as the editor sets it; any byte is kept.
  unsigned char GetEnableRangeLabel() const { return _enableRangeLabel; }
  void SetEnableRangeLabel(unsigned char enable) { _enableRangeLabel = enable; }

private:
  ZAVPrtRangeEnum _range = ZAVPrtRangeAll;
  ZAVUnicodeString _sheetsToPrint;
  unsigned char _enableRangeLabel = 0;
};
