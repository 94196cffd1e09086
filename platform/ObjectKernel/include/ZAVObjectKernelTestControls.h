#pragma once
// Test controls of the object kernel: switches the tests turn to reach what a user
// cannot make happen at will. No exported header of the print library includes this.
// Each is reset with the class state (ZAVClassReset.h).
#include "ZAVExport.h"

#include <cstddef>

// The largest setting file read and written (ZAVSettingRepository::GetMaxFileBytes)
// becomes `bytes`; 0 puts the default back.
ZAV_EXPORT void ZAVSetSettingFileLimitForTests(size_t bytes);
