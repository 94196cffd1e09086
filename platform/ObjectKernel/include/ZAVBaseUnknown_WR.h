#pragma once
// ZAVBaseUnknown_WR: a weak reference to an object. It keeps no reference: it answers
// the object while the object lives and null once it is gone, whichever dies first,
// the object or the reference. The object and its weak references share one small
// link that the last of them frees.
//
//   event                                      Get() afterwards
//   Bind(obj)                                  obj
//   obj's last Release (before its destructor)  null
//   obj deleted by its parent                  null from its base destructor on
//   Bind(extension) (GetImpl(0) != obj)        null, refused with a check failure
//
// An extension is not its own object (its implementation is another one), so a weak
// reference to it is refused: bind the implementation instead.
#include "ZAVBaseUnknown.h"

class ZAV_EXPORT ZAVBaseUnknown_WR {
public:
  ZAVBaseUnknown_WR() = default;
  // Binds obj (see Bind).
  explicit ZAVBaseUnknown_WR(ZAVBaseUnknown* obj);
  ZAVBaseUnknown_WR(const ZAVBaseUnknown_WR& o);
  ZAVBaseUnknown_WR(ZAVBaseUnknown_WR&& o) noexcept;
  ZAVBaseUnknown_WR& operator=(const ZAVBaseUnknown_WR& o);
  ZAVBaseUnknown_WR& operator=(ZAVBaseUnknown_WR&& o) noexcept;
  ~ZAVBaseUnknown_WR();

  // Refers to obj from now on (null: to nothing). Answers 1 when bound; an extension is
  // refused (reported as a check failure), the reference then refers to nothing and 0
  // is answered.
  int Bind(ZAVBaseUnknown* obj);
  void Reset() { Bind(nullptr); }

  // The object while it lives, else null. No reference is added.
  ZAVBaseUnknown* Get() const;
  // A counted reference to the object, or an empty pointer once it is gone or dying.
  ZAVBaseUnknown_var Lock() const;
  // 1 when the reference yields no object (never bound, or the object is gone).
  int IsNull() const { return Get() == nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

private:
  void Leave();
  ZAVWeakLink* _link = nullptr;
};
