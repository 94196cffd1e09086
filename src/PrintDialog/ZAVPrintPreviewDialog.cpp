// The preview panel: the paper, its margins and unprintable borders and the printed
// object drawn to scale in a 2D viewer, with the object dragged and resized by the
// user through manipulators.
//
// Map:
// - construction: controls (viewer, buttons), layout, representations, manipulators;
// - Refresh: the scale and offsets of the paper in the viewer, the sheet's reps;
// - DrawObject: the object's reps in object mode or in origin-axes mode;
// - callbacks: resize, "Origin", "Center", drag, corner resize.
#include "ZAVPrintPreviewDialog.h"

#include "ZAV2DManipulator.h"
#include "ZAV2DViewer.h"
#include "ZAVPrint2DShapeRep.h"
#include "ZAVPrintForm.h"
#include "ZAVPrintModifyNotificationInstances.h"
#include "ZAVSceneGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

// Holds paper, margins and object in paper units and draws them in viewer units through one scale
// and a pair of offsets. Refresh recomputes that mapping and the sheet, then hands over to
// DrawObject, which redraws the object alone. Drags go the other way: a manipulator's movement is
// divided by the scale, added to the object's fields, drawn and notified. The two margin setters
// merely store their values, so they should come before a setter that refreshes. Once the viewer
// is gone, its pointer is null and drawing stops.
ZAV_IMPLEMENT_CLASS(ZAVPrintPreviewDialog, ZAVDlgFrame, "Velorin")

namespace {

constexpr uint64_t kViewerStyle = 0xc0000, kButtonsStyle = 0xc0000;
constexpr int kViewerSidePx = 150;
constexpr int kManipulationStyle = 2, kManipulationFlag = 0;
constexpr int kDashed = 6;
constexpr float kShadowSpread = 2000.f;  // the shadow's offset is this over the extent shown
constexpr int kUseRGBA = 255;

struct Colour {
  int r, g, b;
};
constexpr Colour kBlack{0, 0, 0}, kWhite{255, 255, 255}, kMarginGrey{190, 190, 190}, kDark{25, 25, 25};
// Object mode, in the group's order: whole object, part on the paper, part inside
// the margins, outline, then the four unprintable strips.
constexpr Colour kObjectColours[] = {{255, 50, 50}, {255, 150, 150}, {190, 190, 190}, {25, 25, 25},
                                     {183, 2, 138}, {183, 2, 138},   {183, 2, 138},   {183, 2, 138}};
constexpr int kObjectFills[] = {1, 1, 1, 0, 1, 1, 1, 1};
// These values index kObjectColours, kObjectFills and _objectReps alike, so a new entry needs its
// place in all three and in the count of the creation loop.
enum ObjectRep { Whole, OnPaper, InsideMargins, Outline, StripBottom, StripTop, StripLeft, StripRight };
// Index into both margin arrays, in the order of the setters' parameters.
enum Margin { Left, Right, Top, Bottom };

// Returns the pointer it was given, so a new representation can be coloured on its way into its
// owner. Ownership does not change here.
template <class Rep>
Rep* Coloured(Rep* rep, const Colour& c) {
  rep->SetColor(kUseRGBA);
  rep->SetColorRGBA(c.r, c.g, c.b, 255);
  return rep;
}

bool Finite(std::initializer_list<float> values) {
  return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// The part of [start, start + length] inside [low, high], as a start and a length:
// below the low limit it starts there; past the high limit it stops there; a start
// beyond the high limit leaves nothing.
void Clip(float start, float length, float low, float high, float& clippedStart, float& clippedLength) {
  // Within 0 to 210, a start of -20 with length 100 becomes 0 and 80, and a start of 150 with
  // length 100 keeps its start and is cut to 60.
  clippedStart = start;
  clippedLength = length;
  if (start < low) {
    clippedStart = low;
    // An object wholly below the limit would give a negative length here, hence the floor of 0.
    clippedLength = std::max(0.f, start + length - low);
  }
  if (clippedStart + clippedLength > high) clippedLength = clippedStart > high ? 0.f : high - clippedStart;
}

// The part of the object [start, end] inside a band [bandStart, bandEnd]: nothing
// (0, 0) when the object does not reach into it.
void InBand(float start, float end, float bandStart, float bandEnd, float& from, float& to) {
  // Unlike Clip, this yields two ends and not a length. An object from 5 to 100 in a band from 0
  // to 10 gives 5 and 10; one that merely touches the band gives nothing.
  if (start >= bandEnd || end <= bandStart) {
    from = to = 0.f;
    return;
  }
  from = std::max(start, bandStart);
  to = std::min(end, bandEnd);
}

}  // namespace

ZAVPrintPreviewDialog::ZAVPrintPreviewDialog(ZAVDialog* parent, const ZAVString& name, uint64_t style, int mode)
    : ZAVDlgFrame(parent, name, style), _mode(mode) {
  // The order matters: the representations are shown in the viewer that CreateControls makes, and
  // the manipulators are created on it.
  CreateControls();
  CreateLayout();
  CreateRepresentations();
}

ZAVPrintPreviewDialog::~ZAVPrintPreviewDialog() {
  ZAV2DViewer* viewer = _viewer;
  // The viewer's destruction callback captures this panel, so it is removed before anything else
  // is torn down. If the viewer went first, that callback has already cleared the pointer.
  if (viewer) viewer->GetCallbackManager().RemoveCallbacksOf(this);
  // The viewer was given plain pointers to representations owned here, so each one is taken off
  // the overlay before it is freed.
  auto unshow = [viewer](const ZAV2DRep* rep) {
    if (viewer && rep) viewer->RemoveRepOverlay(rep);
  };
  for (int i = 0; i < 4; ++i) {
    // Manipulators are created on the viewer and may already be gone, which is why each is tested
    // before deletion. A size manipulator goes before the handle it was made for.
    if (ZAVCommand::IsAlive(_sizeManips[i])) ZAVCommandDeletion(_sizeManips[i]);
    _sizeManips[i] = nullptr;
    unshow(_handles[i].get());
    _handles[i].reset();
  }
  unshow(_group.get());
  _group.reset();
  if (ZAVCommand::IsAlive(_posManip)) ZAVCommandDeletion(_posManip);
  _posManip = nullptr;
  for (auto* rep : {&_sheet, &_outline, &_shadow, &_marginFrame}) {
    unshow(rep->get());
    rep->reset();
  }
}

ZAVString ZAVPrintPreviewDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintPreviewDialog") : ZAVDlgFrame::GetResourceFilename(level - 1);
}

ZAVNotification* ZAVPrintPreviewDialog::GetModifyNotification() { return GetZAVPreviewModifyNotificationInstance(); }

void ZAVPrintPreviewDialog::CreateControls() {
  _viewer = new ZAV2DViewer(this, "Preview", kViewerStyle, kViewerSidePx, kViewerSidePx, 0);
  _viewer->SetBackgroundColor(0.5f, 0.5f, 0.5f, 1);
  // A viewer destroyed before the panel takes nothing of the panel with it: every
  // step that needs it is skipped from then on.
  _viewer->GetCallbackManager().AddCallback(
      this, ZAVViewer::VIEWER_DESTROYED,
      [this](ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId) { _viewer = nullptr; }, nullptr);
  AddAnalyseNotificationCB(_viewer, _viewer->GetViewerResizeNotification(), &ZAVPrintPreviewDialog::cb_Resize, nullptr);

  _buttons = new ZAVDlgFrame(this, "Buttons", kButtonsStyle);
  _origin = new ZAVDlgPushButton(_buttons, "Origin", 0);
  _center = new ZAVDlgPushButton(_buttons, "Center", 0);
  AddAnalyseNotificationCB(_origin, _origin->GetPushBActivateNotification(), &ZAVPrintPreviewDialog::cb_Origin, nullptr);
  AddAnalyseNotificationCB(_center, _center->GetPushBActivateNotification(), &ZAVPrintPreviewDialog::cb_Center, nullptr);
  // Centring is not offered in origin-axes mode; Activate keeps to the same rule.
  if (_mode == 1) _center->SetSensitivity(ZAVDlgDisable);
}

void ZAVPrintPreviewDialog::CreateLayout() {
  // The viewer left, the buttons right; in their frame "Origin" above "Center".
  if (_viewer) _viewer->SetGridConstraints(0, 0);
  if (_buttons) _buttons->SetGridConstraints(0, 1);
  if (_origin) _origin->SetGridConstraints(0, 0);
  if (_center) _center->SetGridConstraints(1, 0);
}

void ZAVPrintPreviewDialog::CreateRepresentations() {
  // Placeholders: the first layout gives every representation its geometry.
  _shadow.reset(Coloured(new ZAVPrint2DShapeRep(0.f, 0.f, 1.f, 1.f, 1), kBlack));
  _sheet.reset(Coloured(new ZAVPrint2DShapeRep(0.f, 0.f, 1.f, 1.f, 1), kWhite));
  _outline.reset(Coloured(new ZAVPrint2DShapeRep(0.f, 0.f, 1.f, 1.f, 0), kBlack));
  _marginFrame.reset(Coloured(new ZAVPrint2DShapeRep(0.f, 0.f, 1.f, 1.f, 0), kMarginGrey));
  _marginFrame->SetLineType(kDashed);
  // Without a viewer the representations are still made, but not shown.
  if (_viewer)
    for (ZAV2DRep* rep : {static_cast<ZAV2DRep*>(_shadow.get()), static_cast<ZAV2DRep*>(_sheet.get()),
                          static_cast<ZAV2DRep*>(_outline.get()), static_cast<ZAV2DRep*>(_marginFrame.get())})
      _viewer->AddRepOverlay(rep);

  _group = std::make_unique<ZAV2DBag>();
  const ZAVMathPoint2Df origin(0.f, 0.f), unit(1.f, 1.f);
  if (_mode == 0) {
    // The loop index is the ObjectRep value. The group owns the children, so the plain pointers
    // kept in _objectReps hold for as long as the group lives.
    for (int i = 0; i < 8; ++i)
      _objectReps[i] = static_cast<ZAVPrint2DShapeRep*>(_group->AddChild(
          std::unique_ptr<ZAV2DRep>(Coloured(new ZAVPrint2DShapeRep(0.f, 0.f, 1.f, 1.f, kObjectFills[i]), kObjectColours[i]))));
    for (auto& diagonal : _diagonals)
      diagonal = static_cast<ZAV2DLineRep*>(
          _group->AddChild(std::unique_ptr<ZAV2DRep>(Coloured(new ZAV2DLineRep(origin, unit), kDark))));
  } else {
    for (auto& stroke : _axes)
      stroke = static_cast<ZAV2DLineRep*>(
          _group->AddChild(std::unique_ptr<ZAV2DRep>(Coloured(new ZAV2DLineRep(origin, unit), kDark))));
    _originCircle = static_cast<ZAV2DArcCircleRep*>(_group->AddChild(std::unique_ptr<ZAV2DRep>(
        Coloured(new ZAV2DArcCircleRep(origin, 0.05f, 0.f, static_cast<float>(2 * std::numbers::pi)), kDark))));
  }
  if (_viewer) {
    _viewer->AddRepOverlay(_group.get());
    // One manipulator on the whole group lets the user drag the object, or the axes, as a unit.
    _posManip = new ZAV2DManipulator(_viewer, "PosManip", _group.get(), kManipulationStyle, kManipulationFlag);
    AddAnalyseNotificationCB(_posManip, ZAV2DManipulator::GetManipulateNotification(),
                             &ZAVPrintPreviewDialog::cb_PosChanged, nullptr);
  }
  // The corner handles exist in object mode alone, so the axes can be moved but not resized.
  if (_mode != 0) return;
  for (int i = 0; i < 4; ++i) {
    _handles[i].reset(Coloured(new ZAVPrint2DShapeRep(0.f, 0.f), kBlack));
    if (!_viewer) continue;
    _viewer->AddRepOverlay(_handles[i].get());
    _sizeManips[i] = new ZAV2DManipulator(_viewer, ZAVString(("SizeManip" + std::to_string(i)).c_str()),
                                          _handles[i].get(), kManipulationStyle, kManipulationFlag);
    // The corner's index travels inside the data pointer, and cb_SizeChanged casts it back. It
    // must match the order of the corners in DrawObjectMode and of kSigns.
    AddAnalyseNotificationCB(_sizeManips[i], ZAV2DManipulator::GetManipulateNotification(),
                             &ZAVPrintPreviewDialog::cb_SizeChanged, reinterpret_cast<void*>(static_cast<intptr_t>(i)));
  }
}

void ZAVPrintPreviewDialog::SetFormSize(float width, float height, int force) {
  if (!Finite({width, height})) return;
  // With force set, an unchanged size still lays everything out again, which makes margins stored
  // just before visible.
  if (!force && width == _paperWidth && height == _paperHeight) return;
  _paperWidth = width;
  _paperHeight = height;
  Refresh();
}

// Stores without redrawing. One value that is not finite rejects all four, so the set stays
// consistent.
void ZAVPrintPreviewDialog::SetMargins(float left, float right, float top, float bottom) {
  if (!Finite({left, right, top, bottom})) return;
  _margins[Left] = left;
  _margins[Right] = right;
  _margins[Top] = top;
  _margins[Bottom] = bottom;
}

// Stores without redrawing, like SetMargins. These values place the unprintable strips of object
// mode.
void ZAVPrintPreviewDialog::SetPhysicalMargins(float left, float right, float top, float bottom) {
  if (!Finite({left, right, top, bottom})) return;
  _physicalMargins[Left] = left;
  _physicalMargins[Right] = right;
  _physicalMargins[Top] = top;
  _physicalMargins[Bottom] = bottom;
}

void ZAVPrintPreviewDialog::SetObjectPosition(float px, float py) {
  if (!Finite({px, py})) return;
  _objectX = px;
  _objectY = py;
  Refresh();
}

// Expects the size before rotation; DisplayedSize turns it for drawing.
void ZAVPrintPreviewDialog::SetObjectSize(float width, float height) {
  if (!Finite({width, height})) return;
  _objectWidth = width;
  _objectHeight = height;
  Refresh();
}

void ZAVPrintPreviewDialog::SetObjectRotation(ZAVPrintRotation rotation) {
  _rotation = rotation;
  Refresh();
}

void ZAVPrintPreviewDialog::Activate() {
  if (_origin) _origin->SetSensitivity(ZAVDlgEnable);
  if (_center) _center->SetSensitivity(_mode == 1 ? ZAVDlgDisable : ZAVDlgEnable);
  // Clears the lowest bit of the first attribute set and keeps the others, undoing what Deactivate
  // sets. The second set is passed back unchanged.
  if (_group) _group->SetGraphicAttributeSet(_group->GetGraphicAttributeSet(0) & ~1u, _group->GetGraphicAttributeSet(1));
  if (_mode == 0)
    for (auto& handle : _handles)
      if (handle) handle->SetShowMode(0, 0);
}

void ZAVPrintPreviewDialog::Deactivate() {
  if (_origin) _origin->SetSensitivity(ZAVDlgDisable);
  if (_center) _center->SetSensitivity(ZAVDlgDisable);
  if (_group) _group->SetGraphicAttributeSet(_group->GetGraphicAttributeSet(0) | 1u, _group->GetGraphicAttributeSet(1));
  if (_mode == 0)
    for (auto& handle : _handles)
      if (handle) handle->SetShowMode(1, 0);
}

// Turns a copy and leaves the fields unrotated. With rotation 4, an object of 300 x 200 on paper
// of 210 x 297 is shown as 200 x 300; square paper or a square object causes no turn.
void ZAVPrintPreviewDialog::DisplayedSize(float& w, float& h) const {
  w = _objectWidth;
  h = _objectHeight;
  bool swap = _rotation == 1 || _rotation == 3;
  if (_rotation == 4)
    swap = (_paperHeight > _paperWidth && _objectWidth > _objectHeight) ||
           (_paperWidth > _paperHeight && _objectHeight > _objectWidth);
  if (swap) std::swap(w, h);
}

// Asks a temporary form of the current paper size, so the rule for what counts as a roll stays in
// ZAVPrintForm.
bool ZAVPrintPreviewDialog::IsRoll() const {
  return ZAVPrintForm(ZAVUnicodeString("USER"), _paperWidth, _paperHeight, 0, 0).IsARoll() != 0;
}

void ZAVPrintPreviewDialog::Refresh() {
  if (!_viewer) return;
  int gw = 0, gh = 0;
  _viewer->GetGraphicSize(gw, gh);
  _graphicWidth = static_cast<float>(gw);
  _graphicHeight = static_cast<float>(gh);
  float w, h;
  DisplayedSize(w, h);
  const bool roll = IsRoll();
  const float m = std::min(_paperWidth, _paperHeight);
  // A roll is scaled by the object on it, not by its full length, which could shrink the picture
  // to a thread. Paper of 300 x 5000 with an object of 200 x 400 counts as 300 x 400; the short
  // side is the least extent either way.
  const float ew = roll ? std::max(w, m) : _paperWidth, eh = roll ? std::max(h, m) : _paperHeight;
  const float border2 = static_cast<float>(2 * _border);
  // The tighter direction decides. For paper of 210 x 297 in a viewer of 150 x 150 with a border
  // of 10, the ratios are about 0.62 and 0.44, so the scale is about 0.44 and the height fills the
  // room between the borders.
  const float scale = std::min((_graphicWidth - border2) / ew, (_graphicHeight - border2) / eh);
  // A paper of no size or a viewer no larger than its border: no layout, the
  // previous picture stays (a drag would otherwise divide by this scale).
  if (!(scale > 0.f) || !std::isfinite(scale)) return;
  _scale = scale;
  const bool rollAcross = roll && _paperWidth > _paperHeight;
  // Centres the extent shown. Along a roll that is the object's extent, because centring the full
  // length would push the start of the roll out of view.
  _xOffset = (_graphicWidth - _scale * (rollAcross ? ew : _paperWidth)) / 2;
  _yOffset = (_graphicHeight - _scale * (roll && !rollAcross ? eh : _paperHeight)) / 2;

  // This offset is in viewer units and is not scaled: an extent of 297 gives about 6.7, and larger
  // paper gets a smaller shadow.
  const float d = kShadowSpread / std::max(ew, eh);
  const float pw = _paperWidth * _scale, ph = _paperHeight * _scale;
  _shadow->SetRectangle(_xOffset + d, _yOffset - d, pw, ph, 1);
  _sheet->SetRectangle(_xOffset, _yOffset, pw, ph, 1);
  _outline->SetRectangle(_xOffset, _yOffset, pw, ph, 0);
  _marginFrame->SetRectangle(x(_margins[Left]), y(_margins[Bottom]),
                             (_paperWidth - _margins[Left] - _margins[Right]) * _scale,
                             (_paperHeight - _margins[Top] - _margins[Bottom]) * _scale, 0);
  // Comes last because the object is placed with the scale and offsets just set.
  DrawObject();
}

void ZAVPrintPreviewDialog::DrawObject() {
  // A scale that is not above 0 means there is no usable layout yet. Drags call this method
  // directly, so the mapping they divide by stays the same while the object moves.
  if (!_viewer || !(_scale > 0.f)) return;
  float w, h;
  DisplayedSize(w, h);
  if (_mode == 0) DrawObjectMode(w, h);
  else DrawAxesMode(w, h);
  _viewer->Draw();
}

void ZAVPrintPreviewDialog::DrawObjectMode(float w, float h) {
  const float s = _scale;
  auto rect = [this, s](ObjectRep which, float x0, float y0, float width, float height) {
    if (ZAVPrint2DShapeRep* rep = _objectReps[which]) rep->SetRectangle(x(x0), y(y0), width * s, height * s, kObjectFills[which]);
  };
  rect(Whole, _objectX, _objectY, w, h);

  float px, pwx, py, phy;
  // Each axis is clipped on its own, and the two results together give the visible rectangle.
  Clip(_objectX, w, 0.f, _paperWidth, px, pwx);
  Clip(_objectY, h, 0.f, _paperHeight, py, phy);
  rect(OnPaper, px, py, pwx, phy);

  float mx, mwx, my, mhy;
  Clip(_objectX, w, _margins[Left], _paperWidth - _margins[Right], mx, mwx);
  Clip(_objectY, h, _margins[Bottom], _paperHeight - _margins[Top], my, mhy);
  rect(InsideMargins, mx, my, mwx, mhy);

  // The unprintable strips: along its band's axis the part of the object inside the
  // band, across it the object's extent on the paper.
  float onPaperX0, onPaperX1, onPaperY0, onPaperY1;
  InBand(_objectX, _objectX + w, 0.f, _paperWidth, onPaperX0, onPaperX1);
  InBand(_objectY, _objectY + h, 0.f, _paperHeight, onPaperY0, onPaperY1);
  struct Band {
    ObjectRep rep;
    bool alongY;
    float start, end;
  };
  // Each band runs inwards from one edge of the paper. With a height of 297 and a top margin of 5
  // it spans 292 to 297, so an object from 100 to 295 gets a strip 3 high.
  const Band bands[] = {
      {StripBottom, true, 0.f, _physicalMargins[Bottom]},
      {StripTop, true, _paperHeight - _physicalMargins[Top], _paperHeight},
      {StripLeft, false, 0.f, _physicalMargins[Left]},
      {StripRight, false, _paperWidth - _physicalMargins[Right], _paperWidth},
  };
  for (const Band& band : bands) {
    float from, to;
    if (band.alongY) {
      // Without overlap both ends are 0, and the strip collapses to no height instead of being
      // hidden.
      InBand(_objectY, _objectY + h, band.start, band.end, from, to);
      rect(band.rep, onPaperX0, from, onPaperX1 - onPaperX0, to - from);
    } else {
      InBand(_objectX, _objectX + w, band.start, band.end, from, to);
      rect(band.rep, from, onPaperY0, to - from, onPaperY1 - onPaperY0);
    }
  }
  rect(Outline, _objectX, _objectY, w, h);

  const float x0 = x(_objectX), y0 = y(_objectY), x1 = x0 + w * s, y1 = y0 + h * s;
  if (_diagonals[0]) _diagonals[0]->Modify({x0, y0}, {x1, y1});
  if (_diagonals[1]) _diagonals[1]->Modify({x1, y0}, {x0, y1});
  // Counter-clockwise from the lower left, the numbering that cb_SizeChanged receives for each
  // handle.
  const ZAVMathPoint2Df corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  for (int i = 0; i < 4; ++i)
    if (_handles[i]) _handles[i]->SetMarker(corners[i].x, corners[i].y);
}

void ZAVPrintPreviewDialog::DrawAxesMode(float w, float h) {
  float x0, a, y0, b;
  // The axes follow the part of the object inside the margins, so their origin stops at the margin
  // when the object reaches beyond it.
  Clip(_objectX, w, _margins[Left], _paperWidth - _margins[Right], x0, a);
  Clip(_objectY, h, _margins[Bottom], _paperHeight - _margins[Top], y0, b);
  const float ox = x(x0), oy = y(y0), sa = a * _scale, sb = b * _scale;
  // The first two strokes are the axes, and the rest are arrowheads set back by 5 % of the axis
  // lengths.
  const ZAVMathPoint2Df strokes[6][2] = {
      {{ox, oy}, {ox + sa, oy}},
      {{ox, oy}, {ox, oy + sb}},
      {{ox + sa, oy}, {ox + 0.95f * sa, oy + 0.05f * sb}},
      {{ox + sa, oy}, {ox + 0.95f * sa, oy - 0.05f * sb}},
      {{ox, oy + sb}, {ox + 0.05f * sa, oy + 0.95f * sb}},
      {{ox, oy + sb}, {ox - 0.05f * sa, oy + 0.95f * sb}},
  };
  for (int i = 0; i < 6; ++i)
    if (_axes[i]) _axes[i]->Modify(strokes[i][0], strokes[i][1]);
  if (_originCircle)
    _originCircle->Modify({ox, oy}, 0.05f * _scale * (a + b) / 2, 0.f, static_cast<float>(2 * std::numbers::pi));
}

void ZAVPrintPreviewDialog::Notify() { SendNotification(this, GetModifyNotification()); }

void ZAVPrintPreviewDialog::cb_Resize(ZAVCommand*, ZAVNotification*, void*) {
  if (!_viewer) return;
  int gw = 0, gh = 0;
  _viewer->GetGraphicSize(gw, gh);
  // Refresh stores the size it used, so a resize event that changes nothing costs no new layout.
  if (static_cast<float>(gw) != _graphicWidth || static_cast<float>(gh) != _graphicHeight) Refresh();
}

void ZAVPrintPreviewDialog::cb_Origin(ZAVCommand*, ZAVNotification*, void*) {
  // The origin is the lower-left corner of the margins, not that of the paper.
  _objectX = _margins[Left];
  _objectY = _margins[Bottom];
  Refresh();
  Notify();
}

void ZAVPrintPreviewDialog::cb_Center(ZAVCommand*, ZAVNotification*, void*) {
  float w, h;
  DisplayedSize(w, h);
  // Centres between the margins, with the object's size as displayed. A paper width of 210,
  // margins of 20 and 10 and an object 100 wide give 60, which leaves 40 free on either side.
  _objectX = (_paperWidth + _margins[Left] - _margins[Right] - w) / 2;
  _objectY = (_margins[Bottom] + _paperHeight - _margins[Top] - h) / 2;
  // Along a roll the object goes to the margin: the roll is cut after it.
  if (IsRoll()) {
    if (_paperHeight > _paperWidth) _objectY = _margins[Bottom];
    else _objectX = _margins[Left];
  }
  Refresh();
  Notify();
}

void ZAVPrintPreviewDialog::cb_PosChanged(ZAVCommand* sender, ZAVNotification*, void*) {
  if (!sender || !sender->IsAKindOf(ZAV2DManipulator::ClassName())) return;
  const ZAVMathPoint2D o = static_cast<ZAV2DManipulator*>(sender)->GetPosition().GetOrigin();
  if (_scale > 0.f) {
    // Only the movement since the last event counts, so a position set by code in between is kept
    // and not overwritten. At a scale of 0.5, a move of 20 in the viewer shifts the object by 40.
    _objectX += static_cast<float>((o.x - _lastPosOrigin.x) / _scale);
    _objectY += static_cast<float>((o.y - _lastPosOrigin.y) / _scale);
  }
  // Updated even when no scale is available, so that the next event does not jump by the movement
  // missed.
  _lastPosOrigin = o;
  DrawObject();
  Notify();
}

void ZAVPrintPreviewDialog::cb_SizeChanged(ZAVCommand* sender, ZAVNotification*, void* data) {
  const intptr_t corner = reinterpret_cast<intptr_t>(data);
  if (corner < 0 || corner >= 4 || !sender || !sender->IsAKindOf(ZAV2DManipulator::ClassName())) return;
  // The drawn sides are divisors below, so an object with an empty side cannot be resized by
  // dragging.
  if (_objectWidth == 0.f || _objectHeight == 0.f) return;
  const ZAVMathPoint2D o = static_cast<ZAV2DManipulator*>(sender)->GetPosition().GetOrigin();
  ZAVMathPoint2D& last = _lastCornerOrigins[static_cast<size_t>(corner)];
  if (!(_scale > 0.f)) {
    last = o;
    return;
  }
  // The drag is measured against the object as drawn (turned), so that the corner
  // opposite the handle stays where it is whatever the rotation.
  float w, h;
  DisplayedSize(w, h);
  // The drag as a fraction of the drawn side: viewer units over the scale give paper units, and
  // dividing by the side gives its relative change.
  const double rx = (o.x - last.x) / _scale / w, ry = (o.y - last.y) / _scale / h;
  static constexpr int kSigns[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};  // x and y of each corner
  // The signs make an outward drag count as growth at every corner. The geometric mean of both
  // growths is one factor that keeps the proportions: 21 % in width and none in height give 1.1.
  // The absolute value keeps the root real when one side is dragged past its opposite.
  const double k = std::sqrt(std::fabs((1 + kSigns[corner][1] * ry) * (1 + kSigns[corner][0] * rx)));
  last = o;
  // A factor of 0 would leave an object that no later drag could enlarge.
  if (!(k > 0.) || !std::isfinite(k)) return;
  const float grow = static_cast<float>(k - 1);
  // Moving a left corner shifts the origin by the growth, so the right side stays put: x of 50 and
  // width 100 with a factor of 1.1 become 40 and 110, still ending at 150. This needs w and h from
  // before the resize.
  if (kSigns[corner][0] < 0) _objectX -= grow * w;
  if (kSigns[corner][1] < 0) _objectY -= grow * h;
  // One factor for both sides also makes it valid to scale the unrotated fields, even when the
  // object is drawn turned.
  _objectWidth *= static_cast<float>(k);
  _objectHeight *= static_cast<float>(k);
  DrawObject();
  Notify();
}
