#pragma once
// ZAVPrintFileImage: a print image read from a print file. Its content is the file's
// first picture; printing it prints every picture of the file, one sheet each, as
// one job. Only the format "CGM" is read here (ZAVCgmReader.h); a file of any other
// format, or one the reader refuses, gives an empty image that prints nothing.
//
// ZAVPrintTestPage prints the platform's test page "PrintTest.cgm", found along the
// folders of the environment variable "ZAVGraphicPath", on a printer: the printer's
// default form, the picture fitted in the page.
#include "ZAVCgmReader.h"
#include "ZAVPrintImage.h"
#include "ZAVPrinter.h"
#include <string>

class ZAV_EXPORT ZAVPrintFileImage : public ZAVPrintImage {
  ZAV_DECLARE_CLASS(ZAVPrintFileImage)
public:
  // Reads the file at once; the description is the file's name without its folder.
  ZAVPrintFileImage(const ZAVUnicodeString& path, const ZAVUnicodeString& format);
  // 1 when the file was read and holds at least one picture, else 0 (GetError says why).
  int IsValid() const { return _valid ? 1 : 0; }
  const std::string& GetError() const { return _error; }
  const ZAVUnicodeString& GetPath() const { return _path; }
  int GetPictureCount() const;
  // Every picture of the file as one job; 0 (nothing printed) for an invalid image.
  int Print(ZAVPrinterDevice* device, const ZAVPrintParameters& parameters) override;

  struct ReadResult;

private:
  ZAVPrintFileImage(const ZAVUnicodeString& path, ReadResult&& read);
  ZAVUnicodeString _path;
  bool _valid;
  std::string _error;
  std::vector<ZAVSmartPtr<ZAVPrintImage>> _later;  // the pictures after the first
};

inline constexpr const char* ZAVPrintTestPageName = "PrintTest.cgm";

enum ZAVPrintTestPageResult : int {
  ZAVPrintTestPagePrinted = 0,
  ZAVPrintTestPageMissing = 1,     // no "PrintTest.cgm" along ZAVGraphicPath
  ZAVPrintTestPageUnreadable = 2,  // found, but not a test page that can be read
  ZAVPrintTestPageFailed = 3,      // read, but the printer's job failed
};

// Prints the test page on the printer (a printer device on it, as the printer
// manager's "TestItem" asks). The path found is given back when asked for.
ZAV_EXPORT ZAVPrintTestPageResult ZAVPrintTestPage(const ZAVPrinter& printer, ZAVUnicodeString* path = nullptr);
