#pragma once
// ZAVObjectKernelTestControl: the object kernel's switches for tests. They put the
// stand-in into states a user's machine reaches by itself (a setting file as large as
// a file may be) without making files that large. Every switch is undone by the
// class-state reset (ZAVClassReset.h), so a test needs no tear-down of its own.
#include "ZAVExport.h"

#include <cstddef>

class ZAV_EXPORT ZAVObjectKernelTestControl {
public:
  // The largest setting file read and written (ZAVSettingRepository::GetMaxFileBytes)
  // becomes `bytes`; 0 puts the default back.
  static void SetSettingFileLimit(size_t bytes);
};
