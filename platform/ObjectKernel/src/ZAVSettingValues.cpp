// Setting values: a vector of slots in the order their keys came, an open-addressing
// index of the slots by key, and a second one of the entries, made on demand.
#include "ZAVSettingValues.h"

#include <functional>

namespace {

size_t HashOf(std::string_view text) { return std::hash<std::string_view>()(text); }

// An index cell: the slot's place + 1 in the low half (0: free), the high half of the
// key's hash in the other, so that a probe reads a slot only when the hashes agree.
uint64_t Cell(size_t slot, size_t hash) { return (uint64_t{hash >> 32} << 32) | (slot + 1); }
size_t PlaceOf(uint64_t cell) { return static_cast<uint32_t>(cell); }
bool Agrees(uint64_t cell, size_t hash) { return (cell >> 32) == (uint64_t{hash} >> 32); }

// The places of `hashes` ordered by the cell (hash & mask) each falls in: an index
// filled in that order is written from its start to its end, not at random places,
// which matters once it no longer fits the caches. A counting sort by the cell's
// upper bits gives the order.
using Hashes = std::vector<std::pair<size_t, uint32_t>>;  // a hash and its slot's place
Hashes CellOrder(const Hashes& hashes, size_t mask) {
  int shift = 0;
  while (((mask + 1) >> shift) > 4096) ++shift;
  std::vector<uint32_t> starts(((mask + 1) >> shift) + 1, 0);
  for (const auto& [hash, place] : hashes) ++starts[((hash & mask) >> shift) + 1];
  for (size_t p = 1; p < starts.size(); ++p) starts[p] += starts[p - 1];
  Hashes order(hashes.size());
  for (const auto& item : hashes) order[starts[(item.first & mask) >> shift]++] = item;
  return order;
}

// The entry a key is a field of: what comes before its last "."; npos when none.
size_t EntryEnd(std::string_view key) { return key.rfind('.'); }

}  // namespace

void ZAVSettingValues::Assign(std::vector<Item> items) {
  Clear();
  _slots.reserve(items.size());
  for (Item& item : items) {
    const size_t hash = HashOf(item.first);
    _slots.push_back(Slot{std::move(item), hash, true, false});
  }
  _live = _slots.size();
  Rehash(_slots.size(), true);
  Compact();
}

ZAVSettingValues::ZAVSettingValues(std::initializer_list<Item> items) {
  Reserve(items.size());
  for (const Item& item : items) Set(item.first, item.second);
}

ZAVSettingValues::Iterator::Iterator(const Slot* at, const Slot* end) : _at(at), _end(end) {
  while (_at != _end && !_at->live) ++_at;
}

const ZAVSettingValues::Item& ZAVSettingValues::Iterator::operator*() const { return _at->item; }

ZAVSettingValues::Iterator& ZAVSettingValues::Iterator::operator++() {
  do ++_at;
  while (_at != _end && !_at->live);
  return *this;
}

ZAVSettingValues::Iterator ZAVSettingValues::begin() const {
  return Iterator(_slots.data(), _slots.data() + _slots.size());
}

ZAVSettingValues::Iterator ZAVSettingValues::end() const {
  return Iterator(_slots.data() + _slots.size(), _slots.data() + _slots.size());
}

size_t ZAVSettingValues::Locate(std::string_view key, size_t hash) const {
  if (_index.empty()) return npos;
  const size_t mask = _index.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const uint64_t cell = _index[at];
    if (cell == 0) return npos;
    if (!Agrees(cell, hash)) continue;
    const Slot& s = _slots[PlaceOf(cell) - 1];
    if (s.hash == hash && s.item.first == key) return PlaceOf(cell) - 1;
  }
}

void ZAVSettingValues::Index(size_t slot, size_t hash) {
  const size_t mask = _index.size() - 1;
  size_t at = hash & mask;
  while (_index[at] != 0) at = (at + 1) & mask;
  _index[at] = Cell(slot, hash);
}

void ZAVSettingValues::Rehash(size_t slots, bool merge) {
  size_t capacity = 16;
  while (capacity < 2 * slots) capacity *= 2;
  _index.assign(capacity, 0);
  Hashes hashes;
  hashes.reserve(_slots.size());
  for (size_t i = 0; i < _slots.size(); ++i) hashes.emplace_back(_slots[i].hash, static_cast<uint32_t>(i));
  for (const auto& [hash, i] : CellOrder(hashes, capacity - 1)) {
    if (!merge) {
      Index(i, hash);
      continue;
    }
    // A key given twice: the first place keeps the last value (equal keys have equal
    // cells, and come in their slots' order).
    const size_t first = Locate(_slots[i].item.first, hash);
    if (first == npos) {
      Index(i, hash);
      continue;
    }
    _slots[first].item.second = std::move(_slots[i].item.second);
    _slots[i].live = false;
    --_live;
  }
}

void ZAVSettingValues::Reserve(size_t count) {
  _slots.reserve(count);
  if (_index.size() < 2 * count) Rehash(count);
}

const ZAVSettingValues::Value* ZAVSettingValues::Find(std::string_view key) const {
  const size_t at = Locate(key, HashOf(key));
  return at != npos && _slots[at].live ? &_slots[at].item.second : nullptr;
}

void ZAVSettingValues::Set(std::string_view key, Value value, bool mark) {
  const size_t hash = HashOf(key);
  size_t at = Locate(key, hash);
  if (at == npos) {
    if (_index.size() < 2 * (_slots.size() + 1)) Rehash(2 * (_slots.size() + 1));  // half full at most
    at = _slots.size();
    _slots.push_back(Slot{Item(std::string(key), std::move(value)), hash, true, mark});
    Index(at, hash);
    ++_live;
    _entriesStale = true;
    return;
  }
  Slot& s = _slots[at];
  s.item.second = std::move(value);
  s.marked = s.marked || mark;
  if (!s.live) {
    s.live = true;
    ++_live;
    _entriesStale = true;
  }
}

int ZAVSettingValues::Remove(std::string_view key, bool mark) {
  const size_t hash = HashOf(key);
  const size_t at = Locate(key, hash);
  if (at == npos) {
    // A key this process never had is still removed from the file by the next save.
    if (mark) {
      Set(key, 0, true);
      Remove(key, true);
    }
    return 0;
  }
  Slot& s = _slots[at];
  s.marked = s.marked || mark;
  if (!s.live) return 0;
  s.live = false;
  s.item.second = 0;
  --_live;
  _entriesStale = true;
  return 1;
}

void ZAVSettingValues::Clear() {
  _slots.clear();
  _index.clear();
  _entries.clear();
  _live = 0;
  _entriesStale = true;
}

void ZAVSettingValues::ClearMarks() {
  for (Slot& s : _slots) s.marked = false;
  Compact();
}

void ZAVSettingValues::Compact() {
  if (_slots.size() == _live) return;
  size_t kept = 0;
  for (size_t i = 0; i < _slots.size(); ++i)
    if (_slots[i].live || _slots[i].marked) {
      if (kept != i) _slots[kept] = std::move(_slots[i]);
      ++kept;
    }
  if (kept == _slots.size()) return;
  _slots.resize(kept);
  Rehash(kept);
  _entriesStale = true;
}

bool ZAVSettingValues::FindEntry(std::string_view name, size_t hash) const {
  const size_t mask = _entries.size() - 1;
  for (size_t at = hash & mask; _entries[at] != 0; at = (at + 1) & mask) {
    if (!Agrees(_entries[at], hash)) continue;
    const std::string_view key = _slots[PlaceOf(_entries[at]) - 1].item.first;
    if (EntryEnd(key) == name.size() && key.substr(0, name.size()) == name) return true;
  }
  return false;
}

int ZAVSettingValues::HasEntry(std::string_view name) const {
  if (_entriesStale) {
    size_t capacity = 16;
    while (capacity < 2 * _live) capacity *= 2;
    _entries.assign(capacity, 0);
    const size_t mask = capacity - 1;
    Hashes hashes;
    hashes.reserve(_live);
    for (size_t i = 0; i < _slots.size(); ++i) {
      const std::string_view key = _slots[i].item.first;
      const size_t end = EntryEnd(key);
      if (_slots[i].live && end != std::string_view::npos)
        hashes.emplace_back(HashOf(key.substr(0, end)), static_cast<uint32_t>(i));
    }
    for (const auto& [hash, i] : CellOrder(hashes, mask)) {
      const std::string_view key = _slots[i].item.first;
      if (!FindEntry(key.substr(0, EntryEnd(key)), hash)) {
        size_t at = hash & mask;
        while (_entries[at] != 0) at = (at + 1) & mask;
        _entries[at] = Cell(i, hash);
      }
    }
    _entriesStale = false;
  }
  return FindEntry(name, HashOf(name)) ? 1 : 0;
}

bool ZAVSettingValues::operator==(const ZAVSettingValues& other) const {
  if (_live != other._live) return false;
  for (const Item& item : *this) {
    const Value* theirs = other.Find(item.first);
    if (!theirs || !(*theirs == item.second)) return false;
  }
  return true;
}
