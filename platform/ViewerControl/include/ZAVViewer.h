#pragma once
// ZAVViewer: a view of a document that print dialogs may attach to, and a toolkit
// control: a viewer made with a parent dialog lives inside it (the previews of the
// print dialogs), one made without is a window of its own (a document's viewer).
// Headless here: it has a graphic size in pixels, a background colour and a count
// of its draws, and publishes its events (destroyed, begin and end of a publish)
// through the callback manager it carries (ZAVBaseUnknown::GetCallbackManager).
// Destroying a viewer dispatches VIEWER_DESTROYED
// before anything of it is gone.
//
// The current viewer is the one the user works in, set by the application; boxes
// that belong to no dialog are parented on it. It is null when none is set, and
// becomes null when that viewer is destroyed.
#include "ZAVCallbackManager.h"
#include "ZAVDialog.h"
#include "ZAVString.h"

#include <memory>
#include <optional>

class ZAV2DViewpoint;
class ZAVVizDisplayContext;

ZAV_DECLARE_NOTIFICATION(ZAV_EXPORT, ZAVViewerResizeNotification)

class ZAV_EXPORT ZAVViewer : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVViewer)
public:
  static constexpr ZAVCallbackEvent VIEWER_DESTROYED = "ZAVViewer::VIEWER_DESTROYED";
  static constexpr ZAVCallbackEvent VIEWER_BEGIN_PUBLISH = "ZAVViewer::VIEWER_BEGIN_PUBLISH";
  static constexpr ZAVCallbackEvent VIEWER_END_PUBLISH = "ZAVViewer::VIEWER_END_PUBLISH";
  // The largest side a viewer takes, in pixels.
  static constexpr int kMaxSidePx = 32767;

  // A viewer of its own.
  explicit ZAVViewer(const ZAVString& name = "Viewer", int widthPx = 800, int heightPx = 600);
  // A viewer inside a dialog (parent null: of its own).
  ZAVViewer(ZAVDialog* parent, const ZAVString& name, uint64_t style, int widthPx, int heightPx);
  ~ZAVViewer() override;
  const char* GetKindName() const override { return "Viewer"; }
  std::string DescribeState() const override;

  int GetWidth() const { return _width; }
  int GetHeight() const { return _height; }
  // The pixels the viewer draws into: the size it was made with until resized.
  void GetGraphicSize(int& widthPx, int& heightPx) const { widthPx = _width; heightPx = _height; }
  // The window was resized: sizes are brought into 0..kMaxSidePx; a change raises
  // the resize notification.
  void SetGraphicSize(int widthPx, int heightPx);
  ZAVNotification* GetViewerResizeNotification() const;

  // Components from 0 to 1; a larger one counts as 1, a negative one as 0, a
  // non-finite colour is refused (reported) and the colour kept.
  void GetBackgroundColor(float& r, float& g, float& b) const { r = _bg[0]; g = _bg[1]; b = _bg[2]; }
  void GetBackgroundColor(float& r, float& g, float& b, float& a) const { GetBackgroundColor(r, g, b); a = _bg[3]; }
  void SetBackgroundColor(float r, float g, float b, float a = 1.f);

  // Draws the viewer's content again (counted); a 2D viewer also renders its
  // representations (ZAV2DViewer).
  virtual void Draw() { ++_draws; }
  int GetDrawCount() const { return _draws; }

  // The viewpoints it owns: the main one that shows the document, and the overlay
  // one drawn in front of it.
  ZAV2DViewpoint* GetMain2DViewpoint() const { return _main2D.get(); }
  ZAV2DViewpoint* GetOverlay2DViewpoint() const { return _overlay2D.get(); }

  // The support the document is drawn on, when it has one: its width, height, a
  // third value and its factor, as the document gives them (all finite, else
  // refused and reported). 1 and the values when there is one, else 0.
  void SetSupport(float width, float height, float third, float factor);
  void ClearSupport() { _support.reset(); }
  int GetSupport(float& width, float& height, float& third, float& factor) const;

  // The display context the viewer draws with (ZAVVizDisplayContext.h): the viewer
  // holds a reference to the one set; null takes it away.
  void SetDisplayContext(ZAVVizDisplayContext* context);
  ZAVVizDisplayContext* GetDisplayContext() const { return _displayContext; }

  static ZAVViewer* GetCurrentViewer();
  static void SetCurrentViewer(ZAVViewer* viewer);

private:
  int _width, _height;
  std::unique_ptr<ZAV2DViewpoint> _main2D, _overlay2D;
  struct Support {
    float width, height, third, factor;
  };
  std::optional<Support> _support;
  float _bg[4] = {1.f, 1.f, 1.f, 1.f};
  int _draws = 0;
  ZAVVizDisplayContext* _displayContext = nullptr;  // one reference
};

// The notification a viewer's publish events carry: what is published and how.
class ZAV_EXPORT ZAVPublishNotification : public ZAVNotification {
  ZAV_DECLARE_CLASS(ZAVPublishNotification)
public:
  ZAVPublishNotification(int what, int mode) : _what(what), _mode(mode) {}
  int GetWhat() const { return _what; }
  int GetMode() const { return _mode; }

private:
  int _what, _mode;
};
