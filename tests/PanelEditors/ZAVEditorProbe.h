#pragma once
// What the editors' tests share: an editor made as the panel makes it (by its class
// name, through its builder late type), and the names it announced.
#include "ZAVCheckFailure.h"
#include "ZAVISYPReflectable.h"
#include "ZAVPanelControlsTestControl.h"
#include "ZAVSYPReflectableAdapter.h"
#include "ZAVSYPMetaClass.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// An editor of class E made by its class name, held by the probe, with its announcements
// and its base's calls cleared after construction.
template <class E>
class ZAVEditorProbe {
public:
  ZAVEditorProbe() : _editor(ZAVSmartPtr<E>::Adopt(ZAVSysDynamicCast<E>(ZAVSYPCreateInstance(E::ClassName())))) {
    EXPECT_TRUE(_editor) << E::ClassName() << " is not made by its class name";
    if (!_editor) return;
    _reflectable = ZAVISYPReflectable_var(_editor.get());
    Clear();
  }
  E* operator->() const { return _editor.get(); }
  E& operator*() const { return *_editor.get(); }
  E* get() const { return _editor.get(); }
  // The panel's access by property name.
  ZAVISYPReflectable* Panel() const { return _reflectable.get(); }

  std::vector<std::string> Announced() const {
    std::vector<std::string> names;
    if (auto* adapter = ZAVSysDynamicCast<ZAVSYPReflectableAdapter>(_reflectable.get()))
      for (const ZAVUnicodeString& n : adapter->GetDispatchedProperties()) names.push_back(n.Str());
    return names;
  }
  ZAVVidCtlTweakerTestAccess::Calls Calls() const { return ZAVVidCtlTweakerTestAccess::GetCalls(*_editor.get()); }
  void Clear() {
    if (auto* adapter = ZAVSysDynamicCast<ZAVSYPReflectableAdapter>(_reflectable.get()))
      adapter->ClearDispatchedProperties();
    ZAVVidCtlTweakerTestAccess::ClearCalls(*_editor.get());
  }

private:
  ZAVSmartPtr<E> _editor;
  ZAVISYPReflectable_var _reflectable;
};
