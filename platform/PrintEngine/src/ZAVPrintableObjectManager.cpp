#include "ZAVPrintableObjectManager.h"

ZAV_IMPLEMENT_CLASS(ZAVPrintableObjectManager, ZAVBaseUnknown, "PrintEngine")

ZAVPrintableObjectManager::ZAVPrintableObjectManager(ZAVBaseUnknown* object) : _object(object) {
  if (_object) _object->AddRef();
  UpdatePrintableObjects();
}

ZAVPrintableObjectManager::~ZAVPrintableObjectManager() {
  ReleasePrintables();
  if (_object) _object->Release();
}

void ZAVPrintableObjectManager::ReleasePrintables() {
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
  if (FAILED(_object->QueryInterface(IID_ZAVIPrintables, reinterpret_cast<void**>(&printables))) || !printables) return;
  int count = 0;
  if (SUCCEEDED(printables->GetNbPrintables(count)))
    for (int i = 1; i <= count; ++i)
      if (ZAVPrintImage* image = printables->GetPrintable(i)) _printables.push_back(image);
  _active = printables->GetActivePrintable();
  printables->Release();
}

void ZAVPrintableObjectManager::UpdateCurrentImage() {
  _current = nullptr;
  if (_printables.empty()) return;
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
      for (int n : _numbers.Items())
        if (n >= 1 && n <= GetImageCount()) _toPrint.Append(_printables[static_cast<size_t>(n - 1)]);
      break;
    default:
      for (ZAVPrintImage* p : _printables) _toPrint.Append(p);
  }
  return &_toPrint;
}

ZAVListValZAVUnicodeString* ZAVPrintableObjectManager::GetImagesToPrintNames() {
  auto* names = new ZAVListValZAVUnicodeString;
  ZAVListPtrZAVPrintImage* images = GetImagesToPrint();
  for (int i = 1; i <= images->Size(); ++i) names->Append((*images)[i]->GetDescription());
  return names;
}
