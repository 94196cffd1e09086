#pragma once
// Test control of the vector images (ZAVVectorImage.h); no exported header includes it.
#include "ZAVExport.h"

// How many vector images are alive: a test sees whether an image was released.
ZAV_EXPORT int ZAVVectorImageLiveCount();
