// The multi-document and drawing variants of the print dialog's implementation object.
#include "l_ZAVPrintDialogVariants.h"

#include "ZAV2DViewpoint.h"
#include "ZAV3DViewer.h"
#include "ZAVDlgHelpers.h"
#include "ZAVIPrintableDrafting.h"
#include "ZAVPrintAreaDialog.h"
#include "ZAVPrintDialog.h"
#include "ZAVPrintModifyNotifications.h"
#include "ZAVPrintPageList.h"
#include "ZAVPrintPropertiesManager.h"
#include "ZAVPrintRangeDialog.h"
#include "ZAVPrintableObjectManager.h"

#include <memory>
#include <string>

namespace {

constexpr uint64_t kRangeFrameStyle = 0xc0000;
constexpr uint64_t kBoxStyle = 0x10140200;
constexpr int kRangeNumbers = 2;
constexpr int kAreaDisplay = 1;

// The numbers typed in the range panel when its range is numbers, read against the
// manager's count; null otherwise. ok tells whether the text was valid.
std::unique_ptr<ZAVRawCollint> ChosenNumbers(const ZAVPrintRangeDialog* range,
                                             const ZAVPrintableObjectManager* manager, int& ok) {
  // Starts at 1 so that a range other than numbers, which returns null without reading the text,
  // still counts as valid. A caller must therefore test both the pointer and ok: null with ok 1
  // means there was nothing to read.
  ok = 1;
  if (!range || range->GetRange() != kRangeNumbers) return nullptr;
  // The unique_ptr takes over the list, so callers pass it to the manager by reference and it is
  // deleted when they are done. Without a manager the text is read against a count of 0.
  return std::unique_ptr<ZAVRawCollint>(
      StringAnalyzeForMultiDocPrinting(range->GetText(), manager ? manager->GetImageCount() : 0, ok));
}

// The typed numbers, valid or not, become the manager's list of sheets or documents.
void PassChosenNumbers(const ZAVPrintRangeDialog* range, ZAVPrintableObjectManager& manager) {
  // The analysis needs somewhere to put its verdict, but it is dropped here: a bad text is
  // reported only when the images are fetched, so refreshing the dialog raises no message box.
  int ok = 1;
  if (std::unique_ptr<ZAVRawCollint> numbers = ChosenNumbers(range, &manager, ok))
    manager.SetListOfNumDocuments(*numbers);
}

void ReportInvalidRange(ZAVPrintDialog* envelope) {
  ZAVDlgHelpers::ShowBox(envelope, "DraftingRangeFailed", kBoxStyle,
                         ZAVDlgHelpers::Text(envelope, "RangeFailed.PText", "Invalid Print Range."), "Print");
}

// The range notification alone moves the manager's range; other notifications that
// reach the callback are not the range panel's.
bool IsRangeNotification(const ZAVNotification* n) {
  // The class names are compared as whole strings, so a notification of a derived class is not
  // accepted. Null gives false, which lets the callbacks return before touching anything.
  return n && std::string(n->IsA()) == ZAVPrintRangeModifyNotification::ClassName();
}

// Both cb_RangeModified overrides call this first, because the updates that follow work from the
// manager's state. A check state other than ZAVDlgCheck is passed on as 0.
void ApplyRangeToManager(ZAVPrintableObjectManager* manager, const ZAVPrintRangeDialog* range) {
  if (!manager || !range) return;
  manager->SetClipToSheetFormat(range->GetClipToSheetFormatState() == ZAVDlgCheck ? 1 : 0);
  manager->SetPrintDetailSheets(range->GetPrintDetailSheetsState() == ZAVDlgCheck ? 1 : 0);
  manager->SetRange(range->GetRange());
}

}  // namespace

// ---------------------------------------------------------------- multi-document

l_ZAVPrintMultiDocDialog::l_ZAVPrintMultiDocDialog(ZAVPrintDialog* envelope, const ZAVString& name,
                                                   ZAVBaseUnknown* object)
    : l_ZAVPrintDialog(envelope, name, object) {
  // The manager left by the base constructor gives up its reference before the pointer is
  // overwritten, otherwise that reference would be lost. While the base constructor runs, virtual
  // calls still reach the base versions, so none of the overrides below can have seen the old
  // manager.
  if (_manager) _manager->Release();
  _manager = new ZAVPrintableObjectMultiDocManager(object);
}

// The list of names is deleted here only on the early exit. Once it has been passed to the panel,
// this method neither reads nor deletes it.
void l_ZAVPrintMultiDocDialog::CreateRangeFrame() {
  ZAVListValZAVUnicodeString* names = _manager ? _manager->GetImageNames() : nullptr;
  if (!names || !GetSelectionPage()) {
    delete names;
    return;
  }
  SetRangeFrame(new ZAVPrintRangeDialog(GetSelectionPage(), "Range", 0, names, kRangeFrameStyle, 0));
}

// The text is read again at each fetch, so the images follow what is in the panel now. When the
// range is not numbers the manager's list is left as it was, not cleared.
ZAVListPtr<ZAVPrintImage>* l_ZAVPrintMultiDocDialog::GetImagesToPrint() {
  if (!_manager) return nullptr;
  int ok = 1;
  // An invalid text still selects what it reads ("1,x" prints the first document).
  if (std::unique_ptr<ZAVRawCollint> numbers = ChosenNumbers(GetRangeFrame(), _manager, ok)) {
    if (!ok && _envelope) ReportInvalidRange(_envelope);
    _manager->SetListOfNumDocuments(*numbers);
  }
  return _manager->GetImagesToPrint();
}

ZAVListValZAVUnicodeString* l_ZAVPrintMultiDocDialog::GetImagesToPrintNames() {
  if (!_manager) return nullptr;
  // The same numbers are passed here as in GetImagesToPrint, so that names and images come from
  // one selection. An invalid text is not reported on this path.
  PassChosenNumbers(GetRangeFrame(), *_manager);
  return _manager->GetImagesToPrintNames();
}

void l_ZAVPrintMultiDocDialog::UpdateCurrentImage() {
  if (!_manager) return;
  // The numbers go first, so that the manager picks its current image with the newest list.
  PassChosenNumbers(GetRangeFrame(), *_manager);
  _manager->UpdateCurrentImage();
}

void l_ZAVPrintMultiDocDialog::ApplyArea() {
  // The base version runs only when there is a current image for the area to apply to.
  if (_manager && _manager->GetCurrentImage()) l_ZAVPrintDialog::ApplyArea();
}

// The steps depend on each other: the manager gets the range, its objects are refreshed,
// UpdateCurrentImage passes the numbers on, and only then are the size and the position and scale
// worked out. The base callback is not called, unlike in the drawing variant.
void l_ZAVPrintMultiDocDialog::cb_RangeModified(ZAVCommand*, ZAVNotification* n, void*) {
  if (!IsRangeNotification(n)) return;
  ApplyRangeToManager(_manager, GetRangeFrame());
  UpdatePrintableObjects();
  UpdateCurrentImage();
  UpdateImageSize();
  ComputePositionAndScale();
}

// ---------------------------------------------------------------- drawing

l_ZAVPrintDraftingDialog::l_ZAVPrintDraftingDialog(ZAVPrintDialog* envelope, const ZAVString& name,
                                                   const ZAVListValZAVBaseUnknown_var* sheets, int currentSheet,
                                                   ZAVBaseUnknown* context)
    : l_ZAVPrintDialog(envelope, name, sheets) {
  // With null sheets the manager stays as the base constructor left it, and the stroke-font ratio
  // keeps its initial 0.
  if (!sheets) {
    ZAVDlgHelpers::ShowBox(envelope, "NoImagePrinted", kBoxStyle,
                           ZAVDlgHelpers::Text(envelope, "NoImagePrinted.PText", "No image To Print"), "Print");
  } else {
    if (_manager) _manager->Release();
    _manager = new ZAVPrintableObjectDraftingManager(*sheets, currentSheet, context);
    // The first sheet that has a document area offers it for the whole drawing.
    for (const ZAVBaseUnknown_var& sheet : *sheets) {
      ZAVIPrintableDrafting* drafting = nullptr;
      // Null sheets and sheets without the interface are passed over, so a mixed list does not
      // stop the search.
      if (!sheet || FAILED(sheet->QueryInterface(IID_ZAVIPrintableDrafting, reinterpret_cast<void**>(&drafting))) ||
          !drafting)
        continue;
      float xmin = 0.f, ymin = 0.f, xmax = 0.f, ymax = 0.f;
      const HRESULT answered = drafting->GetDocumentArea(xmin, ymin, xmax, ymax);
      // Released before the answer is tested, so that the break below cannot skip it. The four
      // corners are thrown away, as only the existence of an area matters here; it takes exactly
      // S_OK, and another success code such as S_FALSE does not count.
      drafting->Release();
      if (answered == S_OK) {
        _hasDocumentArea = 1;
        break;
      }
    }
    // The list is indexed from 1. With three sheets, 1 to 3 are looked up, while 0 or 4 skips the
    // block and leaves the ratio at 0.
    if (currentSheet >= 1 && currentSheet <= sheets->Size()) {
      ZAVBaseUnknown* sheet = (*sheets)[currentSheet].get();
      ZAVIPrintDraftingInformations* informations = nullptr;
      if (sheet &&
          SUCCEEDED(sheet->QueryInterface(IID_ZAVIPrintDraftingInformations,
                                          reinterpret_cast<void**>(&informations))) &&
          informations) {
        double ratio = -1.0;
        if (SUCCEEDED(informations->GetStrokeFontPrintRatio(ratio))) _strokeFontPrintRatio = ratio;
        informations->Release();
      }
    }
  }
  // These settings are made through static calls and so are not tied to this object, which is why
  // the destructor has to put them back. They are made for null sheets too.
  ZAVPrintPropertiesManager::SetStrokeFontPrintRatio(_strokeFontPrintRatio);
  ZAVPrintPropertiesManager::SetCurrentPrintingApplication(1);
}

l_ZAVPrintDraftingDialog::~l_ZAVPrintDraftingDialog() {
  ZAVPrintPropertiesManager::SetStrokeFontPrintRatio(0.);
  ZAVPrintPropertiesManager::SetCurrentPrintingApplication(0);
}

void l_ZAVPrintDraftingDialog::SelectDisplayArea() {
  if (ZAVPrintAreaDialog* area = GetAreaFrame()) area->SelectDisplayArea();
}

void l_ZAVPrintDraftingDialog::CreateRangeFrame() {
  ZAVListValZAVUnicodeString* names = _manager ? _manager->GetImageNames() : nullptr;
  if (!names || !GetSelectionPage()) {
    delete names;
    return;
  }
  SetRangeFrame(new ZAVPrintRangeDialog(GetSelectionPage(), "Range", 1, names, kRangeFrameStyle, 0));
}

void l_ZAVPrintDraftingDialog::CreateAreaFrame(int withSelection) {
  MakeAreaFrame(withSelection, _hasDocumentArea);
}

ZAVListPtr<ZAVPrintImage>* l_ZAVPrintDraftingDialog::GetImagesToPrint() {
  if (!_manager) return nullptr;
  int ok = 1;
  // The numbers reached the manager with the last range change: only their validity
  // is told here.
  if (ChosenNumbers(GetRangeFrame(), _manager, ok) && !ok) ReportInvalidRange(_envelope);
  const ZAVPrintAreaDialog* area = GetAreaFrame();
  // Set at each fetch because the area mode may have changed since the last one. Without an area
  // panel the value is 1, as for a mode other than display.
  ZAVPrintPropertiesManager::SetCurrentPrintingApplication(area && area->GetAreaMode() == kAreaDisplay ? 0 : 1);
  return _manager->GetImagesToPrint();
}

// This is where the typed numbers reach the drafting manager, and they must do so before it
// updates its objects. The ratio is then chosen again from the area mode: with a stored ratio of
// 0.5, display mode sets 0 and another mode, or no panel, sets 0.5.
void l_ZAVPrintDraftingDialog::UpdatePrintableObjects() {
  if (!_manager) return;
  PassChosenNumbers(GetRangeFrame(), *_manager);
  _manager->UpdatePrintableObjects();
  const ZAVPrintAreaDialog* area = GetAreaFrame();
  ZAVPrintPropertiesManager::SetStrokeFontPrintRatio(area && area->GetAreaMode() == kAreaDisplay ? 0.
                                                                                                  : _strokeFontPrintRatio);
}

// The numbers are not passed here, so a caller that changed them must run UpdatePrintableObjects
// first, as cb_RangeModified does.
void l_ZAVPrintDraftingDialog::UpdateCurrentImage() {
  if (_manager) _manager->UpdateCurrentImage();
}

void l_ZAVPrintDraftingDialog::ApplyArea() {
  if (!_manager || !_manager->GetCurrentImage()) return;
  ZAVViewer* viewer = GetViewer();
  // Without a 3D viewer the base handling is enough. The check also guards the static_cast to
  // ZAV3DViewer further down.
  if (!viewer || !viewer->IsAKindOf(ZAV3DViewer::ClassName())) {
    l_ZAVPrintDialog::ApplyArea();
    return;
  }
  // A 3D model: the corners are the first model points under the area's pixels.
  ZAVMathPoint2Df corner1, corner2;
  GetStoredArea(corner1, corner2);
  float width, height, third, factor;
  // Corners that share an x or a y enclose nothing, so the manager's selection is left unchanged.
  // GetSupport fills the four values both conversions need, so its failure ends the method as
  // well.
  if (corner1.x == corner2.x || corner1.y == corner2.y || !viewer->GetSupport(width, height, third, factor)) return;
  ZAV2DViewpoint* main = viewer->GetMain2DViewpoint();
  // The factor from GetSupport is kept only when the viewer has a main 2D viewpoint distinct from
  // its overlay one; otherwise 1 is used.
  if (!main || main == viewer->GetOverlay2DViewpoint()) factor = 1.f;
  const ZAV3DViewpoint& viewpoint = static_cast<ZAV3DViewer*>(viewer)->GetMain3DViewpoint();
  ZAVMathPoint3Df points[2];
  viewpoint.ComputeModelFromPixel(corner1.x, corner1.y, points, width, height, third, factor);
  // Copied out at once because the second conversion writes into the same array. Only x and y of
  // the first point are kept; its depth is dropped.
  const ZAVMathPoint2Df model1(points[0].x, points[0].y);
  viewpoint.ComputeModelFromPixel(corner2.x, corner2.y, points, width, height, third, factor);
  const ZAVMathPoint2Df model2(points[0].x, points[0].y);
  _manager->SetSelection(viewer, model1, model2);
}

// The order is that of the multi-document variant, except that here the numbers travel with
// UpdatePrintableObjects. The base callback comes last, once the manager and the sizes are up to
// date.
void l_ZAVPrintDraftingDialog::cb_RangeModified(ZAVCommand* sender, ZAVNotification* n, void* data) {
  if (!IsRangeNotification(n)) return;
  ApplyRangeToManager(_manager, GetRangeFrame());
  UpdatePrintableObjects();
  UpdateCurrentImage();
  UpdateImageSize();
  ComputePositionAndScale();
  l_ZAVPrintDialog::cb_RangeModified(sender, n, data);
}
