#pragma once
// Entry points of the capture tools: print what was captured, show the printer
// properties notice, and make a print image of (part of) a viewer. They have C
// linkage, so that the capture tools can find them by name in the loaded library.
#include "ZAVExport.h"
#include "ZAVMathPoint2Df.h"

class ZAVDialog;
class ZAVBaseUnknown;
class ZAVCommand;
class ZAVViewer;
class ZAV2DViewpoint;
class ZAVPrintDialog;
class ZAVPrintPropertiesDialog;
class ZAVPrintViewerImage;

// A shown "PrintDialog" on the object, without selection capture and with the
// print area insensitive, whose father is the given command; null when it cannot be made.
ZAV_EXTERN_C ZAVPrintDialog* LaunchPrintForCapture(ZAVDialog* parent, ZAVBaseUnknown* object, ZAVCommand* father);
// The printer properties notice on that parent.
ZAV_EXTERN_C ZAVPrintPropertiesDialog* LaunchPrintPropertiesForCapture(ZAVDialog* parent);
// A new image of the whole viewer (wholeViewer non-zero) or of the rectangle between
// the corners, at width by height pixels. colorMode is applied only when 1 or 2.
// The caller owns (releases) the image.
ZAV_EXTERN_C ZAVPrintViewerImage* CreateViewerImageForCapture(ZAVViewer* viewer, ZAV2DViewpoint* viewpoint,
                                                           const ZAVMathPoint2Df& corner1,
                                                           const ZAVMathPoint2Df& corner2, int width, int height,
                                                           int wholeViewer, int colorMode, int whitePixelMode,
                                                           int hlrMode);
