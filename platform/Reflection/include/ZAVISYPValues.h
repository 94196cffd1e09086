#pragma once
// ZAVISYPValues: the reflection framework's value interface. Property values
// travel between the framework and the objects it reflects as reference-counted
// boxes behind a ZAVBaseUnknown_var; every box answers this interface.
#include "ZAVBaseUnknown.h"

ZAV_EXPORT extern const IID IID_ZAVISYPValues;

// Binary streams of the framework. Custom values are never streamed here: the
// streams only give the streaming operations their types.
class ZAV_EXPORT ZAVSYPCodedOutputStream {};
class ZAV_EXPORT ZAVSYPCodedInputStream {};

class ZAV_EXPORT ZAVISYPValues : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVISYPValues)
public:
  // 1 when the other object is a box of the same class holding an equal value.
  virtual int Equals(const ZAVBaseUnknown_var& other) const = 0;
  // The name of the boxed value's type ("int", "ZAVPrtIcon", ...).
  virtual const char* GetType() const = 0;
  // Writes the value; answers 0 on success.
  virtual int BinaryStream(ZAVSYPCodedOutputStream& stream) = 0;
};
