#pragma once
// Inside the object kernel: what an object has attached to it. Its extensions are kept
// with one reference each; its tie adaptors are not kept (each adaptor keeps the
// object), only known, with the address of the adaptor's impl field.
#include "ZAVBaseUnknown.h"

#include <memory>
#include <string>
#include <vector>

struct ZAVExtensionList {
  struct Tie {
    std::string iid;
    ZAVBaseUnknown* adaptor;
    ZAVBaseUnknown** implSlot;
  };
  std::vector<ZAVBaseUnknown_var> extensions;
  std::vector<Tie> ties;
};

struct ZAVTieAccess {
  static ZAVExtensionList* Find(const ZAVBaseUnknown* obj) { return obj->_extensions.get(); }
  static ZAVExtensionList& Get(ZAVBaseUnknown* obj) {
    if (!obj->_extensions) obj->_extensions = std::make_unique<ZAVExtensionList>();
    return *obj->_extensions;
  }
};
