/*
 * Three separate coordinate pairs that start at zero, with public fields and no conversions
 * between them, so a point cannot be passed where a vector is expected.
 */
#pragma once
// Plain 2D values of the mathematics library. Float points carry viewer pixels;
// double points and vectors carry model millimetres.
#include "ZAVExport.h"

struct ZAV_EXPORT ZAVMathPoint2Df {
  float x = 0.f, y = 0.f;
  ZAVMathPoint2Df() = default;
  ZAVMathPoint2Df(float px, float py) : x(px), y(py) {}
  float GetX() const { return x; }
  float GetY() const { return y; }
  void SetCoord(float px, float py) { x = px; y = py; }
  // Compares exactly, without a tolerance; a NaN coordinate makes a point unequal even to itself.
  friend bool operator==(const ZAVMathPoint2Df& a, const ZAVMathPoint2Df& b) { return a.x == b.x && a.y == b.y; }
};

struct ZAV_EXPORT ZAVMathPoint2D {
  double x = 0., y = 0.;
  ZAVMathPoint2D() = default;
  ZAVMathPoint2D(double px, double py) : x(px), y(py) {}
  double GetX() const { return x; }
  double GetY() const { return y; }
  void SetCoord(double px, double py) { x = px; y = py; }
  // Exact here too: an x computed as 0.1 + 0.2 does not equal one set to 0.3.
  friend bool operator==(const ZAVMathPoint2D& a, const ZAVMathPoint2D& b) { return a.x == b.x && a.y == b.y; }
};

struct ZAV_EXPORT ZAVMathVector2D {
  double x = 0., y = 0.;
  ZAVMathVector2D() = default;
  ZAVMathVector2D(double vx, double vy) : x(vx), y(vy) {}
  friend bool operator==(const ZAVMathVector2D& a, const ZAVMathVector2D& b) { return a.x == b.x && a.y == b.y; }
};
