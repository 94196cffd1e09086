/*
 * Wraps an untyped pointer collection: calls are forwarded to it, and elements are cast back to
 * the image type on the way out. The image class is only declared here, so the list can't call or
 * delete an image; whoever owns the images must keep them alive while these pointers are used.
 */
#pragma once
// A typed list of non-owned pointers to 2D-rep support images (tiles and sheets),
// 1-based, on the kernel's raw pointer collection.
#include "ZAVCollections.h"

class ZAVPrint2DRepSupportImage;

class ZAV_EXPORT ZAVListPtrZAVPrint2DRepSupportImage {
public:
  explicit ZAVListPtrZAVPrint2DRepSupportImage(int capacity = 0) : _coll(capacity) {}
  ZAVListPtrZAVPrint2DRepSupportImage(const ZAVListPtrZAVPrint2DRepSupportImage&) = default;
  ZAVListPtrZAVPrint2DRepSupportImage& operator=(const ZAVListPtrZAVPrint2DRepSupportImage& o) {
    if (this != &o) _coll = o._coll;
    return *this;
  }
  virtual ~ZAVListPtrZAVPrint2DRepSupportImage() = default;

  friend bool operator==(const ZAVListPtrZAVPrint2DRepSupportImage& a, const ZAVListPtrZAVPrint2DRepSupportImage& b) {
    return a._coll == b._coll;
  }
  friend bool operator!=(const ZAVListPtrZAVPrint2DRepSupportImage& a, const ZAVListPtrZAVPrint2DRepSupportImage& b) {
    return !(a == b);
  }
  // Yields the stored slot itself, so assigning through it replaces the pointer in the list;
  // static_cast can't turn a void* slot into such a reference.
  ZAVPrint2DRepSupportImage*& operator[](int pos) { return reinterpret_cast<ZAVPrint2DRepSupportImage*&>(_coll[pos]); }
  ZAVPrint2DRepSupportImage* operator[](int pos) const { return static_cast<ZAVPrint2DRepSupportImage*>(_coll[pos]); }
  int Size() const { return _coll.Size(); }
  int Append(ZAVPrint2DRepSupportImage* image) { return _coll.Append(image); }
  void RemoveAll(int option = 0) { _coll.RemoveAll(option); }
  void RemovePosition(int pos) { _coll.RemovePosition(pos); }
  // Passes on the collection's int result, which the single-position form drops.
  int RemovePosition(int pos, unsigned count) { return _coll.RemovePosition(pos, count); }
  void Swap(int a, int b) { _coll.Swap(a, b); }

private:
  ZAVRawCollPV _coll;
};
