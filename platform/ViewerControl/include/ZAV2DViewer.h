#pragma once
// ZAV2DViewer: a viewer of flat content, made inside a frame of a dialog (the print
// dialogs' previews): (parent, name, style, width, height, flag) in pixels. The
// flag is the viewer's own option bits, kept. Reframe fits the view to the content
// (counted here, as Draw is).
//
// Its overlays are representations drawn in viewer units: one unit a pixel, the
// origin at the lower-left corner of the drawing, x to the right and y upwards.
// The pointer reports pixels from the upper-left corner, y downwards; the two
// conversions below turn one into the other. Overlays are not owned: whoever adds
// one removes it before destroying it. Draw renders them in the order added (later
// ones cover earlier ones), culled by the viewer's drawing area, and keeps what it
// drew; a picture of the same is painted through the printing core's one painter.
//
// Before the overlays it draws the representations of its main viewpoint and then
// of the viewpoints added to it, each through that viewpoint's origin and zoom:
// model units become viewer units, so a picture shows them as the user would.
// Reframe fits the main viewpoint to what it shows (within its bounds).
//
// A background indicator (ZAV2DIndicator) takes the clicks that fall on no
// manipulator: ClickBackground is the user's click at a pointer pixel.
//
// The user's hand, headless: DragPointer is a mouse drag from one pixel to another.
// It picks the topmost overlay under the pointer that is shown, not inert and
// handled by a manipulator (ZAV2DManipulator.h), and moves that manipulator's axis
// by the drag, announcing each step as the manipulator's manipulate notification.
#include "ZAVSceneGraph.h"
#include "ZAVViewer.h"

#include <cstdint>
#include <vector>

class ZAV2DManipulator;
class ZAV2DIndicator;
class ZAV2DViewpoint;

// What a viewer shows, as 8-bit RGB pixels, row by row from the top.
struct ZAV_EXPORT ZAVViewerPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3
  // The pixel at (px from the left, py from the top); black outside the picture.
  ZAVColorRGBA GetPixel(int px, int py) const;
};

// Paints rendered items given in pixels (origin lower left, y up) on a background
// (components 0 to 1) through the printing core's painter: 0, or a negative result
// for a picture without pixels or beyond ZAV2DViewer::kMaxPicturePixels.
ZAV_EXPORT int32_t ZAVPaintViewerPicture(const std::vector<ZAVRenderedItem>& items, int width, int height, float red,
                                         float green, float blue, ZAVViewerPicture& picture);
// Writes a picture as PNG on the rules of ZAV2DViewer::SavePicture.
ZAV_EXPORT int32_t ZAVSaveViewerPicture(const ZAVViewerPicture& picture, const std::string& path);

class ZAV_EXPORT ZAV2DViewer : public ZAVViewer {
  ZAV_DECLARE_CLASS(ZAV2DViewer)
public:
  // The largest picture painted, in pixels (width times height).
  static constexpr int64_t kMaxPicturePixels = 64LL * 1024 * 1024;

  ZAV2DViewer(ZAVDialog* parent, const ZAVString& name, uint64_t style, int widthPx, int heightPx, int flag = 0);
  ~ZAV2DViewer() override;
  const char* GetKindName() const override { return "2DViewer"; }
  std::string DescribeState() const override;
  int GetFlag() const { return _flag; }

  void Reframe();
  int GetReframeCount() const { return _reframes; }

  // Viewpoints drawn after the main one, in the order added (not owned: whoever
  // adds one removes it before destroying it). The placement is kept as given.
  void AddViewpoint(ZAV2DViewpoint* viewpoint, int placement);
  int RemoveViewpoint(const ZAV2DViewpoint* viewpoint);
  int GetViewpointCount() const { return static_cast<int>(_viewpoints.size()); }

  // The indicator the clicks on the background go to (not owned; null: none).
  void SetBackgroundIndicator(ZAV2DIndicator* indicator) { _backgroundIndicator = indicator; }
  ZAV2DIndicator* GetBackgroundIndicator() const { return _backgroundIndicator; }
  // The user clicks at a pointer pixel: 1 when the background indicator took it,
  // 0 without one or for a pixel that is not finite.
  int ClickBackground(float px, float py);

  // Overlays, in draw order. Adding one already there or null does nothing.
  void AddRepOverlay(ZAV2DRep* rep);
  // 1 when it was an overlay (it is no longer), else 0.
  int RemoveRepOverlay(const ZAV2DRep* rep);
  int GetOverlayCount() const { return static_cast<int>(_overlays.size()); }
  ZAV2DRep* GetOverlay(int index) const;

  // Renders the overlays and counts the draw.
  void Draw() override;
  // What the last Draw drew, in draw order (viewer units).
  const std::vector<ZAVRenderedItem>& GetDrawnItems() const { return _drawn; }
  // The items the last Draw drew for this overlay (empty when it drew none).
  std::vector<ZAVRenderedItem> GetDrawnItemsOf(const ZAV2DRep* overlay) const;

  // Pointer pixels (from the upper-left corner, y down) to viewer units and back.
  void ComputeModelFromPixel(float px, float py, float& x, float& y) const;
  void ComputePixelFromModel(float x, float y, float& px, float& py) const;

  // The overlay under a point (viewer units) that a manipulator handles and the
  // user can take: shown and not inert, the topmost first. Null when none.
  ZAV2DManipulator* PickManipulator(float x, float y) const;
  // A mouse drag from one pointer pixel to another in `steps` equal moves (1 to
  // 1000; others count as 1); 1 when a manipulator took it, 0 when nothing was
  // under the pointer or a pixel is not finite.
  int DragPointer(const ZAVMathPoint2Df& fromPx, const ZAVMathPoint2Df& toPx, int steps = 1);

  // Paints the background and the overlays as Draw renders them. 0 on success;
  // a negative result when the viewer has no pixels or more than kMaxPicturePixels,
  // or the painter failed.
  int32_t RenderPicture(ZAVViewerPicture& picture) const;
  // The same picture into a PNG file. The path must be non-empty, end in ".png",
  // hold no NUL byte, and be writable (the file-access hook is asked); otherwise,
  // or when writing fails, a negative result and nothing is written.
  int32_t SavePicture(const std::string& path) const;

private:
  friend class ZAV2DManipulator;
  friend class ZAVViewerControlTestControl;  // drags a handle by its name
  // The drag of DragPointer, by the given manipulator (null: the one picked).
  int Drag(ZAV2DManipulator* manipulator, const ZAVMathPoint2Df& fromPx, const ZAVMathPoint2Df& toPx, int steps);
  void AddManipulator(ZAV2DManipulator* manipulator);
  void RemoveManipulator(ZAV2DManipulator* manipulator);
  struct DrawnRange {
    const ZAV2DRep* overlay;
    size_t begin, end;
  };
  std::vector<ZAVRenderedItem> Render(std::vector<DrawnRange>* ranges) const;

  int _flag;
  int _reframes = 0;
  std::vector<ZAV2DViewpoint*> _viewpoints;
  ZAV2DIndicator* _backgroundIndicator = nullptr;
  std::vector<ZAV2DRep*> _overlays;
  std::vector<ZAV2DManipulator*> _manipulators;
  std::vector<ZAVRenderedItem> _drawn;
  std::vector<DrawnRange> _drawnRanges;
};
