/*
 * Ties adaptors to an object: each tie sits in the object's extension list under the name of the
 * adaptor's interface. Tie_Construct files it and takes a reference on the object, Tie_Link finds
 * the adaptor by that name, and Tie_Destruct undoes both steps. Tie_Query answers from the adaptor
 * first, then from the object. The two counting functions work on a count the caller keeps.
 */
#include "ZAVTie.h"
#include "ZAVObjectAttachments.h"

#include <algorithm>

namespace {

// 1 when the adaptor described by meta serves iid: its interface or one of the
// interface's bases.
bool Serves(const ZAVMetaClass* meta, const IID& iid) {
  for (const ZAVMetaClass* m = meta; m; m = m->GetBase())
    if (m->GetIID() && *m->GetIID() == iid) return true;
  return false;
}

}  // namespace

ZAVBaseUnknown* Tie_Link(ZAVBaseUnknown* obj, ZAVBaseUnknown*, const IID& iid) {
  if (!obj || !iid.name) return nullptr;
  ZAVExtensionList* attached = ZAVTieAccess::Find(obj);
  if (!attached) return nullptr;
  // Only the name filed at construction matches; unlike in Tie_Query, bases of the adaptor's
  // interface are not tried.
  for (const ZAVExtensionList::Tie& t : attached->ties)
    if (t.iid == iid.name) {
      t.adaptor->AddRef();
      return t.adaptor;
    }
  return nullptr;
}

const void* Tie_Construct(ZAVBaseUnknown* adaptor, const ZAVMetaClass* adaptorMeta, ZAVBaseUnknown** impl, int,
                          ZAVBaseUnknown* obj, unsigned, int, const void* construction, ZAVBaseUnknown* (*)(),
                          ZAVBaseUnknown* second, ZAVBaseUnknown** link) {
  if (impl) *impl = nullptr;
  if (link) *link = nullptr;
  if (!adaptor || !adaptorMeta || !adaptorMeta->GetIID() || !impl || !obj) return construction;
  obj->AddRef();
  *impl = obj;
  if (link) *link = second;
  ZAVTieAccess::Get(obj).ties.push_back({adaptorMeta->GetIID()->name, adaptor, impl});
  return construction ? construction : adaptorMeta;
}

HRESULT Tie_Query(ZAVBaseUnknown* adaptor, ZAVBaseUnknown* impl, ZAVBaseUnknown*, const ZAVMetaClass* adaptorMeta, int,
                  const IID& iid, void** out) {
  if (!out) return E_FAIL;
  *out = nullptr;
  if (!adaptor) return E_NOINTERFACE;
  if (Serves(adaptorMeta, iid)) {
    adaptor->AddRef();
    *out = adaptor;
    return S_OK;
  }
  return impl ? impl->QueryInterface(iid, out) : E_NOINTERFACE;
}

uint32_t Tie_AddRef(ZAVBaseUnknown*, int, uint32_t* count) { return count ? ++*count : 0; }

// Going from 2 to 1 leaves last at 0; from 1 to 0 sets it to 1, and destruction is left to the
// caller. A count already at 0 does not wrap.
uint32_t Tie_Release(int* last, ZAVBaseUnknown**, ZAVBaseUnknown*, int, uint32_t* count) {
  if (last) *last = 0;
  if (!count || *count == 0) return 0;
  if (--*count == 0 && last) *last = 1;
  return *count;
}

void Tie_Destruct(ZAVBaseUnknown* adaptor, ZAVBaseUnknown** impl, int, uint32_t) {
  if (!impl || !*impl) return;  // never constructed, or its object is gone
  ZAVBaseUnknown* obj = *impl;
  *impl = nullptr;
  // The tie goes before the Release, which may drop the object's last reference.
  if (ZAVExtensionList* attached = ZAVTieAccess::Find(obj))
    std::erase_if(attached->ties, [adaptor](const ZAVExtensionList::Tie& t) { return t.adaptor == adaptor; });
  obj->Release();
}
