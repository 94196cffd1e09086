#pragma once
// ZAVPrintVisuParameters: how the printed views are rendered and which images print.
// A plain copyable value, owned by a ZAVPrintParameters. Every field keeps whatever
// int it is given; the ranges below are the meaningful codes.
#include "ZAVCollections.h"
#include "ZAVExport.h"
#include <utility>
#include <vector>

// 0 default, 1 wireframe, 2 rasterisation, 4 hidden-line removal, 5 shading with
// triangles, 6 dynamic hidden-line removal.
using ZAVPrintRenderMode = int;

class ZAV_EXPORT ZAVPrintVisuParameters {
public:
  // Image number meaning "every image", and "the active image", as the only entry of
  // the image-number list.
  static constexpr int AllImages = -1;
  static constexpr int ActiveImage = -2;

  // Defaults: render mode 0, no clipping to the sheet, detail sheets printed, all
  // images ({-1}), text zoomed, no element filter, no polyhedral hidden-line removal.
  ZAVPrintVisuParameters() = default;

  ZAVPrintRenderMode GetPrintRenderMode() const { return _renderMode; }
  void SetPrintRenderMode(ZAVPrintRenderMode mode) { _renderMode = mode; }

  // 1: a drawing sheet is clipped to its sheet format.
  int GetClipToSheet() const { return _clipToSheet; }
  void SetClipToSheet(int clip) { _clipToSheet = clip; }

  // 1: a drawing's detail sheets are printed too.
  int GetPrintDetailSheets() const { return _printDetailSheets; }
  void SetPrintDetailSheets(int detail) { _printDetailSheets = detail; }

  // The numbers (1-based) of the images to print, or one of AllImages, ActiveImage; a
  // kernel list, so its entries are read from position 1.
  const ZAVRawCollint& GetImageNumList() const { return _imageNumList; }
  void SetImageNumList(const std::vector<int>& numbers) {
    _imageNumList.RemoveAll();
    for (int n : numbers) _imageNumList.Append(n);
  }

  // Non-zero: texts are scaled with the view.
  int GetZoomText() const { return _zoomText; }
  void SetZoomText(int zoom) { _zoomText = zoom; }

  // 1: 2D points are left out of the print.
  int GetPrintFilterElement() const { return _filterElement; }
  void SetPrintFilterElement(int filter) { _filterElement = filter; }

  // Non-zero: hidden lines of polyhedral bodies are removed.
  int GetHLRPolyhedric() const { return _hlrPolyhedric; }
  void SetHLRPolyhedric(int hlr) { _hlrPolyhedric = hlr; }

private:
  ZAVPrintRenderMode _renderMode = 0;
  int _clipToSheet = 0;
  int _printDetailSheets = 1;
  ZAVRawCollint _imageNumList = OnlyAllImages();
  static ZAVRawCollint OnlyAllImages() {
    ZAVRawCollint all;
    all.Append(AllImages);
    return all;
  }
  int _zoomText = 1;
  int _filterElement = 0;
  int _hlrPolyhedric = 0;
};
