// What every settings item shares at run time: the announcement of a changed property.
#include "ZAVPrtItemPattern.h"

#include "ZAVSYPCheck.h"

// The item's introspection adapter (made on first demand through the item's registration)
// is told the name. No adapter: nothing, silently. An adapter of another class is a broken
// contract: reported, and nothing is announced. The caller has stored the value already.
void ZAVPrtAnnounce(ZAVBaseUnknown* item, const char* property, const char* file, int line) {
  ZAVISYPIntrospectable_var introspectable(item);
  if (!introspectable) return;
  auto* adapter = ZAVSysDynamicCast<ZAVSYPIntrospectableAdapter>(introspectable->GetImpl(1));
  if (!adapter) {
    CheckFailure__("Bad Introspectable implementation!", file, line, nullptr);
    return;
  }
  adapter->DispatchModifyProperty(ZAVUnicodeString(property));
}
