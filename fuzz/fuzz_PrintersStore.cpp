// The printers store as a user's file could hold it: the input is the body of the
// repository file (after its header line); the manager reads it, and every printer
// read must be usable.
#include "ZAVClassReset.h"
#include "ZAVEnvironment.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrintersStore.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
const std::string& Folder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/zavfuzz-store-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) std::abort();
    ZAVSetEnv("ZAVUserSettingPath", made);
    return std::string(made);
  }();
  return folder;
}

void Check(bool ok) {
  if (!ok) std::abort();
}

bool Length(float v) { return std::isfinite(v) && v >= 0.f && v <= ZAVPrinterMaxLengthMm; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = Folder() + "/" + ZAVPrintersStoreName + ".ZAVSettings";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fputs("ZAVSettingRepository 1\n", f);
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  ZAVResetClassState();

  ZAVPrinterManager::ReadPrinterList();
  for (ZAVPrinter* p : ZAVPrinterManager::GetPrinterList()) {
    Check(p != nullptr && !p->GetDescription().IsEmpty());
    Check(ZAVPrinterManager::GetPrinterFromName(p->GetDescription()) == p);  // descriptions kept once
    for (const ZAVPrintMargins& m : {p->GetDefaultMargins(), p->GetPhysicalMargins()})
      Check(Length(m.left) && Length(m.right) && Length(m.top) && Length(m.bottom));
    Check(p->GetFormsList().Size() <= ZAVPrinterMaxForms);
    for (const ZAVPrintForm& form : p->GetFormsList()) Check(Length(form.GetWidth()) && Length(form.GetHeight()));
  }
  ZAVRawCollint members;
  for (int g = 0; g < ZAVPrinterManager::GetPrinterGroupCount(); ++g)
    ZAVPrinterManager::GetPrinterGroupListFromIndex(g, members);
  return 0;
}
