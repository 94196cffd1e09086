#pragma once
// The page size, travelling through the panel as doubles and held as floats (a written
// value that narrows to the held float changes nothing). Beside it the previous page
// size, which is no property: stored as given, never announced, kept by every change of
// the page size, and left to the item's users.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtLayoutPageSizeItem_PROPERTIES(P, C)                             \
  P(C, PageWidth, float, "double", "", 0, OnChange, float, float, const)      \
  P(C, PageHeight, float, "double", "", 0, OnChange, float, float, const)

class ZAV_EXPORT ZAVPrtLayoutPageSizeItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtLayoutPageSizeItem, ZAVPrtLayoutPageSizeItem_PROPERTIES)

public:
  float GetPreviousPageWidth() const;
  float GetPreviousPageHeight() const;
  void SetPreviousPageWidth(float width);
  void SetPreviousPageHeight(float height);

private:
  float m_PreviousPageWidth = 0.f;
  float m_PreviousPageHeight = 0.f;
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtLayoutPageSizeItem)
