// The print request of the print dialog: the dialog's current state becomes one
// print job, or one print call per sheet, on a device of the printing core.
#include "l_ZAVPrintDialog.h"

#include "ZAVApplication.h"
#include "ZAVPrintDialog.h"
#include "ZAVPrintableObjectManager.h"
#include "ZAVPrinterDevice.h"
#include "ZAVPrinterDialog.h"

#include <cstdio>

int l_ZAVPrintDialog::DoPrint() {
  ZAVPrintImage* current = _manager ? _manager->GetCurrentImage() : nullptr;
  if (_application) _application->SetBusyCursor(1);
  const int copies = _copiesSpinner ? static_cast<int>(_copiesSpinner->GetValue()) : 1;
  if (!_printerPanel) return 0;
  const ZAVPrinter printer = _printerPanel->GetCurrentPrinter();
  if (printer.IsEmpty()) return 0;

  auto* device = new ZAVPrinterDevice(printer);
  device->SetCopies(copies);
  if (current) device->SetDocumentName(current->GetDescription());

  int result = 0;
  ZAVListPtrZAVPrintImage* images = GetImagesToPrint();
  if (images && images->Size() > 0) {
    const ZAVPrintParameters job = _parameters;
    // Own-driver printers and file devices get the sheets one by one unless the
    // parameters ask for one file; the loop stops at the first sheet that fails.
    if (job.GetSaveInOneFile() == 1) {
      std::fprintf(stderr, "parameters.GetSaveI&nOneFile() = %d\n", job.GetSaveInOneFile());
      std::fprintf(stderr, "Sending %d pages to printer\n", images->Size());
      result = device->Print(*images, job);
    } else {
      for (int i = 1; i <= images->Size(); ++i) {
        ZAVPrintImage* image = (*images)[i];
        if (_envelope && image) {
          std::fprintf(stderr, "Sending page number %d to printer\n", i);
          result = _envelope->Print(image, device, job);
        }
        if (!result) break;
      }
    }
  }
  device->Release();
  return result;
}
