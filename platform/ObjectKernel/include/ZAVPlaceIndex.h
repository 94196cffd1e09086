#pragma once
// ZAVPlaceIndex: the places (0, 1, ...) of the items of a sequence by a text key of
// each, in one flat open-addressing table. Made in one pass with no node per item,
// it keeps the first place of each key. The items stay where they are: the table
// holds hashes and places, and asks the caller for the key of a place (keyOf) only
// where the hashes agree, so that a look-up reads one cell run, not the items.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class ZAVPlaceIndex {
public:
  static constexpr size_t npos = static_cast<size_t>(-1);

  // Room for `expected` keys before the table grows.
  explicit ZAVPlaceIndex(size_t expected = 0) { Grow(expected); }

  // The first place of `key`: an earlier one when the key was added before (and then
  // `place` is not kept), else `place`, now kept. keyOf(p) answers the key of the
  // place p added earlier, as a text or a view.
  template <class KeyOf>
  size_t Add(std::string_view key, size_t place, KeyOf keyOf) {
    if (2 * (_count + 1) > _cells.size()) Grow(2 * (_count + 1));
    const size_t hash = HashOf(key);
    const size_t at = CellOf(key, hash, keyOf);
    if (_cells[at].place != 0) return _cells[at].place - 1;
    _cells[at] = Cell{hash, static_cast<uint32_t>(place + 1)};
    ++_count;
    return place;
  }

  // The first place of `key`, or npos.
  template <class KeyOf>
  size_t Find(std::string_view key, KeyOf keyOf) const {
    const size_t at = CellOf(key, HashOf(key), keyOf);
    return _cells[at].place == 0 ? npos : _cells[at].place - 1;
  }

  size_t size() const { return _count; }

private:
  struct Cell {
    size_t hash = 0;
    uint32_t place = 0;  // the place + 1; 0: free
  };
  static size_t HashOf(std::string_view key) { return std::hash<std::string_view>()(key); }

  // The cell of the key, or the free cell where it would go.
  template <class KeyOf>
  size_t CellOf(std::string_view key, size_t hash, KeyOf& keyOf) const {
    const size_t mask = _cells.size() - 1;
    size_t at = hash & mask;
    while (_cells[at].place != 0 &&
           !(_cells[at].hash == hash && std::string_view(keyOf(_cells[at].place - 1)) == key))
      at = (at + 1) & mask;
    return at;
  }

  // Half full at most: the cells are placed again by their hashes, no key is read.
  void Grow(size_t keys) {
    size_t capacity = 16;
    while (capacity < 2 * keys) capacity *= 2;
    if (capacity <= _cells.size()) return;
    std::vector<Cell> old(capacity);
    old.swap(_cells);
    for (const Cell& cell : old) {
      if (cell.place == 0) continue;
      size_t at = cell.hash & (capacity - 1);
      while (_cells[at].place != 0) at = (at + 1) & (capacity - 1);
      _cells[at] = cell;
    }
  }

  std::vector<Cell> _cells;
  size_t _count = 0;
};
