/*
 * Treats the text of a ZAVDlgEditor as lines parted by '\n'. No lines are stored: each call splits
 * GetText() afresh, and SetLine joins the lines and writes the whole text back through SetText, so
 * the editor's text stays the single source.
 */
#include "ZAVDlgMultiLineEditor.h"
#include "ZAVDlgInternal.h"

ZAV_IMPLEMENT_CLASS(ZAVDlgMultiLineEditor, ZAVDlgEditor, "ClassicDialogs")

namespace {

// A trailing break opens one more, empty line: "a\n" gives "a" and "", while an empty text gives
// no line at all.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

ZAVDlgMultiLineEditor::ZAVDlgMultiLineEditor(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDlgEditor(parent, name, style) {}

int ZAVDlgMultiLineEditor::GetLineCount() const { return static_cast<int>(SplitLines(GetText().Str()).size()); }

int ZAVDlgMultiLineEditor::GetLine(ZAVUnicodeString& text, int pos) const {
  const std::vector<std::string> lines = SplitLines(GetText().Str());
  if (pos < 0 || pos >= static_cast<int>(lines.size())) return 0;
  text = ZAVUnicodeString(lines[static_cast<size_t>(pos)]);
  return 1;
}

// Inserts before line pos and replaces nothing: "x" at 1 in "a\nb" gives "a\nx\nb". A pos outside
// the lines, such as -1 or 2 here, appends instead.
void ZAVDlgMultiLineEditor::SetLine(const ZAVUnicodeString& text, int pos, int) {
  const std::string current = GetText().Str();
  std::vector<std::string> lines = SplitLines(current);
  if (pos < 0 || pos >= static_cast<int>(lines.size())) {
    SetText(ZAVUnicodeString(current.empty() ? text.Str() : current + "\n" + text.Str()), 0);
    return;
  }
  lines.insert(lines.begin() + pos, text.Str());
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
  SetText(ZAVUnicodeString(joined), 0);
}

std::string ZAVDlgMultiLineEditor::DescribeState() const {
  return ZAVDlgEditor::DescribeState() + " lines=" + std::to_string(GetLineCount());
}
