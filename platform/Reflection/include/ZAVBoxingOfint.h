#pragma once
// ZAVBoxingOfint: the framework's box of int values (ZAVBoxingOf.h).
#include "ZAVBoxingOf.h"

ZAV_DECLARE_BOXING(int)
