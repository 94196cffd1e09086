// A test-only library of external objects, built into the build tree's library folder.
#include "ZAVBaseUnknown.h"

namespace {

// Counts its deaths in the int the factory was given.
class ZAVTestExternalObject : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVTestExternalObject)
public:
  explicit ZAVTestExternalObject(int* deaths) : _deaths(deaths) {}
  ~ZAVTestExternalObject() override { if (_deaths) ++*_deaths; }

private:
  int* _deaths;
};
ZAV_IMPLEMENT_CLASS(ZAVTestExternalObject, ZAVBaseUnknown, "Velorin")

}  // namespace

ZAV_EXTERN_C ZAVBaseUnknown* fctCreateZAVTestExternalObject(void* argument) {
  return new ZAVTestExternalObject(static_cast<int*>(argument));
}

ZAV_EXTERN_C ZAVBaseUnknown* fctCreateZAVTestNothing(void*) { return nullptr; }
