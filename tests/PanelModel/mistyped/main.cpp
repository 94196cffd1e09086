// An item whose row declares a float field with the storage "int": it must not build.
#include "PanelModel/ZAVPrtItemPattern.h"

#define ZAVTestMistypedItem_PROPERTIES(P, C) P(C, Ratio, float, "int", "", 1.0, OnChange, float, float, const)
class ZAVTestMistypedItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVTestMistypedItem, ZAVTestMistypedItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVTestMistypedItem)
ZAV_PRT_DEFINE_ITEM(ZAVTestMistypedItem, ZAVBaseUnknown, ZAVTestMistypedItem_PROPERTIES)
