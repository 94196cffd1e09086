#pragma once
// ZAVPrintInputFileStream: a print file to be read, with the kind of its content
// ("CGM", "HPGL2", "PS", "SVG"), handed to a print-file interpreter
// (ZAVPrintInterpreter.h). The file is read only when an interpreter asks for it.
#include "ZAVBaseUnknown.h"
#include "ZAVString.h"
#include "ZAVUnicodeString.h"
#include <string>

class ZAV_EXPORT ZAVPrintInputFileStream : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintInputFileStream)
public:
  ZAVPrintInputFileStream(const ZAVUnicodeString& fileName, const ZAVString& kind);

  const ZAVUnicodeString& GetFileName() const { return _fileName; }
  const ZAVString& GetKind() const { return _kind; }
  // 1 when the stream's kind is `kind`, in any case ("svg" is "SVG").
  int IsKind(const char* kind) const;

  // The file's whole content: a regular file (never a device or a pipe) of at most
  // maxBytes, read after the file-access hook allows mode 4. S_OK, or E_FAIL with
  // the reason in error and bytes emptied.
  HRESULT ReadAll(std::string& bytes, size_t maxBytes, std::string& error) const;

private:
  ZAVUnicodeString _fileName;
  ZAVString _kind;
};
