// The printer manager frame: its list, the context menu's sensitivities, default,
// remove, locks, export, import, the test page, and the dialog's end.
#include "PrinterManagerFixture.h"
#include "ZAVCheckFailure.h"
#include "ZAVIPrinterManager.h"
#include "ZAVMsgCatalog.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrinterDevice.h"
#include "ZAVPrinterXml.h"
#include "ZAVWinSpooler.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sstream>

using ::testing::ElementsAre;

namespace {

// Column 1 holds the description together with a status icon, column 2 the driver. The default is
// checked from both sides, as the icon in the list and as the index the frame keeps, because the
// two have to move together.
TEST_F(PrinterManagerTest, EachPrinterIsALineWithItsDriverAndOnlyTheDefaultCarriesTheDefaultIcon) {
  FivePrinters(1);
  Open();
  EXPECT_THAT(Descriptions(), ElementsAre("Office PDF", "Plan SVG", "Office Laser", "Draft PDF", "Queue A"));
  const char* drivers[] = {"PDF", "SVG", "Microsoft Driver", "PDF", "Software Partner Driver"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Cell(i, 2), drivers[i]);
  }
  std::string icon;
  Cell(1, 1, &icon);
  EXPECT_EQ(icon, "I_PrinterAsDft");
  Cell(2, 1, &icon);
  EXPECT_EQ(icon, "I_System16_16");
  EXPECT_THAT(DefaultLines(), ElementsAre(1));
  EXPECT_EQ(Frame()->GetDefaultPrinterIndex(), 1);

  ASSERT_TRUE(SelectLine(3));
  ASSERT_TRUE(Menu("SetAsDefaultItem"));
  EXPECT_THAT(DefaultLines(), ElementsAre(3));
  EXPECT_EQ(Frame()->GetDefaultPrinterIndex(), 3);
  // The menu changes the manager's default at once. No OK has been pressed at this point.
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), 3);
  Cell(1, 1, &icon);
  EXPECT_EQ(icon, "I_Printer16_16");
}

TEST_F(PrinterManagerTest, TheMenuOffersWhatTheSelectedPrinterAllows) {
  FivePrinters(0);
  SetLock("Draft PDF", 2);  // the administrator's lock
  Open();
  const std::vector<std::string> items = {"ConfigureItem", "SetAsDefaultItem", "TestItem",
                                          "RemoveItem",    "ChangeLockStatusItem", "ExportItem"};
  // Configure, set as default and test are open to every selected line. The user's own lock (1)
  // takes nothing away, the administrator's lock (2) takes away remove and lock change but leaves
  // export, and system and external printers lose all three.
  const struct {
    const char* name;
    int line;  // -1: nothing selected
    std::vector<bool> sensitive;  // in the order of items
  } rows[] = {
      {"nothing selected", -1, {false, false, false, false, false, false}},
      {"own-driver printer", 0, {true, true, true, true, true, true}},
      {"own-driver printer locked by the user", 1, {true, true, true, true, true, true}},
      {"system printer", 2, {true, true, true, false, false, false}},
      {"administrator's lock", 3, {true, true, true, false, false, true}},
      {"external printer", 4, {true, true, true, false, false, false}},
  };
  // This lock is set after the dialog has opened, so the list is refreshed before the rows are
  // tried.
  SetLock("Plan SVG", 1);
  Frame()->UpdatePrinterList(0);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.line < 0)
      List()->ClearSelect(1);
    else
      ASSERT_TRUE(SelectLine(row.line));
    // The flags pair with the items by position, so a menu item added to one list needs its flag
    // at the same place in every row. The streamed item name tells which one failed.
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(Sensitive(items[i]), row.sensitive[i]) << items[i];
  }
}

TEST_F(PrinterManagerTest, NoSelectionIsNoLineAndActsOnNoPrinter) {
  FivePrinters(0);
  Open();
  List()->ClearSelect(0);
  EXPECT_EQ(Frame()->GetSelectedPrinterIndex(), -1);
  // A program's remove with nothing selected asks, then removes nothing.
  Answer("ConfirmPrinterRemove", ZAVDlgNotifyYes);
  // The callback is called directly because the menu item is insensitive while nothing is
  // selected. It has to cope with the index -1 by itself, even when the question is answered with
  // yes.
  Frame()->cb_Remove(nullptr, nullptr, nullptr);
  EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), 5);
  // Setting a default without a selection must leave the old one, so the index stays 0 and does
  // not become -1.
  Frame()->cb_SetAsDefault(nullptr, nullptr, nullptr);
  EXPECT_EQ(Frame()->GetDefaultPrinterIndex(), 0);
}

TEST_F(PrinterManagerTest, RemovingKeepsTheDefaultLineOnItsPrinter) {
  const struct {
    int defaultIndex, removed, expected;
    const char* defaultAfter;
  } rows[] = {
      {3, 0, 2, "Draft PDF"},   // before the default: the index moves down
      {1, 0, 0, "Plan SVG"},    // the default is the second printer
      {0, 1, 0, "Office PDF"},  // after the default: the index stays
      {3, 3, 2, "Office Laser"},  // the default itself: the printer before it
      {0, 0, 0, "Plan SVG"},    // the first and default: the next printer
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.defaultIndex) + " remove " + std::to_string(row.removed));
    FivePrinters(row.defaultIndex);
    Open();
    ASSERT_TRUE(SelectLine(row.removed));
    // The answer is scripted before the menu is used, because the question comes up while that
    // call is running.
    Answer("ConfirmPrinterRemove", ZAVDlgNotifyYes);
    ASSERT_TRUE(Menu("RemoveItem"));
    EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), 4);
    EXPECT_EQ(Frame()->GetDefaultPrinterIndex(), row.expected);
    // The index alone would not do: the same number can stand for another printer after the lines
    // have moved, so the description on that line is compared too.
    EXPECT_EQ(Cell(row.expected, 1), row.defaultAfter);
    EXPECT_THAT(DefaultLines(), ElementsAre(row.expected));
    // The manager's own default names a printer too.
    EXPECT_GE(ZAVPrinterManager::GetDefaultPrinterIndex(), 0);
    // Four printers are left, so valid indexes run from 0 to 3. Only the range is checked here,
    // not that the manager agrees with the frame.
    EXPECT_LT(ZAVPrinterManager::GetDefaultPrinterIndex(), 4);
    // Each row needs a dialog of its own. The pointer is cleared with the deletion so that nothing
    // reaches the dead dialog before the next Open sets it again.
    ZAVCommandDeletion(_dialog);
    _dialog = nullptr;
  }
}

TEST_F(PrinterManagerTest, RemovingTheDefaultPrinterStoresTheDefaultThatFollowsIt) {
  FivePrinters(0);
  Open();
  ASSERT_TRUE(SelectLine(3));
  ASSERT_TRUE(Menu("SetAsDefaultItem"));
  Answer("ConfirmPrinterRemove", ZAVDlgNotifyYes);
  ASSERT_TRUE(Menu("RemoveItem"));
  ASSERT_EQ(ZAVPrinterManager::GetDefaultPrinter()->GetDescription().Str(), "Office Laser");
  ASSERT_TRUE(ZAVDlgUser::PressCancel(_dialog));
  // The next session starts on the printer the user saw as default.
  ZAVPrintCoreTestControl::ResetPrinterManager();
  // The manager has just been reset, so what this read finds comes from the store and not from
  // memory.
  ZAVPrinterManager::ReadPrinterList();
  ASSERT_NE(ZAVPrinterManager::GetDefaultPrinter(), nullptr);
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinter()->GetDescription().Str(), "Office Laser");
}

TEST_F(PrinterManagerTest, RemoveAsksFirstAndARemovedPrinterStaysRemovedAfterARead) {
  FivePrinters(0);
  Open();
  ASSERT_TRUE(SelectLine(1));
  Answer("ConfirmPrinterRemove", ZAVDlgNotifyNo);
  // The same line stays selected after the answer no, which is why the second attempt below needs
  // no new SelectLine.
  ASSERT_TRUE(Menu("RemoveItem"));
  EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), 5);
  const auto& shown = ZAVDlgBoxes::Shown();
  // Reading back() of an empty list is undefined, so the test has to stop here if no box came up.
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().style, 0x2840000u);
  EXPECT_EQ(shown.back().text, "Remove this printer from the list ?");
  EXPECT_EQ(shown.back().title, "Remove Printer");

  Answer("ConfirmPrinterRemove", ZAVDlgNotifyYes);
  ASSERT_TRUE(Menu("RemoveItem"));
  // A printer that was dropped from memory but not from the store would come back with this read.
  ZAVPrinterManager::ReadPrinterList();
  EXPECT_THAT(ManagerDescriptions(), ElementsAre("Office PDF", "Office Laser", "Draft PDF", "Queue A"));
}

TEST_F(PrinterManagerTest, ADoubleClickInTheLockColumnChangesTheLockAndElsewhereConfigures) {
  FivePrinters(0);
  SetLock("Draft PDF", 2);
  Open();
  // The arguments after the list are the line, counted from 0, and the column, counted from 1.
  // Column 1 here is therefore the lock column that Cell reads as column 0.
  ASSERT_TRUE(ZAVDlgUser::ActivateCell(List(), 0, 1));
  EXPECT_EQ(LockState("Office PDF"), 1);
  std::string icon;
  Cell(0, 0, &icon);
  EXPECT_EQ(icon, "CheckLock");
  ASSERT_TRUE(ZAVDlgUser::ActivateCell(List(), 0, 1));
  // The second double click on the same cell takes the lock back, from 1 to 0, and the icon has to
  // follow each time.
  EXPECT_EQ(LockState("Office PDF"), 0);
  Cell(0, 0, &icon);
  EXPECT_EQ(icon, "CheckUnlock");
  // The administrator's lock is not the user's to change.
  ASSERT_TRUE(ZAVDlgUser::ActivateCell(List(), 3, 1));
  EXPECT_EQ(LockState("Draft PDF"), 2);
  // Another column configures: an own-driver printer goes to its configuration.
  ASSERT_TRUE(ZAVDlgUser::ActivateCell(List(), 0, 2));
  // Had this double click been taken for the lock column, the state would now be 1.
  EXPECT_EQ(LockState("Office PDF"), 0);
}

// The menu item works as a toggle on the selected line: 0 becomes 1, and the next use makes it 0
// again. The selection has to survive the change, since the line is selected only once.
TEST_F(PrinterManagerTest, TheLockMenuLocksAnUnlockedPrinterAndUnlocksAnyOther) {
  FivePrinters(0);
  Open();
  ASSERT_TRUE(SelectLine(1));
  ASSERT_TRUE(Menu("ChangeLockStatusItem"));
  EXPECT_EQ(LockState("Plan SVG"), 1);
  ASSERT_TRUE(Menu("ChangeLockStatusItem"));
  EXPECT_EQ(LockState("Plan SVG"), 0);
  // A lock that cannot be saved says so.
  ZAVSetFileAccessHook([](const std::string&, int mode) { return mode == 2 ? ENOSPC : 0; });
  // The hook refuses mode 2 with ENOSPC and lets other modes pass, so the store can still be read
  // while saving the lock fails.
  Answer("LockNotSaved", ZAVDlgNotifyOK);
  ASSERT_TRUE(Menu("ChangeLockStatusItem"));
  // The hook is taken out as soon as the failing step is over, so that later file access is not
  // refused too.
  ZAVSetFileAccessHook(nullptr);
  EXPECT_EQ(ZAVDlgBoxes::Shown().back().name, "LockNotSaved");
  EXPECT_EQ(ZAVDlgBoxes::Shown().back().text, "The lock of \"Plan SVG\" cannot be saved.");
  // The failed save is expected in this test, so check failures recorded on the way are cleared
  // before it ends.
  ZAVClearCheckFailures();
}

TEST_F(PrinterManagerTest, ExportWritesOnlyStoredPrintersAndAsksBeforeReplacingAFile) {
  FivePrinters(0);
  // With WRX_QTV_IN unset the file box starts in HOME, which the next line points at the test's
  // own folder.
  ScopedEnv in("WRX_QTV_IN", nullptr);
  ScopedEnv home("HOME", SettingFolder().c_str());
  Open();
  // A system printer is not exported: no file box.
  ASSERT_TRUE(SelectLine(2));
  // The menu item is insensitive for a system printer, so the callback is called directly to show
  // that it refuses by itself, before a file box appears.
  Frame()->cb_Export(nullptr, nullptr, nullptr);
  EXPECT_TRUE(BoxesShown().empty());

  ASSERT_TRUE(SelectLine(1));
  const std::string chosen = SettingFolder() + "/plan";
  ZAVDlgBoxes::ScriptFile("ExportFileSelect", chosen);
  ASSERT_TRUE(Menu("ExportItem"));
  // The name was chosen without an extension, and the export adds ".xml" to it.
  const std::string written = chosen + ".xml";
  ZAVPrinter back;
  std::string error;
  // The file is read back with the printer reader, which proves that it holds a whole description
  // and not merely that a file exists.
  ASSERT_EQ(ZAVReadPrinterXmlFile(written, back, error), S_OK) << error;
  EXPECT_EQ(back.GetDescription().Str(), "Plan SVG");
  const auto& box = ZAVDlgBoxes::Shown().back();
  EXPECT_EQ(box.name, "ExportFileSelect");

  // Onto an existing file: declining leaves it as it was.
  std::ofstream(written) << "keep me";
  // Another printer is exported this time, so the content tells which export wrote the file: Plan
  // SVG before, Office PDF once the replacement is accepted.
  ASSERT_TRUE(SelectLine(0));
  ZAVDlgBoxes::ScriptFile("ExportFileSelect", written);
  Answer("ReplaceFileDialog", ZAVDlgNotifyNo);
  ASSERT_TRUE(Menu("ExportItem"));
  EXPECT_EQ(ZAVReadFile(written), "keep me");
  const auto& question = ZAVDlgBoxes::Shown().back();
  EXPECT_EQ(question.name, "ReplaceFileDialog");
  EXPECT_EQ(question.style, 0x840000u);
  EXPECT_EQ(question.text, written + "already exists.\nDo you want to replace it ?");
  // The file box is still open: the user chooses again and accepts.
  ZAVDialog* fileBox = ZAVDlgUser::Find(Frame(), "ExportFileSelect");
  // Declining the replacement must not close the file box, or the user would have to start the
  // export again.
  ASSERT_NE(fileBox, nullptr);
  Answer("ReplaceFileDialog", ZAVDlgNotifyYes);
  ASSERT_TRUE(ZAVDlgUser::ChooseFile(fileBox, written));
  ASSERT_EQ(ZAVReadPrinterXmlFile(written, back, error), S_OK) << error;
  EXPECT_EQ(back.GetDescription().Str(), "Office PDF");
  // A successful export closes the box, so it can no longer be found under the frame.
  EXPECT_EQ(ZAVDlgUser::Find(Frame(), "ExportFileSelect"), nullptr);
}

TEST_F(PrinterManagerTest, TheFileBoxesStartInTheOutputFolderOrHomeAndProposeTheirNames) {
  FivePrinters(0);
  ScopedEnv home("HOME", "/home/planner");
  // WRX_QTV_OUT is set for both rows, yet it counts only when WRX_QTV_IN is set as well. The first
  // row shows this: the output folder is known, and HOME is still taken.
  ScopedEnv out("WRX_QTV_OUT", "/srv/out");
  Open();
  // The boxes below get no scripted choice. They have to stay open so that their folder and file
  // name can be looked at.
  AllowUnscriptedBoxes();
  const struct {
    const char* in;  // WRX_QTV_IN, null: unset
    const char* folder;
  } rows[] = {{nullptr, "/home/planner"}, {"1", "/srv/out"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.folder);
    ScopedEnv in("WRX_QTV_IN", row.in);
    ASSERT_TRUE(SelectLine(1));
    ASSERT_TRUE(Menu("ExportItem"));
    auto* exportBox = static_cast<ZAVDlgFile*>(ZAVDlgUser::Find(Frame(), "ExportFileSelect"));
    ASSERT_NE(exportBox, nullptr);
    EXPECT_EQ(exportBox->GetDirectory().Str(), row.folder);
    // An export proposes the printer's description with ".xml" added, while an import proposes a
    // pattern, as no particular file is known yet.
    EXPECT_EQ(exportBox->GetFileName().Str(), "Plan SVG.xml");
    EXPECT_EQ(exportBox->GetStyle(), 0x800200u);
    // Each box is closed before the next one opens, because boxes are looked up by name and a
    // leftover one could be found in the next row.
    ASSERT_TRUE(ZAVDlgUser::PressCancel(exportBox));
    ASSERT_TRUE(Press("ImportPrinter"));
    auto* importBox = static_cast<ZAVDlgFile*>(ZAVDlgUser::Find(Frame(), "ImportFileSelect"));
    ASSERT_NE(importBox, nullptr);
    EXPECT_EQ(importBox->GetDirectory().Str(), row.folder);
    EXPECT_EQ(importBox->GetFileName().Str(), "*.xml");
    ASSERT_TRUE(ZAVDlgUser::PressCancel(importBox));
    EXPECT_EQ(ZAVDlgUser::Find(Frame(), "ImportFileSelect"), nullptr);
  }
}

// The printer to export is settled when the box opens, not when the file is chosen. The selection
// changes in between, and the file must still hold the first printer.
TEST_F(PrinterManagerTest, AnExportWritesThePrinterItsBoxWasOpenedFor) {
  FivePrinters(0);
  Open();
  AllowUnscriptedBoxes();
  ASSERT_TRUE(SelectLine(1));
  ASSERT_TRUE(Menu("ExportItem"));
  ZAVDialog* fileBox = ZAVDlgUser::Find(Frame(), "ExportFileSelect");
  ASSERT_NE(fileBox, nullptr);
  // The box is modeless: the user selects another line before choosing the file.
  ASSERT_TRUE(SelectLine(0));
  const std::string written = SettingFolder() + "/Plan SVG.xml";
  ASSERT_TRUE(ZAVDlgUser::ChooseFile(fileBox, written));
  ZAVPrinter back;
  std::string error;
  ASSERT_EQ(ZAVReadPrinterXmlFile(written, back, error), S_OK) << error;
  EXPECT_EQ(back.GetDescription().Str(), "Plan SVG");

  // A printer removed while its box is open is written nowhere, and the box says so.
  ASSERT_TRUE(SelectLine(3));
  ASSERT_TRUE(Menu("ExportItem"));
  fileBox = ZAVDlgUser::Find(Frame(), "ExportFileSelect");
  ASSERT_NE(fileBox, nullptr);
  Answer("ConfirmPrinterRemove", ZAVDlgNotifyYes);
  // The export box for Draft PDF is still open while its printer goes away, so the later choice
  // finds no printer to write.
  ASSERT_TRUE(Menu("RemoveItem"));
  ASSERT_TRUE(SelectLine(0));
  Answer("ExportFailed", ZAVDlgNotifyOK);
  const std::string gone = SettingFolder() + "/draft.xml";
  ASSERT_TRUE(ZAVDlgUser::ChooseFile(fileBox, gone));
  EXPECT_EQ(ZAVDlgBoxes::Shown().back().name, "ExportFailed");
  // ZAVFileStat gives 0 for a file that exists, so any other value here means that nothing was
  // written, not even an empty file.
  EXPECT_NE(ZAVFileStat(gone), 0);
}

TEST_F(PrinterManagerTest, AnExportNameGetsXmlUnlessItEndsWithIt) {
  FivePrinters(0);
  Open();
  // Only the end of the name counts. "a.xml" stays as it is, "b" becomes "b.xml", and "c.xml.d"
  // gets a second ".xml" because it ends in ".d".
  const struct {
    const char* chosen;
    const char* written;
  } rows[] = {
      {"a.xml", "a.xml"},
      {"b", "b.xml"},
      {"c.xml.d", "c.xml.d.xml"},  // ".xml" inside the name is not its end
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.chosen);
    ASSERT_TRUE(SelectLine(0));
    ZAVDlgBoxes::ScriptFile("ExportFileSelect", SettingFolder() + "/" + row.chosen);
    ASSERT_TRUE(Menu("ExportItem"));
    EXPECT_EQ(ZAVFileStat(SettingFolder() + "/" + row.written), 0);
  }
}

TEST_F(PrinterManagerTest, AFailedExportSaysSo) {
  FivePrinters(0);
  Open();
  const std::string target = SettingFolder() + "/refused.xml";
  // The refusal is limited to this one path and to mode 2, so the frame's other file access works
  // as usual and the error belongs to the export alone.
  ZAVSetFileAccessHook([&](const std::string& path, int mode) { return path == target && mode == 2 ? EACCES : 0; });
  ASSERT_TRUE(SelectLine(0));
  ZAVDlgBoxes::ScriptFile("ExportFileSelect", target);
  Answer("ExportFailed", ZAVDlgNotifyOK);
  ASSERT_TRUE(Menu("ExportItem"));
  EXPECT_EQ(ZAVDlgBoxes::Shown().back().name, "ExportFailed");
  EXPECT_NE(ZAVFileStat(target), 0);
}

// Adds a helper that writes a printer description straight to a file, without passing through the
// manager. The import under test is then the only way the printer can reach the list.
class PrinterImportTest : public PrinterManagerTest {
protected:
  // A description file of a printer of that description and language.
  std::string WriteDescription(const char* file, const char* description, const char* language) {
    ZAVPrinter p(description, "", language, 1);
    p.SetDefaultMargins(1, 2, 3, 4);
    const std::string path = SettingFolder() + "/" + file;
    // EXPECT is used because the fatal ASSERT macros return without a value and cannot stand in a
    // function that returns a string.
    EXPECT_EQ(ZAVWritePrinterXmlFile(p, path), S_OK);
    return path;
  }
};

TEST_F(PrinterImportTest, ANewPrinterIsAddedAndStored) {
  FivePrinters(0);
  Open();
  const std::string path = WriteDescription("new.xml", "Imported EPS", "EPS");
  ZAVDlgBoxes::ScriptFile("ImportFileSelect", path);
  ASSERT_TRUE(Press("ImportPrinter"));
  EXPECT_EQ(Descriptions().back(), "Imported EPS");
  // The new printer is appended behind the five that exist, so its line is 5.
  EXPECT_EQ(Cell(5, 2), "EPS");
  ZAVPrintCoreTestControl::ResetPrinterManager();
  // Reading after a reset shows that the import reached the store and not only the running
  // manager.
  ZAVPrinterManager::ReadPrinterList();
  EXPECT_GE(ZAVPrinterManager::GetPrinterIndex("Imported EPS"), 0);
}

TEST_F(PrinterImportTest, APrinterOfTheSameDescriptionIsReplacedByTheFile) {
  FivePrinters(0);
  Open();
  // The file carries the description of an existing printer but another language, PDF instead of
  // SVG, so the language shows which of the two survived.
  const std::string path = WriteDescription("plan.xml", "Plan SVG", "PDF");
  ZAVDlgBoxes::ScriptFile("ImportFileSelect", path);
  Answer("SameName", ZAVDlgNotifyOK);
  ASSERT_TRUE(Press("ImportPrinter"));
  EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), 5);
  const ZAVPrinter* p = ZAVPrinterManager::GetPrinterFromName("Plan SVG");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetLanguage().Str(), "PDF");
  EXPECT_THAT(Descriptions(), ElementsAre("Office PDF", "Office Laser", "Draft PDF", "Queue A", "Plan SVG"));
}

TEST_F(PrinterImportTest, ReplacingTheDefaultPrinterKeepsItTheDefault) {
  FivePrinters(1);
  Open();
  const std::string path = WriteDescription("plan.xml", "Plan SVG", "PDF");
  ZAVDlgBoxes::ScriptFile("ImportFileSelect", path);
  Answer("SameName", ZAVDlgNotifyOK);
  ASSERT_TRUE(Press("ImportPrinter"));
  ASSERT_EQ(ZAVPrinterManager::GetPrinterIndex("Plan SVG"), 4);
  EXPECT_EQ(Frame()->GetDefaultPrinterIndex(), 4);
  EXPECT_THAT(DefaultLines(), ElementsAre(4));
  // The manager's default is the printer the list shows as default, OK or not.
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), 4);
}

TEST_F(PrinterImportTest, ARefusedNameKeepsThePrinterAndOpensTheFileBoxAgain) {
  FivePrinters(0);
  SetLock("Plan SVG", 1);
  Open();
  // Only the first file box has a scripted choice. The second one, opened after the refusal, must
  // be allowed to stay open without an answer.
  AllowUnscriptedBoxes();
  const std::string path = WriteDescription("plan.xml", "Plan SVG", "PDF");
  ZAVDlgBoxes::ScriptFile("ImportFileSelect", path);
  Answer("SameName", ZAVDlgNotifyOK);
  ASSERT_TRUE(Press("ImportPrinter"));
  // The lock protects the printer from being replaced, so its language is still SVG and not the
  // PDF of the file.
  EXPECT_EQ(ZAVPrinterManager::GetPrinterFromName("Plan SVG")->GetLanguage().Str(), "SVG");
  EXPECT_EQ(LockState("Plan SVG"), 1);
  // The order tells the story: a file is chosen, the name clash is reported, and the file box
  // comes back for another choice.
  EXPECT_THAT(BoxesShown(), ElementsAre("ImportFileSelect", "SameName", "ImportFileSelect"));
  EXPECT_NE(ZAVDlgUser::Find(Frame(), "ImportFileSelect"), nullptr);
}

TEST_F(PrinterImportTest, AFileThatIsNoPrinterChangesNothingAndSaysSo) {
  FivePrinters(0);
  Open();
  const struct {
    const char* name;
    std::string text;
    const char* why;  // in the box
  } rows[] = {
      {"garbage", "not xml at all", "not well-formed XML at line 1"},
      {"malformed on its third line", "<?xml version=\"1.0\"?>\n<ZAVPrinter version=\"1\">\n<Description>A</Desc>\n",
       "not well-formed XML at line 3"},
      {"entities", "<?xml version=\"1.0\"?><!DOCTYPE p [<!ENTITY x \"Plan SVG\">]><Printer/>", "DOCTYPE"},
      {"empty", "", "empty"},
      {"too large", std::string(ZAVPrinterXmlMaxBytes + 1, ' '), "larger than 1048576 bytes"},
      {"a folder", "folder", "not name a regular file"},
      {"named like a store entry", "entry", "the mark of a stored printer"},
  };
  // A valid file whose name looks like a store entry: read as a file, never as the entry.
  const std::string entryLike = SettingFolder() + "/Setting : Plan SVG";
  { std::ofstream(entryLike) << ZAVWritePrinterXml(ZAVPrinter("Evil", "", "PDF", 1)); }
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::string path = SettingFolder() + "/" + row.name + ".xml";
    // The texts "entry" and "folder" are marks and not file contents. The first takes the file
    // written above, which holds a well-formed printer and so can be refused only for its name;
    // the second makes a directory at the path.
    if (row.text == "entry") path = entryLike;
    else if (row.text == "folder") std::filesystem::create_directory(path);
    else std::ofstream(path) << row.text;
    ZAVDlgBoxes::ScriptFile("ImportFileSelect", path);
    Answer("ImportFailed", ZAVDlgNotifyOK);
    ASSERT_TRUE(Press("ImportPrinter"));
    EXPECT_EQ(ZAVDlgBoxes::Shown().back().name, "ImportFailed");
    EXPECT_THAT(ZAVDlgBoxes::Shown().back().text, ::testing::StartsWith("No printer was imported from " + path + ": "));
    EXPECT_THAT(ZAVDlgBoxes::Shown().back().text, ::testing::HasSubstr(row.why));
    // Checked after every row, so a half-finished import would show up in the row that caused it.
    EXPECT_THAT(ManagerDescriptions(), ElementsAre("Office PDF", "Plan SVG", "Office Laser", "Draft PDF", "Queue A"));
  }
  ZAVClearCheckFailures();
}

TEST_F(PrinterManagerTest, TheTestPagePrintsOnTheSelectedPrinterOrABoxSaysWhyNot) {
  FivePrinters(0);
  Open();
  ASSERT_TRUE(SelectLine(1));
  {
    // The page is looked for in this folder, which does not hold one yet. This case has to run
    // before the next block, which writes a PrintTest.cgm into the same folder.
    ScopedEnv graphics("ZAVGraphicPath", SettingFolder().c_str());
    Answer("TestPageMissing", ZAVDlgNotifyOK);
    ASSERT_TRUE(Menu("TestItem"));
    const auto& box = ZAVDlgBoxes::Shown().back();
    EXPECT_EQ(box.name, "TestPageMissing");
    EXPECT_EQ(box.style, 0x4140200u);
    EXPECT_EQ(box.text, "The test page PrintTest.cgm cannot be found.");
  }
  {
    // Found, but no drawing: the box says the page cannot be read, not that the
    // printer failed.
    const std::string page = SettingFolder() + "/PrintTest.cgm";
    std::ofstream(page) << "no metafile";
    ScopedEnv graphics("ZAVGraphicPath", SettingFolder().c_str());
    Answer("TestPageUnreadable", ZAVDlgNotifyOK);
    ASSERT_TRUE(Menu("TestItem"));
    const auto& box = ZAVDlgBoxes::Shown().back();
    EXPECT_EQ(box.name, "TestPageUnreadable");
    EXPECT_EQ(box.style, 0x4140200u);
    EXPECT_EQ(box.text, "The test page " + page + " cannot be read.");
  }
  // From here to the end of the test the page comes from the program's resources, so it can be
  // read and a failure can only come from printing.
  ScopedEnv graphics("ZAVGraphicPath", ZAVMsgCatalog::GetResourceFolders().front().c_str());
  // Cleared so that the count of 1 below covers just this test page.
  ZAVPrintDevice::ClearJournal();
  ASSERT_TRUE(Menu("TestItem"));
  ASSERT_EQ(ZAVPrintDevice::GetJournal().size(), 1u);
  EXPECT_EQ(ZAVPrintDevice::GetJournal()[0].printer.Str(), "Plan SVG");
  EXPECT_EQ(ZAVPrintDevice::GetJournal()[0].parameters.GetMapToPaper(), 1);

  // The same page has just printed on the same printer, so the box that follows is due to the
  // failed job and not to the page.
  ZAVPrintCoreTestControl::FailNextJob(1, "Out of paper", 0);
  Answer("TestPrintFailed", ZAVDlgNotifyOK);
  ASSERT_TRUE(Menu("TestItem"));
  const auto& box = ZAVDlgBoxes::Shown().back();
  EXPECT_EQ(box.name, "TestPrintFailed");
  EXPECT_EQ(box.style, 0x4140200u);
  ZAVClearCheckFailures();
}

TEST_F(PrinterManagerTest, OKMakesTheFramesDefaultTheManagersAndCancelKeepsASetAsDefault) {
  FivePrinters(0);
  Open();
  ASSERT_TRUE(SelectLine(3));
  ASSERT_TRUE(Menu("SetAsDefaultItem"));
  // Something else moves the manager's default meanwhile: OK sets the frame's again.
  ZAVPrinterManager::SetDefaultPrinterIndex(1);
  // The recorder starts right before OK, so the one record it must hold is the closing of this
  // dialog.
  ZAVNotificationRecorder closes({"ZAVDlgWindCloseNotification"});
  ASSERT_TRUE(OK());
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), 3);
  EXPECT_EQ(closes.Records().size(), 1u);
  EXPECT_FALSE(ZAVCommand::IsAlive(_dialog));
  // OK has deleted the dialog, so the pointer is cleared before Open puts a new one there.
  _dialog = nullptr;

  Open();
  ASSERT_TRUE(SelectLine(2));
  ASSERT_TRUE(Menu("SetAsDefaultItem"));
  ASSERT_TRUE(Cancel());
  // Cancel does not take back a default set from the menu, because that choice reached the manager
  // when it was made. The index is 2, not the 3 from the first dialog.
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), 2);
  _dialog = nullptr;
}

TEST_F(PrinterManagerTest, TheFrameAnswersItsOwnClass) {
  FivePrinters(0);
  Open();
  EXPECT_STREQ(Frame()->IsA(), "ZAVPrinterManagerFrame");
  EXPECT_TRUE(Frame()->IsAKindOf("ZAVDlgFrame"));
  EXPECT_EQ(Frame()->GetResourceFilename(0), ZAVString("ZAVPrinterManagerFrame"));
  EXPECT_EQ(_dialog->GetResourceFilename(0), ZAVString("ZAVPrinterManagerDialog"));
  EXPECT_EQ(ZAVPrinterManagerFrame::CreateItself(), nullptr);
  // Only the lowest style bit is tested. The mask leaves the other bits free to change.
  EXPECT_EQ(Frame()->GetStyle() & 1u, 1u);
}

}  // namespace

namespace {

TEST_F(PrinterManagerTest, ASystemPrinterIsConfiguredThroughTheSpoolerAndARefusedOneSaysSo) {
  FivePrinters(0);
  ZAVWinSpooler::AddQueue("Office Laser");
  Open();
  // The 3 is the number of copies the simulated properties dialog gives back. It must arrive in
  // the queue's device mode.
  ZAVWinSpooler::SetPropertiesAnswer(1, 3);
  ASSERT_TRUE(SelectLine(2));
  ASSERT_TRUE(Menu("ConfigureItem"));
  EXPECT_EQ(ZAVWinSpooler::GetPropertiesCount(), 1);
  EXPECT_EQ(ZAVWinSpooler::GetDevMode("Office Laser")->dmCopies, 3);
  // Every spooler handle opened for the configuration must be closed again by the time the menu
  // call returns.
  EXPECT_EQ(ZAVWinSpooler::GetOpenHandleCount(), 0);

  ZAVWinSpooler::SetOpenRefused("Office Laser", 1);
  Answer("UpdatePrinterConfiguration", ZAVDlgNotifyOK);
  ASSERT_TRUE(Menu("ConfigureItem"));
  const auto& box = ZAVDlgBoxes::Shown().back();
  EXPECT_EQ(box.name, "UpdatePrinterConfiguration");
  EXPECT_EQ(box.style, 0x10140200u);
  EXPECT_EQ(box.text, "Insufficient rights to update printer properties.");
  EXPECT_EQ(box.title, "Printer Properties");
  // The count is still 1 from the first configuration: with the printer refused, the properties
  // dialog is not reached.
  EXPECT_EQ(ZAVWinSpooler::GetPropertiesCount(), 1);
}

TEST_F(PrinterManagerTest, AnExternalPrinterIsConfiguredByItsManagerOrTheFailureIsShown) {
  FivePrinters(0);
  auto external = ZAVSmartPtr<ZAVIPrinterManager>::Adopt(new ZAVIPrinterManager);
  external->AddPrinter("Queue A", "Ready");
  ZAVPrinterManager::SetIPrinterManager(external.get());
  Open();
  ASSERT_TRUE(SelectLine(4));
  // Without a factory there is no dialog to show, and the text given here must reach the error box
  // unchanged.
  external->SetConfigureDialogFactory(nullptr, "The service does not answer");
  Answer("Error", ZAVDlgNotifyOK);
  ASSERT_TRUE(Menu("ConfigureItem"));
  const auto& box = ZAVDlgBoxes::Shown().back();
  EXPECT_EQ(box.name, "Error");
  EXPECT_EQ(box.style, 0x10100000u);
  EXPECT_EQ(box.text, "The service does not answer");
  EXPECT_EQ(box.title, "Printer Manager Error");

  external->SetConfigureDialogFactory([](ZAVDialog* parent, const ZAVPrinter&) -> ZAVDialog* {
    return new ZAVDlgDialog(parent, "ExternalConfigure", 0xe00);
  });
  ASSERT_TRUE(Menu("ConfigureItem"));
  // The dialog is found under the manager dialog. The factory only creates it, and the check below
  // requires that it is also shown.
  ZAVDialog* shown = ZAVDlgUser::Find(_dialog, "ExternalConfigure");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetVisibility(), ZAVDlgShow);
}

}  // namespace
