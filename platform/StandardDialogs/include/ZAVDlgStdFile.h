#pragma once
// ZAVDlgStdFile: the platform's standard file box. It is the toolkit's file box
// (scripted answers by name, OK and Cancel notifications, DisplayBlocked, hiding)
// made with its filter patterns at once: each text of the list is a pattern, shown
// as its own description until SetFilterStrings gives descriptions.
//   style        the toolkit's (0x200 modal; 0x800200 for a box that saves)
//   fileStyle    the standard box's own bits, kept; none is defined yet
#include "ZAVCollections.h"
#include "ZAVDlgNotify.h"

class ZAV_EXPORT ZAVDlgStdFile : public ZAVDlgFile {
  ZAV_DECLARE_CLASS(ZAVDlgStdFile)
public:
  ZAVDlgStdFile(ZAVDialog* parent, const ZAVString& name, uint64_t style, uint64_t fileStyle,
                const ZAVListValZAVUnicodeString& patterns);
  ZAVDlgStdFile(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0x200, uint64_t fileStyle = 0);
  const char* GetKindName() const override { return "StdFileBox"; }
  uint64_t GetFileStyle() const { return _fileStyle; }

private:
  uint64_t _fileStyle;
};
