#pragma once
// ZAVFirstPlaces: for each item of a sequence, the first place (0, 1, ...) of an item
// with an equal text key: its own place when no earlier item has its key. It finds
// the duplicates of many items at once (the printers store's entries and
// descriptions, a filter's names among the printers') and touches memory in order:
// the keys are read once in their order to be hashed, the places are sorted by the
// table cell their hash falls in (a counting sort), and the table is filled in that
// order, from its start to its end. A key is read again only where two hashes agree.
// A table filled item by item would be written at random places, which costs a
// cache miss per item once it no longer fits the caches.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

// keyOf(p) answers the key of the item at place p (a text or a view), for p from 0 to
// count - 1; at most 2^32 - 1 items.
template <class KeyOf>
std::vector<uint32_t> ZAVFirstPlaces(size_t count, KeyOf keyOf) {
  size_t capacity = 16;
  while (capacity < 2 * count) capacity *= 2;
  const size_t mask = capacity - 1;
  int shift = 0;  // at most 4096 buckets of cells for the sort
  while ((capacity >> shift) > 4096) ++shift;
  std::vector<std::pair<size_t, uint32_t>> hashes(count);  // a hash and its place
  std::vector<uint32_t> starts((capacity >> shift) + 1, 0);
  for (size_t p = 0; p < count; ++p) {
    hashes[p] = {std::hash<std::string_view>()(std::string_view(keyOf(p))), static_cast<uint32_t>(p)};
    ++starts[((hashes[p].first & mask) >> shift) + 1];
  }
  for (size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
  // Stable: equal keys (equal hashes, one bucket) keep their order, the first first.
  std::vector<std::pair<size_t, uint32_t>> order(count);
  for (const auto& item : hashes) order[starts[(item.first & mask) >> shift]++] = item;
  hashes = {};
  struct Cell {
    size_t hash = 0;
    uint32_t place = 0;  // the place + 1; 0: free
  };
  std::vector<Cell> cells(capacity);
  std::vector<uint32_t> first(count);
  for (const auto& [hash, place] : order) {
    size_t at = hash & mask;
    while (cells[at].place != 0 && !(cells[at].hash == hash && std::string_view(keyOf(cells[at].place - 1)) ==
                                                                    std::string_view(keyOf(place))))
      at = (at + 1) & mask;
    if (cells[at].place == 0) cells[at] = Cell{hash, place + 1};
    first[place] = cells[at].place - 1;
  }
  return first;
}
