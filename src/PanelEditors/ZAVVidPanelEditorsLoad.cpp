// The value editors' block of the library's load sequence (src/Load.cpp): each editor's
// builder late type, "<editor>SYPMetaClassBuilder", in the order of the list. Never
// undone; loading the block again enters nothing twice.
#include "ZAVDictionary.h"
#include "ZAVVidPanelEditorsList.h"

#define ZAV_VID_DECLARE_BUILDER(Editor) extern "C" void* fctCreate##Editor##SYPMetaClassBuilder();
ZAV_VID_PANEL_EDITORS_LIST(ZAV_VID_DECLARE_BUILDER)

#define ZAV_VID_REGISTER_BUILDER(Editor) \
  ZAVFillDictionary(#Editor "SYPMetaClassBuilder", [](void*) { return fctCreate##Editor##SYPMetaClassBuilder(); });

void ZAVPrintPanelEditorsModuleLoad() { ZAV_VID_PANEL_EDITORS_LIST(ZAV_VID_REGISTER_BUILDER) }
void ZAVPrintPanelEditorsModuleUnload() {}
