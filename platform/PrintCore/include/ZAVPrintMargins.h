#pragma once
// ZAVPrintMargins: four paper margins in float millimetres, measured inwards from the
// paper's edges, always in the order left, right, top, bottom (the order of every
// margin call of the printing core). Values are kept as given, negative ones too;
// judging them against a form is the caller's business.

struct ZAVPrintMargins {
  float left = 0.f;
  float right = 0.f;
  float top = 0.f;
  float bottom = 0.f;

  friend bool operator==(const ZAVPrintMargins&, const ZAVPrintMargins&) = default;
};
