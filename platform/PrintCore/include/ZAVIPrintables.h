#pragma once
// ZAVIPrintables: what a document answers when asked what it can print. Asked for
// with QueryInterface(IID_ZAVIPrintables); the caller releases it.
#include "ZAVPrintImage.h"

extern ZAV_EXPORT const IID IID_ZAVIPrintables;

class ZAV_EXPORT ZAVIPrintables : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVIPrintables)
public:
  // The number of printables into count; S_OK, or E_FAIL leaving count unchanged.
  virtual HRESULT GetNbPrintables(int& count) = 0;
  // Printable i (1-based), with one reference for the caller; null outside 1..count.
  virtual ZAVPrintImage* GetPrintable(int i) = 0;
  // The active printable (1-based).
  virtual int GetActivePrintable() = 0;
};
