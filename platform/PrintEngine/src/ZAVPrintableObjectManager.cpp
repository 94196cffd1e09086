/*
 * Collects the print images an object offers and selects from them the ones to print.
 * UpdatePrintableObjects fills _printables, UpdateCurrentImage picks the current image from it,
 * and GetImagesToPrint builds the list for the chosen range. Only _printables owns references;
 * _current and _toPrint borrow from it, so a refresh empties them and UpdateCurrentImage has to
 * run again afterwards. The drafting manager fills the same list from a list of sheets, with whole
 * pages or with their document areas.
 */
#include "ZAVPrintableObjectManager.h"
#include "ZAVIPrintableDrafting.h"
#include "ZAVPrint2DRep.h"
#include "ZAVPrint2DRepSupportImage.h"

#include <algorithm>

ZAV_IMPLEMENT_CLASS(ZAVPrintableObjectManager, ZAVBaseUnknown, "PrintEngine")

ZAVPrintableObjectManager::ZAVPrintableObjectManager(ZAVBaseUnknown* object) : _object(object) {
  if (_object) _object->AddRef();
  // During construction this reaches this class's own version, whatever a derived class defines,
  // so the drafting manager calls its own again in its constructor.
  UpdatePrintableObjects();
}

ZAVPrintableObjectManager::~ZAVPrintableObjectManager() {
  ReleasePrintables();
  if (_object) _object->Release();
}

void ZAVPrintableObjectManager::ReleasePrintables() {
  // The borrowed pointers go first, so that neither _toPrint nor _current points to an image
  // released below.
  _toPrint.RemoveAll();
  _current = nullptr;
  for (ZAVPrintImage* p : _printables) p->Release();
  _printables.clear();
}

void ZAVPrintableObjectManager::SetSelection(ZAVViewer* viewer, const ZAVMathPoint2Df& corner1,
                                             const ZAVMathPoint2Df& corner2) {
  _viewer = viewer;
  _corner1 = corner1;
  _corner2 = corner2;
}

void ZAVPrintableObjectManager::UpdatePrintableObjects() {
  ReleasePrintables();
  if (!_object) return;
  ZAVIPrintables* printables = nullptr;
  // An object that offers no printables leaves the list empty, which the other methods accept.
  if (FAILED(_object->QueryInterface(IID_ZAVIPrintables, reinterpret_cast<void**>(&printables))) || !printables) return;
  int count = 0;
  // The references returned by GetPrintable pass straight into _printables, hence no AddRef here;
  // ReleasePrintables gives them back. Null images are left out.
  if (SUCCEEDED(printables->GetNbPrintables(count)))
    for (int i = 1; i <= count; ++i)
      if (ZAVPrintImage* image = printables->GetPrintable(i)) _printables.push_back(image);
  _active = printables->GetActivePrintable();
  printables->Release();
}

void ZAVPrintableObjectManager::UpdateCurrentImage() {
  _current = nullptr;
  if (_printables.empty()) return;
  // The active number comes unchecked from the object, so one out of range falls back to the first
  // image: with 3 images, 5 gives _printables[0] and 2 gives _printables[1].
  int active = _active >= 1 && _active <= GetImageCount() ? _active : 1;
  _current = _printables[static_cast<size_t>(active - 1)];
}

ZAVListPtrZAVPrintImage* ZAVPrintableObjectManager::GetImagesToPrint() {
  _toPrint.RemoveAll();
  switch (_range) {
    case 1:
      if (_current) _toPrint.Append(_current);
      break;
    case 2:
      // Order and repeats in the list are kept and numbers out of range are dropped: with 3
      // images, 3, 7, 1, 3 prints the third, the first and the third again.
      for (int n : _numbers.Items())
        if (n >= 1 && n <= GetImageCount()) _toPrint.Append(_printables[static_cast<size_t>(n - 1)]);
      break;
    default:
      for (ZAVPrintImage* p : _printables) _toPrint.Append(p);
  }
  // The list belongs to the manager and is refilled by the next call, also by one made through
  // GetImagesToPrintNames; callers must not delete it or keep it across a refresh.
  return &_toPrint;
}

ZAVListValZAVUnicodeString* ZAVPrintableObjectManager::GetImagesToPrintNames() {
  auto* names = new ZAVListValZAVUnicodeString;
  // With nothing to print the result is an empty list, whereas GetImageNames returns null when
  // there are no images. The caller owns the list in both cases.
  ZAVListPtrZAVPrintImage* images = GetImagesToPrint();
  for (int i = 1; i <= images->Size(); ++i) names->Append((*images)[i]->GetDescription());
  return names;
}

ZAVListValZAVUnicodeString* ZAVPrintableObjectManager::GetImageNames() const {
  if (_printables.empty()) return nullptr;
  auto* names = new ZAVListValZAVUnicodeString;
  for (const ZAVPrintImage* p : _printables) names->Append(p->GetDescription());
  return names;
}

// ---------------------------------------------------------------- multi-document

ZAV_IMPLEMENT_CLASS(ZAVPrintableObjectMultiDocManager, ZAVPrintableObjectManager, "PrintEngine")

// ---------------------------------------------------------------- drafting

ZAV_IMPLEMENT_CLASS(ZAVPrintableObjectDraftingManager, ZAVPrintableObjectManager, "PrintEngine")

namespace {

// The sheet's page: the sheet itself when it is a print image, else its one printable
// (a new reference, or null).
ZAVPrintImage* PageOf(ZAVBaseUnknown* sheet) {
  if (!sheet) return nullptr;
  if (sheet->IsAKindOf(ZAVPrintImage::ClassName())) {
    // Matches the reference GetPrintable returns in the other branch, so the caller releases the
    // page the same way in both cases.
    sheet->AddRef();
    return static_cast<ZAVPrintImage*>(sheet);
  }
  ZAVIPrintables* printables = nullptr;
  if (FAILED(sheet->QueryInterface(IID_ZAVIPrintables, reinterpret_cast<void**>(&printables))) || !printables)
    return nullptr;
  ZAVPrintImage* page = printables->GetPrintable(printables->GetActivePrintable());
  printables->Release();
  return page;
}

// The part of the page inside the area, as an image of the area's size whose origin
// is the area's lower-left corner (a new reference); null when the sheet has no area
// inside the page.
ZAVPrintImage* DocumentAreaOf(ZAVBaseUnknown* sheet, ZAVPrintImage* page) {
  ZAVIPrintableDrafting* drafting = nullptr;
  if (FAILED(sheet->QueryInterface(IID_ZAVIPrintableDrafting, reinterpret_cast<void**>(&drafting))) || !drafting)
    return nullptr;
  float xmin = 0.f, ymin = 0.f, xmax = 0.f, ymax = 0.f;
  const HRESULT answered = drafting->GetDocumentArea(xmin, ymin, xmax, ymax);
  // Released before the answer is judged, so that the early return below needs no cleanup.
  drafting->Release();
  // The area is the sheet's word: it is kept to the page, and one without size is none.
  xmin = std::max(xmin, 0.f), ymin = std::max(ymin, 0.f);
  // On a page of 210 x 297, an area of -5, 10, 250, 287 becomes 0, 10, 210, 287.
  xmax = std::min(xmax, page->GetWidth()), ymax = std::min(ymax, page->GetHeight());
  // The negated comparisons also reject NaN corners, which pass through the min and max above
  // unchanged.
  if (FAILED(answered) || !(xmax > xmin) || !(ymax > ymin)) return nullptr;
  // The page laid out unscaled on a paper of its own size, then cut to the area.
  ZAVPrintParameters layout;
  // Full-size form, no margins, no offset, scale 1 and no rotation make paper coordinates equal
  // page coordinates, so the area's corners can serve as the cut without conversion.
  layout.SetCurrentForm(ZAVPrintForm("", page->GetWidth(), page->GetHeight(), 0));
  layout.SetMargins(0.f, 0.f, 0.f, 0.f);
  layout.SetPosition(0.f, 0.f);
  layout.SetScale(1.f);
  layout.SetRotation(0);
  layout.SetMapToPaper(0);
  layout.SetBannerPosition(0);
  // The cut takes both x limits and then both y limits, unlike GetDocumentArea, which gives corner
  // by corner.
  auto* area = new ZAVPrint2DRepSupportImage(new ZAVPrint2DRep(page, layout), xmin, xmax, ymin, ymax, 1);
  // The name lists are made from descriptions, so the cut image carries the page's own.
  area->SetDescription(page->GetDescription());
  return area;
}

}  // namespace

ZAVPrintableObjectDraftingManager::ZAVPrintableObjectDraftingManager(const ZAVListValZAVBaseUnknown_var& sheets,
                                                                     int currentSheet, ZAVBaseUnknown* context)
    : ZAVPrintableObjectManager(nullptr), _sheets(sheets), _currentSheet(currentSheet), _context(context) {
  // The base was given no object and so collected nothing; the sheets can be read only now that
  // _sheets is set.
  UpdatePrintableObjects();
}

void ZAVPrintableObjectDraftingManager::UpdatePrintableObjects() {
  ReleasePrintables();
  const bool documentArea = GetArea() == 3;
  for (const ZAVBaseUnknown_var& sheet : _sheets) {
    ZAVPrintImage* page = PageOf(sheet.get());
    if (!page) continue;
    // A sheet without a usable area is still printed, as its whole page.
    if (ZAVPrintImage* area = documentArea ? DocumentAreaOf(sheet.get(), page) : nullptr) {
      // The page is released only after the area image has been built from it, and the area's new
      // reference takes its place.
      page->Release();
      page = area;
    }
    AddPrintable(page);
  }
  SetActive(_currentSheet);
}
