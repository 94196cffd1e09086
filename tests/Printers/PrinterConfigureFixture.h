#pragma once
// A printer configuration dialog on a printer of a known set, opened from a plain
// window (or from a frame in it, as the printer panel opens it).
#include "ZAVDlgControls.h"
#include "ZAVDlgDialog.h"
#include "ZAVDlgMultiLineEditor.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrinter.h"
#include "ZAVPrinterConfigureDialog.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrintersSettingsCtl.h"
#include "ZAVPrintersStore.h"
#include "ZAVTestSupport.h"

#include <string>
#include <vector>

class PrinterConfigureTest : public ZAVTestFixture {
protected:
  // A printer of the printers store, of that language.
  static ZAVPrinter Stored(const char* description, const char* language) {
    return ZAVPrinter(description, ZAVPrinterSettingName(description), language, 1);
  }
  static std::vector<std::string> Lines(const ZAVListValZAVUnicodeString& list) {
    std::vector<std::string> lines;
    for (int i = 1; i <= list.Size(); ++i) lines.push_back(list[i].Str());
    return lines;
  }
  static ZAVListValZAVUnicodeString List(const std::vector<std::string>& lines) {
    ZAVListValZAVUnicodeString list;
    for (const std::string& line : lines) list.Append(ZAVUnicodeString(line));
    return list;
  }
  // 0 "Office PDF" (PDF), 1 "Plan SVG" (SVG), both stored and saved.
  static void TwoPrinters() {
    ZAVPrintCoreTestControl::SetPrinters({Stored("Office PDF", "PDF"), Stored("Plan SVG", "SVG")}, 0);
    ZAVPrinterManager::SavePrinterList();
  }
  static ZAVPrinter* Printer(int index) { return ZAVPrinterManager::GetPrinterFromIndex(index); }
  static void Lock(int index, unsigned char state) {
    ZAVPrinterManager::GetPrintersSettingsCtl()->SetLockState(Printer(index)->GetDeviceName(), state);
  }

  // Opens the dialog on the printer; a frame father stands for the printer panel.
  ZAVPrinterConfigureDialog* Open(ZAVPrinter* printer, bool frameFather = false) {
    _owner = new ZAVDlgDialog(InteractiveApplication(), "Owner", 0x2e00);
    ZAVDialog* father = _owner;
    if (frameFather) father = new ZAVDlgFrame(_owner, "Panel");
    _dialog = new ZAVPrinterConfigureDialog(father, "PrinterConfigureDialog", *printer, 0);
    _dialog->SetFather(father);
    _dialog->SetVisibility(ZAVDlgShow);
    father->AddAnalyseNotificationCB(_dialog, _dialog->GetDiaOKNotification()->IsA(),
                                     [this](ZAVCommand*, ZAVNotification*, void*) { ++_fatherOKs; }, nullptr);
    father->AddAnalyseNotificationCB(_dialog, _dialog->GetDiaCANCELNotification()->IsA(),
                                     [this](ZAVCommand*, ZAVNotification*, void*) { ++_fatherCancels; }, nullptr);
    ZAVCommand::RunDelayedDestructions();
    SetWindow(_dialog);
    return _dialog;
  }
  // 1 while the dialog lives (delayed destructions run first).
  bool Alive() {
    ZAVCommand::RunDelayedDestructions();
    return ZAVCommand::IsAlive(_dialog);
  }
  // The newest window of that name opened from the dialog, or null.
  ZAVDlgDialog* Sub(const std::string& name) const {
    ZAVCommand::RunDelayedDestructions();
    if (!ZAVCommand::IsAlive(_dialog)) return nullptr;
    const std::vector<ZAVDialog*>& children = _dialog->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if ((*it)->GetName() == name && (*it)->IsAKindOf(ZAVDlgDialog::ClassName())) return static_cast<ZAVDlgDialog*>(*it);
    return nullptr;
  }
  std::string Selected(const std::string& path) const {
    auto* combo = Control<ZAVDlgCombo>(path);
    ZAVUnicodeString text;
    if (combo && combo->GetSelect() >= 0) combo->GetLine(text, combo->GetSelect());
    return text.Str();
  }
  bool IsChecked(const std::string& path) const {
    auto* radio = Control<ZAVDlgRadioButton>(path);
    return radio && radio->GetState() == ZAVDlgCheck;
  }
  bool IsSensitive(const std::string& path) const {
    ZAVDialog* c = Control(path);
    return c && c->GetSensitivity() == ZAVDlgEnable;
  }

  void TearDown() override {
    if (_owner && ZAVCommand::IsAlive(_owner)) ZAVCommandDeletion(_owner);
    _owner = nullptr;
    ZAVTestFixture::TearDown();
  }

  ZAVDlgDialog* _owner = nullptr;
  ZAVPrinterConfigureDialog* _dialog = nullptr;
  int _fatherOKs = 0, _fatherCancels = 0;
};

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const char* value) : _name(name), _was(ZAVIsEnvSet(name)), _old(ZAVGetEnv(name)) {
    ZAVSetEnv(name, value);
  }
  ~ScopedEnv() { ZAVSetEnv(_name.c_str(), _was ? _old.c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
  std::string _name;
  bool _was;
  std::string _old;
};
