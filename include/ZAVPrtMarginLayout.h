#pragma once
// ZAVPrtMarginLayout: the four page margins with their lower and upper limits, float
// millimetres, in the order left, right, top, bottom. The value enforces no relation
// between a margin and its limits: the limits are data for the margin editor, and
// every setter stores what it is given. Copy, assignment and equality take all
// twelve fields; floats compare as floats (a NaN is never equal).
#include "ZAVExport.h"

class ZAV_EXPORT ZAVPrtMarginLayout {
public:
  ZAVPrtMarginLayout() = default;
  ZAVPrtMarginLayout(const ZAVPrtMarginLayout&) = default;
  ZAVPrtMarginLayout& operator=(const ZAVPrtMarginLayout&) = default;
  virtual ~ZAVPrtMarginLayout();

  bool operator==(const ZAVPrtMarginLayout& other) const;
  bool operator!=(const ZAVPrtMarginLayout& other) const { return !(*this == other); }

  float GetLeftMargin() const { return _leftMargin; }
  float GetRightMargin() const { return _rightMargin; }
  float GetTopMargin() const { return _topMargin; }
  float GetBottomMargin() const { return _bottomMargin; }
  float GetMinLeft() const { return _minLeft; }
  float GetMinRight() const { return _minRight; }
  float GetMinTop() const { return _minTop; }
  float GetMinBottom() const { return _minBottom; }
  float GetMaxLeft() const { return _maxLeft; }
  float GetMaxRight() const { return _maxRight; }
  float GetMaxTop() const { return _maxTop; }
  float GetMaxBottom() const { return _maxBottom; }

  void SetLeftMargin(float v) { _leftMargin = v; }
  void SetRightMargin(float v) { _rightMargin = v; }
  void SetTopMargin(float v) { _topMargin = v; }
  void SetBottomMargin(float v) { _bottomMargin = v; }
  void SetMinLeft(float v) { _minLeft = v; }
  void SetMinRight(float v) { _minRight = v; }
  void SetMinTop(float v) { _minTop = v; }
  void SetMinBottom(float v) { _minBottom = v; }
  void SetMaxLeft(float v) { _maxLeft = v; }
  void SetMaxRight(float v) { _maxRight = v; }
  void SetMaxTop(float v) { _maxTop = v; }
  void SetMaxBottom(float v) { _maxBottom = v; }

private:
  float _leftMargin = 0.f, _rightMargin = 0.f, _topMargin = 0.f, _bottomMargin = 0.f;
  float _minLeft = 0.f, _minRight = 0.f, _minTop = 0.f, _minBottom = 0.f;
  float _maxLeft = 100.f, _maxRight = 100.f, _maxTop = 100.f, _maxBottom = 100.f;
};
