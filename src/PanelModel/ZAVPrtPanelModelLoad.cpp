// The panel model's block of the library's load sequence (src/Load.cpp): its
// registrations, run once in the order of the list. They are never undone: unloading
// the block leaves the dictionary as it is, and loading it again enters nothing twice;
// the enumerations' labels go with the block and are read again from the catalog.
#include "ZAVPrtItemPattern.h"
#include "ZAVPrtBoxingList.h"
#include "ZAVPrtPanelModelList.h"

// The panel enumerations' labels and tables (ZAVPrtEnumDeclare.cpp): built at their
// line of the list, destroyed when the block unloads.
void ZAVPrtEnumDeclareLoad();
void ZAVPrtEnumDeclareUnload();

// Every line's registration, declared for the list below.
#define ZAV_PRT_DECLARE_Item(Name) \
  class Name;                            \
  template <>                            \
  void ZAVPrtRegister<Name>();
#define ZAV_PRT_DECLARE_Box(Name)
#define ZAV_PRT_DECLARE_Labels(Name)
#define ZAV_PRT_DECLARE_PreviewForm(Name) \
  ZAV_PRT_DECLARE_Item(Name)              \
  extern "C" void* fctCreate##Name();
#define ZAV_PRT_DECLARE_PenRow(Name) void ZAVPrtRegisterPenRow();
#define ZAV_PRT_DECLARE_LINE(Kind, Name) ZAV_PRT_DECLARE_##Kind(Name)
ZAV_PRT_PANEL_MODEL_LIST(ZAV_PRT_DECLARE_LINE)

#define ZAV_PRT_REGISTER_Item(Name) ZAVPrtRegister<Name>();
#define ZAV_PRT_REGISTER_Box(Name) ZAV_PRT_REGISTER_BOXING(Name);
#define ZAV_PRT_REGISTER_Labels(Name) ZAVPrtEnumDeclareLoad();
#define ZAV_PRT_REGISTER_PreviewForm(Name)                          \
  ZAVFillDictionary(#Name, [](void*) { return fctCreate##Name(); });      \
  ZAVPrtRegister<Name>();
#define ZAV_PRT_REGISTER_PenRow(Name) ZAVPrtRegisterPenRow();
#define ZAV_PRT_REGISTER_LINE(Kind, Name) ZAV_PRT_REGISTER_##Kind(Name)

void ZAVPrintPanelModelModuleLoad() { ZAV_PRT_PANEL_MODEL_LIST(ZAV_PRT_REGISTER_LINE) }

void ZAVPrintPanelModelModuleUnload() { ZAVPrtEnumDeclareUnload(); }
