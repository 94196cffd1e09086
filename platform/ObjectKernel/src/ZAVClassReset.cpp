#include "ZAVClassReset.h"

#include <algorithm>

namespace {

struct Entry {
  const ZAVClassReset* owner;
  const char* name;
  ZAVClassReset::Function reset;
};

// Never destroyed: registrations of other libraries may unregister during static
// destruction, in any order.
std::vector<Entry>& Registry() {
  static auto* registry = new std::vector<Entry>;
  return *registry;
}

}  // namespace

ZAVClassReset::ZAVClassReset(const char* name, Function reset) : _name(name), _reset(reset) {
  if (_reset) Registry().push_back({this, _name, _reset});
}

ZAVClassReset::~ZAVClassReset() {
  auto& r = Registry();
  r.erase(std::remove_if(r.begin(), r.end(), [this](const Entry& e) { return e.owner == this; }), r.end());
}

void ZAVResetClassState() {
  // A copy: a reset may load a library module that registers more.
  std::vector<Entry> entries = Registry();
  for (const Entry& e : entries) e.reset();
}

std::vector<std::string> ZAVClassResetNames() {
  std::vector<std::string> names;
  for (const Entry& e : Registry()) names.emplace_back(e.name ? e.name : "");
  return names;
}
