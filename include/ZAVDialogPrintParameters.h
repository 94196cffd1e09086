#pragma once
// ZAVDialogPrintParameters: the number of copies the print dialog keeps from one
// opening to the next (its one instance is the printer panel's class-wide holder).
#include "ZAVBaseUnknown.h"

class ZAV_EXPORT ZAVDialogPrintParameters : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVDialogPrintParameters)
public:
  ZAVDialogPrintParameters() = default;  // one copy
  int GetNbCopy() const { return _nbCopy; }
  void SetNbCopy(int nbCopy) { _nbCopy = nbCopy; }  // kept as given

private:
  int _nbCopy = 1;
};
