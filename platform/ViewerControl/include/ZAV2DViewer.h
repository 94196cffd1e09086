#pragma once
// ZAV2DViewer: a viewer of flat content, made inside a frame of a dialog (the print
// dialogs' previews): (parent, name, style, width, height, flag) in pixels. The
// flag is the viewer's own option bits, kept. Reframe fits the view to the content
// (counted here, as Draw is).
#include "ZAVViewer.h"

class ZAV_EXPORT ZAV2DViewer : public ZAVViewer {
  ZAV_DECLARE_CLASS(ZAV2DViewer)
public:
  ZAV2DViewer(ZAVDialog* parent, const ZAVString& name, uint64_t style, int widthPx, int heightPx, int flag = 0);
  const char* GetKindName() const override { return "2DViewer"; }
  std::string DescribeState() const override;
  int GetFlag() const { return _flag; }

  void Reframe() { ++_reframes; }
  int GetReframeCount() const { return _reframes; }

private:
  int _flag;
  int _reframes = 0;
};
