#pragma once
// ZAVDlgWrappedLabel: a text shown as labels "Label1", "Label2", ... one under the
// other, cut into lines of at most N characters (the toolkit owns the labels).
#include "ZAVDlgControls.h"
#include <string>
#include <vector>

class ZAVDlgWrappedLabel : public ZAVDlgFrame {
public:
  ZAVDlgWrappedLabel(ZAVDialog* parent, const ZAVString& name, const ZAVUnicodeString& text, int maxCharacters);
  ~ZAVDlgWrappedLabel() override;
};

// The lines of a text wrapped at n characters (0 counts as 1): greedy from the
// start; a line ends after the last blank among its characters 2 to n, or is cut
// hard after n characters when there is none. A character is a UTF-8 sequence,
// never cut.
ZAV_EXPORT std::vector<std::string> ZAVWrapText(const std::string& text, int n);
