#pragma once
// ZAVDlgMultiLineEditor: an editor of several lines of plain text (style 0x80000).
// It is an editor: its text is its lines joined by line breaks, the user types into
// it (ZAVDlgUser::Type, line breaks included) and it raises the editor's modify
// notification. An empty text has no line (so an empty line appended to an empty
// editor leaves it empty); a text ending with a line break ends with an empty line.
#include "ZAVDlgControls.h"

class ZAV_EXPORT ZAVDlgMultiLineEditor : public ZAVDlgEditor {
  ZAV_DECLARE_CLASS(ZAVDlgMultiLineEditor)
public:
  ZAVDlgMultiLineEditor(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0x80000);
  const char* GetKindName() const override { return "MultiLineEditor"; }
  std::string DescribeState() const override;

  int GetLineCount() const;
  // 1 and the text of line pos (0-based), else 0.
  int GetLine(ZAVUnicodeString& text, int pos) const;
  // Inserts the line before position pos; -1 (or past the end) appends. A text
  // holding line breaks makes several lines. Set by the program: no notification.
  void SetLine(const ZAVUnicodeString& text, int pos = -1, int flag = 0x40);
};
