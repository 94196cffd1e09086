// The print dialog module's load-time objects: its traces and the class-wide values
// its panels keep between openings. Made and destroyed by the library's load
// sequence (Load.cpp).
#include "ZAVDialogPrintParameters.h"
#include "ZAVPrinterDialog.h"
#include "ZAVDictionary.h"
#include "ZAVTrace.h"
#include "ZAVVelorinFeedbackImpl.h"
#include "l_ZAVPrintDialog.h"

ZAV_IMPLEMENT_CLASS(ZAVDialogPrintParameters, ZAVBaseUnknown, "Velorin")

namespace {

// One interaction trace each for the print area frame, the range panel, the sheet
// chooser and the implementation object; the module trace receives nothing.
enum { kAreaTrace, kRangeTrace, kSheetChooserTrace, kDialogTrace, kInteractionTraceCount };
ZAVTrace* g_interaction[kInteractionTraceCount] = {};
ZAVTrace* g_moduleTrace = nullptr;

}  // namespace

ZAVTrace* ZAVPrintDialogInteractionTrace() { return g_interaction[kDialogTrace]; }

void ZAVPrintDialogModuleLoad() {
  for (ZAVTrace*& trace : g_interaction) trace = new ZAVTrace("ZAVPrintInteraction", "", 0, "STDERR", 1024);
  g_moduleTrace = new ZAVTrace("ZAVPG0DLGTrace", "Traces for module PG0DLG", 1, "STDERR", 1024);
  ZAVPrinterDialog::_DlgParameters = new ZAVDialogPrintParameters;
  // Entered once for the process; a second load finds it entered.
  ZAVFillDictionary("ZAVVelorinFeedbackImpl", &fctCreateZAVVelorinFeedbackImpl);
}

void ZAVPrintDialogModuleUnload() {
  if (ZAVPrinterDialog::_DlgParameters) ZAVPrinterDialog::_DlgParameters->Release();
  ZAVPrinterDialog::_DlgParameters = nullptr;
  delete g_moduleTrace;
  g_moduleTrace = nullptr;
  for (int i = kInteractionTraceCount - 1; i >= 0; --i) {
    delete g_interaction[i];
    g_interaction[i] = nullptr;
  }
}
