// The preview request of the print dialog: the images to print shown in the print
// preview window, or, with tiling, cut into their tiles in the tile preview window.
// The viewer publishes while a preview is open: it hears the begin when the request
// starts and the end when the window closes, or at once when no window is shown (no
// image, or problems while the images were built).
#include "l_ZAVPrintDialog.h"

#include "ZAVPrintAreaDialog.h"
#include "ZAVPrintTilePreviewDialog.h"

#include "ZAVDlgHelpers.h"
#include "ZAVPrintDialog.h"
#include "ZAVPrintPropertiesManager.h"
#include "ZAVPrintTileParameters.h"
#include "ZAVPrintViewerDialog.h"
#include "ZAVViewer.h"

#include <memory>

void l_ZAVPrintDialog::DispatchEndPublish() {
  if (_viewer) _viewer->GetCallbackManager().DispatchCallbacks(ZAVViewer::VIEWER_END_PUBLISH, _viewer, nullptr);
}

void l_ZAVPrintDialog::cb_Preview(ZAVCommand*, ZAVNotification*, void*) {
  Trace("\nZAVPrintInteraction : l_ZAVPrintDialog::cb_Preview : Print Dialog PREVIEW pushbutton activation\n");
  if (_viewer) {
    auto* publish = new ZAVPublishNotification(1, 1);
    _viewer->GetCallbackManager().DispatchCallbacks(ZAVViewer::VIEWER_BEGIN_PUBLISH, _viewer, publish, publish);
    publish->Release();
  }
  ZAVDlgHelpers::SetBusyCursor();
  const bool area = _corner1.x != _corner2.x && _corner1.y != _corner2.y;
  if (_areaFrame) {
    if (area) _areaFrame->DetachRectangle();
    if (_areaFrame->GetAreaMode() == 0) {
      UpdateCurrentImage();
      UpdateImageSize();
    }
  }
  ZAVListPtrZAVPrintImage* images = GetImagesToPrint();
  const bool tiling = ZAVDlgHelpers::IsChecked(_tilingCheck);
  ZAVPrintPropertiesManager::SetOnErrorAction(1);
  ZAVPrintPropertiesManager::ClearInfo();

  bool shown = false;
  if (images && images->Size() >= 1) {
    std::unique_ptr<ZAVListValZAVUnicodeString> names(GetImagesToPrintNames());
    auto tabNames = std::make_unique<ZAVListValZAVString>();
    for (int i = 1; names && i <= names->Size(); ++i) tabNames->Append(ZAVString((*names)[i].Str()));
    ZAVPrintViewerDialog* sheets = nullptr;
    ZAVPrintTilePreviewDialog* tiles = nullptr;
    if (!tiling) {
      if (_envelope)
        sheets = new ZAVPrintViewerDialog(_envelope, "ViewerDialog", images, _parameters, tabNames.release(), this);
    } else {
      InitTileParameters();
      if (_envelope && _tileParameters)
        tiles = new ZAVPrintTilePreviewDialog(_envelope, "TilePreviewDialog", images, _parameters, *_tileParameters,
                                              tabNames.release(), this);
    }
    ZAVDlgDialog* window = sheets ? static_cast<ZAVDlgDialog*>(sheets) : tiles;
    if (window) {
      window->SetFather(this);
      if (ReportPrintProblems()) {
        if (sheets) sheets->Reset();
        if (tiles) tiles->Reset();
        ZAVCommandDeletion(window);
      } else {
        window->SetVisibility(ZAVDlgShow);
        AddAnalyseNotificationCB(window, window->GetWindCloseNotification(), &l_ZAVPrintDialog::cb_PreviewClosed,
                                 nullptr);
        shown = true;
      }
    }
  }
  ZAVPrintPropertiesManager::SetOnErrorAction(0);
  ZAVPrintPropertiesManager::ClearInfo();
  if (_areaFrame && area) _areaFrame->AttachRectangle();
  // No window will close: the viewer's publishing ends here.
  if (!shown) DispatchEndPublish();
}

void l_ZAVPrintDialog::cb_PreviewClosed(ZAVCommand*, ZAVNotification*, void*) { DispatchEndPublish(); }
