/*
 * Creates interpreters from external libraries and supplies the defaults they share.
 */
#include "ZAVPrintInterpreter.h"
#include "ZAVExternalObject.h"

ZAV_IMPLEMENT_CLASS(ZAVPrintInterpreter, ZAVBaseUnknown, "Rendering2D")

ZAVPrintInterpreter* ZAVPrintInterpreter::Create(const char* className, const char* libraryName,
                                                 ZAVPrintInputFileStream* stream) {
  if (!stream) return nullptr;
  ZAVBaseUnknown* made = ZAVCreateExternalObject(className, nullptr, libraryName, stream);
  if (!made) return nullptr;
  // The library returns a base object, so its type is checked at run time; on a mismatch the
  // reference is released here and null returned.
  auto* interpreter = dynamic_cast<ZAVPrintInterpreter*>(made);
  if (!interpreter) made->Release();
  return interpreter;
}

ZAVUnicodeString ZAVPrintInterpreter::CountLine(const char* label, size_t count) {
  return ZAVUnicodeString(std::string(label) + ": " + std::to_string(count));
}

// Default for formats without a model; the argument is untouched.
HRESULT ZAVPrintInterpreter::ReadModel(ZAVPrtModel**) { return E_FAIL; }
