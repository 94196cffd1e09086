#pragma once
// A printer panel in a plain window, on a known set of printers and groups.
#include "ZAVDlgDialog.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrinterDialog.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrintersStore.h"
#include "ZAVSettingRepository.h"
#include "ZAVTestSupport.h"

#include <string>
#include <vector>

class PrinterPanelTest : public ZAVTestFixture {
protected:
  // Own-driver printers are stored; a system printer's device name is its queue.
  static ZAVPrinter Own(const char* description, const char* language) {
    return ZAVPrinter(description, ZAVPrinterSettingName(description), language, 1);
  }
  static ZAVPrinter System(const char* description) { return ZAVPrinter(description, description, "", 0); }
  static ZAVPrinter External(const char* description) {
    ZAVPrinter p(description, description, "", 0);
    p.SetExternal(1);
    return p;
  }

  // 0 "Office PDF", 1 "Plan SVG", 2 "Office Laser 2" (system), 3 "Draft PDF".
  static void FourPrinters(int defaultIndex = 0) {
    ZAVPrintCoreTestControl::SetPrinters(
        {Own("Office PDF", "PDF"), Own("Plan SVG", "SVG"), System("Office Laser 2"), Own("Draft PDF", "PDF")},
        defaultIndex);
  }

  // Groups as the store keeps them (the panel reads them again when it is made).
  static void StoreGroups(const std::vector<std::pair<std::string, std::string>>& groups) {
    auto repo = ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository(ZAVPrintersStoreName));
    repo->WriteSetting("Group.Count", static_cast<int>(groups.size()));
    for (size_t i = 0; i < groups.size(); ++i) {
      const std::string prefix = "Group." + std::to_string(i);
      repo->WriteSetting((prefix + ".Name").c_str(), ZAVUnicodeString(groups[i].first));
      repo->WriteSetting((prefix + ".Printers").c_str(), ZAVUnicodeString(groups[i].second));
    }
  }

  ZAVPrinterDialog* Open(uint64_t style = 0x40000) {
    _window = new ZAVDlgDialog(InteractiveApplication(), "Window", 0x2e00);
    _panel = new ZAVPrinterDialog(_window, "Printer", style, 0);
    _window->SetVisibility(ZAVDlgShow);
    ZAVCommand::RunDelayedDestructions();
    SetWindow(_window);
    return _panel;
  }
  void Close() {
    ZAVCommandDeletion(_window);
    _window = nullptr;
    _panel = nullptr;
  }
  void TearDown() override {
    if (_window && ZAVCommand::IsAlive(_window)) ZAVCommandDeletion(_window);
    _window = nullptr;
    ZAVTestFixture::TearDown();
  }

  static std::string DefaultName() {
    const ZAVPrinter* p = ZAVPrinterManager::GetDefaultPrinter();
    return p ? p->GetDescription().Str() : "";
  }
  static int Previous(const ZAVPrinterDialog* panel) {
    int index = -1;
    return panel->GetPreviousDefaultPrinterIndex(index) == 0 ? index : -100;
  }

  ZAVDlgDialog* _window = nullptr;
  ZAVPrinterDialog* _panel = nullptr;
};
