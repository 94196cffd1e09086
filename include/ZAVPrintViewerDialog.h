#pragma once
// ZAVPrintViewerDialog: the print preview window. It shows the images about to be
// printed, one image viewer (ZAVPrintImageViewerDialog) each: with two images or
// more one tab page per image in the tab container "Container", named after the
// sheet names when there are exactly as many, else "Sheet.1", "Sheet.2", ...; with
// one image its viewer "Viewer" fills the window; with none the window is empty.
//
// The print dialog opens it with its implementation object, whose print request the
// viewers' "Print" then runs; other callers open it on the interactive application
// without one. The window takes over the sheet names (it deletes them). OK and the
// window's close box both close it: the viewers and the window go, and the
// window-close notification, sent to the window itself, travels once to the father.
// Reset empties every viewer before a caller discards the window unshown.
#include "ZAVDlgDialog.h"
#include "ZAVPrintImage.h"
#include "ZAVPrintParameters.h"

#include <memory>
#include <vector>

class ZAVDlgTabContainer;
class ZAVDlgTabPage;
class ZAVPrintImageViewerDialog;
class l_ZAVPrintDialog;

class ZAV_EXPORT ZAVPrintViewerDialog : public ZAVDlgDialog {
public:
  // The print dialog's forms, kept inside the library with its implementation object.
  ZAV_HIDDEN ZAVPrintViewerDialog(ZAVDialog* parent, const ZAVString& name, ZAVListPtrZAVPrintImage* images,
                       const ZAVPrintParameters& parameters, ZAVListValZAVString* names, l_ZAVPrintDialog* printDialog);
  ZAV_HIDDEN ZAVPrintViewerDialog(ZAVDialog* parent, const ZAVString& name, ZAVPrintImage* image,
                       const ZAVPrintParameters& parameters, l_ZAVPrintDialog* printDialog);
  // Other callers' forms, on the interactive application.
  ZAVPrintViewerDialog(ZAVInteractiveApplication* application, const ZAVString& name, ZAVListPtrZAVPrintImage* images,
                       const ZAVPrintParameters& parameters, ZAVListValZAVString* names);
  ZAVPrintViewerDialog(ZAVInteractiveApplication* application, const ZAVString& name, ZAVPrintImage* image,
                       const ZAVPrintParameters& parameters);
  ~ZAVPrintViewerDialog() override;
  ZAVString GetResourceFilename(int level = 0) const override;
  // Empties every viewer (a window discarded unshown).
  void Reset();

  int GetViewerCount() const { return _viewerCount; }
  // The viewer of image i (0-based), null outside or once closed.
  ZAVPrintImageViewerDialog* GetImageViewer(int i) const;

  void cb_OK(ZAVCommand* sender, ZAVNotification* n, void* data);

private:
  ZAV_HIDDEN void BuildList(ZAVListPtrZAVPrintImage* images, const ZAVPrintParameters& parameters, l_ZAVPrintDialog* printDialog);
  ZAV_HIDDEN void BuildSingle(ZAVPrintImage* image, const ZAVPrintParameters& parameters, l_ZAVPrintDialog* printDialog);
  void SubscribeClosing();

  int _viewerCount = 0;
  ZAVDlgTabContainer* _container = nullptr;
  std::vector<ZAVDlgTabPage*> _pages;
  std::vector<ZAVPrintImageViewerDialog*> _viewers;
  std::unique_ptr<ZAVListValZAVString> _names;
};
