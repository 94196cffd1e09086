#pragma once
// ZAVPrintableObjectManager: turns the object to print into print images. It asks
// the object for ZAVIPrintables and keeps its printables; the print area, range and
// render mode then decide the current image and the images to print.
//   area:  0 whole document, 1 display, 2 selection, 3 document area
//   range: 0 all, 1 active, 2 the numbered list (SetListOfNumDocuments, 1-based)
// Reference counted; the images it answers stay its own.
#include "ZAVIPrintables.h"
#include "ZAVMathPoint2Df.h"

class ZAVViewer;

class ZAV_EXPORT ZAVPrintableObjectManager : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintableObjectManager)
public:
  // On the object (null, or one that is not printable, gives no images).
  explicit ZAVPrintableObjectManager(ZAVBaseUnknown* object);
  ~ZAVPrintableObjectManager() override;

  void SetArea(int area) { _area = area; }
  int GetArea() const { return _area; }
  void SetSelection(ZAVViewer* viewer, const ZAVMathPoint2Df& corner1, const ZAVMathPoint2Df& corner2);
  void SetClipToSheetFormat(int on) { _clipToSheet = on; }
  int GetClipToSheetFormat() const { return _clipToSheet; }
  void SetPrintDetailSheets(int on) { _detailSheets = on; }
  int GetPrintDetailSheets() const { return _detailSheets; }
  void SetRange(int range) { _range = range; }
  int GetRange() const { return _range; }
  void SetPrintRenderMode(int mode) { _renderMode = mode; }
  int GetPrintRenderMode() const { return _renderMode; }
  void SetListOfNumDocuments(const ZAVRawCollint& numbers) { _numbers = numbers; }

  // Reads the object's printables again.
  void UpdatePrintableObjects();
  // Chooses the current image: the object's active printable.
  void UpdateCurrentImage();
  // The current image (null when there is none) and its size in mm (0 without one).
  ZAVPrintImage* GetCurrentImage() const { return _current; }
  float GetCurrentImageWidth() const { return _current ? _current->GetWidth() : 0.f; }
  float GetCurrentImageHeight() const { return _current ? _current->GetHeight() : 0.f; }
  int GetImageCount() const { return static_cast<int>(_printables.size()); }

  // The images the range selects; the list is the manager's, valid until the next call.
  ZAVListPtrZAVPrintImage* GetImagesToPrint();
  void CleanImagesToPrint() { _toPrint.RemoveAll(); }
  // Their descriptions, in a new list the caller deletes.
  ZAVListValZAVUnicodeString* GetImagesToPrintNames();

private:
  void ReleasePrintables();
  ZAVBaseUnknown* _object;
  std::vector<ZAVPrintImage*> _printables;  // one reference each
  ZAVPrintImage* _current = nullptr;
  int _active = 1;
  int _area = 0, _clipToSheet = 0, _detailSheets = 0, _range = 0, _renderMode = 0;
  ZAVRawCollint _numbers;
  ZAVListPtrZAVPrintImage _toPrint;
  ZAVViewer* _viewer = nullptr;
  ZAVMathPoint2Df _corner1, _corner2;
};
