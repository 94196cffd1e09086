/*
 * Keeps named boxed values and tells handlers when one is set. The factory collects declarations,
 * a block copies them into its own list, and lookups scan that list by name. A set stores the
 * value, drops handlers whose target is gone, then calls the rest.
 */
#include "ZAVSYPDataBlock.h"

ZAV_IMPLEMENT_CLASS(ZAVSYPPropertiesChangedEventArgs, ZAVSYPEventArgs, "Reflection")
ZAV_IMPLEMENT_CLASS(ZAVSYPDataBlock, ZAVBaseUnknown, "Reflection")

ZAVSYPDataBlock::ZAVSYPDataBlock(const std::vector<ZAVSYPDataBlockProperty>& properties) {
  // The default becomes the starting value while the set mark stays 0, so GetProperty answers it
  // but IsPropertySet does not count it.
  for (const ZAVSYPDataBlockProperty& p : properties) _values.push_back({p, p.defaultValue, 0});
}

ZAVSYPEvent* ZAVSYPDataBlock::PropertiesChanged() {
  static ZAVSYPEvent* const event = new ZAVSYPEvent("PropertiesChanged");
  return event;
}

ZAVSYPDataBlock::Value* ZAVSYPDataBlock::Find(const ZAVString& name) {
  for (Value& v : _values)
    if (v.declared.name == name.Str()) return &v;
  return nullptr;
}

HRESULT ZAVSYPDataBlock::SetProperty(const ZAVString& name, const ZAVBaseUnknown_var& value) {
  Value* v = Find(name);
  if (!v) return E_FAIL;
  v->value = value;
  // Marked even when the value is empty: clearing a property still counts as setting it.
  v->set = 1;
  // A handler may add handlers or drop the last reference held elsewhere: the block
  // and the list it walks are its own for the call.
  ZAVSmartPtr<ZAVSYPDataBlock> self(this);
  std::erase_if(_handlers, [](const ZAVSmartPtr<ZAVSYPEventHandler>& h) { return h->IsTargetGone() != 0; });
  // Walking a copy keeps the loop valid if a handler calls AddHandler; the newcomer is first
  // called on the next set.
  const std::vector<ZAVSmartPtr<ZAVSYPEventHandler>> handlers = _handlers;
  auto args = ZAVSmartPtr<ZAVSYPPropertiesChangedEventArgs>::Adopt(
      new ZAVSYPPropertiesChangedEventArgs(this, PropertiesChanged(), {name.Str()}));
  for (const auto& h : handlers) h->Handle(this, args.get());
  return S_OK;
}

HRESULT ZAVSYPDataBlock::GetProperty(const ZAVString& name, ZAVBaseUnknown_var& value) const {
  for (const Value& v : _values)
    if (v.declared.name == name.Str()) {
      value = v.value;
      return S_OK;
    }
  return E_FAIL;
}

int ZAVSYPDataBlock::IsPropertySet(const ZAVString& name) const {
  for (const Value& v : _values)
    if (v.declared.name == name.Str()) return v.set;
  return 0;
}

void ZAVSYPDataBlock::AddHandler(ZAVSYPEvent* event, ZAVSYPEventHandler* handler) {
  // Events are matched by name, not by pointer, and others are ignored. A handler added twice is
  // called twice.
  if (event && handler && event->GetName().Str() == PropertiesChanged()->GetName().Str()) _handlers.emplace_back(handler);
}

void ZAVSYPDataBlockFactory::AddProperty(const ZAVString& name, const ZAVString& storage, int, const ZAVUnicodeString&,
                                         const ZAVBaseUnknown_var& defaultValue, int flag, int, const ZAVUnicodeString&) {
  for (const ZAVSYPDataBlockProperty& p : _properties)
    if (p.name == name.Str()) return;
  _properties.push_back({name.Str(), storage.Str(), defaultValue, flag});
}
