#pragma once
// ZAVPrtFilePath: a chosen file with the label of the editor's browse button; each
// file-path value of the panel (ZAVPrtFilePathLogo, ZAVPrtFilePathPrintToFile) is
// this template under its own class, so one is never taken for the other.
//
// The copy constructor copies both fields; assignment and equality leave out the
// label, which belongs to the editor showing the value: an assignment keeps the
// destination's, two paths differing only there are equal.
#include "ZAVExport.h"
#include "ZAVUnicodeString.h"

#include <utility>

template <class Self>
class ZAV_EXPORT ZAVPrtFilePath {
public:
  ZAVPrtFilePath() = default;
  ZAVPrtFilePath(const ZAVPrtFilePath&) = default;
  ZAVPrtFilePath& operator=(const ZAVPrtFilePath& other) {
    _filePath = other._filePath;
    return *this;
  }
  virtual ~ZAVPrtFilePath() = default;

  friend bool operator==(const Self& a, const Self& b) { return a._filePath.Compare(b._filePath) == 2; }
  friend bool operator!=(const Self& a, const Self& b) { return !(a == b); }

  ZAVUnicodeString GetFilePath() const { return _filePath; }
  void SetFilePath(ZAVUnicodeString path) { _filePath = std::move(path); }
  ZAVUnicodeString GetButtonLabel() const { return _buttonLabel; }
  void SetButtonLabel(ZAVUnicodeString label) { _buttonLabel = std::move(label); }

private:
  ZAVUnicodeString _filePath;
  ZAVUnicodeString _buttonLabel;
};
