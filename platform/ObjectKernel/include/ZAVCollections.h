#pragma once
// The kernel's collections. Positions are 1-based, as everywhere in the platform.
// Reading outside 1..Size() answers a zero value; writing there goes to a scratch
// slot that nothing reads, so a caller's off-by-one never corrupts memory.
#include "ZAVBaseUnknown.h"
#include "ZAVString.h"
#include <vector>

template <class T>
class ZAVListVal {
public:
  ZAVListVal() = default;
  explicit ZAVListVal(int capacity) { if (capacity > 0) _items.reserve(static_cast<size_t>(capacity)); }
  virtual ~ZAVListVal() = default;
  ZAVListVal(const ZAVListVal&) = default;
  ZAVListVal& operator=(const ZAVListVal&) = default;

  int Size() const { return static_cast<int>(_items.size()); }
  int Append(const T& item) { _items.push_back(item); return Size(); }
  // Inserts before the position (Size()+1 appends); 0 when the position is invalid.
  int InsertBefore(int pos, const T& item) {
    if (pos < 1 || pos > Size() + 1) return 0;
    _items.insert(_items.begin() + (pos - 1), item);
    return 1;
  }
  void RemoveAll(int = 0) { _items.clear(); }
  // Removes count items from pos; answers the number removed.
  int RemovePosition(int pos, unsigned count = 1) {
    if (pos < 1 || pos > Size()) return 0;
    size_t first = static_cast<size_t>(pos - 1);
    size_t n = std::min<size_t>(count, _items.size() - first);
    _items.erase(_items.begin() + first, _items.begin() + first + n);
    return static_cast<int>(n);
  }
  void Swap(int a, int b) {
    if (a >= 1 && b >= 1 && a <= Size() && b <= Size()) std::swap(_items[a - 1], _items[b - 1]);
  }
  // Position of the first equal item, 0 when absent.
  int Locate(const T& item) const {
    for (size_t i = 0; i < _items.size(); ++i)
      if (_items[i] == item) return static_cast<int>(i + 1);
    return 0;
  }
  T& operator[](int pos) {
    if (pos >= 1 && pos <= Size()) return _items[pos - 1];
    _scratch = T();
    return _scratch;
  }
  const T& operator[](int pos) const {
    static const T zero{};
    return pos >= 1 && pos <= Size() ? _items[pos - 1] : zero;
  }
  friend bool operator==(const ZAVListVal& a, const ZAVListVal& b) { return a._items == b._items; }
  friend bool operator!=(const ZAVListVal& a, const ZAVListVal& b) { return !(a == b); }
  const std::vector<T>& Items() const { return _items; }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

private:
  std::vector<T> _items;
  T _scratch{};
};

// Untyped pointer collection; the typed pointer lists are built on it.
class ZAV_EXPORT ZAVRawCollPV : public ZAVListVal<void*> {
public:
  using ZAVListVal<void*>::ZAVListVal;
};

class ZAV_EXPORT ZAVRawCollint : public ZAVListVal<int> {
public:
  using ZAVListVal<int>::ZAVListVal;
};

using ZAVListValZAVUnicodeString = ZAVListVal<ZAVUnicodeString>;
using ZAVListValZAVString = ZAVListVal<ZAVString>;
using ZAVListValZAVBaseUnknown_var = ZAVListVal<ZAVBaseUnknown_var>;

// A typed list of non-owned pointers.
template <class T>
class ZAVListPtr : public ZAVListVal<T*> {
public:
  using ZAVListVal<T*>::ZAVListVal;
};
