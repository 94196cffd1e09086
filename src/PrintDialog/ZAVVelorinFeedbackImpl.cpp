/*
 * Shows the print engine's feedback through the interactive application looked up once, at
 * construction. Without one, no window or box is made and the calls do nothing. CreateProgessBar
 * opens the window that SetProgressBarPos moves and CloseProgressBar ends; a position sent while
 * none is open is ignored.
 */
#include "ZAVVelorinFeedbackImpl.h"

#include "ZAVDlgHelpers.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintProgressDialog.h"

#include <cmath>
#include <cstdio>
#include <new>

namespace {

// The integer part of a resolution as text; a value no int holds is shown as it is.
ZAVUnicodeString IntegerText(double value) {
  char text[64];
  // Casting NaN, an infinity or a value beyond int is undefined, so those are printed as doubles;
  // 600.7 gives "600".
  if (std::isfinite(value) && std::fabs(value) < 2147483647.)
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  else
    std::snprintf(text, sizeof text, "%g", value);
  return ZAVUnicodeString(text);
}

// The warning is kept out of replayed test runs unless they ask for it.
bool ShowAllocationWarning() {
  if (!ZAVIsEnvSet("WRX_QTV_IN")) return true;
  // In a replay both variables count, and the one that forbids the warning wins if both are set.
  return ZAVIsEnvSet("PRINT_QTV_WITH_WARNING_ALLOC") && !ZAVIsEnvSet("PRINT_QTV_WITHOUT_WARNING_ALLOC");
}

}  // namespace

ZAVVelorinFeedbackImpl::ZAVVelorinFeedbackImpl() : _application(ZAVDlgHelpers::InteractiveApplication()) {}

ZAVVelorinFeedbackImpl::~ZAVVelorinFeedbackImpl() {
  CloseProgressBar();
  _application = nullptr;
}

void ZAVVelorinFeedbackImpl::PrintMaxDPINotify(ZAVUnicodeString maxDPI, double requestedDPI) {
  if (!_application) return;
  const ZAVUnicodeString requested = IntegerText(requestedDPI);
  // The order fixes the message: the first entry replaces /p1, the second /p2.
  const ZAVUnicodeString params[] = {requested, maxDPI};
  const ZAVUnicodeString text = ZAVDlgHelpers::CatalogText(
      "ZAVPrintDialog", "DpiMax",
      "Memory allocation could failed because of DPI = /p1 too high. If you choose Retry button the max DPI = /p2 "
      "will be used instead but the result print raster will be different from expected one",
      params, 2);
  if (ShowAllocationWarning())
    ZAVDlgHelpers::ShowBox(_application, "CannotAllocateImage", 0x100c0200, text, "DPI Warning");
  _application->UpdateDisplay();
}

void ZAVVelorinFeedbackImpl::CreateProgessBar() {
  if (!_application) return;
  CloseProgressBar();
  _progress = new ZAVPrintProgressDialog(_application, "dialog", 0x44200);
  _progress->SetSensitivity(ZAVDlgDisable);
  _progress->SetVisibility(ZAVDlgShow);
  _application->UpdateDisplay();
}

void ZAVVelorinFeedbackImpl::SetProgressBarPos(int position) {
  if (_progress) _progress->SetPos(position);
}

void ZAVVelorinFeedbackImpl::CloseProgressBar() {
  if (!_progress) return;
  // The window may already be gone with its application's command tree.
  if (ZAVCommand::IsAlive(_progress)) _progress->RequestDelayedDestruction();
  _progress = nullptr;
}

void ZAVVelorinFeedbackImpl::UpdateDisplay() {
  if (_application) _application->UpdateDisplay();
}

void* fctCreateZAVVelorinFeedbackImpl(void*) { return new (std::nothrow) ZAVVelorinFeedbackImpl; }
