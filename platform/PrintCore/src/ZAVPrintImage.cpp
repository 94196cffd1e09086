#include "ZAVIPrintables.h"
#include "ZAVClassReset.h"
#include "ZAVPrintPropertiesManager.h"
#include "ZAVPrinterDevice.h"

ZAV_IMPLEMENT_CLASS(ZAVPrintImage, ZAVBaseUnknown, "PrintCore")
ZAV_IMPLEMENT_CLASS(ZAVIPrintables, ZAVBaseUnknown, "PrintCore")
ZAV_IMPLEMENT_CLASS(ZAVPrintDevice, ZAVBaseUnknown, "PrintCore")
ZAV_IMPLEMENT_CLASS(ZAVPrinterDevice, ZAVPrintDevice, "PrintCore")

const IID IID_ZAVIPrintables = {"ZAVIPrintables"};

ZAVPrintImage::ZAVPrintImage(const ZAVUnicodeString& description, float widthMm, float heightMm)
    : _description(description), _width(widthMm), _height(heightMm) {}

int ZAVPrintImage::Print(ZAVPrinterDevice* device, const ZAVPrintParameters& parameters) {
  return device ? device->Print(this, parameters) : 0;
}

namespace {

std::vector<ZAVPrintJobRecord>& Journal() {
  static auto* journal = new std::vector<ZAVPrintJobRecord>;
  return *journal;
}

struct InjectedFailure {
  bool armed = false;
  int type = 0, succeeds = 0;
  ZAVUnicodeString message;
};
InjectedFailure g_failure;

}  // namespace

void ZAVPrintDevice::FailNextJob(int problemType, const ZAVUnicodeString& message, int succeeds) {
  g_failure = {true, problemType, succeeds, message};
}

const std::vector<ZAVPrintJobRecord>& ZAVPrintDevice::GetJournal() { return Journal(); }
void ZAVPrintDevice::ClearJournal() {
  Journal().clear();
  g_failure = InjectedFailure();
}

int ZAVPrintDevice::Print(const ZAVListPtrZAVPrintImage& images, const ZAVPrintParameters& parameters) {
  ZAVPrintJobRecord job = DescribeJob();
  for (int i = 1; i <= images.Size(); ++i)
    if (images[i]) job.images.push_back(images[i]->GetDescription());
  if (job.images.empty()) return 0;
  if (g_failure.armed) {
    g_failure.armed = false;
    ZAVPrintPropertiesManager::AddInfo(g_failure.type, g_failure.message);
    if (!g_failure.succeeds) return 0;
  }
  job.parameters = parameters;
  Journal().push_back(std::move(job));
  return 1;
}

int ZAVPrintDevice::Print(ZAVPrintImage* image, const ZAVPrintParameters& parameters) {
  ZAVListPtrZAVPrintImage one;
  one.Append(image);
  return Print(one, parameters);
}

ZAVPrinterDevice::ZAVPrinterDevice() = default;
ZAVPrinterDevice::ZAVPrinterDevice(const ZAVPrinter& printer) : _printer(printer) {}
ZAVPrinterDevice::ZAVPrinterDevice(const ZAVPrinter& printer, const ZAVUnicodeString& path)
    : _printer(printer), _path(path) {}

int ZAVPrinterDevice::Print(const ZAVListPtrZAVPrintImage& images, const ZAVPrintParameters& parameters) {
  if (_printer.IsEmpty()) return 0;
  return ZAVPrintDevice::Print(images, parameters);
}

ZAVPrintJobRecord ZAVPrinterDevice::DescribeJob() const {
  ZAVPrintJobRecord job;
  job.printer = _printer.GetDescription();
  job.path = _path;
  job.documentName = _documentName;
  job.copies = _copies;
  return job;
}

namespace {
const ZAVClassReset s_journalReset("ZAVPrintDevice", [] { ZAVPrintDevice::ClearJournal(); });
}  // namespace
