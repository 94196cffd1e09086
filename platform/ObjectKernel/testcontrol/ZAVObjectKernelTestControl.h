#pragma once
// ZAVObjectKernelTestControl: the object kernel's switches for tests and benchmarks,
// to reach what a user cannot make happen at will. No exported header includes this.
// Each switch is undone by the class-state reset (ZAVClassReset.h).
#include "ZAVExport.h"

#include <cstddef>

class ZAV_EXPORT ZAVObjectKernelTestControl {
public:
  // The largest setting file read and written (ZAVSettingRepository::GetMaxFileBytes)
  // becomes `bytes`; 0 puts the default back.
  static void SetSettingFileLimit(size_t bytes);
};
