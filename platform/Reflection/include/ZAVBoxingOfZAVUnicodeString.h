#pragma once
// ZAVBoxingOfZAVUnicodeString: the framework's box of texts (ZAVBoxingOf.h); two
// texts are equal when Compare answers 2.
#include "ZAVBoxingOf.h"
#include "ZAVUnicodeString.h"

ZAV_DECLARE_BOXING(ZAVUnicodeString)
