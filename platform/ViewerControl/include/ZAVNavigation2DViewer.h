#pragma once
// ZAVNavigation2DViewer: a 2D viewer the user pans and zooms (the tile and print
// image previews). Its view mode says what the user's drag does; the mode and its
// flag are kept as given (0 until set).
#include "ZAV2DViewer.h"

class ZAV_EXPORT ZAVNavigation2DViewer : public ZAV2DViewer {
  ZAV_DECLARE_CLASS(ZAVNavigation2DViewer)
public:
  ZAVNavigation2DViewer(ZAVDialog* parent, const ZAVString& name, uint64_t style, int widthPx, int heightPx,
                        int flag = 0);
  const char* GetKindName() const override { return "Navigation2DViewer"; }
  std::string DescribeState() const override;

  void SetViewMode(int mode, int flag) { _viewMode = mode; _viewModeFlag = flag; }
  int GetViewMode() const { return _viewMode; }
  int GetViewModeFlag() const { return _viewModeFlag; }

private:
  int _viewMode = 0, _viewModeFlag = 0;
};
