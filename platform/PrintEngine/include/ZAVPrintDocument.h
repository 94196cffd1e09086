#pragma once
// ZAVPrintDocument: the stand-in platform's document, a list of pages (print
// images) with an active page. It answers ZAVIPrintables, so print dialogs can
// open on it; the host and the tests build documents of any page count and size.
#include "ZAVIPrintables.h"

class ZAV_EXPORT ZAVPrintDocument : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintDocument)
public:
  explicit ZAVPrintDocument(const ZAVUnicodeString& name);
  ~ZAVPrintDocument() override;

  const ZAVUnicodeString& GetName() const { return _name; }
  // Adds a page (the document takes a reference); answers its position.
  int AddPage(ZAVPrintImage* page);
  // Adds a page of that size with a frame and its name as content.
  ZAVPrintImage* AddPage(const ZAVUnicodeString& description, float widthMm, float heightMm);
  int GetPageCount() const { return static_cast<int>(_pages.size()); }
  ZAVPrintImage* GetPage(int i) const;  // 1-based, null outside
  void SetActivePage(int i) { _active = i; }
  int GetActivePage() const { return _active; }

  HRESULT QueryInterface(const IID& iid, void** out) override;

  // The built-in sample drawing: A3 landscape sheets of a bracket with a title block,
  // sheet k named "Sample drawing.Sheet.k" and its title block saying "Sheet k / n".
  // One sheet unless asked; a count outside 1 to kMaxSampleSheets is brought inside.
  static constexpr int kMaxSampleSheets = 999;
  static ZAVPrintDocument* CreateSampleDrawing(int sheets = 1);

private:
  ZAVUnicodeString _name;
  std::vector<ZAVPrintImage*> _pages;
  int _active = 1;
};
