// The library's load sequence: every module's load-time work runs from here, in the
// order of the table, and is undone in the reverse order at unload, so the order
// never depends on the linker. Dictionary registrations, which stay for the whole
// process, are made by the modules' load functions in this same order.
#include "ZAVPrintUIModules.h"

#include "ZAVClassReset.h"

#include <cstring>
#include <iterator>

void ZAVPrintDialogModuleLoad();
void ZAVPrintDialogModuleUnload();
void ZAVRasterizerModuleLoad();
void ZAVRasterizerModuleUnload();
void ZAVPrintDriverDialogsModuleLoad();
void ZAVPrintDriverDialogsModuleUnload();
void ZAVPrintPanelModelModuleLoad();
void ZAVPrintPanelModelModuleUnload();
void ZAVPrintPanelEditorsModuleLoad();
void ZAVPrintPanelEditorsModuleUnload();

namespace {

struct Module {
  const char* name;
  void (*load)();
  void (*unload)();
};

// The load order. The rows after the print dialog are the modules still to come, in
// the place where each must run: the styled-panel framework reads the dictionary in
// the order of its entries, and the panel model's block sits between the widget and
// driver dialog late types before it and the value editors' late types after it.
constexpr Module kModules[] = {
    // The print dialog: its interaction traces, the class-wide values its panels keep
    // between openings, and the print feedback's late type.
    {"PrintDialog", &ZAVPrintDialogModuleLoad, &ZAVPrintDialogModuleUnload},
    // The rasterizer widget's meta-class builder late type.
    {"Rasterizer", &ZAVRasterizerModuleLoad, &ZAVRasterizerModuleUnload},
    // The late types of the eleven driver option dialogs in their fixed order; the
    // HP-GL import dialog's remembered pen table is made right after its own entry.
    {"DriverDialogs", &ZAVPrintDriverDialogsModuleLoad, &ZAVPrintDriverDialogsModuleUnload},
    // The styled panel block: per item its element-behaviours adaptor, reflection
    // adapter and builder late type, the boxing classes, and the panel enumerations'
    // labels and tables after the banner items (src/PanelModel/ZAVPrtPanelModelList.h).
    {"PanelModel", &ZAVPrintPanelModelModuleLoad, &ZAVPrintPanelModelModuleUnload},
    // The value editors' builder late types (src/PanelEditors/ZAVVidPanelEditorsList.h).
    {"PanelEditors", &ZAVPrintPanelEditorsModuleLoad, &ZAVPrintPanelEditorsModuleUnload},
};
constexpr int kModuleCount = static_cast<int>(std::size(kModules));

bool g_loaded[kModuleCount] = {};

int Find(const char* name) {
  if (!name) return -1;
  for (int i = 0; i < kModuleCount; ++i)
    if (std::strcmp(kModules[i].name, name) == 0) return i;
  return -1;
}

void Load(int i) {
  kModules[i].load();
  g_loaded[i] = true;
}

void Unload(int i) {
  kModules[i].unload();
  g_loaded[i] = false;
}

struct LibraryLoad {
  LibraryLoad() {
    for (int i = 0; i < kModuleCount; ++i) Load(i);
  }
  ~LibraryLoad() {
    for (int i = kModuleCount - 1; i >= 0; --i)
      if (g_loaded[i]) Unload(i);
  }
};

const LibraryLoad g_load;

// A module a test unloaded comes back, in the load order.
const ZAVClassReset s_reset("ZAVPrintUIModules", [] {
  for (int i = 0; i < kModuleCount; ++i)
    if (!g_loaded[i]) Load(i);
});

}  // namespace

const char* ZAVPrintUIModuleName(int index) {
  return index >= 0 && index < kModuleCount ? kModules[index].name : nullptr;
}

int ZAVPrintUIModuleLoad(const char* name) {
  int i = Find(name);
  if (i < 0 || g_loaded[i]) return 0;
  Load(i);
  return 1;
}

int ZAVPrintUIModuleUnload(const char* name) {
  int i = Find(name);
  if (i < 0 || !g_loaded[i]) return 0;
  Unload(i);
  return 1;
}
