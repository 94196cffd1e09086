#pragma once
// Tie services: what an adaptor class ("TIE" + interface + class) calls to serve an
// interface on behalf of an implementation object. The adaptor is an interface object
// with three fields of its own: the implementation (impl), a 32-bit count that starts
// at 1 (the reference of whoever asked for the interface) and a link the services set.
//
//   adaptor operation   calls                                   effect
//   creation function   Tie_Link; else make it, Tie_Construct   one adaptor per object and interface
//   QueryInterface      Tie_Query                               its own interface (and the interface's
//                                                               bases): the adaptor; others: impl's answer
//   AddRef              Tie_AddRef                              ++count
//   Release             Tie_Release, delete when last is set    --count
//   destructor          Tie_Destruct                            impl released and forgotten
//
// The adaptor keeps its implementation alive (Tie_Construct takes a reference that
// Tie_Destruct gives back). The object knows its adaptors without keeping them, so
// that Tie_Link finds one; an object deleted by its parent while an adaptor lives
// clears the adaptor's impl, which then answers no other interface.
#include "ZAVBaseUnknown.h"

// The adaptor obj already has for iid, with a reference added for the caller; null when none.
ZAV_EXPORT ZAVBaseUnknown* Tie_Link(ZAVBaseUnknown* obj, ZAVBaseUnknown* second, const IID& iid);
// Makes adaptor (described by adaptorMeta, an implementation meta-class) the adaptor of
// obj for adaptorMeta's interface: *impl = obj with a reference, *link = second. The
// class identifier and kind of obj's class, the flag and the factory are the caller's
// record. Answers the construction pointer the adaptor class keeps (the first call's
// answer is kept by every later one); with a null adaptor, obj or meta, nothing is
// made, *impl is null and construction comes back unchanged.
ZAV_EXPORT const void* Tie_Construct(ZAVBaseUnknown* adaptor, const ZAVMetaClass* adaptorMeta, ZAVBaseUnknown** impl,
                                     int flag, ZAVBaseUnknown* obj, unsigned implClassId, int implKind,
                                     const void* construction, ZAVBaseUnknown* (*createItself)(),
                                     ZAVBaseUnknown* second, ZAVBaseUnknown** link);
ZAV_EXPORT HRESULT Tie_Query(ZAVBaseUnknown* adaptor, ZAVBaseUnknown* impl, ZAVBaseUnknown* link,
                             const ZAVMetaClass* adaptorMeta, int flag, const IID& iid, void** out);
ZAV_EXPORT uint32_t Tie_AddRef(ZAVBaseUnknown* impl, int kind, uint32_t* count);
// *last is set to 1 when this was the last reference (the caller then deletes the
// adaptor). A count already at 0 stays there and is not the last again.
ZAV_EXPORT uint32_t Tie_Release(int* last, ZAVBaseUnknown** impl, ZAVBaseUnknown* link, int kind, uint32_t* count);
ZAV_EXPORT void Tie_Destruct(ZAVBaseUnknown* adaptor, ZAVBaseUnknown** impl, int kind, uint32_t count);
