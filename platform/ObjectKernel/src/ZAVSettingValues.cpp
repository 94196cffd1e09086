// Setting values: a vector of items in the order their keys came with a parallel one
// of their states, an open-addressing index of their places by key, and a second one
// of the entries, made on demand.
#include "ZAVSettingValues.h"

#include <functional>

namespace {

size_t HashOf(std::string_view text) { return std::hash<std::string_view>()(text); }

// An index cell: the item's place + 1 in the low half (0: free), the high half of the
// key's hash in the other, so that a probe reads an item only when the hashes agree.
uint64_t Cell(size_t place, size_t hash) { return (uint64_t{hash >> 32} << 32) | (place + 1); }
size_t PlaceOf(uint64_t cell) { return static_cast<uint32_t>(cell); }
bool Agrees(uint64_t cell, size_t hash) { return (cell >> 32) == (uint64_t{hash} >> 32); }

// The places of `hashes` ordered by the cell (hash & mask) each falls in: an index
// filled in that order is written from its start to its end, not at random places,
// which matters once it no longer fits the caches. A counting sort by the cell's
// upper bits gives the order.
using Hashes = std::vector<std::pair<size_t, uint32_t>>;  // a hash and its item's place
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
  _items = std::move(items);
  _states.reserve(_items.size());
  for (const Item& item : _items) _states.push_back(State{HashOf(item.first), true, false});
  _live = _items.size();
  Rehash(_items.size(), true);
  Compact();
}

ZAVSettingValues::ZAVSettingValues(std::initializer_list<Item> items) {
  Reserve(items.size());
  for (const Item& item : items) Set(item.first, item.second);
}

ZAVSettingValues::Iterator::Iterator(const Item* at, const State* state, const Item* end)
    : _at(at), _state(state), _end(end) {
  while (_at != _end && !_state->live) ++_at, ++_state;
}

const ZAVSettingValues::Item& ZAVSettingValues::Iterator::operator*() const { return *_at; }

ZAVSettingValues::Iterator& ZAVSettingValues::Iterator::operator++() {
  do ++_at, ++_state;
  while (_at != _end && !_state->live);
  return *this;
}

ZAVSettingValues::Iterator ZAVSettingValues::begin() const {
  return Iterator(_items.data(), _states.data(), _items.data() + _items.size());
}

ZAVSettingValues::Iterator ZAVSettingValues::end() const {
  const Item* end = _items.data() + _items.size();
  return Iterator(end, _states.data() + _states.size(), end);
}

size_t ZAVSettingValues::Locate(std::string_view key, size_t hash) const {
  // Keys asked for in the items' order are found here, without the index.
  if (_next < _items.size() && _states[_next].hash == hash && _items[_next].first == key) return _next++;
  if (_index.empty()) return npos;
  const size_t mask = _index.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const uint64_t cell = _index[at];
    if (cell == 0) return npos;
    if (!Agrees(cell, hash)) continue;
    const size_t place = PlaceOf(cell) - 1;
    if (_states[place].hash == hash && _items[place].first == key) {
      _next = place + 1;
      return place;
    }
  }
}

size_t ZAVSettingValues::IndexOrEarlier(size_t place, size_t hash) {
  // One walk of the probes both finds an earlier place of the key and the free cell
  // this one takes. Only a cell whose hash agrees reads an item or its state: they are
  // not read in the index's order, which is no order of theirs.
  const size_t mask = _index.size() - 1;
  size_t at = hash & mask;
  for (; _index[at] != 0; at = (at + 1) & mask) {
    if (!Agrees(_index[at], hash)) continue;
    const size_t other = PlaceOf(_index[at]) - 1;
    if (_states[other].hash == hash && _items[other].first == _items[place].first) return other;
  }
  _index[at] = Cell(place, hash);
  return npos;
}

void ZAVSettingValues::Index(size_t place, size_t hash) {
  const size_t mask = _index.size() - 1;
  size_t at = hash & mask;
  while (_index[at] != 0) at = (at + 1) & mask;
  _index[at] = Cell(place, hash);
}

void ZAVSettingValues::Rehash(size_t places, bool merge) {
  size_t capacity = 16;
  while (capacity < 2 * places) capacity *= 2;
  _index.assign(capacity, 0);
  Hashes hashes;
  hashes.reserve(_states.size());
  for (size_t i = 0; i < _states.size(); ++i) hashes.emplace_back(_states[i].hash, static_cast<uint32_t>(i));
  for (const auto& [hash, i] : CellOrder(hashes, capacity - 1)) {
    if (!merge) {
      Index(i, hash);
      continue;
    }
    // A key given twice: the first place keeps the last value (equal keys have equal
    // cells, and come in their places' order).
    const size_t first = IndexOrEarlier(i, hash);
    if (first == npos) continue;
    _items[first].second = std::move(_items[i].second);
    _states[i].live = false;
    --_live;
  }
}

void ZAVSettingValues::Reserve(size_t count) {
  _items.reserve(count);
  _states.reserve(count);
  if (_index.size() < 2 * count) Rehash(count);
}

const ZAVSettingValues::Value* ZAVSettingValues::Find(std::string_view key) const {
  const size_t at = Locate(key, HashOf(key));
  return at != npos && _states[at].live ? &_items[at].second : nullptr;
}

void ZAVSettingValues::Append(std::string_view key, size_t hash, Value value, bool mark) {
  if (_index.size() < 2 * (_items.size() + 1)) Rehash(2 * (_items.size() + 1));  // half full at most
  Index(_items.size(), hash);
  _items.emplace_back(std::string(key), std::move(value));
  _states.push_back(State{hash, true, mark});
  ++_live;
  _entriesStale = true;
}

void ZAVSettingValues::Set(std::string_view key, Value value, bool mark) {
  const size_t hash = HashOf(key);
  size_t at = Locate(key, hash);
  if (at == npos) {
    Append(key, hash, std::move(value), mark);
    return;
  }
  State& s = _states[at];
  _items[at].second = std::move(value);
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
    // It takes no place: a save removes many such keys (a printer's empty fields),
    // and places would grow the index for keys no read finds.
    if (mark) _removedUnheld.emplace_back(key);
    return 0;
  }
  State& s = _states[at];
  s.marked = s.marked || mark;
  if (!s.live) return 0;
  s.live = false;
  _items[at].second = 0;
  --_live;
  _entriesStale = true;
  return 1;
}

void ZAVSettingValues::Clear() {
  _items.clear();
  _removedUnheld.clear();
  _entryKeys.clear();
  _states.clear();
  _index.clear();
  _entries.clear();
  _live = 0;
  _entriesStale = true;
}

void ZAVSettingValues::ClearMarks() {
  _removedUnheld.clear();
  for (State& s : _states) s.marked = false;
  Compact();
}

void ZAVSettingValues::Compact() {
  if (_items.size() == _live) return;
  size_t kept = 0;
  for (size_t i = 0; i < _items.size(); ++i)
    if (_states[i].live || _states[i].marked) {
      if (kept != i) {
        _items[kept] = std::move(_items[i]);
        _states[kept] = _states[i];
      }
      ++kept;
    }
  if (kept == _items.size()) return;
  _items.resize(kept);
  _states.resize(kept);
  Rehash(kept);
  _entriesStale = true;
}

std::string_view ZAVSettingValues::EntryOf(size_t place) const {
  const std::string_view key = _items[place].first;
  return key.substr(0, EntryEnd(key));
}

bool ZAVSettingValues::FindEntry(std::string_view name, size_t hash) const {
  // Entries asked for in the items' order are found here, without the index.
  if (_nextEntry < _entryKeys.size() && EntryOf(_entryKeys[_nextEntry]) == name) return ++_nextEntry, true;
  const size_t mask = _entries.size() - 1;
  for (size_t at = hash & mask; _entries[at] != 0; at = (at + 1) & mask) {
    if (!Agrees(_entries[at], hash)) continue;
    const size_t k = PlaceOf(_entries[at]) - 1;
    if (EntryOf(_entryKeys[k]) == name) return _nextEntry = k + 1, true;
  }
  return false;
}

int ZAVSettingValues::HasEntry(std::string_view name) const {
  if (_entriesStale) {
    // An entry's keys mostly come in one run: a key of the entry before it is not
    // taken again, so the entries are made of one key each, read in order.
    _entryKeys.clear();
    Hashes hashes;
    std::string_view previous;
    for (size_t i = 0; i < _items.size(); ++i) {
      if (!_states[i].live || EntryEnd(_items[i].first) == std::string_view::npos) continue;
      const std::string_view entry = EntryOf(i);
      if (!_entryKeys.empty() && entry == previous) continue;
      previous = entry;
      hashes.emplace_back(HashOf(entry), static_cast<uint32_t>(_entryKeys.size()));
      _entryKeys.push_back(static_cast<uint32_t>(i));
    }
    size_t capacity = 16;
    while (capacity < 2 * hashes.size()) capacity *= 2;
    _entries.assign(capacity, 0);
    const size_t mask = capacity - 1;
    // An entry met again out of its run is indexed once; its key is read only when a
    // cell's hash agrees, as the keys are not read in the index's order.
    for (const auto& [hash, k] : CellOrder(hashes, mask)) {
      size_t at = hash & mask;
      bool known = false;
      for (; _entries[at] != 0 && !known; at = (at + 1) & mask)
        known = Agrees(_entries[at], hash) &&
                EntryOf(_entryKeys[PlaceOf(_entries[at]) - 1]) == EntryOf(_entryKeys[k]);
      if (!known) _entries[at] = Cell(k, hash);
    }
    _nextEntry = 0;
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
