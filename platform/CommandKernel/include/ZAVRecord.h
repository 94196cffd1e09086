#pragma once
// The recorder of test runs: while a recorded run is captured or replayed, some
// dialogs behave differently (output paths, file boxes). There is no recorder
// unless the host or a test sets one.
#include "ZAVExport.h"

class ZAV_EXPORT ZAVRecord {
public:
  // The recorder, or null when none is set.
  static ZAVRecord* GetMain();
  // Sets the recorder's mode; both 0 removes it.
  static void SetMain(int replay, int capture);
  int IsReplay() const { return _replay; }
  int IsCapture() const { return _capture; }

private:
  int _replay = 0, _capture = 0;
};
