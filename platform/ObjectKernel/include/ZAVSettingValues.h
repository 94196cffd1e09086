#pragma once
// ZAVSettingValues: the typed values of a setting repository by key, in the order
// their keys were first set (a file's order when read from one).
//
// A flat vector of items, a parallel one of their hashes and states, and a hash index
// of their places: a file's items are taken over as the reader made them (no copy),
// an earlier value of the same key is found in constant time, and walking every value
// runs through memory in order. A look-up first tries the item after the one found
// last, so that keys asked for in the values' own order (a save writing the printers
// in the order they were read) touch memory in order too, not the index at random.
// A printers store holds about 14 keys per printer; a balanced tree of them costs a
// node and a logarithmic search per key, and no longer fits the caches at tens of
// thousands of printers.
//
// Change marks serve the repository's saves: a key set or removed with `mark` stays
// marked (a removed one as a hidden entry) until ClearMarks, so that a save applies
// exactly what this process changed to what the file holds. Removed entries take
// their place until ClearMarks (a key removed before it had one is only listed).
#include "ZAVExport.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class ZAV_EXPORT ZAVSettingValues {
  struct State;

public:
  using Value = std::variant<int, double, std::string>;
  using Item = std::pair<std::string, Value>;

  ZAVSettingValues() = default;
  ZAVSettingValues(std::initializer_list<Item> items);

  // Walks the values in order; an item is valid until the values change.
  class Iterator {
  public:
    const Item& operator*() const;
    const Item* operator->() const { return &**this; }
    Iterator& operator++();
    bool operator==(const Iterator& other) const { return _at == other._at; }

  private:
    friend class ZAVSettingValues;
    Iterator(const Item* at, const State* state, const Item* end);
    const Item* _at;
    const State* _state;  // the state of *_at
    const Item* _end;
  };
  Iterator begin() const;
  Iterator end() const;
  size_t size() const { return _live; }
  bool empty() const { return _live == 0; }

  // The key's value, or null when it has none.
  const Value* Find(std::string_view key) const;
  int Has(std::string_view key) const { return Find(key) ? 1 : 0; }
  // 1 when a key "<name>.<field>" is set whose field holds no ".": `name` is an entry
  // (ZAVSettingRepository.h). The first call after a change indexes the entries once.
  int HasEntry(std::string_view name) const;

  // Sets the key's value, in its place when it has one, else after every other key.
  void Set(std::string_view key, Value value, bool mark = false);
  // Removes the key's value; 1 when it had one.
  int Remove(std::string_view key, bool mark = false);
  // Removes every value and mark.
  void Clear();
  // Holds the items in their order instead, a key given again keeping its first place
  // and taking the later value. Faster than setting them one by one, for a whole file.
  void Assign(std::vector<Item> items);
  void Reserve(size_t count);

  // Calls f(key, value) for each marked key, value null for a removed key: first the
  // keys removed while these values did not hold them, then the others in order (a
  // key removed so and set again comes in both, the value last).
  template <class F>
  void ForEachMarked(F f) const;
  // Forgets the marks (and the removed keys kept for them).
  void ClearMarks();

  // The same keys with the same values, whatever their order.
  bool operator==(const ZAVSettingValues& other) const;

private:
  // What an item's place holds besides the item. A key has one place at most, live
  // or removed.
  struct State {
    size_t hash = 0;
    bool live = true;
    bool marked = false;
  };
  static constexpr size_t npos = static_cast<size_t>(-1);
  // The place of the key in _items (live or not), or npos.
  size_t Locate(std::string_view key, size_t hash) const;
  // Indexes `place` (whose key has that hash) unless an item before it holding the
  // same key is indexed: then that item's place, else npos.
  size_t IndexOrEarlier(size_t place, size_t hash);
  void Index(size_t place, size_t hash);
  // Adds the key, which has no place yet, after every other.
  void Append(std::string_view key, size_t hash, Value value, bool mark);
  // Indexes every place afresh; with merge, an item whose key an earlier item has
  // gives that one its value and is removed.
  void Rehash(size_t places, bool merge = false);
  // Drops the removed entries no mark keeps.
  void Compact();
  std::vector<Item> _items;
  std::vector<State> _states;  // one per item
  std::vector<uint64_t> _index;  // open addressing, linear probes (see the source)
  size_t _live = 0;
  mutable size_t _next = 0;  // the place after the one found last: tried first
  std::vector<std::string> _removedUnheld;  // marked keys removed while they had no place
  // 1 when _entries holds a key of the entry `name`, whose hash is given.
  bool FindEntry(std::string_view name, size_t hash) const;
  // The entry of the item at that place: its key up to the last ".".
  std::string_view EntryOf(size_t place) const;
  // HasEntry's index, made on demand: the place of one live key of each entry, in
  // the items' order, and an index of those like _index (a cell holds a place in
  // _entryKeys). The entry after the one found last is tried first.
  mutable std::vector<uint32_t> _entryKeys;
  mutable std::vector<uint64_t> _entries;
  mutable size_t _nextEntry = 0;
  mutable bool _entriesStale = true;
};

template <class F>
void ZAVSettingValues::ForEachMarked(F f) const {
  for (const std::string& key : _removedUnheld) f(key, static_cast<const Value*>(nullptr));
  for (size_t i = 0; i < _items.size(); ++i)
    if (_states[i].marked) f(_items[i].first, _states[i].live ? &_items[i].second : static_cast<const Value*>(nullptr));
}
