#include "ZAVBaseUnknown.h"
#include "ZAVBaseUnknown_WR.h"
#include "ZAVCallbackManager.h"
#include "ZAVCheckFailure.h"
#include "ZAVDictionary.h"
#include "ZAVNotification.h"
#include "ZAVObjectAttachments.h"

#include <string>
#include <vector>

// The link an object shares with its weak references: the object while it lives,
// and how many of them (the object counted as one) still hold the link.
struct ZAVWeakLink {
  ZAVBaseUnknown* target;
  unsigned holders;
};

namespace {

void LeaveLink(ZAVWeakLink*& link) {
  if (link && --link->holders == 0) delete link;
  link = nullptr;
}

}  // namespace

ZAVBaseUnknown::ZAVBaseUnknown() = default;
ZAVBaseUnknown::ZAVBaseUnknown(const ZAVBaseUnknown&) {}
ZAVBaseUnknown& ZAVBaseUnknown::operator=(const ZAVBaseUnknown&) { return *this; }

// The weak link goes first, so that the extensions released afterwards see no principal;
// a tie adaptor that outlives the object (deleted by its parent) forgets it.
ZAVBaseUnknown::~ZAVBaseUnknown() {
  DetachWeakLink();
  if (_extensions)
    for (const ZAVExtensionList::Tie& t : _extensions->ties)
      if (t.implSlot && *t.implSlot == this) *t.implSlot = nullptr;
}

void ZAVBaseUnknown::DetachWeakLink() {
  if (!_weak) return;
  _weak->target = nullptr;
  LeaveLink(_weak);
}

unsigned ZAVBaseUnknown::AddRef() { return ++_refCount; }

unsigned ZAVBaseUnknown::Release() {
  if (_refCount == 0) return 0;  // already dying: never delete twice
  unsigned left = --_refCount;
  if (left == 0) {
    DetachWeakLink();  // weak references see nothing once the object starts to go
    delete this;
  }
  return left;
}

HRESULT ZAVBaseUnknown::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_FAIL;
  *out = nullptr;
  for (const ZAVMetaClass* m = GetMetaObject(); m; m = m->GetBase()) {
    bool found = false;
    ZAVBaseUnknown* itf = ZAVCreateInterfaceImplementation(m->GetClassName(), iid, this, nullptr, &found);
    if (!found) continue;  // the nearest class with an entry decides
    if (!itf) return E_NOINTERFACE;
    *out = itf;
    return S_OK;
  }
  return E_NOINTERFACE;
}

ZAVBaseUnknown* ZAVBaseUnknown::GetImpl(int) { return this; }
int ZAVBaseUnknown::SetImpl(ZAVBaseUnknown*) { return 0; }

ZAVCallbackManager& ZAVBaseUnknown::GetCallbackManager() {
  if (!_callbacks) _callbacks = std::make_unique<ZAVCallbackManager>(this);
  return *_callbacks;
}

ZAVBaseUnknown* ZAVBaseUnknown::FindExtension(const ZAVMetaClass* meta) const {
  if (!meta || !_extensions) return nullptr;
  for (const ZAVBaseUnknown_var& e : _extensions->extensions)
    if (e->GetMetaObject() == meta) return e.get();
  return nullptr;
}

int ZAVBaseUnknown::AttachExtension(ZAVBaseUnknown* extension) {
  if (!extension || extension == this || FindExtension(extension->GetMetaObject())) return 0;
  ZAVTieAccess::Get(this).extensions.emplace_back(extension);
  return 1;
}

const ZAVMetaClass* ZAVBaseUnknown::MetaObject() {
  static const ZAVMetaClass* meta = fct_RetrieveMetaObject("ZAVBaseUnknown", 1, nullptr, "ZAVNull", "ObjectKernel");
  return meta;
}
const ZAVMetaClass* ZAVBaseUnknown::GetMetaObject() const { return MetaObject(); }
const char* ZAVBaseUnknown::IsA() const { return GetMetaObject()->GetClassName(); }
int ZAVBaseUnknown::IsAKindOf(const char* className) const { return GetMetaObject()->IsAKindOf(className); }

ZAV_IMPLEMENT_CLASS(ZAVNotification, ZAVBaseUnknown, "ObjectKernel")

// ---- weak references ----

ZAVBaseUnknown_WR::ZAVBaseUnknown_WR(ZAVBaseUnknown* obj) { Bind(obj); }

ZAVBaseUnknown_WR::ZAVBaseUnknown_WR(const ZAVBaseUnknown_WR& o) : _link(o._link) {
  if (_link) ++_link->holders;
}

ZAVBaseUnknown_WR::ZAVBaseUnknown_WR(ZAVBaseUnknown_WR&& o) noexcept : _link(o._link) { o._link = nullptr; }

ZAVBaseUnknown_WR& ZAVBaseUnknown_WR::operator=(const ZAVBaseUnknown_WR& o) {
  ZAVWeakLink* link = o._link;
  if (link) ++link->holders;  // first, so that self-assignment keeps the link
  Leave();
  _link = link;
  return *this;
}

ZAVBaseUnknown_WR& ZAVBaseUnknown_WR::operator=(ZAVBaseUnknown_WR&& o) noexcept {
  if (this != &o) {
    Leave();
    _link = o._link;
    o._link = nullptr;
  }
  return *this;
}

ZAVBaseUnknown_WR::~ZAVBaseUnknown_WR() { Leave(); }

void ZAVBaseUnknown_WR::Leave() { LeaveLink(_link); }

int ZAVBaseUnknown_WR::Bind(ZAVBaseUnknown* obj) {
  if (obj && _link && _link->target == obj) return 1;
  Leave();
  if (!obj) return 0;
  if (obj->GetImpl(0) != obj) {
    ZAVReportCheckFailure("i_pObj->GetImpl() == i_pObj",
                          "i_pObj may be an extension; referencing an extension with a weak-ref is not possible.");
    return 0;
  }
  if (!obj->_weak) obj->_weak = new ZAVWeakLink{obj, 1};  // the object's own hold
  _link = obj->_weak;
  ++_link->holders;
  return 1;
}

ZAVBaseUnknown* ZAVBaseUnknown_WR::Get() const { return _link ? _link->target : nullptr; }

ZAVBaseUnknown_var ZAVBaseUnknown_WR::Lock() const {
  ZAVBaseUnknown* obj = Get();
  return obj && obj->GetRefCount() > 0 ? ZAVBaseUnknown_var(obj) : ZAVBaseUnknown_var();
}
