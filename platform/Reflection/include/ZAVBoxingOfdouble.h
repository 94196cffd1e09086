#pragma once
// ZAVBoxingOfdouble: the framework's box of double values (ZAVBoxingOf.h).
#include "ZAVBoxingOf.h"

ZAV_DECLARE_BOXING(double)
