#pragma once
// ZAVViewer: a view of a document that print dialogs may attach to. Headless here:
// it has a pixel size and publishes its events (destroyed, begin and end of a
// publish) through the callback manager it carries (ZAVBaseUnknown::GetCallbackManager).
// Destroying a viewer dispatches VIEWER_DESTROYED before anything of it is gone.
#include "ZAVCallbackManager.h"
#include "ZAVString.h"

class ZAV_EXPORT ZAVViewer : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVViewer)
public:
  static constexpr ZAVCallbackEvent VIEWER_DESTROYED = "ZAVViewer::VIEWER_DESTROYED";
  static constexpr ZAVCallbackEvent VIEWER_BEGIN_PUBLISH = "ZAVViewer::VIEWER_BEGIN_PUBLISH";
  static constexpr ZAVCallbackEvent VIEWER_END_PUBLISH = "ZAVViewer::VIEWER_END_PUBLISH";

  explicit ZAVViewer(const ZAVString& name = "Viewer", int widthPx = 800, int heightPx = 600);
  ~ZAVViewer() override;

  const ZAVString& GetName() const { return _name; }
  int GetWidth() const { return _width; }
  int GetHeight() const { return _height; }
  void GetBackgroundColor(float& r, float& g, float& b) const { r = _bg[0]; g = _bg[1]; b = _bg[2]; }
  void SetBackgroundColor(float r, float g, float b) { _bg[0] = r; _bg[1] = g; _bg[2] = b; }

private:
  ZAVString _name;
  int _width, _height;
  float _bg[3] = {1.f, 1.f, 1.f};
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
