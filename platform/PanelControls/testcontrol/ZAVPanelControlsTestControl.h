#pragma once
// Test controls of the panel controls: what a value editor told its base, and the
// base's internal-update flag set from outside, as the base sets it while it hands the
// editor a value of its own.
#include "ZAVVidCtlTweaker.h"

struct ZAVVidCtlTweakerTestAccess {
  // How often the editor called the base's InternalSetData, OnInternalValueChanged and
  // ZAVSYPModifyEditedProperties, and the last flag given to OnInternalValueChanged (-1
  // before the first call).
  struct Calls {
    int internalSetData = 0;
    int valueChanged = 0;
    int lastValueChangedFlag = -1;
    int modifyEditedProperties = 0;
    friend bool operator==(const Calls&, const Calls&) = default;
  };
  static Calls GetCalls(const ZAVVidCtlTweaker& t) {
    return {t._internalSetDataCalls, t._valueChangedCalls, t._lastValueChangedFlag, t._modifyEditedPropertiesCalls};
  }
  static void ClearCalls(ZAVVidCtlTweaker& t) {
    t._internalSetDataCalls = t._valueChangedCalls = t._modifyEditedPropertiesCalls = 0;
    t._lastValueChangedFlag = -1;
  }
  static void SetInternalUpdateFlag(ZAVVidCtlTweaker& t, unsigned char flag) { t._internalUpdate = flag; }
};
