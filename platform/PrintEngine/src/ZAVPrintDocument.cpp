/*
 * Documents here own their pages by reference count and hand them to print dialogs through a small
 * adapter created on each query for ZAVIPrintables. The sample drawing is built sheet by sheet
 * from fixed coordinates in millimetres, and each sheet's creating reference is dropped once the
 * document holds its own. Viewer images are separate from documents: they fill themselves with the
 * viewer's background while being constructed.
 */
#include "ZAVPrintDocument.h"
#include "ZAVPrintViewerImage.h"
#include "ZAVViewer.h"

#include <algorithm>
#include <cmath>
#include <string>

ZAV_IMPLEMENT_CLASS(ZAVPrintDocument, ZAVBaseUnknown, "PrintEngine")
ZAV_IMPLEMENT_CLASS(ZAVPrintViewerImage, ZAVPrintImage, "PrintEngine")

namespace {

// The document's answer to ZAVIPrintables: an adapter that keeps the document alive.
class DocumentPrintables : public ZAVIPrintables {
public:
  explicit DocumentPrintables(ZAVPrintDocument* doc) : _doc(doc) { _doc->AddRef(); }
  ~DocumentPrintables() override { _doc->Release(); }
  HRESULT GetNbPrintables(int& count) override { count = _doc->GetPageCount(); return S_OK; }
  // The caller receives a reference of its own and must release it, unlike with `GetPage`, which
  // only lends the page.
  ZAVPrintImage* GetPrintable(int i) override {
    ZAVPrintImage* page = _doc->GetPage(i);
    if (page) page->AddRef();
    return page;
  }
  int GetActivePrintable() override { return _doc->GetActivePage(); }
  // The document is lent here without a new reference; it stays valid while the adapter lives.
  ZAVBaseUnknown* GetImpl(int) override { return _doc; }

private:
  ZAVPrintDocument* _doc;
};

// The pens of the sample drawing.
constexpr ZAVPrintPen kBorder{0, 0, 0, 0.7f};
constexpr ZAVPrintPen kOutline{0, 0, 0, 0.5f};
constexpr ZAVPrintPen kThin{0, 0, 0, 0.25f};
constexpr ZAVPrintPen kCentre{0.8f, 0, 0, 0.18f};
constexpr ZAVPrintPen kDimension{0, 0, 0.7f, 0.18f};
constexpr ZAVPrintPen kText{0, 0, 0, 0};

// A dash-dot line from (x1, y1) to (x2, y2), as one path per dash.
void CentreLine(ZAVPrintImage& image, float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1, dy = y2 - y1;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Equal end points have no direction, and the divisions below would be by zero.
  if (length <= 0.f) return;
  const float ux = dx / length, uy = dy / length;
  // One period is 16 mm: a dash of 10, a gap of 2, a dot of 1 and a gap of 3. Both strokes are cut
  // at the line's end. On a 50 mm line the last period starts at 48, so its dash is 2 mm long and
  // its dot is left out.
  for (float at = 0.f; at < length; at += 16.f) {
    const float long1 = std::min(at + 10.f, length), dot = std::min(at + 13.f, length);
    image.AddLine(x1 + ux * at, y1 + uy * at, x1 + ux * long1, y1 + uy * long1, kCentre);
    if (dot > at + 12.f) image.AddLine(x1 + ux * (at + 12.f), y1 + uy * (at + 12.f), x1 + ux * dot, y1 + uy * dot, kCentre);
  }
}

// An arrow head at (x, y) pointing along (ux, uy), filled.
void Arrow(ZAVPrintImage& image, float x, float y, float ux, float uy) {
  // The head is 3 long and reaches 1 to either side, provided (ux, uy) has length 1. At (80, 70)
  // pointing along (-1, 0) its corners are (80, 70), (83, 69) and (83, 71).
  const float l = 3.f, w = 1.f;
  image.AddPolygon({{x, y}, {x - ux * l - uy * w, y - uy * l + ux * w}, {x - ux * l + uy * w, y - uy * l - ux * w}},
                   kDimension);
}

// Sheet `number` of `count` of the sample drawing: the bracket on A3 landscape.
ZAVPrintImage* SampleSheet(int number, int count) {
  const float w = 420.f, h = 297.f;  // A3 landscape
  auto* sheet = new ZAVPrintImage("Sample drawing.Sheet." + std::to_string(number), w, h);
  // The frame, with centring marks on each side.
  sheet->AddRectangle(10, 10, w - 10, h - 10, kBorder);
  sheet->AddLine(w / 2, 0, w / 2, 10, kBorder);
  sheet->AddLine(w / 2, h - 10, w / 2, h, kBorder);
  sheet->AddLine(0, h / 2, 10, h / 2, kBorder);
  sheet->AddLine(w - 10, h / 2, w, h / 2, kBorder);
  // The title block in the lower right corner.
  const float tx = w - 190, ty = 10;
  // The block spans x 230 to 410 and y 10 to 50, so it shares the frame's lower right corner.
  sheet->AddRectangle(tx, ty, w - 10, ty + 40, kOutline);
  sheet->AddLine(tx, ty + 20, w - 10, ty + 20, kThin);
  sheet->AddLine(tx + 120, ty, tx + 120, ty + 20, kThin);
  sheet->AddText(tx + 5, ty + 26, 7, "Sample drawing", kText);
  sheet->AddText(tx + 5, ty + 8, 4, "Bracket, steel plate 6 mm", kText);
  sheet->AddText(tx + 125, ty + 12, 3.5f, "Scale 1:1", kText);
  sheet->AddText(tx + 125, ty + 4, 3.5f, "Sheet " + std::to_string(number) + " / " + std::to_string(count) + "   A3",
                 kText);
  // The bracket: a plate with a notch, two holes and their centre lines.
  sheet->AddPath({{80, 90}, {300, 90}, {300, 210}, {220, 210}, {220, 180}, {160, 180}, {160, 210}, {80, 210}},
                 kOutline, 1);
  // The holes sit at half the plate's height, each 45 mm in from its nearer side edge, and the
  // centre lines below must move with them.
  sheet->AddCircle(125, 150, 15, kOutline);
  sheet->AddCircle(255, 150, 15, kOutline);
  sheet->AddCircle(125, 150, 4, kThin);
  sheet->AddCircle(255, 150, 4, kThin);
  CentreLine(*sheet, 60, 150, 320, 150);
  CentreLine(*sheet, 125, 125, 125, 175);
  CentreLine(*sheet, 255, 125, 255, 175);
  // A section of the plate, filled, and its hatching.
  sheet->AddPolygon({{340, 90}, {346, 90}, {346, 210}, {340, 210}}, {0.75f, 0.75f, 0.75f, 0});
  // The hatching fits the section exactly: the first line rises from y 90 to 96, and the last, at
  // y 208, from 204 to 210.
  for (float y = 94; y < 210; y += 6) sheet->AddLine(340, y - 4, 346, y + 2, kThin);
  // The overall width, dimensioned.
  sheet->AddLine(80, 70, 300, 70, kDimension);
  sheet->AddLine(80, 65, 80, 88, kDimension);
  sheet->AddLine(300, 65, 300, 88, kDimension);
  Arrow(*sheet, 80, 70, -1, 0);
  Arrow(*sheet, 300, 70, 1, 0);
  // The figure is fixed text for the plate's width, 300 - 80, and does not follow the coordinates
  // if they change.
  sheet->AddText(182, 72, 5, "220", {0, 0, 0.7f, 0});
  return sheet;
}

}  // namespace

ZAVPrintDocument::ZAVPrintDocument(const ZAVUnicodeString& name) : _name(name) {}

ZAVPrintDocument::~ZAVPrintDocument() {
  for (ZAVPrintImage* p : _pages) p->Release();
}

int ZAVPrintDocument::AddPage(ZAVPrintImage* page) {
  // Positions start at 1, so 0 tells the caller that nothing was added.
  if (!page) return 0;
  page->AddRef();
  _pages.push_back(page);
  return GetPageCount();
}

ZAVPrintImage* ZAVPrintDocument::AddPage(const ZAVUnicodeString& description, float widthMm, float heightMm) {
  auto* page = new ZAVPrintImage(description, widthMm, heightMm);
  page->AddRectangle(0, 0, widthMm, heightMm, kOutline);
  page->AddText(10, 10, 5, description, kText);
  AddPage(page);
  // The document now holds the page, so the creating reference can go. The returned pointer is
  // borrowed and lasts as long as the document keeps the page.
  page->Release();
  return page;
}

ZAVPrintImage* ZAVPrintDocument::GetPage(int i) const {
  return i >= 1 && i <= GetPageCount() ? _pages[static_cast<size_t>(i - 1)] : nullptr;
}

HRESULT ZAVPrintDocument::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_FAIL;
  // Each query makes a new adapter whose first reference goes to the caller. Until it is released
  // it keeps the document alive, even if all other holders have let go.
  if (iid == IID_ZAVIPrintables) {
    *out = static_cast<ZAVIPrintables*>(new DocumentPrintables(this));
    return S_OK;
  }
  return ZAVBaseUnknown::QueryInterface(iid, out);
}

ZAVPrintDocument* ZAVPrintDocument::CreateSampleDrawing(int sheets) {
  // The count is settled before any sheet is built, because every title block states the total: 0
  // gives one sheet reading "Sheet 1 / 1". The caller owns the returned document's first
  // reference.
  const int count = std::clamp(sheets, 1, kMaxSampleSheets);
  auto* doc = new ZAVPrintDocument("Sample drawing");
  for (int number = 1; number <= count; ++number) {
    ZAVPrintImage* sheet = SampleSheet(number, count);
    doc->AddPage(sheet);
    sheet->Release();
  }
  return doc;
}

ZAVPrintViewerImage::ZAVPrintViewerImage(ZAVViewer* viewer, int widthPx, int heightPx)
    : ZAVPrintImage("Viewer image", static_cast<float>(widthPx), static_cast<float>(heightPx)), _viewer(viewer),
      _whole(1), _widthPx(widthPx), _heightPx(heightPx) {
  AddViewerContent();
}

// The corners are only stored for `GetCorners`, and the viewpoint is not used. The content covers
// the full pixel size, just as for a whole viewer.
ZAVPrintViewerImage::ZAVPrintViewerImage(ZAVViewer* viewer, ZAV2DViewpoint*, const ZAVMathPoint2Df& corner1,
                                         const ZAVMathPoint2Df& corner2, int widthPx, int heightPx)
    : ZAVPrintImage("Viewer image", static_cast<float>(widthPx), static_cast<float>(heightPx)), _viewer(viewer),
      _whole(0), _corner1(corner1), _corner2(corner2), _widthPx(widthPx), _heightPx(heightPx) {
  AddViewerContent();
}

void ZAVPrintViewerImage::AddViewerContent() {
  // The stand-in viewer holds no scene: what it shows is its background.
  if (!_viewer || !(GetWidth() > 0.f) || !(GetHeight() > 0.f)) return;
  float r, g, b;
  // The colour is read once, at construction, so a later change of the viewer's background or of
  // the image's colour mode leaves this polygon as it is.
  _viewer->GetBackgroundColor(r, g, b);
  AddPolygon({{0, 0}, {GetWidth(), 0}, {GetWidth(), GetHeight()}, {0, GetHeight()}}, {r, g, b, 0});
}
