#include "ZAVViewer.h"

ZAV_IMPLEMENT_CLASS(ZAVViewer, ZAVBaseUnknown, "ViewerControl")
ZAV_IMPLEMENT_CLASS(ZAVPublishNotification, ZAVNotification, "ViewerControl")

ZAVViewer::ZAVViewer(const ZAVString& name, int widthPx, int heightPx)
    : _name(name), _width(widthPx), _height(heightPx) {}

ZAVViewer::~ZAVViewer() {
  if (ZAVCallbackManager* callbacks = QueryCallbackManager()) callbacks->DispatchCallbacks(VIEWER_DESTROYED, this, nullptr);
}
