/*
 * A label only stores its text; GetText returns a reference into the label, so a caller needing it
 * longer must copy it.
 */
#pragma once
// ZAVVidGPLabel: a text shown in a styled panel.
#include "ZAVUnicodeString.h"
#include "ZAVVidGP.h"

class ZAV_EXPORT ZAVVidGPLabel : public ZAVVidGP {
  ZAV_DECLARE_CLASS(ZAVVidGPLabel)
public:
  explicit ZAVVidGPLabel(ZAVCommand* parent = nullptr, const ZAVString& name = ZAVString());
  void SetText(const ZAVUnicodeString& text) { _text = text; }
  const ZAVUnicodeString& GetText() const { return _text; }

private:
  ZAVUnicodeString _text;
};
