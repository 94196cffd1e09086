#pragma once
// ZAVSYPFactoryResult: what an enumeration's factory answers the framework when it
// turns a text into a value: the boxed value, or an error code with a message that the
// framework shows.
#include "ZAVBaseUnknown.h"
#include "ZAVUnicodeString.h"

class ZAV_EXPORT ZAVSYPFactoryResult {
public:
  // A success: the value (a box).
  explicit ZAVSYPFactoryResult(const ZAVBaseUnknown_var& value) : _value(value) {}
  // A failure: the first argument stands for the missing value (callers pass 0), then
  // a non-zero error code and its message.
  ZAVSYPFactoryResult(int, int errorCode, const ZAVUnicodeString& message) : _errorCode(errorCode), _message(message) {}

  // The value; empty for a failure.
  const ZAVBaseUnknown_var& GetValue() const { return _value; }
  // 0 for a success.
  int GetErrorCode() const { return _errorCode; }
  const ZAVUnicodeString& GetMessage() const { return _message; }

private:
  ZAVBaseUnknown_var _value;
  int _errorCode = 0;
  ZAVUnicodeString _message;
};
