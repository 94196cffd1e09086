// Setting values: a vector of slots in the order their keys came, an open-addressing
// index of the slots by key, and a second one of the entries, made on demand.
#include "ZAVSettingValues.h"

#include <functional>

namespace {

size_t HashOf(std::string_view text) { return std::hash<std::string_view>()(text); }

// The entry a key is a field of: what comes before its last "."; npos when none.
size_t EntryEnd(std::string_view key) { return key.rfind('.'); }

}  // namespace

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
    const uint32_t place = _index[at];
    if (place == 0) return npos;
    const Slot& s = _slots[place - 1];
    if (s.hash == hash && s.item.first == key) return place - 1;
  }
}

void ZAVSettingValues::Index(size_t slot) {
  const size_t mask = _index.size() - 1;
  size_t at = _slots[slot].hash & mask;
  while (_index[at] != 0) at = (at + 1) & mask;
  _index[at] = static_cast<uint32_t>(slot + 1);
}

void ZAVSettingValues::Rehash(size_t slots) {
  size_t capacity = 16;
  while (capacity < 2 * slots) capacity *= 2;
  _index.assign(capacity, 0);
  for (size_t i = 0; i < _slots.size(); ++i) Index(i);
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
    if (_index.size() < 2 * (_slots.size() + 1)) Rehash(2 * (_slots.size() + 1));
    at = _slots.size();
    _slots.push_back(Slot{Item(std::string(key), std::move(value)), hash, true, mark});
    Index(at);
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
  Compact(false);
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
  Compact(true);
}

void ZAVSettingValues::Compact(bool always) {
  const size_t dead = _slots.size() - _live;
  if (dead == 0 || (!always && (dead < 1024 || dead < _live))) return;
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

int ZAVSettingValues::HasEntry(std::string_view name) const {
  if (_entriesStale) {
    size_t capacity = 16;
    while (capacity < 2 * _live) capacity *= 2;
    _entries.assign(capacity, 0);
    const size_t mask = capacity - 1;
    for (size_t i = 0; i < _slots.size(); ++i) {
      if (!_slots[i].live) continue;
      const std::string_view key = _slots[i].item.first;
      const size_t end = EntryEnd(key);
      if (end == std::string_view::npos) continue;
      const std::string_view entry = key.substr(0, end);
      size_t at = HashOf(entry) & mask;
      for (; _entries[at] != 0; at = (at + 1) & mask)
        if (std::string_view(_slots[_entries[at] - 1].item.first).substr(0, end) == entry &&
            EntryEnd(_slots[_entries[at] - 1].item.first) == end)
          break;
      if (_entries[at] == 0) _entries[at] = static_cast<uint32_t>(i + 1);
    }
    _entriesStale = false;
  }
  const size_t mask = _entries.size() - 1;
  for (size_t at = HashOf(name) & mask; _entries[at] != 0; at = (at + 1) & mask) {
    const std::string_view key = _slots[_entries[at] - 1].item.first;
    if (EntryEnd(key) == name.size() && key.substr(0, name.size()) == name) return 1;
  }
  return 0;
}

bool ZAVSettingValues::operator==(const ZAVSettingValues& other) const {
  if (_live != other._live) return false;
  for (const Item& item : *this) {
    const Value* theirs = other.Find(item.first);
    if (!theirs || !(*theirs == item.second)) return false;
  }
  return true;
}
