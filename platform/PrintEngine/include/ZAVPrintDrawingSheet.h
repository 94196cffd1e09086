#pragma once
// ZAVPrintDrawingSheet: a sheet of a drawing, as the print dialog's drawing variant
// receives it in its list of sheets. It holds the sheet's page (a print image), which
// it answers as its one printable (ZAVIPrintables), and answers, when it has them, its document area (ZAVIPrintableDrafting) and its
// stroke-font print ratio (ZAVIPrintDraftingInformations).
#include "ZAVIPrintableDrafting.h"
#include "ZAVPrintImage.h"

#include <optional>

class ZAVPrintDocument;

class ZAV_EXPORT ZAVPrintDrawingSheet : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintDrawingSheet)
public:
  // The sheet keeps a reference to its page (which must not be null).
  explicit ZAVPrintDrawingSheet(ZAVPrintImage* page);
  ~ZAVPrintDrawingSheet() override;
  ZAVPrintDrawingSheet(const ZAVPrintDrawingSheet&) = delete;
  ZAVPrintDrawingSheet& operator=(const ZAVPrintDrawingSheet&) = delete;

  ZAVPrintImage* GetPage() const { return _page; }
  // The document area in page millimetres; a rectangle without area removes it.
  void SetDocumentArea(float xmin, float ymin, float xmax, float ymax);
  void SetStrokeFontPrintRatio(double ratio) { _ratio = ratio; }

  HRESULT QueryInterface(const IID& iid, void** out) override;

  // The sheets of the sample drawing (ZAVPrintDocument::CreateSampleDrawing), one per
  // page in page order, each with its document area (inside the frame) and the
  // stroke-font print ratio 1.
  static ZAVListValZAVBaseUnknown_var SampleDrawingSheets(const ZAVPrintDocument& sampleDrawing);

  struct Area {
    float xmin, ymin, xmax, ymax;
  };
  const std::optional<Area>& GetDocumentArea() const { return _area; }
  const std::optional<double>& GetStrokeFontPrintRatio() const { return _ratio; }

private:
  ZAVPrintImage* _page;
  std::optional<Area> _area;
  std::optional<double> _ratio;
};
