#pragma once
// What a sheet of a drawing answers when asked about its printing, each interface
// asked for with QueryInterface and released by the caller:
//   ZAVIPrintableDrafting          the sheet's document area, the part of the sheet
//                                  that holds the drawing (inside its frame);
//   ZAVIPrintDraftingInformations  the ratio at which the sheet's stroke fonts print.
// A sheet that has neither answers no interface.
#include "ZAVBaseUnknown.h"

extern ZAV_EXPORT const IID IID_ZAVIPrintableDrafting;
extern ZAV_EXPORT const IID IID_ZAVIPrintDraftingInformations;

class ZAV_EXPORT ZAVIPrintableDrafting : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVIPrintableDrafting)
public:
  // The document area in sheet millimetres (origin at the sheet's lower-left corner):
  // S_OK, or E_FAIL leaving the corners unchanged when the sheet has none.
  virtual HRESULT GetDocumentArea(float& xmin, float& ymin, float& xmax, float& ymax) = 0;
};

class ZAV_EXPORT ZAVIPrintDraftingInformations : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVIPrintDraftingInformations)
public:
  // S_OK and the ratio, or E_FAIL leaving it unchanged.
  virtual HRESULT GetStrokeFontPrintRatio(double& ratio) = 0;
};
