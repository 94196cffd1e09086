/*
 * Both constructors pass parent, name and style to the toolkit's box and keep fileStyle; one also
 * installs filters.
 */
#include "ZAVDlgStdFile.h"

#include <vector>

ZAV_IMPLEMENT_CLASS(ZAVDlgStdFile, ZAVDlgFile, "StandardDialogs")

ZAVDlgStdFile::ZAVDlgStdFile(ZAVDialog* parent, const ZAVString& name, uint64_t style, uint64_t fileStyle,
                             const ZAVListValZAVUnicodeString& patterns)
    : ZAVDlgFile(parent, name, style), _fileStyle(fileStyle) {
  const std::vector<ZAVUnicodeString>& items = patterns.Items();
  // The same array fills both roles; an empty list leaves the base's filters alone.
  if (!items.empty()) SetFilterStrings(items.data(), items.data(), static_cast<int>(items.size()));
}

ZAVDlgStdFile::ZAVDlgStdFile(ZAVDialog* parent, const ZAVString& name, uint64_t style, uint64_t fileStyle)
    : ZAVDlgFile(parent, name, style), _fileStyle(fileStyle) {}
