#pragma once
// ZAVPrtPreviewCtl: the state of the preview's page browser: the page text it shows,
// the page shown (from 1 once the editor has set it), the page count, the request
// flag of the update button and that button's label.
//
// The copy constructor copies every field; assignment and equality leave out
// ButtonLabel (the editor's own): an assignment keeps the destination's, two values
// differing only there are equal.
//
// The page text follows the index and the count: SetCurrentPageIdx and SetNbPages
// rebuild it (UpdateCurrentPage) from the catalog "ZAVVidCtlTweakerZAVPrtPreviewCtl",
// key "currentPage.Title", parameters index then count, English default
// "      Page <index> of <count>". SetCurrentPage overwrites it until the next of those
// two; a new value shows an empty text.
#include "ZAVExport.h"
#include "ZAVUnicodeString.h"

#include <utility>

class ZAV_EXPORT ZAVPrtPreviewCtl {
public:
  ZAVPrtPreviewCtl() = default;
  ZAVPrtPreviewCtl(const ZAVPrtPreviewCtl&) = default;
  ZAVPrtPreviewCtl& operator=(const ZAVPrtPreviewCtl& other);
  virtual ~ZAVPrtPreviewCtl();

  bool operator==(const ZAVPrtPreviewCtl& other) const;
  bool operator!=(const ZAVPrtPreviewCtl& other) const { return !(*this == other); }

  ZAVUnicodeString GetCurrentPage() const { return _currentPage; }
  void SetCurrentPage(ZAVUnicodeString text) { _currentPage = std::move(text); }
  ZAVUnicodeString GetButtonLabel() const { return _buttonLabel; }
  void SetButtonLabel(ZAVUnicodeString label) { _buttonLabel = std::move(label); }
  // Stored as given (the editor keeps the index within 1 and the count), then the
  // page text rebuilt.
  int GetCurrentPageIdx() const { return _currentPageIdx; }
  void SetCurrentPageIdx(int index);
  int GetNbPages() const { return _nbPages; }
  void SetNbPages(int count);
  unsigned char GetUpdatePreview() const { return _updatePreview; }
  void SetUpdatePreview(unsigned char update) { _updatePreview = update; }

  // Rebuilds the page text from the index and the count (see above).
  void UpdateCurrentPage();

private:
  ZAVUnicodeString _currentPage;
  ZAVUnicodeString _buttonLabel;
  int _currentPageIdx = 0;
  int _nbPages = 0;
  unsigned char _updatePreview = 0;
};
