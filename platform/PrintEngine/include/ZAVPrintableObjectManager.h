#pragma once
// ZAVPrintableObjectManager: turns the object to print into print images. It asks
// the object for ZAVIPrintables and keeps its printables; the print area, range and
// render mode then decide the current image and the images to print.
//   area:  0 whole document, 1 display, 2 selection, 3 document area
//   range: 0 all, 1 active, 2 the numbered list (SetListOfNumDocuments, 1-based)
// Reference counted; the images it answers stay its own.
//
// Two kinds of manager are made for the print dialog's variants: a multi-document
// manager, on an object whose printables are documents picked by number, and a
// drafting manager, on the sheets of a drawing (below).
#include "ZAVIPrintables.h"
#include "ZAVMathPoint2Df.h"

class ZAVViewer;

class ZAV_EXPORT ZAVPrintableObjectManager : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintableObjectManager)
public:
  // On the object (null, or one that is not printable, gives no images).
  explicit ZAVPrintableObjectManager(ZAVBaseUnknown* object);
  ~ZAVPrintableObjectManager() override;
  ZAVPrintableObjectManager(const ZAVPrintableObjectManager&) = delete;
  ZAVPrintableObjectManager& operator=(const ZAVPrintableObjectManager&) = delete;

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
  // The numbers of the range 2 (1-based; those outside 1..GetImageCount() select
  // nothing); the manager keeps a copy.
  void SetListOfNumDocuments(const ZAVRawCollint& numbers) { _numbers = numbers; }
  const ZAVRawCollint& GetListOfNumDocuments() const { return _numbers; }

  // Reads the object's printables again.
  virtual void UpdatePrintableObjects();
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
  // The descriptions of every printable, in order, in a new list the caller deletes;
  // null when there is none.
  ZAVListValZAVUnicodeString* GetImageNames() const;

protected:
  void ReleasePrintables();
  // Takes the caller's reference.
  void AddPrintable(ZAVPrintImage* image) { _printables.push_back(image); }
  void SetActive(int active) { _active = active; }

private:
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

// On an object whose printables are several documents; each prints as one image.
class ZAV_EXPORT ZAVPrintableObjectMultiDocManager : public ZAVPrintableObjectManager {
  ZAV_DECLARE_CLASS(ZAVPrintableObjectMultiDocManager)
public:
  explicit ZAVPrintableObjectMultiDocManager(ZAVBaseUnknown* object) : ZAVPrintableObjectManager(object) {}
};

// On the sheets of a drawing: a printable per sheet, in list order; the current image
// is the current sheet's (1-based, the first when out of range). With the area 3
// (document area) a sheet that has a document area (ZAVIPrintableDrafting) prints
// only that part of it, as an image of the area's size; any other prints whole. A
// sheet is a print image itself, or answers its page as its one printable.
class ZAV_EXPORT ZAVPrintableObjectDraftingManager : public ZAVPrintableObjectManager {
  ZAV_DECLARE_CLASS(ZAVPrintableObjectDraftingManager)
public:
  // The list is copied (each sheet keeps a reference); the context is kept for the
  // platform's use, unread here.
  ZAVPrintableObjectDraftingManager(const ZAVListValZAVBaseUnknown_var& sheets, int currentSheet,
                                    ZAVBaseUnknown* context);
  void UpdatePrintableObjects() override;

private:
  ZAVListValZAVBaseUnknown_var _sheets;
  int _currentSheet;
  ZAVBaseUnknown_var _context;
};
