// A program of the styled-panel framework's side: it knows the library only by its
// exported headers and the dictionary. It creates the Range area item through its late
// type, writes and reads "Area" through the item's reflection adapter, and counts what
// the item announced. Prints "N passed, M failed" and exits non-zero on a failure.
#include "ZAVDictionary.h"
#include "ZAVICAfrElementBehaviors.h"
#include "ZAVSYPReflectableAdapter.h"
#include "ZAVSYPMetaClassBuilder.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

namespace {

int g_passed = 0, g_failed = 0;

void Check(bool ok, const char* what) {
  (ok ? g_passed : g_failed)++;
  if (!ok) std::printf("FAILED: %s\n", what);
}

}  // namespace

int main() {
  auto* builder = static_cast<ZAVSYPMetaClassBuilder*>(ZAVCreateLateType("ZAVPrtRangeAreaItemSYPMetaClassBuilder"));
  Check(builder && builder->GetMetaClass(), "the late type makes a builder with its meta-class");
  if (!builder || !builder->GetMetaClass()) {
    std::printf("%d passed, %d failed\n", g_passed, g_failed);
    return 1;
  }
  ZAVBaseUnknown_var item = ZAVBaseUnknown_var::Adopt(builder->GetMetaClass()->CreateInstance());
  Check(item && std::string(item->IsA()) == "ZAVPrtRangeAreaItem", "the meta-class creates the item");

  ZAVInterfaceVar<ZAVICAfrElementBehaviors> behaviors(item.get());
  ZAVListValZAVString order;
  Check(behaviors && behaviors->SortProperties(order) == 0 && order.Size() == 1 && order[1] == "Area",
        "the display order is Area");

  ZAVISYPReflectable_var panel(item.get());
  auto* adapter = panel ? ZAVSysDynamicCast<ZAVSYPReflectableAdapter>(panel->GetImpl(1)) : nullptr;
  Check(adapter != nullptr, "the item answers its reflection adapter");
  int announced = 0;
  if (adapter) adapter->SetObserver([&](ZAVBaseUnknown*, const ZAVUnicodeString& name) { announced += name.Str() == "Area"; });

  if (panel) {
    Check(panel->SetProperty("Area", ZAVUnicodeString("Whole document")) == S_OK, "Area is written");
    panel->SetProperty("Area", ZAVUnicodeString("Whole document"));  // unchanged: not announced
    panel->SetProperty("Area", ZAVUnicodeString(""));
    ZAVUnicodeString read = "unread";
    Check(panel->GetProperty("Area", read) == S_OK && read.IsEmpty(), "Area reads back");
  }
  Check(announced == 2, "two changes, two announcements");

  void* self = dlopen(nullptr, RTLD_NOW);
  for (const char* name : {"CreateTIEZAVICAfrElementBehaviorsZAVPrtRangeAreaItem",
                           "CreateBOAZAVISYPReflectableZAVPrtRangeAreaItemSYPIntro",
                           "fctCreateZAVPrtRangeAreaItemSYPMetaClassBuilder"})
    Check(self && dlsym(self, name), name);
  if (self) dlclose(self);

  std::printf("%d passed, %d failed\n", g_passed, g_failed);
  return g_failed == 0 ? 0 : 1;
}
