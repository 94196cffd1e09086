/*
 * ToCreateBOA hands out the object that serves an interface: an extension already attached to obj,
 * a newly made one, or obj itself when the factory gives none. On success the caller gets a
 * reference of its own to release.
 */
#include "ZAVExtension.h"

ZAV_IMPLEMENT_CLASS(ZAVBaseExtension, ZAVBaseUnknown, "ObjectKernel")

ZAVBaseUnknown* ZAVBaseExtension::GetImpl(int flag) { return flag == 0 ? _principal.Get() : this; }

ZAVBaseUnknown* ToCreateBOA(ZAVBaseUnknown* obj, ZAVBaseUnknown*, const ZAVMetaClass* extensionMeta, const IID&,
                            ZAVExtensionFactory factory) {
  if (!obj) return nullptr;
  if (ZAVBaseUnknown* kept = obj->FindExtension(extensionMeta)) {
    kept->AddRef();
    return kept;
  }
  ZAVBaseUnknown_var made = ZAVBaseUnknown_var::Adopt(factory ? factory() : nullptr);
  if (!made) {  // the object serves the interface itself
    obj->AddRef();
    return obj;
  }
  // A made object of another class is dropped before it is attached; made releases it.
  if (extensionMeta && made->GetMetaObject() != extensionMeta) return nullptr;
  made->SetImpl(obj);
  obj->AttachExtension(made.get());
  made->AddRef();  // the caller's reference; the object keeps its own
  return made.get();
}
