// The framework's own boxes. Nothing registers them in the dictionary: a framework
// value is recognised by its meta-class, and only custom values of the libraries
// are entered as implementations of ZAVISYPValues.
#include "ZAVBoxingOfZAVMathPoint2Df.h"
#include "ZAVBoxingOfZAVUnicodeString.h"
#include "ZAVBoxingOfdouble.h"
#include "ZAVBoxingOffloat.h"
#include "ZAVBoxingOfint.h"

ZAV_IMPLEMENT_BOXING(int, "Reflection")
ZAV_IMPLEMENT_BOXING(float, "Reflection")
ZAV_IMPLEMENT_BOXING(double, "Reflection")
ZAV_IMPLEMENT_BOXING(ZAVUnicodeString, "Reflection")
ZAV_IMPLEMENT_BOXING(ZAVMathPoint2Df, "Reflection")
