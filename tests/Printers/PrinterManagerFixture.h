/*
 * Seeds the print core with five known printers, opens the printer manager dialog on them, and
 * turns its list and menu into strings, numbers and booleans that tests can compare. FivePrinters
 * comes before Open, so that the dialog is built on the known list. The helpers that read cells,
 * select lines or choose menu items then work on the open window. The static helpers ask
 * ZAVPrinterManager instead, which lets a test compare what is shown with what is held.
 */
#pragma once
// The printer manager dialog on a known set of printers, with helpers to read its
// list and act on its context menu.
#include "ZAVDlgMultiList.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrinterManagerDialog.h"
#include "ZAVPrinterManagerFrame.h"
#include "ZAVPrintersSettingsCtl.h"
#include "ZAVPrintersStore.h"
#include "ZAVTestSupport.h"

#include <optional>
#include <string>
#include <vector>

// Sets an environment variable for the life of the guard, then restores it.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const char* value) : _name(name) {
    // Keeping the value only when there was one lets the destructor tell an unset variable, put
    // back with a null pointer, from one that was set but empty.
    if (ZAVIsEnvSet(name)) _old = ZAVGetEnv(name);
    ZAVSetEnv(name, value);
  }
  ~ScopedEnv() { ZAVSetEnv(_name.c_str(), _old ? _old->c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
  std::string _name;
  std::optional<std::string> _old;
};

class PrinterManagerTest : public ZAVTestFixture {
protected:
  // Own-driver printers are stored; a system printer's device name is its queue.
  static ZAVPrinter Own(const char* description, const char* language) {
    // The device name comes from ZAVPrinterSettingName, the same key that LockState and SetLock
    // build, so a lock set by description reaches this printer.
    ZAVPrinter p(description, ZAVPrinterSettingName(description), language, 1);
    p.SetIconName("I_Printer");
    return p;
  }
  static ZAVPrinter System(const char* description) {
    ZAVPrinter p(description, description, "", 0);
    p.SetIconName("I_System");
    return p;
  }
  static ZAVPrinter External(const char* description) {
    ZAVPrinter p(description, description, "", 0);
    p.SetExternal(1);
    p.SetIconName("I_External");
    return p;
  }
  // 0 "Office PDF", 1 "Plan SVG", 2 "Office Laser" (system), 3 "Draft PDF", 4 "Queue A" (external).
  static void FivePrinters(int defaultIndex = 0) {
    ZAVPrintCoreTestControl::SetPrinters({Own("Office PDF", "PDF"), Own("Plan SVG", "SVG"), System("Office Laser"),
                                    Own("Draft PDF", "PDF"), External("Queue A")},
                                   defaultIndex);
    // Saving puts the list in the store as well, so ReadPrinterList finds it again after
    // ResetPrinterManager.
    ZAVPrinterManager::SavePrinterList();
  }

  ZAVPrinterManagerDialog* Open() {
    _dialog = new ZAVPrinterManagerDialog(InteractiveApplication(), "PrinterManagerDialog", 0);
    _dialog->SetVisibility(ZAVDlgShow);
    ZAVCommand::RunDelayedDestructions();
    SetWindow(_dialog);
    return _dialog;
  }
  ZAVPrinterManagerFrame* Frame() const { return _dialog ? _dialog->GetFrame() : nullptr; }
  ZAVDlgMultiList* List() const { return Control<ZAVDlgMultiList>("PrinterListDlg"); }
  void TearDown() override {
    // A test may have closed the dialog already, so only one still alive is deleted.
    if (_dialog && ZAVCommand::IsAlive(_dialog)) ZAVCommandDeletion(_dialog);
    _dialog = nullptr;
    ZAVTestFixture::TearDown();
  }

  // The frame's column of a line (0 lock, 1 description, 2 driver), with its icon.
  std::string Cell(int line, int column, std::string* icon = nullptr) const {
    ZAVUnicodeString text;
    ZAVString iconName;
    // The list has one column before the frame's own, so frame column 2 is list column 3. A
    // missing cell leaves icon untouched.
    if (!List()->GetColumnItem(column + 1, line, text, &iconName)) return "<none>";
    if (icon) *icon = iconName.Str();
    return text.Str();
  }
  std::vector<std::string> Descriptions() const {
    std::vector<std::string> lines;
    for (int i = 0; i < List()->GetLineCount(); ++i) lines.push_back(Cell(i, 1));
    return lines;
  }
  // The lines whose description carries the default icon.
  std::vector<int> DefaultLines() const {
    std::vector<int> lines;
    for (int i = 0; i < List()->GetLineCount(); ++i) {
      std::string icon;
      Cell(i, 1, &icon);
      // The length is checked first because size() - 5 would wrap for a shorter name and compare
      // would then throw.
      if (icon.size() >= 5 && icon.compare(icon.size() - 5, 5, "AsDft") == 0) lines.push_back(i);
    }
    return lines;
  }
  bool SelectLine(int line, int column = 1) { return ZAVDlgUser::SelectCell(List(), line, column) != 0; }
  bool Menu(const std::string& item) { return ZAVDlgUser::ChooseMenuItem(Control(item)) != 0; }
  bool Sensitive(const std::string& item) const { return Control(item)->GetSensitivity() == ZAVDlgEnable; }
  static unsigned char LockState(const char* description) {
    // Starting from 0 makes a printer whose state is not found read as 0.
    unsigned char state = 0;
    ZAVPrinterManager::GetPrintersSettingsCtl()->GetLockState(ZAVPrinterSettingName(description), state);
    return state;
  }
  static void SetLock(const char* description, unsigned char state) {
    ZAVPrinterManager::GetPrintersSettingsCtl()->SetLockState(ZAVPrinterSettingName(description), state);
  }
  static std::vector<std::string> ManagerDescriptions() {
    std::vector<std::string> names;
    for (int i = 0; i < ZAVPrinterManager::GetPrinterCount(); ++i)
      names.push_back(ZAVPrinterManager::GetPrinterFromIndex(i)->GetDescription().Str());
    return names;
  }

  ZAVPrinterManagerDialog* _dialog = nullptr;
};
