#pragma once
// ZAV2DViewer: a viewer of flat content, made inside a frame of a dialog (the print
// dialogs' previews): (parent, name, style, width, height, flag) in pixels. The
// flag is the viewer's own option bits, kept.
#include "ZAVViewer.h"

class ZAV_EXPORT ZAV2DViewer : public ZAVViewer {
  ZAV_DECLARE_CLASS(ZAV2DViewer)
public:
  ZAV2DViewer(ZAVDialog* parent, const ZAVString& name, uint64_t style, int widthPx, int heightPx, int flag = 0);
  const char* GetKindName() const override { return "2DViewer"; }
  int GetFlag() const { return _flag; }

private:
  int _flag;
};
