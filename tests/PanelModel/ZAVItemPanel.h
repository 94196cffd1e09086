#pragma once
// The styled-panel framework's side of an item, for the item tests: its properties by
// name and what it announced. An item that answers no reflection interface (its
// registration is missing) fails the test where it is asked for, and every access
// through it answers E_FAIL, so a missing registration is a failure, never a crash.
#include "ZAVISYPReflectable.h"
#include "ZAVSYPReflectableAdapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ZAVItemPanel {
public:
  explicit ZAVItemPanel(ZAVBaseUnknown* item) : _panel(item) {
    if (!_panel)
      ADD_FAILURE() << (item ? item->IsA() : "a null item")
                    << " answers no reflection interface: its registration is missing";
  }
  explicit operator bool() const { return static_cast<bool>(_panel); }

  template <class V>
  HRESULT Set(const char* name, const V& value) {
    return _panel ? _panel->SetProperty(name, value) : E_FAIL;
  }
  template <class V>
  HRESULT Get(const char* name, V& value) {
    return _panel ? _panel->GetProperty(name, value) : E_FAIL;
  }

  // The item's reflection adapter, or null.
  ZAVSYPReflectableAdapter* Adapter() const {
    return _panel ? ZAVSysDynamicCast<ZAVSYPReflectableAdapter>(_panel->GetImpl(1)) : nullptr;
  }
  // The names announced so far, oldest first.
  std::vector<std::string> Announced() const {
    std::vector<std::string> names;
    if (ZAVSYPReflectableAdapter* a = Adapter())
      for (const ZAVUnicodeString& n : a->GetDispatchedProperties()) names.push_back(n.Str());
    return names;
  }

private:
  ZAVISYPReflectable_var _panel;
};
