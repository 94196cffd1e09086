// The print request of the print dialog: the dialog's current state becomes one
// print job, or one print call per sheet, on a device of the printing core; the
// problems the printing core collects meanwhile are shown in one box.
#include "l_ZAVPrintDialog.h"

#include "ZAVApplication.h"
#include "ZAVDlgNotify.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintDialog.h"
#include "ZAVPrintLogManager.h"
#include "ZAVPrintNumbers.h"
#include "ZAVPrintPropertiesManager.h"
#include "ZAVPrintableObjectManager.h"
#include "ZAVPrinterDevice.h"
#include "ZAVPrinterDialog.h"
#include "ZAVViewer.h"

#include <cstdio>

namespace {

constexpr const char* kLowMemoryDefault =
    "Not enough memory. Following actions may solve the problem:\n   - Decreasing the scale\n   - Decreasing DPI\n"
    "   - Choosing \"Fit in page\" and a reasonable paper size.";

// All images present have the same size (the first present sets it).
bool SameSize(const ZAVListPtrZAVPrintImage& images) {
  const ZAVPrintImage* previous = nullptr;
  for (int i = 1; i <= images.Size(); ++i) {
    const ZAVPrintImage* image = images[i];
    if (!image) continue;
    if (previous && (image->GetWidth() != previous->GetWidth() || image->GetHeight() != previous->GetHeight()))
      return false;
    previous = image;
  }
  return true;
}

}  // namespace

int l_ZAVPrintDialog::DoPrint() {
  ZAVPrintImage* current = _manager ? _manager->GetCurrentImage() : nullptr;
  if (_application) _application->SetBusyCursor(1);
  // A count no int can hold prints nothing rather than some other count.
  const std::optional<int> copies = _copiesSpinner ? ZAVPrintIntFromReal(_copiesSpinner->GetValue()) : 1;
  if (!copies) return 0;
  if (!_printerPanel) return 0;
  const ZAVPrinter printer = _printerPanel->GetCurrentPrinter();
  if (printer.IsEmpty()) return 0;

  auto* device = new ZAVPrinterDevice(printer);
  device->SetCopies(*copies);
  if (current) device->SetDocumentName(current->GetDescription());

  ZAVListPtrZAVPrintImage* images = GetImagesToPrint();
  ZAVPrintPropertiesManager::SetOnErrorAction(1);
  ZAVPrintPropertiesManager::ClearInfo();
  if (_viewer) {
    auto* publish = new ZAVPublishNotification(1, 1);
    _viewer->GetCallbackManager().DispatchCallbacks(ZAVViewer::VIEWER_BEGIN_PUBLISH, _viewer, publish, publish);
    publish->Release();
  }

  int result = 0;
  if (images) {
    ZAVPrintParameters job = _parameters;
    const bool windowsDirect = !printer.IsDriverUnix();
    if (ZAVIsEnvSet("QTVPrint_DISABLE_WHITEBG") && _viewer) {
      float r, g, b;
      _viewer->GetBackgroundColor(r, g, b);
      job.SetBackgroundColor(r, g, b);
    }
    ZAVPrintLogManager* log = ZAVPrintLogManager::GetInstance();
    log->SetDocumentSheetsCount(images->Size());
    if (current) log->BeginPrintout(current->GetDescription(), device, job);
    if (job.GetSaveInOneFile() == 1 || (windowsDirect && SameSize(*images))) {
      std::fprintf(stderr, "parameters.GetSaveI&nOneFile() = %d\n", job.GetSaveInOneFile());
      std::fprintf(stderr, "Sending %d pages to printer\n", images->Size());
      result = device->Print(*images, job);
    } else {
      for (int i = 1; i <= images->Size(); ++i) {
        log->SetDocumentSheetNumber(i);
        ZAVPrintImage* image = (*images)[i];
        if (_envelope && image) {
          std::fprintf(stderr, "Sending page number %d to printer\n", i);
          result = _envelope->Print(image, device, job);
        }
        if (!result) break;
      }
    }
    log->EndPrintout(result);
  }

  if (_viewer) _viewer->GetCallbackManager().DispatchCallbacks(ZAVViewer::VIEWER_END_PUBLISH, _viewer, nullptr);
  ZAVUnicodeString messages;
  bool memoryProblem = false, problems = false;
  for (int i = 1; i <= ZAVPrintPropertiesManager::GetNbInfo(); ++i) {
    switch (ZAVPrintPropertiesManager::GetInfoType(i)) {
      case 1:
        messages += ZAVPrintPropertiesManager::GetInfoMsg(i) + "\n";
        problems = true;
        break;
      case 2:
        if (messages.IsEmpty()) {
          ZAVUnicodeString lowMemory(kLowMemoryDefault);
          if (_envelope) _envelope->GetResourceValueFromKey("LowMemoryError", lowMemory);
          messages += lowMemory + "\n";
        }
        memoryProblem = problems = true;
        break;
      default:
        break;
    }
  }
  if (memoryProblem) result = 0;
  ZAVPrintPropertiesManager::SetOnErrorAction(0);
  ZAVPrintPropertiesManager::ClearInfo();
  if (!result && problems && _envelope) {
    auto* box = new ZAVDlgNotify(_envelope, "PrintFailed", 0x10140200);
    box->DisplayBlocked(messages, "Print");
    box->RequestDelayedDestruction();
  }
  device->Release();
  ZAVPrintLogManager::DestroyInstance();
  return result;
}
