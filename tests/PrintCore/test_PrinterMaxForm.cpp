// The printer's maximum form saved alone: it reaches the place the printer is
// described and nothing else of the printer goes with it.
#include "ZAVCheckFailure.h"
#include "ZAVClassReset.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrintersStore.h"
#include "ZAVTestSupport.h"

#include <cerrno>

namespace {
class PrinterMaxForm : public ZAVTestFixture {
protected:
  // As a new process would start: every class-wide value forgotten, the files kept.
  static void Restart() { ZAVResetClassState(); }
  // Shares the name A0 with the stored maximum form but is 2500 high, so an equality check passes
  // only if the new height was really saved.
  static ZAVPrintForm Tall() {
    ZAVPrintForm form("A0", 0.f, 0.f);
    form.SetHeight(2500.f);
    return form;
  }
};
}  // namespace

TEST_F(PrinterMaxForm, OnlyTheMaximumFormOfAStoredPrinterIsWritten) {
  // Plotter's device name is its setting name while Laser's is its own name, so both kinds of
  // stored printer go through the loop below.
  ZAVPrinter stored("Plotter", ZAVPrinterSettingName("Plotter"), "HPGL2", 1);
  stored.SetDefaultForm(ZAVPrintForm("A1", 0.f, 0.f));
  stored.SetMaxForm(ZAVPrintForm("A0", 0.f, 0.f));
  ZAVPrintCoreTestControl::SetPrinters({stored, ZAVPrinter("Laser", "Laser", "", 0)}, 0);

  for (const char* name : {"Plotter", "Laser"}) {
    SCOPED_TRACE(name);
    ZAVPrinter* printer = ZAVPrinterManager::GetPrinterFromName(name);
    ASSERT_NE(printer, nullptr);
    printer->SetDefaultForm(ZAVPrintForm("A4", 0.f, 0.f, 0, 1));  // changed, not to be saved
    printer->SetMaxForm(Tall());
    ASSERT_EQ(printer->SaveMaxForm(), S_OK);
  }
  // The pointers above lead to objects changed in memory; without forgetting them, the lookups
  // below would find the unsaved A4 and prove nothing about the files.
  Restart();
  for (const char* name : {"Plotter", "Laser"}) {
    SCOPED_TRACE(name);
    ZAVPrinter* read = ZAVPrinterManager::GetPrinterFromName(name);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetMaxForm(), Tall());
    // Plotter had A1 and Laser was given no default form, so the one thing to ask of both is that
    // A4 did not slip through.
    EXPECT_NE(read->GetDefaultForm().GetUnicodeName().Str(), "A4");
  }
}

TEST_F(PrinterMaxForm, ADescriptionFilePrinterGetsItInItsFileAndARefusedWriteFails) {
  const std::string path = SettingFolder() + "/plotter.xml";
  auto printer = ZAVPrinter_var::Adopt(new ZAVPrinter("Room 12 plotter", path, "HP1000GL2", 1));
  printer->SetDefaultForm(ZAVPrintForm("A1", 0.f, 0.f));
  ASSERT_GE(ZAVPrinterManager::CreatePrinter(printer.get()), 0);
  printer->SetMaxForm(Tall());
  ASSERT_EQ(printer->SaveMaxForm(), S_OK);  // stored nowhere yet: written whole

  printer->SetMaxForm(ZAVPrintForm("A2", 0.f, 0.f));
  // The hook answers with an errno value for this one path and 0 for others, so just this
  // printer's file is refused. It captures path by reference and is removed before the restart,
  // since the same file must be read again.
  ZAVSetFileAccessHook([&](const std::string& p, int) { return p == path ? EACCES : 0; });
  EXPECT_EQ(printer->SaveMaxForm(), E_FAIL);
  EXPECT_FALSE(ZAVGetCheckFailures().empty());
  ZAVSetFileAccessHook(nullptr);

  Restart();
  ZAVPrinter* read = ZAVPrinterManager::GetPrinterFromName("Room 12 plotter");
  ASSERT_NE(read, nullptr);
  // The refused A2 exists in memory alone; the file still holds the form from the last save that
  // succeeded.
  EXPECT_EQ(read->GetMaxForm(), Tall());
  EXPECT_EQ(read->GetDefaultForm().GetUnicodeName().Str(), "A1");
}
