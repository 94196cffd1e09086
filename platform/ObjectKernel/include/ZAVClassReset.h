#pragma once
// One registry for class-wide state. Every class-wide value, in the platform and in
// the library, registers how to bring it back to its load-time state once, where it
// is defined, with a static ZAVClassReset:
//
//     static const ZAVClassReset s_reset("ZAVPrinterManager", [] { ... });
//
// ZAVResetClassState runs every registered reset (in the order registered), so a
// test fixture never keeps its own list. A reset must not depend on another having
// run before it.
#include "ZAVExport.h"
#include <string>
#include <vector>

class ZAV_EXPORT ZAVClassReset {
public:
  using Function = void (*)();
  ZAVClassReset(const char* name, Function reset);
  ~ZAVClassReset();
  ZAVClassReset(const ZAVClassReset&) = delete;
  ZAVClassReset& operator=(const ZAVClassReset&) = delete;

private:
  const char* _name;
  Function _reset;
};

// Runs every registered reset.
ZAV_EXPORT void ZAVResetClassState();
// The names registered, in order (for tests and traces).
ZAV_EXPORT std::vector<std::string> ZAVClassResetNames();
