#pragma once
// ZAVIWEMBaseUI: what an immersive list asks of one of its rows, cell by cell (a cell
// is named by its identifier): its text, whether it is edited, its style and its
// background colour. Served for a row by an adaptor registered in the dictionary for
// the row's class. Only the cell operations the rows of this platform answer are here.
#include "ZAVBaseUnknown.h"
#include "ZAVString.h"
#include "ZAVUnicodeString.h"

#include <cstdint>

ZAV_EXPORT extern const IID IID_ZAVIWEMBaseUI;

class ZAV_EXPORT ZAVIWEMBaseUI : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVIWEMBaseUI)
public:
  ZAVIWEMBaseUI();
  ~ZAVIWEMBaseUI() override;

  // The cell's text, written into text.
  virtual HRESULT GetLabel(const ZAVString& id, ZAVUnicodeString& text) = 0;
  // A text the user typed into the cell.
  virtual HRESULT SetLabel(const ZAVString& id, const ZAVUnicodeString& text) = 0;
  // S_OK when the user may edit the cell.
  virtual HRESULT IsEditableValue(const ZAVString& id) = 0;
  // The cell's style code, written into style.
  virtual HRESULT GetStyle(const ZAVString& id, uint32_t& style) = 0;
  virtual HRESULT SetBackgroundColor(const ZAVString& id, const unsigned& red, const unsigned& green,
                                     const unsigned& blue, const unsigned& alpha) = 0;
};
