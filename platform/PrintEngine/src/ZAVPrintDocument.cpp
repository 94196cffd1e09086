#include "ZAVPrintDocument.h"
#include "ZAVPrintViewerImage.h"

ZAV_IMPLEMENT_CLASS(ZAVPrintDocument, ZAVBaseUnknown, "PrintEngine")
ZAV_IMPLEMENT_CLASS(ZAVPrintViewerImage, ZAVPrintImage, "PrintEngine")

namespace {

// The document's answer to ZAVIPrintables: an adapter that keeps the document alive.
class DocumentPrintables : public ZAVIPrintables {
public:
  explicit DocumentPrintables(ZAVPrintDocument* doc) : _doc(doc) { _doc->AddRef(); }
  ~DocumentPrintables() override { _doc->Release(); }
  HRESULT GetNbPrintables(int& count) override { count = _doc->GetPageCount(); return S_OK; }
  ZAVPrintImage* GetPrintable(int i) override {
    ZAVPrintImage* page = _doc->GetPage(i);
    if (page) page->AddRef();
    return page;
  }
  int GetActivePrintable() override { return _doc->GetActivePage(); }
  ZAVBaseUnknown* GetImpl(int) override { return _doc; }

private:
  ZAVPrintDocument* _doc;
};

ZAVPrintPrimitive Line(float x1, float y1, float x2, float y2, float width = 0.35f) {
  ZAVPrintPrimitive p;
  p.kind = ZAVPrintPrimitive::Line;
  p.x1 = x1, p.y1 = y1, p.x2 = x2, p.y2 = y2, p.width = width;
  return p;
}

ZAVPrintPrimitive Rect(float x1, float y1, float x2, float y2, float width = 0.5f) {
  ZAVPrintPrimitive p = Line(x1, y1, x2, y2, width);
  p.kind = ZAVPrintPrimitive::Rectangle;
  return p;
}

ZAVPrintPrimitive Text(float x, float y, float height, const char* text) {
  ZAVPrintPrimitive p;
  p.kind = ZAVPrintPrimitive::Text;
  p.x1 = x, p.y1 = y, p.x2 = height;
  p.text = text;
  return p;
}

}  // namespace

ZAVPrintDocument::ZAVPrintDocument(const ZAVUnicodeString& name) : _name(name) {}

ZAVPrintDocument::~ZAVPrintDocument() {
  for (ZAVPrintImage* p : _pages) p->Release();
}

int ZAVPrintDocument::AddPage(ZAVPrintImage* page) {
  if (!page) return 0;
  page->AddRef();
  _pages.push_back(page);
  return GetPageCount();
}

ZAVPrintImage* ZAVPrintDocument::AddPage(const ZAVUnicodeString& description, float widthMm, float heightMm) {
  auto* page = new ZAVPrintImage(description, widthMm, heightMm);
  page->AddPrimitive(Rect(0, 0, widthMm, heightMm));
  page->AddPrimitive(Text(10, 10, 5, description.ConvertToChar()));
  AddPage(page);
  page->Release();
  return page;
}

ZAVPrintImage* ZAVPrintDocument::GetPage(int i) const {
  return i >= 1 && i <= GetPageCount() ? _pages[static_cast<size_t>(i - 1)] : nullptr;
}

HRESULT ZAVPrintDocument::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_FAIL;
  if (iid == IID_ZAVIPrintables) {
    *out = static_cast<ZAVIPrintables*>(new DocumentPrintables(this));
    return S_OK;
  }
  return ZAVBaseUnknown::QueryInterface(iid, out);
}

ZAVPrintDocument* ZAVPrintDocument::CreateSampleDrawing() {
  auto* doc = new ZAVPrintDocument("Sample drawing");
  const float w = 420.f, h = 297.f;  // A3 landscape
  auto* sheet = new ZAVPrintImage("Sample drawing.Sheet.1", w, h);
  sheet->AddPrimitive(Rect(10, 10, w - 10, h - 10, 0.7f));
  // Title block in the lower right corner.
  sheet->AddPrimitive(Rect(w - 190, 10, w - 10, 50, 0.5f));
  sheet->AddPrimitive(Line(w - 190, 30, w - 10, 30));
  sheet->AddPrimitive(Text(w - 185, 36, 7, "Sample drawing"));
  sheet->AddPrimitive(Text(w - 185, 16, 4, "Sheet 1 / 1   Scale 1:1"));
  // A bracket: a plate with two holes drawn as squares, and its centre lines.
  sheet->AddPrimitive(Rect(80, 90, 300, 210));
  sheet->AddPrimitive(Rect(110, 135, 140, 165));
  sheet->AddPrimitive(Rect(240, 135, 270, 165));
  sheet->AddPrimitive(Line(60, 150, 320, 150, 0.18f));
  sheet->AddPrimitive(Line(190, 70, 190, 230, 0.18f));
  doc->AddPage(sheet);
  sheet->Release();
  return doc;
}

ZAVPrintViewerImage::ZAVPrintViewerImage(ZAVViewer* viewer, int widthPx, int heightPx)
    : ZAVPrintImage("Viewer image", static_cast<float>(widthPx), static_cast<float>(heightPx)), _viewer(viewer),
      _whole(1), _widthPx(widthPx), _heightPx(heightPx) {}

ZAVPrintViewerImage::ZAVPrintViewerImage(ZAVViewer* viewer, ZAV2DViewpoint*, const ZAVMathPoint2Df& corner1,
                                         const ZAVMathPoint2Df& corner2, int widthPx, int heightPx)
    : ZAVPrintImage("Viewer image", static_cast<float>(widthPx), static_cast<float>(heightPx)), _viewer(viewer),
      _whole(0), _corner1(corner1), _corner2(corner2), _widthPx(widthPx), _heightPx(heightPx) {}
