#pragma once
// ZAVBoxingOffloat: the framework's box of float values (ZAVBoxingOf.h).
#include "ZAVBoxingOf.h"

ZAV_DECLARE_BOXING(float)
