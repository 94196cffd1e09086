#pragma once
// ZAVBlockVector: a sequence that grows at its end in blocks of a fixed number of
// items, for a large working list that lives only while a file is read.
//
// Why not a vector: one block for every item, once a list runs to tens of megabytes,
// is mapped fresh from the system by the allocator and handed back when freed, so
// each read pays a page fault per page it writes. Blocks of at most a few hundred
// kilobytes stay with the allocator and the next read writes into the same pages.
// Items never move once added: a reference stays valid until the sequence goes.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <class T, size_t BlockItems = 256>
class ZAVBlockVector {
public:
  size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  T& operator[](size_t i) { return _blocks[i / BlockItems][i % BlockItems]; }
  const T& operator[](size_t i) const { return _blocks[i / BlockItems][i % BlockItems]; }
  T& back() { return (*this)[_size - 1]; }

  // Adds a value-initialised item at the end and answers it.
  T& emplace_back() {
    if (_size % BlockItems == 0) _blocks.push_back(std::make_unique<T[]>(BlockItems));
    return (*this)[_size++];
  }

private:
  std::vector<std::unique_ptr<T[]>> _blocks;
  size_t _size = 0;
};
