// What the printer manager's changes leave behind: a save that fails is said, an
// imported printer is one of the store's, a name held by a system or external
// printer is not taken, and the default printer's name goes on naming the default.
#include "ZAVPrintCoreTestControl.h"
#include "PrinterManagerFixture.h"
#include "ZAVCheckFailure.h"
#include "ZAVPrinterXml.h"

#include <fstream>
#include <functional>
#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class PrinterChangesTest : public PrinterManagerTest {
protected:
  // The file hook and the recorded failures are global, so both are cleared even after a failed
  // assertion, and before the base class tears down, so that its own file access is not refused.
  void TearDown() override {
    ZAVSetFileAccessHook(nullptr);
    ZAVClearCheckFailures();
    PrinterManagerTest::TearDown();
  }
  // Every write refused, as on a full disk or a read-only folder.
  static void RefuseWrites() {
    // Refuses mode 2 alone, with the error for a full disk. Other modes get 0, so reading files
    // goes on working while the writes fail.
    ZAVSetFileAccessHook([](const std::string&, int mode) { return mode == 2 ? ENOSPC : 0; });
  }
  std::string WriteFile(const char* name, const std::string& text) {
    const std::string path = SettingFolder() + "/" + name;
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // its path is returned. Binary mode keeps the bytes as given.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::string WriteDescription(const char* name, const char* description, const char* language) {
    // This printer exists just to be written out. It is not handed to the manager, so the import
    // is what brings it into the list.
    ZAVPrinter p(description, "", language, 1);
    const std::string path = SettingFolder() + "/" + name;
    EXPECT_EQ(ZAVWritePrinterXmlFile(p, path), S_OK);
    return path;
  }
  bool Import(const std::string& path) {
    // Scripted before the press, because the file selection is answered while the button's action
    // is running.
    ZAVDlgBoxes::ScriptFile("ImportFileSelect", path);
    return Press("ImportPrinter");
  }
  // The configuration dialog of the selected line, opened from the menu.
  ZAVDlgDialog* Configure(int line) {
    // Null means that the line or the menu item could not be used. Rename accepts that null and
    // returns false, so a test fails on its assertion instead of crashing.
    if (!SelectLine(line) || !Menu("ConfigureItem")) return nullptr;
    return static_cast<ZAVDlgDialog*>(ZAVDlgUser::Find(_dialog, "PrinterConfigureDialog"));
  }
  bool Rename(ZAVDlgDialog* configure, const char* name) {
    return configure && ZAVDlgUser::Type(ZAVDlgUser::Find(configure, "DescEdit"), name) &&
           ZAVDlgUser::PressOK(configure);
  }
  static std::string DefaultDescription() {
    const ZAVPrinter* p = ZAVPrinterManager::GetDefaultPrinter();
    // A text no printer here carries, so a missing default fails the comparison with a readable
    // message.
    return p ? p->GetDescription().Str() : "<none>";
  }
};

// Each action changes the list in memory and then fails to save it. The box names the printer as
// it stands after the change: a rename from "Plan SVG" to "Plan SVG A1" is reported under the new
// name.
TEST_F(PrinterChangesTest, EveryActionWhoseSaveFailsSaysSoNamingThePrinter) {
  const struct {
    const char* name;
    std::function<bool()> act;
    const char* printer;  // named by the box
  } rows[] = {
      {"set as default", [this] { return SelectLine(3) && Menu("SetAsDefaultItem"); },
       "Draft PDF"},
      {"remove",
       [this] {
         // The removal asks first, so its question is answered here, apart from the failure box
         // that all rows share.
         Answer("ConfirmPrinterRemove", ZAVDlgNotifyYes);
         return SelectLine(1) && Menu("RemoveItem");
       },
       "Plan SVG"},
      {"configure", [this] { return ZAVDlgUser::PressOK(Configure(1)) != 0; }, "Plan SVG"},
      {"rename", [this] { return Rename(Configure(1), "Plan SVG A1"); }, "Plan SVG A1"},
      {"add",
       [this] {
         Frame()->DisplayZAVEXDriver();
         ZAVDlgDialog* configure = Frame()->GetConfigureDialog();
         return configure && ZAVDlgUser::Select(ZAVDlgUser::Find(configure, "LangCombo"), 0) &&
                ZAVDlgUser::PressOK(configure);
       },
       "New printer 1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FivePrinters(0);
    Open();
    // After the set-up and the opening, so that the refusal hits the action under test and not the
    // preparation.
    RefuseWrites();
    Answer("PrinterNotSaved", ZAVDlgNotifyOK);
    ASSERT_TRUE(row.act());
    ZAVSetFileAccessHook(nullptr);
    ASSERT_FALSE(ZAVDlgBoxes::Shown().empty());
    // The last box is the one to check: the removal has already shown its question before it.
    const auto& box = ZAVDlgBoxes::Shown().back();
    EXPECT_EQ(box.name, "PrinterNotSaved");
    EXPECT_EQ(box.style, 0x10140200u);
    EXPECT_EQ(box.text, std::string("The change to \"") + row.printer + "\" cannot be saved: it is lost at the next start.");
    ZAVCommandDeletion(_dialog);
    // The pointer would otherwise dangle after the deletion, both for the next row and for the
    // tear-down.
    _dialog = nullptr;
    ZAVClearCheckFailures();
  }
}

TEST_F(PrinterChangesTest, AnImportThatCannotBeSavedPutsTheReplacedPrinterBackAsItWas) {
  FivePrinters(1);  // "Plan SVG" is the default
  Open();
  std::string lockIcon;
  Cell(1, 0, &lockIcon);
  // Written before the writes are refused, because the import needs a complete file. It has the
  // same name but the language PDF, so the SVG checked below shows which of the two printers
  // survived.
  const std::string path = WriteDescription("plan.xml", "Plan SVG", "PDF");
  Answer("SameName", ZAVDlgNotifyOK);
  // From here the import gets as far as replacing the printer in memory, and the save that follows
  // fails. The two answers come in that order: the question about the name, then the failure.
  RefuseWrites();
  Answer("ImportFailed", ZAVDlgNotifyOK);
  ASSERT_TRUE(Import(path));
  ZAVSetFileAccessHook(nullptr);
  EXPECT_EQ(ZAVDlgBoxes::Shown().back().name, "ImportFailed");
  EXPECT_EQ(ZAVDlgBoxes::Shown().back().text, "No printer was imported from " + path + ": the printers cannot be saved.");
  // Back with what it had: its language, its storage, the default, its lock column.
  const ZAVPrinter* back = ZAVPrinterManager::GetPrinterFromName("Plan SVG");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetLanguage().Str(), "SVG");
  EXPECT_EQ(back->GetDeviceName().Str(), "Setting : Plan SVG");
  EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), 5);
  EXPECT_EQ(DefaultDescription(), "Plan SVG");
  // The line is looked up again, not taken to be 1 still: the test asks that the default mark and
  // the lock icon follow the printer to wherever it was put back.
  const int line = ZAVPrinterManager::GetPrinterIndex("Plan SVG");
  EXPECT_THAT(DefaultLines(), ElementsAre(line));
  std::string icon;
  Cell(line, 0, &icon);
  EXPECT_EQ(icon, lockIcon);
  // The store's file never lost it.
  ZAVPrintCoreTestControl::ResetPrinterManager();
  ZAVPrinterManager::ReadPrinterList();
  ASSERT_NE(ZAVPrinterManager::GetPrinterFromName("Plan SVG"), nullptr);
  EXPECT_EQ(ZAVPrinterManager::GetPrinterFromName("Plan SVG")->GetLanguage().Str(), "SVG");
}

TEST_F(PrinterChangesTest, AnImportedPrinterIsOfTheStoreWhateverItsFileSaysOfItsDriver) {
  const struct {
    const char* name;
    const char* fields;
  } rows[] = {
      {"only a description", "<Description>Bare</Description>"},
      {"said to be a system printer", "<Description>Bare</Description><Language>PDF</Language><DriverUnix>0</DriverUnix>"},
      {"said to be external", "<Description>Bare</Description><DriverUnix>1</DriverUnix><External>1</External>"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FivePrinters(0);
    Open();
    const std::string path =
        WriteFile("bare.xml", std::string("<?xml version=\"1.0\"?><ZAVPrinter version=\"1\">") + row.fields +
                                  "</ZAVPrinter>");
    ASSERT_TRUE(Import(path));
    const int line = ZAVPrinterManager::GetPrinterIndex("Bare");
    ASSERT_EQ(line, 5);
    const ZAVPrinter* bare = ZAVPrinterManager::GetPrinterFromIndex(line);
    EXPECT_TRUE(bare->IsDriverUnix());
    EXPECT_FALSE(bare->IsExternal());
    EXPECT_EQ(bare->GetDeviceName().Str(), "Setting : Bare");
    // Its line has a lock, and the menu offers all a stored printer allows.
    std::string icon;
    Cell(line, 0, &icon);
    EXPECT_EQ(icon, "CheckUnlock");
    ASSERT_TRUE(SelectLine(line));
    for (const char* item : {"RemoveItem", "ChangeLockStatusItem", "ExportItem"}) EXPECT_TRUE(Sensitive(item)) << item;
    ASSERT_TRUE(Menu("ChangeLockStatusItem"));
    // State 1 comes from the menu item just used, and the removal that follows must work all the
    // same.
    EXPECT_EQ(LockState("Bare"), 1);
    Answer("ConfirmPrinterRemove", ZAVDlgNotifyYes);
    ASSERT_TRUE(Menu("RemoveItem"));
    EXPECT_EQ(ZAVPrinterManager::GetPrinterIndex("Bare"), -1);
    ZAVCommandDeletion(_dialog);
    _dialog = nullptr;
  }
}

TEST_F(PrinterChangesTest, AnImportOrARenameNeverTakesTheNameOfASystemOrExternalPrinter) {
  for (const char* taken : {"Office Laser", "Queue A"}) {
    SCOPED_TRACE(taken);
    FivePrinters(0);
    Open();
    // After the refusal the import asks for another file, and that second selection has no
    // scripted answer.
    AllowUnscriptedBoxes();
    const int holder = ZAVPrinterManager::GetPrinterIndex(taken);
    // Kept as a pointer: a printer replaced by another of the same name would pass a comparison of
    // names but not this one.
    const ZAVPrinter* before = ZAVPrinterManager::GetPrinterFromIndex(holder);
    // Even an OK to the question, were it asked, takes nothing.
    Answer("SameName", ZAVDlgNotifyOK);
    ASSERT_TRUE(Import(WriteDescription("taken.xml", taken, "PDF")));
    // The last box is the new file selection, so the refusal stands one before it.
    const auto& box = ZAVDlgBoxes::Shown()[ZAVDlgBoxes::Shown().size() - 2];
    EXPECT_EQ(box.name, "SameName");
    EXPECT_EQ(box.style, 0x8140200u);  // OK only, as for a locked printer
    EXPECT_EQ(box.text, "A locked printer already has this name.\nPlease choose another name.");
    EXPECT_EQ(ZAVDlgBoxes::Shown().back().name, "ImportFileSelect");  // another file, then
    EXPECT_EQ(ZAVPrinterManager::GetPrinterFromIndex(holder), before);
    EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), 5);

    ZAVDlgDialog* configure = Configure(1);
    // An OK is queued for the rename too. It closes the box but must not count as consent to
    // replace the holder of the name.
    Answer("SameName", ZAVDlgNotifyOK);
    ASSERT_TRUE(Rename(configure, taken));
    EXPECT_EQ(ZAVDlgBoxes::Shown().back().style, 0x8140200u);
    EXPECT_TRUE(ZAVCommand::IsAlive(configure)) << "a refused name keeps the dialog open";
    EXPECT_EQ(ZAVPrinterManager::GetPrinterFromIndex(holder), before);
    EXPECT_EQ(ZAVPrinterManager::GetPrinterFromIndex(1)->GetDescription().Str(), "Plan SVG");
    ZAVCommandDeletion(_dialog);
    _dialog = nullptr;
  }
}

TEST_F(PrinterChangesTest, ARenameOntoTheDefaultPrintersNameMakesTheRenamedPrinterTheDefault) {
  const struct {
    int defaultIndex, renamed;
  } rows[] = {{1, 3}, {3, 1}, {0, 3}};
  // The default printer is the one replaced in each row. It stands before the renamed printer in
  // two rows and after it in one, so the index is tested both when the removal moves the renamed
  // line and when it does not.
  for (const auto& row : rows) {
    FivePrinters(row.defaultIndex);
    Open();
    // A copy of the name, because the printer it comes from is replaced during the rename.
    const std::string name = ZAVPrinterManager::GetPrinterFromIndex(row.defaultIndex)->GetDescription().Str();
    const ZAVPrinter* renamed = ZAVPrinterManager::GetPrinterFromIndex(row.renamed);
    SCOPED_TRACE(renamed->GetDescription().Str() + " renamed " + name);
    Answer("SameName", ZAVDlgNotifyOK);
    ASSERT_TRUE(Rename(Configure(row.renamed), name.c_str()));
    EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), 4);
    // The object that was renamed has to become the default itself; looking for the name alone
    // would not tell it from a copy.
    EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinter(), renamed);
    // The frame has its own default index, which must agree with the manager's after the lines
    // have moved, or the mark would stand on another line.
    EXPECT_EQ(Frame()->GetDefaultPrinterIndex(), ZAVPrinterManager::GetDefaultPrinterIndex());
    EXPECT_THAT(DefaultLines(), ElementsAre(ZAVPrinterManager::GetDefaultPrinterIndex()));
    ZAVCommandDeletion(_dialog);
    _dialog = nullptr;
  }
}

// The replaced printer is the whole list and the default at once, so the import must take over its
// line and its role together.
TEST_F(PrinterChangesTest, AnImportReplacingTheOnlyPrinterLandsOnLineZeroAsTheDefault) {
  ZAVPrintCoreTestControl::SetPrinters({Own("Plan SVG", "SVG")}, 0);
  ZAVPrinterManager::SavePrinterList();
  Open();
  Answer("SameName", ZAVDlgNotifyOK);
  ASSERT_TRUE(Import(WriteDescription("plan.xml", "Plan SVG", "PDF")));
  ASSERT_EQ(ZAVPrinterManager::GetPrinterCount(), 1);
  EXPECT_EQ(ZAVPrinterManager::GetPrinterFromIndex(0)->GetLanguage().Str(), "PDF");
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), 0);
  EXPECT_EQ(Frame()->GetDefaultPrinterIndex(), 0);
  EXPECT_THAT(DefaultLines(), ElementsAre(0));
  // Cell counts from the lock column, so 2 is the driver. GetColumn in the next test also counts
  // the hidden column and finds the driver at 3.
  EXPECT_EQ(Cell(0, 2), "PDF");
}

TEST_F(PrinterChangesTest, TheListsColumnsAreTitledFromTheFramesResources) {
  FivePrinters(0);
  Open();
  // The hidden column first, then the lock, description and driver columns.
  const char* titles[] = {"", "Lock", "Printer", "Driver"};
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(c);
    // Fatal, because the next line reads the title through this pointer.
    ASSERT_NE(List()->GetColumn(c), nullptr);
    EXPECT_EQ(List()->GetColumn(c)->title.Str(), titles[c]);
  }
}

TEST_F(PrinterChangesTest, TheListFillsTheLeftOfTheFrameWithTheButtonsBesideIt) {
  FivePrinters(0);
  Open();
  // The list over four rows of column 0, the two buttons in rows 1 and 2 of column 1.
  EXPECT_EQ(ZAVDlgUser::RenderLayout(_dialog),
            "Window \"PrinterManagerDialog\"\n"
            "  Frame \"PrinterManagerFrame\"\n"
            "    MultiList \"PrinterListDlg\" row=0 column=0 rows=4 justification=94\n"
            "      ContextualMenu \"PrinterMenuCont\"\n"
            "        MenuItem \"ConfigureItem\"\n"
            "        Separator \"Separator\"\n"
            "        MenuItem \"SetAsDefaultItem\"\n"
            "        MenuItem \"RemoveItem\"\n"
            "        MenuItem \"TestItem\"\n"
            "        MenuItem \"ChangeLockStatusItem\"\n"
            "        MenuItem \"ExportItem\"\n"
            "    PushButton \"AddPrinter\" row=1 column=1 justification=70\n"
            "    PushButton \"ImportPrinter\" row=2 column=1 justification=70\n");
}

}  // namespace
