#pragma once
// Extensions: objects attached to a principal object to serve an interface on its
// behalf (an reflection adapter serves its item). They are made on demand by
// ToCreateBOA, the service behind the library's exported "CreateBOA..." creation
// functions, and belong to the principal:
//
//   - an extension is any object whose SetImpl accepts a principal; ZAVBaseExtension
//     is the plain one, an interface class may give its adapters the same behaviour;
//   - the principal keeps at most one extension per meta-class, with one reference,
//     and releases its extensions when it goes;
//   - an extension refers to its principal weakly: GetImpl(0) answers the principal
//     while it lives and null afterwards, GetImpl(1) the extension itself;
//   - an object that serves the interface itself (a box) has no extension: its
//     factory answers null (CreateItself) and ToCreateBOA answers the object.
#include "ZAVBaseUnknown_WR.h"

class ZAV_EXPORT ZAVBaseExtension : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVBaseExtension)
public:
  ZAVBaseUnknown* GetImpl(int flag = 0) override;
  int SetImpl(ZAVBaseUnknown* principal) override { return SetPrincipal(principal); }
  // The principal while it lives, else null.
  ZAVBaseUnknown* GetPrincipal() const { return _principal.Get(); }
  // Made the extension of principal (by ToCreateBOA); answers 0 when principal cannot be
  // referred to (null, or an extension itself).
  int SetPrincipal(ZAVBaseUnknown* principal) { return _principal.Bind(principal); }

private:
  ZAVBaseUnknown_WR _principal;
};

// Makes an extension: answers nothing.
using ZAVExtensionFactory = ZAVBaseUnknown* (*)();

// The interface pointer that serves iid for obj, with one reference for the caller:
// obj's extension of extensionMeta's class when it has one; else a new one from the
// factory, attached to obj (it learns its principal through SetImpl); else, when there
// is no factory or it makes nothing, obj itself. Null for a null obj, and for a new
// extension of another class than extensionMeta (it is released). second is the
// kernel's and passed on by the creation functions; it changes nothing here.
ZAV_EXPORT ZAVBaseUnknown* ToCreateBOA(ZAVBaseUnknown* obj, ZAVBaseUnknown* second, const ZAVMetaClass* extensionMeta,
                                       const IID& iid, ZAVExtensionFactory factory);
