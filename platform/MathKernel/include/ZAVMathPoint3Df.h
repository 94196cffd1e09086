#pragma once
// A plain 3D point of the mathematics library (model millimetres).
#include "ZAVExport.h"

struct ZAV_EXPORT ZAVMathPoint3Df {
  float x = 0.f, y = 0.f, z = 0.f;
  ZAVMathPoint3Df() = default;
  ZAVMathPoint3Df(float px, float py, float pz) : x(px), y(py), z(pz) {}
};
