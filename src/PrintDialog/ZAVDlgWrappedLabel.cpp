#include "ZAVDlgWrappedLabel.h"


std::vector<std::string> ZAVWrapText(const std::string& text, int n) {
  const size_t width = n < 1 ? 1 : static_cast<size_t>(n);
  // Where each character starts (a UTF-8 sequence is one character), and the end.
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i)
    if (i == 0 || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  const size_t count = starts.size();
  starts.push_back(text.size());
  std::vector<std::string> lines;
  size_t from = 0;  // in characters
  while (count - from > width) {
    size_t length = width;
    // The last blank among the line's characters 2 to n ends it (and stays with it).
    for (size_t i = width; i >= 2; --i)
      if (text[starts[from + i - 1]] == ' ') {
        length = i;
        break;
      }
    lines.push_back(text.substr(starts[from], starts[from + length] - starts[from]));
    from += length;
  }
  if (from < count || lines.empty()) lines.push_back(text.substr(starts[from]));
  return lines;
}

ZAVDlgWrappedLabel::ZAVDlgWrappedLabel(ZAVDialog* parent, const ZAVString& name, const ZAVUnicodeString& text,
                                       int maxCharacters)
    : ZAVDlgFrame(parent, name, 0x80000) {
  SetDefaultOrientation(0);  // the labels stand one under the other, in the order made
  const std::vector<std::string> lines = ZAVWrapText(text.Str(), maxCharacters);
  for (size_t i = 0; i < lines.size(); ++i) {
    auto* label = new ZAVDlgLabel(this, ZAVString(("Label" + std::to_string(i + 1)).c_str()), 0);
    label->SetTitle(ZAVUnicodeString(lines[i]));
  }
}

ZAVDlgWrappedLabel::~ZAVDlgWrappedLabel() = default;
