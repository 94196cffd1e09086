#pragma once
// ZAVAdapterWEMBaseUI: the base of an immersive list's rows. A row overrides the cell
// operations it answers; the adapter's own answer E_FAIL and leave their outputs as
// they were (a cell the row does not know).
#include "ZAVBaseUnknown.h"
#include "ZAVString.h"
#include "ZAVUnicodeString.h"

#include <cstdint>

class ZAV_EXPORT ZAVAdapterWEMBaseUI : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVAdapterWEMBaseUI)
public:
  ZAVAdapterWEMBaseUI();
  ZAVAdapterWEMBaseUI(const ZAVAdapterWEMBaseUI&);
  ZAVAdapterWEMBaseUI& operator=(const ZAVAdapterWEMBaseUI&);
  ~ZAVAdapterWEMBaseUI() override;

  virtual HRESULT GetLabel(const ZAVString& id, ZAVUnicodeString& text);
  virtual HRESULT SetLabel(const ZAVString& id, const ZAVUnicodeString& text);
  virtual HRESULT IsEditableValue(const ZAVString& id);
  virtual HRESULT GetStyle(const ZAVString& id, uint32_t& style);
};
