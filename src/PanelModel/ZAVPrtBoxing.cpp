// The boxing classes of the panel's ten custom value types: each is the one scheme
// of ZAVBoxingOf.h, its destructor, and its two exported functions (the creation
// function entered for ZAVISYPValues, which answers the box itself, and the
// unstreamer, which reads nothing). The list of types is ZAVPrtBoxingList.h.
#include "PanelModel/ZAVPrtBoxingList.h"

#include "ZAVExtension.h"

#define ZAV_PRT_IMPLEMENT_BOXING(Type, position)                                                        \
  ZAV_IMPLEMENT_BOXING(Type, "Velorin")                                                                 \
  void* CreateBOAZAVISYPValuesZAVBoxingOf##Type(ZAVBaseUnknown* obj, ZAVBaseUnknown* second) {          \
    return ToCreateBOA(obj, second, ZAVBoxingOf##Type::MetaObject(), IID_ZAVISYPValues,                 \
                       &ZAVBoxingOf##Type::CreateItself);                                               \
  }                                                                                                     \
  ZAVISYPValues* ZAVSYP##Type##BinaryUnstreamer(ZAVSYPCodedInputStream&) { return nullptr; }

ZAV_PRT_BOXED_VALUE_TYPES(ZAV_PRT_IMPLEMENT_BOXING)
