/*
 * Gets the driver's options dialog from its generator and a queue's details from the spooler,
 * answering null or false when there is nothing usable.
 */
#include "ZAVPrinterConfigurePlatform.h"
#include "ZAVDlgDialog.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVWinSpooler.h"

#include <memory>
#include <new>

namespace {
// More than any printer information a spooler gives: a larger size is not allocated.
constexpr uint32_t kMaxPrinterInfoBytes = 1u << 20;

std::string Text(const char* s) { return s ? std::string(s) : std::string(); }
}  // namespace

ZAVDlgDialog* ZAVPrintConfigureOptionsDialog(ZAVPrintFileGenerator& generator, ZAVDialog* parent) {
  ZAVDialog* dialog = generator.CreateOptionsDialog(parent);
  if (!dialog) return nullptr;
  // Only a window can be shown with its own OK.
  if (!dialog->IsAKindOf(ZAVDlgDialog::ClassName())) {
    // The caller gets only null and could not release this dialog, so it is deleted here.
    ZAVCommandDeletion(dialog);
    return nullptr;
  }
  return static_cast<ZAVDlgDialog*>(dialog);
}

bool ZAVPrintConfigureReadQueue(const ZAVUnicodeString& queue, ZAVPrintQueueInfo& info) {
  ZAVPrinterHandle handle = nullptr;
  if (!OpenPrinterW(queue, &handle, nullptr)) return false;
  bool read = false;
  uint32_t needed = 0;
  // This call passes no buffer and only asks for the size; a size left at 0 fails the range test
  // below.
  GetPrinterW(handle, 2, nullptr, 0, &needed);
  if (needed >= sizeof(ZAVPrinterInfo2) && needed <= kMaxPrinterInfoBytes) {
    std::unique_ptr<std::byte[]> buffer(new (std::nothrow) std::byte[needed]);
    uint32_t again = 0;
    if (buffer && GetPrinterW(handle, 2, buffer.get(), needed, &again)) {
      const auto* p = reinterpret_cast<const ZAVPrinterInfo2*>(buffer.get());
      // The names are copied because the buffer is freed at the end of this block; a failed read
      // leaves info untouched.
      info.attributes = p->Attributes;
      info.server = Text(p->pServerName);
      info.share = Text(p->pShareName);
      info.port = Text(p->pPortName);
      read = true;
    }
  }
  ClosePrinter(handle);
  return read;
}
