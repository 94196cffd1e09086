#pragma once
// ZAVPrintPreviewDialog: the small picture of the sheet on the print dialog's
// "Layout" page. A frame holding a 2D viewer "Preview" in which the paper is drawn
// to scale (shadow, sheet, outline, dashed margin frame) with the printed object at
// its position and size, and the buttons "Origin" (the object to the margins'
// lower-left corner) and "Center" (the object centred in the margin area).
//
// Modes: 0 draws the object as coloured rectangles that tell apart the part off the
// paper (red), the part between paper edge and margins (light red), the part inside
// the margins (grey) and the parts in the printer's unprintable borders (magenta),
// with its outline, diagonals and four corner handles; the user drags the object
// and resizes it by a corner. Any other mode draws two axes from the object's
// lower-left corner clipped to the margins; mode 1 also keeps "Center" disabled.
//
// The panel knows nothing of print parameters: its owner pushes the paper size,
// margins, unprintable margins, position, size and rotation, and reads position and
// size back when the panel's modify notification arrives (sent after every drag
// step, corner resize, "Origin" and "Center"). Lengths are millimetres; the paper's
// origin is its lower-left corner, x right, y up. Sizes are stored unrotated; the
// rotation code turns what is drawn (1 and 3 swap width and height; 4, best
// rotation, swaps them when paper and object lie across each other).
// A layout whose scale would be 0 or less (a paper of no size, a viewer no larger
// than its border) is skipped and the previous picture kept. Non-finite values are
// refused and the previous ones kept.
#include "ZAVDlgControls.h"
#include "ZAVMathPoint2Df.h"
#include "ZAVPrintParameters.h"

#include <array>
#include <memory>

class ZAV2DViewer;
class ZAV2DManipulator;
class ZAV2DLineRep;
class ZAV2DArcCircleRep;
class ZAV2DRep;
class ZAV2DBag;
class ZAVPrint2DShapeRep;

class ZAV_EXPORT ZAVPrintPreviewDialog : public ZAVDlgFrame {
  ZAV_DECLARE_CLASS(ZAVPrintPreviewDialog)
public:
  // Viewer units kept free on every side of the drawing.
  static constexpr double kBorder = 15.0;

  ZAVPrintPreviewDialog(ZAVDialog* parent, const ZAVString& name, uint64_t style, int mode);
  ~ZAVPrintPreviewDialog() override;
  ZAVString GetResourceFilename(int level = 0) const override;

  // Stores the paper size and lays out again, unless force is 0 and the size is
  // the one stored.
  void SetFormSize(float width, float height, int force);
  // Store only: the next layout shows them. Order left, right, top, bottom.
  void SetMargins(float left, float right, float top, float bottom);
  void SetPhysicalMargins(float left, float right, float top, float bottom);
  // Store and lay out again.
  void SetObjectPosition(float x, float y);
  void SetObjectSize(float width, float height);
  void SetObjectRotation(ZAVPrintRotation rotation);
  void GetObjectPosition(float& x, float& y) const { x = _objectX; y = _objectY; }
  // The stored, unrotated size.
  void GetObjectSize(float& width, float& height) const { width = _objectWidth; height = _objectHeight; }
  ZAVPrintRotation GetObjectRotation() const { return _rotation; }
  void GetFormSize(float& width, float& height) const { width = _paperWidth; height = _paperHeight; }
  void GetMargins(float& left, float& right, float& top, float& bottom) const {
    left = _margins[0], right = _margins[1], top = _margins[2], bottom = _margins[3];
  }
  void GetPhysicalMargins(float& left, float& right, float& top, float& bottom) const {
    left = _physicalMargins[0], right = _physicalMargins[1], top = _physicalMargins[2], bottom = _physicalMargins[3];
  }

  // Editable: the buttons sensitive ("Center" never in mode 1), the object draggable
  // and, in mode 0, its corner handles shown. Deactivate makes it read-only.
  void Activate();
  void Deactivate();

  static ZAVNotification* GetModifyNotification();

  // What the last layout computed: viewer units per millimetre and the viewer
  // position of the paper's origin (0 before the first layout that could be made).
  float GetScale() const { return _scale; }
  void GetOffset(float& x, float& y) const { x = _xOffset; y = _yOffset; }
  int GetMode() const { return _mode; }
  ZAV2DViewer* GetViewer() const { return _viewer; }

private:
  void CreateControls();
  void CreateLayout();
  void CreateRepresentations();
  void Refresh();
  void DrawObject();
  void DrawObjectMode(float w, float h);
  void DrawAxesMode(float w, float h);
  void DisplayedSize(float& w, float& h) const;
  bool IsRoll() const;
  float x(float mm) const { return mm * _scale + _xOffset; }
  float y(float mm) const { return mm * _scale + _yOffset; }
  void Notify();

  void cb_Resize(ZAVCommand*, ZAVNotification*, void*);
  void cb_Origin(ZAVCommand*, ZAVNotification*, void*);
  void cb_Center(ZAVCommand*, ZAVNotification*, void*);
  void cb_PosChanged(ZAVCommand*, ZAVNotification*, void*);
  void cb_SizeChanged(ZAVCommand*, ZAVNotification*, void*);

  double _border = kBorder;
  float _scale = 0.f, _xOffset = 0.f, _yOffset = 0.f;
  float _graphicWidth = 0.f, _graphicHeight = 0.f;
  float _paperWidth = 297.f, _paperHeight = 210.f;
  float _objectX = 0.f, _objectY = 0.f, _objectWidth = 100.f, _objectHeight = 100.f;
  float _margins[4] = {0.f, 0.f, 0.f, 0.f};                // left, right, top, bottom
  float _physicalMargins[4] = {10.f, 10.f, 10.f, 10.f};  // left, right, top, bottom
  ZAVMathPoint2D _lastPosOrigin;
  std::array<ZAVMathPoint2D, 4> _lastCornerOrigins{};
  ZAVPrintRotation _rotation = 0;
  int _mode;

  ZAV2DViewer* _viewer = nullptr;
  ZAVDlgFrame* _buttons = nullptr;
  ZAVDlgPushButton *_origin = nullptr, *_center = nullptr;

  // Owned representations; the group owns its children (observed below).
  std::unique_ptr<ZAVPrint2DShapeRep> _shadow, _sheet, _outline, _marginFrame;
  std::unique_ptr<ZAV2DBag> _group;
  // Object mode: whole, on paper, inside margins, outline, strips bottom/top/left/right.
  std::array<ZAVPrint2DShapeRep*, 8> _objectReps{};
  std::array<ZAV2DLineRep*, 2> _diagonals{};
  std::array<std::unique_ptr<ZAVPrint2DShapeRep>, 4> _handles;
  // Origin-axes mode: x axis, y axis, two arrowhead strokes at each tip.
  std::array<ZAV2DLineRep*, 6> _axes{};
  ZAV2DArcCircleRep* _originCircle = nullptr;

  ZAV2DManipulator* _posManip = nullptr;
  std::array<ZAV2DManipulator*, 4> _sizeManips{};
};
