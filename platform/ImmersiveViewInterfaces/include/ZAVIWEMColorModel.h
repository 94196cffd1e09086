#pragma once
// ZAVIWEMColorModel: the colours of a row's cells in an immersive list (components 0 to
// 255), answered cell by cell.
#include "ZAVBaseUnknown.h"
#include "ZAVString.h"

ZAV_EXPORT extern const IID IID_ZAVIWEMColorModel;

class ZAV_EXPORT ZAVIWEMColorModel : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVIWEMColorModel)
public:
  ZAVIWEMColorModel();
  ~ZAVIWEMColorModel() override;

  virtual HRESULT GetBackgroundColor(const ZAVString& id, unsigned& red, unsigned& green, unsigned& blue,
                                     unsigned& alpha) = 0;
  virtual HRESULT GetTextColor(const ZAVString& id, unsigned& red, unsigned& green, unsigned& blue,
                               unsigned& alpha) = 0;
};
