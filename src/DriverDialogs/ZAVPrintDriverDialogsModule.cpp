// The driver dialogs' load-time work: their eleven late types, entered in the order
// of the kinds table, and the HP-GL import dialog's remembered pen table, made right
// after that dialog's own entry. Run by the library's load sequence (Load.cpp).
#include "ZAVPrintDriverDialogsModule.h"

#include "ZAVClassReset.h"
#include "ZAVDictionary.h"
#include "ZAVPrintDriverDialog.h"

namespace {

ZAVPrintHPGLProperties* g_rememberedPens = nullptr;

// Between tests the remembered pens are the defaults again.
const ZAVClassReset s_reset("ZAVPrintHPGLImportDialog", [] {
  if (g_rememberedPens) *g_rememberedPens = ZAVPrintHPGLProperties();
});

}  // namespace

ZAVPrintHPGLProperties* ZAVPrintHPGLImportRememberedPens() { return g_rememberedPens; }

void ZAVPrintDriverDialogsModuleLoad() {
  int count = 0;
  const ZAVPrintDriverDialogKind* kinds = ZAVPrintDriverDialogKinds(&count);
  for (int i = 0; i < count; ++i) {
    // Entered once for the process; a second load finds them entered.
    ZAVFillDictionary(kinds[i].lateType, kinds[i].factory);
    if (kinds[i].id == ZAVPrintDriverDialogId::HPGLImport && !g_rememberedPens)
      g_rememberedPens = new ZAVPrintHPGLProperties;
  }
}

void ZAVPrintDriverDialogsModuleUnload() {
  if (g_rememberedPens) g_rememberedPens->Release();
  g_rememberedPens = nullptr;
}
