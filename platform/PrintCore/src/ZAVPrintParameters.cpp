/*
 * Starts from an A4 form and a default-built _visu; SetVisuParameters replaces the value of _visu,
 * and null empties it.
 */
#include "ZAVPrintParameters.h"

ZAVPrintParameters::ZAVPrintParameters() : _form("A4", 0.f, 0.f, 0, 0), _visu(std::in_place) {}

void ZAVPrintParameters::GetMargins(float& left, float& right, float& top, float& bottom) const {
  left = _margins.left;
  right = _margins.right;
  top = _margins.top;
  bottom = _margins.bottom;
}

void ZAVPrintParameters::SetVisuParameters(const ZAVPrintVisuParameters* visu) {
  if (visu)
    _visu = *visu;
  else
    _visu.reset();
}
