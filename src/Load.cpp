#include <iterator>
// The library's load sequence: every module's load-time work runs here, in this
// order, and is undone in the reverse order at unload, so the order never depends
// on the linker.
void ZAVPrintDialogModuleLoad();
void ZAVPrintDialogModuleUnload();

namespace {

struct Module {
  void (*load)();
  void (*unload)();
};

constexpr Module kModules[] = {
    {&ZAVPrintDialogModuleLoad, &ZAVPrintDialogModuleUnload},
};

struct LibraryLoad {
  LibraryLoad() {
    for (const Module& m : kModules) m.load();
  }
  ~LibraryLoad() {
    for (auto it = std::rbegin(kModules); it != std::rend(kModules); ++it) it->unload();
  }
};

const LibraryLoad g_load;

}  // namespace
