#pragma once
// ZAVBoxingOfZAVMathPoint2Df: the framework's box of float 2D points (ZAVBoxingOf.h);
// points are equal coordinate by coordinate, as floats.
#include "ZAVBoxingOf.h"
#include "ZAVMathPoint2Df.h"

ZAV_DECLARE_BOXING(ZAVMathPoint2Df)
