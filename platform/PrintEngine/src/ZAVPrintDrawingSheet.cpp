/*
 * Presents one page of a print document as a drawing sheet that other code questions through
 * interfaces. QueryInterface creates a fresh adapter for each request, and the adapter reads its
 * answers from the sheet at the time of the call. The printables are offered on every sheet, the
 * document area and the stroke font ratio only while the sheet has them. SampleDrawingSheets
 * builds a list of such sheets from the pages of a document.
 */
#include "ZAVPrintDrawingSheet.h"
#include "ZAVIPrintables.h"
#include "ZAVPrintDocument.h"

ZAV_IMPLEMENT_CLASS(ZAVPrintDrawingSheet, ZAVBaseUnknown, "PrintEngine")

namespace {

// The interfaces a sheet answers: adapters that keep the sheet alive.
class SheetDrafting : public ZAVIPrintableDrafting {
public:
  explicit SheetDrafting(ZAVPrintDrawingSheet* sheet) : _sheet(sheet) {}
  HRESULT GetDocumentArea(float& xmin, float& ymin, float& xmax, float& ymax) override {
    // Read at each call, so if the area is cleared after this adapter was handed out, the answer
    // is E_FAIL and the four outputs stay unwritten.
    const auto& area = _sheet->GetDocumentArea();
    if (!area) return E_FAIL;
    xmin = area->xmin, ymin = area->ymin, xmax = area->xmax, ymax = area->ymax;
    return S_OK;
  }

private:
  ZAVSmartPtr<ZAVPrintDrawingSheet> _sheet;
};

class SheetInformations : public ZAVIPrintDraftingInformations {
public:
  explicit SheetInformations(ZAVPrintDrawingSheet* sheet) : _sheet(sheet) {}
  HRESULT GetStrokeFontPrintRatio(double& ratio) override {
    const auto& kept = _sheet->GetStrokeFontPrintRatio();
    if (!kept) return E_FAIL;
    ratio = *kept;
    return S_OK;
  }

private:
  ZAVSmartPtr<ZAVPrintDrawingSheet> _sheet;
};

// The sheet's one printable, its page.
class SheetPrintables : public ZAVIPrintables {
public:
  explicit SheetPrintables(ZAVPrintDrawingSheet* sheet) : _sheet(sheet) {}
  HRESULT GetNbPrintables(int& count) override {
    count = 1;
    return S_OK;
  }
  ZAVPrintImage* GetPrintable(int i) override {
    // Printables are numbered from 1, so 0, 2 or more give null.
    ZAVPrintImage* page = i == 1 ? _sheet->GetPage() : nullptr;
    // The caller gets a reference of its own and must release it, as ZAVPrintableObjectManager
    // does in ReleasePrintables.
    if (page) page->AddRef();
    return page;
  }
  int GetActivePrintable() override { return 1; }
  ZAVBaseUnknown* GetImpl(int) override { return _sheet.get(); }

private:
  ZAVSmartPtr<ZAVPrintDrawingSheet> _sheet;
};

// The sample drawing's frame stands 10 mm inside the sheet.
constexpr float kSampleFrameInsetMm = 10.f;

}  // namespace

ZAVPrintDrawingSheet::ZAVPrintDrawingSheet(ZAVPrintImage* page) : _page(page) {
  if (_page) _page->AddRef();
}

ZAVPrintDrawingSheet::~ZAVPrintDrawingSheet() {
  if (_page) _page->Release();
}

void ZAVPrintDrawingSheet::SetDocumentArea(float xmin, float ymin, float xmax, float ymax) {
  // Written so that a NaN corner fails the test too and clears the area. Corners 10, 10, 200, 287
  // are kept, while 10, 10, 10, 287 have no width and clear it.
  if (xmax > xmin && ymax > ymin) _area = Area{xmin, ymin, xmax, ymax};
  else _area.reset();
}

HRESULT ZAVPrintDrawingSheet::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_FAIL;
  // The cast to the interface type before the pointer goes into a void* matters: callers read it
  // back as exactly that type. They also owe the adapter a Release.
  if (iid == IID_ZAVIPrintables) {
    *out = static_cast<ZAVIPrintables*>(new SheetPrintables(this));
    return S_OK;
  }
  // Without an area the request goes on to the base class, so a caller can tell from the failed
  // query that the whole page is meant.
  if (iid == IID_ZAVIPrintableDrafting && _area) {
    *out = static_cast<ZAVIPrintableDrafting*>(new SheetDrafting(this));
    return S_OK;
  }
  if (iid == IID_ZAVIPrintDraftingInformations && _ratio) {
    *out = static_cast<ZAVIPrintDraftingInformations*>(new SheetInformations(this));
    return S_OK;
  }
  return ZAVBaseUnknown::QueryInterface(iid, out);
}

ZAVListValZAVBaseUnknown_var ZAVPrintDrawingSheet::SampleDrawingSheets(const ZAVPrintDocument& sampleDrawing) {
  ZAVListValZAVBaseUnknown_var sheets;
  for (int i = 1; i <= sampleDrawing.GetPageCount(); ++i) {
    ZAVPrintImage* page = sampleDrawing.GetPage(i);
    auto* sheet = new ZAVPrintDrawingSheet(page);
    // A page of 210 x 297 gets the area 10, 10, 200, 287. A page 20 wide or less leaves xmax no
    // greater than xmin, and its sheet then has no area.
    sheet->SetDocumentArea(kSampleFrameInsetMm, kSampleFrameInsetMm, page->GetWidth() - kSampleFrameInsetMm,
                           page->GetHeight() - kSampleFrameInsetMm);
    sheet->SetStrokeFontPrintRatio(1.0);
    sheets.Append(ZAVBaseUnknown_var::Adopt(sheet));
  }
  return sheets;
}
