/*
 * Creates the print dialog, the properties dialog and a viewer image ready for capture, and hands
 * each to the caller. The functions share no state and can be called in any order.
 */
#include "ZAVPrintCapture.h"

#include "ZAVPrintDialog.h"
#include "ZAVPrintPropertiesDialog.h"
#include "ZAVPrintViewerImage.h"

#include <new>

ZAVPrintDialog* LaunchPrintForCapture(ZAVDialog* parent, ZAVBaseUnknown* object, ZAVCommand* father) {
  // Style 0x200 is the exact value for which this ZAVPrintDialog constructor builds its window
  // without selection.
  auto* dialog = new (std::nothrow) ZAVPrintDialog(parent, "PrintDialog", object, 0x200);
  if (!dialog) return nullptr;
  dialog->SetVisibility(ZAVDlgShow);
  dialog->SetCaptureMode(0);
  dialog->SetFather(father);
  return dialog;
}

ZAVPrintPropertiesDialog* LaunchPrintPropertiesForCapture(ZAVDialog* parent) {
  return new (std::nothrow) ZAVPrintPropertiesDialog(parent);
}

ZAVPrintViewerImage* CreateViewerImageForCapture(ZAVViewer* viewer, ZAV2DViewpoint* viewpoint,
                                                const ZAVMathPoint2Df& corner1, const ZAVMathPoint2Df& corner2,
                                                int width, int height, int wholeViewer, int colorMode,
                                                int whitePixelMode, int hlrMode) {
  // With wholeViewer set, the viewpoint and both corners are ignored.
  ZAVPrintViewerImage* image = wholeViewer
                                   ? new ZAVPrintViewerImage(viewer, width, height)
                                   : new ZAVPrintViewerImage(viewer, viewpoint, corner1, corner2, width, height);
  // Other colour modes, 0 included, leave the image with the mode it was constructed with.
  if (colorMode == 1 || colorMode == 2) image->SetColorMode(colorMode);
  image->SetWhitePixel(whitePixelMode);
  image->SetPolyhedricHLRMode(hlrMode);
  return image;
}
