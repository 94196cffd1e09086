/*
 * Builds a print service from the settings stored in the ZAVExternalPrinters repository and hands
 * it to the setup dialog and to the printer manager. A listener on the service takes the opposite
 * path: it writes the name of a newly set up printer back into the same repository. Nothing is
 * installed unless at least one stored printer has a device name.
 */
#include "ZAVHostExternalService.h"
#include "ZAVExternalPrinterSetupDialog.h"
#include "ZAVIPrinterManager.h"
#include "ZAVPrinterManager.h"
#include "ZAVSettingRepository.h"

#include <algorithm>
#include <string>

int ZAVHostInstallExternalService() {
  auto repo = ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository("ZAVExternalPrinters"));
  if (!repo) return 0;
  // Bounds the loop by what is stored: a Count of 1000000 with 6 values gives at most 6 rounds,
  // and a negative one gives none.
  const int count = std::min(repo->ReadInt("Count", 0), static_cast<int>(repo->GetValues().size()));
  auto service = ZAVSmartPtr<ZAVIPrinterManager>::Adopt(new ZAVIPrinterManager);
  int served = 0;
  for (int i = 0; i < count; ++i) {
    const std::string prefix = "Printer." + std::to_string(i) + ".";
    ZAVUnicodeString device, status, schedule;
    // A place without a name is skipped, not taken as the end, so gaps do no harm.
    if (!repo->ReadSetting((prefix + "DeviceName").c_str(), device) || device.IsEmpty()) continue;
    repo->ReadSetting((prefix + "Status").c_str(), status);
    repo->ReadSetting((prefix + "Schedule").c_str(), schedule);
    service->AddPrinter(device, status, schedule);
    ++served;
  }
  if (!served) return 0;
  service->SetScheduling(repo->ReadInt("Scheduling", 0) == 1);
  ZAVInstallExternalSetupDialog(*service.get());
  // A printer the user sets up is served again in the next session.
  service->SetSetupListener([](const ZAVUnicodeString& name) {
    auto repo = ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository("ZAVExternalPrinters"));
    if (!repo) return;
    // The first free place (the stored count is not trusted), bounded by what is there.
    const size_t limit = repo->GetValues().size() + 1;
    // With n values at most n places can be taken, so one of 0 to n is free and the search stops
    // in range.
    size_t free = 0;
    while (free < limit && repo->HasSetting(("Printer." + std::to_string(free) + ".DeviceName").c_str())) ++free;
    const std::string prefix = "Printer." + std::to_string(free) + ".";
    repo->WriteSetting((prefix + "DeviceName").c_str(), name);
    repo->WriteSetting((prefix + "Status").c_str(), ZAVUnicodeString("Ready"));
    const int count = std::clamp(repo->ReadInt("Count", 0), 0, static_cast<int>(limit));
    // Raised when needed, never below the clamped count: filling a gap at 1 with a count of 4
    // leaves 4.
    repo->WriteSetting("Count", std::max(count, static_cast<int>(free) + 1));
    repo->SaveRepository();
  });
  ZAVPrinterManager::SetIPrinterManager(service.get());
  return 1;
}
