// The 2D viewers: the plain one and the navigation one.
#include "ZAV2DViewer.h"
#include "ZAVNavigation2DViewer.h"

ZAV_IMPLEMENT_CLASS(ZAV2DViewer, ZAVViewer, "ViewerControl")
ZAV_IMPLEMENT_CLASS(ZAVNavigation2DViewer, ZAV2DViewer, "ViewerControl")

ZAV2DViewer::ZAV2DViewer(ZAVDialog* parent, const ZAVString& name, uint64_t style, int widthPx, int heightPx, int flag)
    : ZAVViewer(parent, name, style, widthPx, heightPx), _flag(flag) {}

std::string ZAV2DViewer::DescribeState() const {
  return ZAVViewer::DescribeState() + " reframes=" + std::to_string(_reframes);
}

ZAVNavigation2DViewer::ZAVNavigation2DViewer(ZAVDialog* parent, const ZAVString& name, uint64_t style, int widthPx,
                                             int heightPx, int flag)
    : ZAV2DViewer(parent, name, style, widthPx, heightPx, flag) {}

std::string ZAVNavigation2DViewer::DescribeState() const {
  return ZAV2DViewer::DescribeState() + " mode=" + std::to_string(_viewMode) + "," + std::to_string(_viewModeFlag);
}
