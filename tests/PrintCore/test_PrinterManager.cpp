/*
 * Checks the printer manager with its store, lock states, descriptions, drivers and devices. Most
 * scenarios set or change printers, save them, forget all class-wide state as a new process would,
 * and read the files back. After such a restart the printers are looked up again by name, as
 * pointers taken before it belong to the old state. Printers in the manager are numbered from 0,
 * while their lists count from 1. A printer is tied to its stored entry by its device name, not by
 * its position, and the lock states hang on the same name.
 */
#include "ZAVCheckFailure.h"
#include "ZAVClassReset.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrintDriverManager.h"
#include "ZAVPrinterDevice.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrintersSettingsCtl.h"
#include "ZAVPrintersStore.h"
#include "ZAVSettingRepository.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>
#include <fstream>
#include <set>
#include <sys/stat.h>

namespace {

// Shared helpers for the scenarios below. They are static and keep nothing themselves, so what
// carries over a Restart is what was written to the files.
class PrinterManager : public ZAVTestFixture {
protected:
  // As a new process would start: every class-wide value forgotten, the files kept.
  static void Restart() { ZAVResetClassState(); }
  // GetRepository returns a reference that the caller owns; Adopt takes it over without adding
  // another, so it is released with the smart pointer.
  static ZAVSmartPtr<ZAVSettingRepository> Store() {
    return ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository(ZAVPrintersStoreName));
  }
  // Gives the descriptions in list order, so comparing the result checks the order as well as the
  // contents.
  static std::vector<std::string> Descriptions() {
    std::vector<std::string> names;
    for (ZAVPrinter* p : ZAVPrinterManager::GetPrinterList()) names.push_back(p->GetDescription().Str());
    return names;
  }
  // Builds an own-driver printer as a value with a store device name; it writes nothing itself.
  // The A4 form is given without a size and is completed from the standard forms.
  static ZAVPrinter Stored(const char* name, const char* language = "PDF") {
    ZAVPrinter p(name, ZAVPrinterSettingName(name), language, 1);
    p.SetDefaultForm(ZAVPrintForm("A4", 0.f, 0.f));
    return p;
  }
};

}  // namespace

TEST_F(PrinterManager, ANewUserGetsOneFilePrinterPerOwnDriverLanguage) {
  ASSERT_GT(ZAVPrinterManager::GetPrinterCount(), 0);
  std::set<std::string> languages;
  for (int i = 0; i < ZAVPrinterManager::GetPrinterCount(); ++i) {
    ZAVPrinter* p = ZAVPrinterManager::GetPrinterFromIndex(i);
    SCOPED_TRACE(p->GetDescription().Str());
    EXPECT_TRUE(p->IsDriverUnix());
    EXPECT_FALSE(p->IsExternal());
    EXPECT_NE(p->GetGenerator(), nullptr);
    EXPECT_TRUE(ZAVIsPrinterSettingName(p->GetDeviceName()));
    EXPECT_GT(p->GetFormsList().Size(), 0);
    EXPECT_GT(p->GetDefaultForm().GetWidth(), 0.f);
    EXPECT_EQ(ZAVPrinterManager::GetPrinterIndex(p->GetDescription()), i);
    // The manager's index starts at 0 and the list's at 1, so both must lead to the same object
    // with a shift of one.
    EXPECT_EQ(ZAVPrinterManager::GetPrinterList()[i + 1], p);
    languages.insert(p->GetLanguage().Str());
  }
  std::set<std::string> driverLanguages;
  for (const ZAVUnicodeString& l : ZAVPrintDriverManager::GetAvailableLanguages()) driverLanguages.insert(l.Str());
  // Compared as sets: a driver language without a printer fails, and so does a printer whose
  // language no driver offers. Order and repeats play no part.
  EXPECT_EQ(languages, driverLanguages);
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), 0);
}

TEST_F(PrinterManager, PrintersShareTheStandardFormsInsteadOfCopyingThem) {
  // Collects the addresses of the lists, not their contents. Two equal copies would count twice,
  // so the set shows whether printers really share one list.
  std::set<const ZAVListValZAVPrintForm*> lists;
  for (ZAVPrinter* p : ZAVPrinterManager::GetPrinterList()) lists.insert(&p->GetFormsList());
  EXPECT_EQ(lists, (std::set<const ZAVListValZAVPrintForm*>{
                       &ZAVPrintForm::GetStandardForms(),
                       &ZAVPrinterManager::GetPrinterFromName("HP-GL/2 plotter file")->GetFormsList()}));

  // Read back from the store, equal lists are one list again.
  ASSERT_EQ(ZAVPrinterManager::SavePrinterList(), S_OK);
  Restart();
  // The addresses collected before the restart say nothing about the new lists, so the set is
  // emptied and only the number of distinct lists is compared.
  lists.clear();
  for (ZAVPrinter* p : ZAVPrinterManager::GetPrinterList()) lists.insert(&p->GetFormsList());
  EXPECT_EQ(lists.size(), 2u);
  EXPECT_EQ(ZAVPrinterManager::GetPrinterFromName("PDF file")->GetFormsList(), ZAVPrintForm::GetStandardForms());
}

TEST_F(PrinterManager, IndicesOutsideTheListGiveNoPrinterAndChangeNothing) {
  // The count itself is the first index past the end, the likeliest one to slip through a range
  // check.
  for (int index : {-1, ZAVPrinterManager::GetPrinterCount(), 1000}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(ZAVPrinterManager::GetPrinterFromIndex(index), nullptr);
    EXPECT_EQ(ZAVPrinterManager::SetDefaultPrinterIndex(index), 0);
    EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), 0);
  }
  EXPECT_EQ(ZAVPrinterManager::GetPrinterIndex("No such printer"), -1);
  EXPECT_EQ(ZAVPrinterManager::GetPrinterFromName("No such printer"), nullptr);
  // With no printers the default index is -1 and the default printer is null, so a caller has to
  // be ready for both.
  ZAVPrintCoreTestControl::SetPrinters({});
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), -1);
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinter(), nullptr);
  ZAVPrinterManager::ReadPrinterList();  // an empty list set on purpose stays empty
  EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), 0);
}

TEST_F(PrinterManager, APrinterChangedThroughTheManagersPointerIsReadBackChangedAfterARestart) {
  ZAVPrinter* plotter = ZAVPrinterManager::GetPrinterFromName("HP-GL/2 plotter file");
  ASSERT_NE(plotter, nullptr);
  const int count = ZAVPrinterManager::GetPrinterCount();
  // Changes the manager's own printer in memory only. The re-read below throws the change away and
  // brings back the A1 it had before.
  plotter->SetDefaultForm(ZAVPrintForm("A0", 0.f, 0.f, 0, 1));
  EXPECT_EQ(ZAVPrinterManager::GetPrinterFromName("HP-GL/2 plotter file")->GetDefaultForm().GetUnicodeName().Str(),
            "A0");  // the manager's printer itself
  ZAVPrinterManager::ReadPrinterList();  // reads the store again into the same object
  EXPECT_EQ(ZAVPrinterManager::GetPrinterFromName("HP-GL/2 plotter file"), plotter);
  EXPECT_EQ(plotter->GetDefaultForm().GetUnicodeName().Str(), "A1");  // nothing was saved

  plotter->SetDefaultForm(ZAVPrintForm("A0", 0.f, 0.f, 0, 1));
  plotter->SetDefaultMargins(1.f, 2.f, 3.f, 4.f);
  ZAVListValZAVUnicodeString lines;
  // Both script lines carry the path C:\out.plt, and this is what GetRunTimeDefault returns after
  // the restart.
  lines.Append("rem Default:C:\\out.plt");
  lines.Append("set ZAVOUT=C:\\out.plt");
  plotter->SetWindowsRuntimeScript(lines);
  // From here on a re-read must keep the A0, since the store now has it; before the save the same
  // re-read gave A1.
  ASSERT_EQ(plotter->SaveDescription(), S_OK);
  ZAVPrinterManager::ReadPrinterList();
  EXPECT_EQ(plotter->GetDefaultForm().GetUnicodeName().Str(), "A0");

  Restart();
  // Only one printer was saved by name, so an equal count shows that the rest of the default set
  // did not get lost on the way.
  ASSERT_EQ(ZAVPrinterManager::GetPrinterCount(), count);  // saving one kept the others
  // Looked up again by name, as the pointer from before the restart belongs to the state that was
  // forgotten.
  ZAVPrinter* read = ZAVPrinterManager::GetPrinterFromName("HP-GL/2 plotter file");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetDefaultForm().GetUnicodeName().Str(), "A0");
  EXPECT_EQ(read->GetDefaultForm().GetOrientation(), 1);
  EXPECT_EQ(read->GetDefaultMargins(), (ZAVPrintMargins{1.f, 2.f, 3.f, 4.f}));
  EXPECT_EQ(read->GetWindowsRuntimeScript(), lines);
  EXPECT_EQ(read->GetRunTimeDefault().Str(), "C:\\out.plt");
}

// Another part of the session changes the store (a printer gone, the others moved up
// and one renumbered to the end): each printer the manager holds is read back into
// its own object, found by its device name wherever it now stands.
TEST_F(PrinterManager, AReReadKeepsEachPrintersObjectWhereverTheStoreNowPutsIt) {
  ZAVPrintCoreTestControl::SetPrinters({Stored("One"), Stored("Two"), Stored("Three"), Stored("Four")}, 0);
  ASSERT_EQ(ZAVPrinterManager::SavePrinterList(), S_OK);
  // Plain pointers without references of their own: they stay usable only because the re-read
  // fills the existing objects and does not replace them.
  std::vector<ZAVPrinter*> held;
  for (int i = 0; i < 4; ++i) held.push_back(ZAVPrinterManager::GetPrinterFromIndex(i));
  held[1]->SetLanguage("CGM");  // not saved: the re-read takes the stored value back
  {
    // The reference to the store is given up at the closing brace, before the manager reads it
    // again.
    auto store = Store();
    ZAVPrintersStore::RemoveEntry(*store.get(), ZAVPrinterSettingName("One"));
    // Order 9 sorts "Two" behind "Three" and "Four", so it moves from the second place to the
    // last.
    store->WriteSetting((ZAVPrinterSettingName("Two").Str() + ".Order").c_str(), 9);
  }
  ZAVPrinterManager::ReadPrinterList();
  EXPECT_THAT(Descriptions(), ::testing::ElementsAre("Three", "Four", "Two"));
  // Traces the objects by their old places: "Three" was at 2 and is now at 0, "Four" went from 3
  // to 1 and "Two" from 1 to 2.
  EXPECT_EQ(ZAVPrinterManager::GetPrinterFromIndex(0), held[2]);
  EXPECT_EQ(ZAVPrinterManager::GetPrinterFromIndex(1), held[3]);
  EXPECT_EQ(ZAVPrinterManager::GetPrinterFromIndex(2), held[1]);
  EXPECT_EQ(held[1]->GetLanguage().Str(), "PDF");
}

TEST_F(PrinterManager, PrintersSetByATestSurviveReadPrinterList) {
  ZAVPrinter plotter = Stored("Big plotter", "HPGL2");
  plotter.SetMaxForm(ZAVPrintForm("A0", 0.f, 0.f));
  plotter.SetPhysicalMargins(1.f, 2.f, 3.f, 4.f);
  // The second argument makes index 1 the default. The third printer has no language and a final
  // 0, so it is a system printer and must stay one through the re-read.
  ZAVPrintCoreTestControl::SetPrinters({Stored("Office"), plotter, ZAVPrinter("Laser", "\\\\server\\laser", "", 0)}, 1);
  ZAVPrinterManager::ReadPrinterList();
  EXPECT_THAT(Descriptions(), testing::ElementsAre("Office", "Big plotter", "Laser"));
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), 1);
  ZAVPrinter* read = ZAVPrinterManager::GetPrinterFromIndex(1);
  EXPECT_EQ(read->GetMaxForm().GetUnicodeName().Str(), "A0");
  EXPECT_EQ(read->GetPhysicalMargins(), (ZAVPrintMargins{1.f, 2.f, 3.f, 4.f}));
  EXPECT_FALSE(ZAVPrinterManager::GetPrinterFromIndex(2)->IsDriverUnix());
}

TEST_F(PrinterManager, RemovingAPrinterShiftsNothingInTheStore) {
  // The default is index 2, "C", behind the printer that will be removed, so its index has to
  // change with the removal.
  ZAVPrintCoreTestControl::SetPrinters({Stored("A"), Stored("B"), Stored("C")}, 2);
  ASSERT_EQ(ZAVPrinterManager::SavePrinterList(), S_OK);
  ZAVPrintersSettingsCtl* locks = ZAVPrinterManager::GetPrintersSettingsCtl();
  // The lock is stored under the device name. Were it stored by index, the removal of "B" would
  // move it to another printer.
  ASSERT_EQ(locks->SetLockState(ZAVPrinterSettingName("C"), 2), S_OK);
  ZAVPrinter_var c = ZAVPrinterManager::GetPrinterFromName("C");  // held beyond the removal of another
  // Takes out "B". "C" moves from index 2 to 1, and a default kept as a bare 2 would now point
  // past the end.
  ASSERT_EQ(ZAVPrinterManager::RemovePrinter(1), 1);
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinter(), c.get());  // the default follows its printer
  EXPECT_EQ(ZAVPrinterManager::RemovePrinter(99), 0);

  Restart();
  EXPECT_THAT(Descriptions(), testing::ElementsAre("A", "C"));
  // Looks for leftovers of the entry: one remaining key of "B" could bring part of the printer
  // back or mix with a later one of the same name.
  for (const std::string& key : Store()->GetKeys()) EXPECT_EQ(key.find("Setting : B"), std::string::npos) << key;
  // Preset to 0 so that the 2 can only come from the store.
  unsigned char state = 0;
  ZAVPrinterManager::GetPrintersSettingsCtl()->GetLockState(ZAVPrinterSettingName("C"), state);
  EXPECT_EQ(state, 2);
}

TEST_F(PrinterManager, RemovingOneOfTheDefaultSetKeepsTheOthers) {
  const int count = ZAVPrinterManager::GetPrinterCount();
  // Nothing calls a save here: the removal itself has to reach the files, with the remaining
  // printers, or the restart would show the full default set again.
  ASSERT_EQ(ZAVPrinterManager::RemovePrinter(0), 1);
  Restart();
  EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), count - 1);
  EXPECT_EQ(ZAVPrinterManager::GetPrinterIndex("PDF file"), -1);
}

TEST_F(PrinterManager, CreatedPrintersAreTheCallersObjectsAndAnnounceTheChange) {
  int changes = 0;
  // The manager announces its changes through the callback manager of its single instance, which
  // also appears as the publisher in the callback.
  ZAVCallbackManager* callbacks = &ZAVPrinterManager::GetInstance()->GetCallbackManager();
  callbacks->AddCallback(this, ZAVPrinterManager::PrinterChanged,
                         [&](ZAVCallbackEvent, void* publisher, ZAVNotification*, void*, ZAVCallbackId) {
                           EXPECT_EQ(publisher, ZAVPrinterManager::GetInstance());
                           ++changes;
                         },
                         nullptr);
  int extended = 0;
  callbacks->AddCallback(this, ZAVPrinterManager::ExtendedOptionsInfoChanged,
                         [&](ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId) { ++extended; }, nullptr);

  // The device name is left empty on purpose; creating the printer has to fill it in from the
  // description.
  auto added = ZAVPrinter_var::Adopt(new ZAVPrinter("New plotter", "", "HP4000GL2", 1));
  int index = ZAVPrinterManager::CreatePrinter(added.get());
  ASSERT_GE(index, 0);
  // The manager holds the caller's object and not a copy, so later changes through either pointer
  // are seen by both.
  EXPECT_EQ(ZAVPrinterManager::GetPrinterFromIndex(index), added.get());
  EXPECT_EQ(added->GetDeviceName().Str(), "Setting : New plotter");
  EXPECT_EQ(ZAVPrinterManager::CreatePrinter(added.get()), -1);  // its description is taken
  EXPECT_EQ(ZAVPrinterManager::CreatePrinter(nullptr), -1);
  // The two refused creations above announce nothing, so one successful creation counts as one
  // change.
  EXPECT_EQ(changes, 1);
  // Saving is not a change of the list: the counter goes from 1 to 2 only with the removal that
  // follows.
  ASSERT_EQ(added->SaveDescription(), S_OK);
  ASSERT_EQ(ZAVPrinterManager::RemovePrinter(index), 1);
  EXPECT_EQ(changes, 2);
  // The extended options have an event of their own, sent only when it is dispatched, with its own
  // counter.
  EXPECT_EQ(ZAVPrinterManager::DispatchExtendedOptionsInfoChanged(), 1);
  EXPECT_EQ(extended, 1);
  // The callbacks refer to local counters, so they have to be removed before these go out of
  // scope; a later event would write to dead variables.
  callbacks->RemoveCallbacksOf(this);
}

TEST_F(PrinterManager, TheStoresMarkerIsRecognisedWithAndWithoutItsBlank) {
  struct Row { const char* name; int stored; };
  // The marker may stand anywhere in the name, and the blank after the colon may be missing, but
  // the one before it may not: "Setting: PDF" is no stored printer.
  for (Row r : {Row{"Setting : PDF file", 1}, Row{"Setting :PDF file", 1}, Row{"x Setting : y", 1},
                Row{"Setting: PDF", 0}, Row{"/home/u/printer.xml", 0}, Row{"", 0}}) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(ZAVIsPrinterSettingName(r.name), r.stored);
  }
  EXPECT_EQ(ZAVPrinterSettingName("Office").Str(), "Setting : Office");
}

TEST_F(PrinterManager, DamagedStoredValuesAreRefusedInOneMessageAndTheDefaultsUsed) {
  {
    auto store = Store();
    // Sets up three good entries first; the writes below then damage "Bad" and add entries that
    // must not become printers.
    ZAVPrintCoreTestControl::SetPrinters({Stored("Good"), Stored("Bad"), Stored("Twin")});
    // A count is never trusted: this one reads nothing and costs nothing.
    store->WriteSetting("Printer.Count", 2147483647);
    // Each value is broken in its own way: a width that is no number, a negative height, one
    // negative margin among good ones, and an infinite margin. One bad number refuses the whole
    // value.
    store->WriteSetting("Setting : Bad.DefaultForm", ZAVUnicodeString("USER|nan|297|0"));
    store->WriteSetting("Setting : Bad.MaxForm", ZAVUnicodeString("USER|100|-5|0"));
    store->WriteSetting("Setting : Bad.DefaultMargins", ZAVUnicodeString("1 -2 3 4"));
    store->WriteSetting("Setting : Bad.PhysicalMargins", ZAVUnicodeString("inf 0 0 0"));
    // The list is refused line by line: the oversized form and the unknown name are dropped, and
    // A4 and A3 remain.
    store->WriteSetting("Setting : Bad.Forms", ZAVUnicodeString("A4\nUSER|1e30|5|0\nNo such form\nA3"));
    // A text where a number is expected; the flag then reads as 0.
    store->WriteSetting("Setting : Bad.DriverUnix", ZAVUnicodeString("yes"));
    // A second entry claims the description "Twin". Descriptions have to be unique, so it is left
    // out and the first one stays.
    store->WriteSetting("Setting : Twin 2.Description", ZAVUnicodeString("Twin"));
    store->WriteSetting("Setting : Twin 2.Order", 9);
    // An entry without a description is not a printer, however many other fields it has.
    store->WriteSetting("Setting : Nameless.Language", ZAVUnicodeString("PDF"));
    // Writes the damage to the file; the restart forgets the memory, so without this nothing of it
    // would be read.
    ASSERT_EQ(store->SaveRepository(), S_OK);
  }
  Restart();
  EXPECT_THAT(Descriptions(), testing::ElementsAre("Good", "Bad", "Twin"));
  // Six damaged fields give a single failure whose text names each of them, so a bad store does
  // not flood the user with messages.
  ASSERT_EQ(ZAVGetCheckFailures().size(), 1u);
  const std::string& what = ZAVGetCheckFailures()[0].what;
  for (const char* field : {"DefaultForm", "MaxForm", "DefaultMargins", "PhysicalMargins", "Forms", "DriverUnix"})
    EXPECT_THAT(what, testing::HasSubstr(field));
  // Joins place and text, as either of them may name the store.
  EXPECT_THAT(ZAVGetCheckFailures()[0].where + what, testing::HasSubstr("ZAVPrintersSettings"));
  ZAVPrinter* bad = ZAVPrinterManager::GetPrinterFromName("Bad");
  const ZAVPrinter defaults;
  EXPECT_EQ(bad->GetDefaultForm().GetUnicodeName().Str(), "A4");  // its first form, not a 0 x 0 paper
  EXPECT_EQ(bad->GetDefaultMargins(), defaults.GetDefaultMargins());
  EXPECT_EQ(bad->GetPhysicalMargins(), defaults.GetPhysicalMargins());
  ASSERT_EQ(bad->GetFormsList().Size(), 2);
  EXPECT_EQ(bad->GetFormsList()[2].GetUnicodeName().Str(), "A3");
  EXPECT_EQ(bad->IsDriverUnix(), 0);
}

TEST_F(PrinterManager, ADescriptionFilePrinterIsReadFromItsFile) {
  // A device name that is a path, without the store's marker, makes the printer live in a
  // description file of its own.
  const std::string path = SettingFolder() + "/plotter.xml";
  auto printer = ZAVPrinter_var::Adopt(new ZAVPrinter("Room 12 plotter", path, "HP1000GL2", 1));
  printer->SetDefaultForm(ZAVPrintForm("A1", 0.f, 0.f));
  printer->SetFormsList(ZAVPrintForm::GetStandardForms());
  ASSERT_GE(ZAVPrinterManager::CreatePrinter(printer.get()), 0);
  ASSERT_EQ(printer->SaveDescription(), S_OK);
  // Makes sure the description is not in the store as well; two places could drift apart, and the
  // file is the one read below.
  for (const std::string& key : Store()->GetKeys())
    EXPECT_THAT(key, testing::Not(testing::HasSubstr(path + ".Description")));  // the file has it

  Restart();
  ZAVPrinter* read = ZAVPrinterManager::GetPrinterFromName("Room 12 plotter");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetDeviceName().Str(), path);
  EXPECT_EQ(read->GetLanguage().Str(), "HP1000GL2");
  EXPECT_EQ(read->GetDefaultForm().GetUnicodeName().Str(), "A1");
  EXPECT_EQ(read->GetFormsList(), ZAVPrintForm::GetStandardForms());
}

TEST_F(PrinterManager, SavingWhereNothingCanBeWrittenFailsAndSaysSo) {
  // No device name means there is neither a store entry nor a file to write to, so the save has to
  // fail.
  ZAVPrinter nowhere("Nowhere", "", "PDF", 1);
  EXPECT_EQ(nowhere.SaveDescription(), E_FAIL);
  const std::string path = SettingFolder() + "/refused.xml";
  // The hook refuses this one path with EACCES and returns 0 for the others, which lets them go
  // on. The failure then does not depend on the rights of the test's user.
  ZAVSetFileAccessHook([&](const std::string& p, int) { return p == path ? EACCES : 0; });
  ZAVPrinter refused("Refused", path, "PDF", 1);
  EXPECT_EQ(refused.SaveDescription(), E_FAIL);
  // One recorded failure for each of the two refused saves.
  EXPECT_EQ(ZAVGetCheckFailures().size(), 2u);
  ZAVPrinter missing("Missing", SettingFolder() + "/none.xml", "PDF", 1);
  EXPECT_EQ(missing.RetrieveDescription(), E_FAIL);  // a new printer: nothing said
  // A failed read leaves the printer as it was and does not blank it.
  EXPECT_EQ(missing.GetDescription().Str(), "Missing");
}

TEST_F(PrinterManager, LockStatesAreKeptPerEntryAndADamagedOneLocks) {
  ZAVPrintersSettingsCtl* locks = ZAVPrinterManager::GetPrintersSettingsCtl();
  const ZAVUnicodeString name = ZAVPrinterManager::GetPrinterFromIndex(0)->GetDeviceName();
  // A value that is no lock state, so it shows whether the call wrote anything.
  unsigned char state = 7;
  locks->GetLockState(name, state);
  EXPECT_EQ(state, 7);  // nothing stored: the caller's preset stays
  EXPECT_EQ(locks->HasEntry(name), 0);
  ASSERT_EQ(locks->SetLockState(name, 1), S_OK);
  // The states are 0 to 2. A refused 3 must leave the stored 1 in place, which the read below
  // confirms.
  EXPECT_EQ(locks->SetLockState(name, 3), E_FAIL);
  EXPECT_EQ(locks->HasEntry(name), 1);
  locks->GetLockState(name, state);
  EXPECT_EQ(state, 1);
  // Writes the character straight into the repository, as SetLockState would not accept such a
  // state. An unreadable lock counts as 2, the strictest, so damage never unlocks a printer.
  ASSERT_EQ(Store()->SetLock(name.ConvertToChar(), '?'), S_OK);  // a character of no state
  locks->GetLockState(name, state);
  EXPECT_EQ(state, 2);
  unsigned char cut = 7;  // a name holding NUL is not the name before it
  // The length 2 is needed because the string would otherwise end at the NUL. The name is then the
  // good one plus NUL and "x", and cutting it at the NUL would wrongly find the lock of the real
  // printer.
  locks->GetLockState(ZAVUnicodeString(name.Str() + std::string("\0x", 2)), cut);
  EXPECT_EQ(cut, 7);
  EXPECT_EQ(locks->SetLockState(ZAVUnicodeString(name.Str() + std::string("\0x", 2)), 0), E_FAIL);
  // Pins the characters of the states 0, 1 and 2 as V, O and R. They are what the files contain,
  // so changing one would make existing locks unreadable.
  EXPECT_EQ(std::string("VOR"), std::string({ZAVPrintersSettingsCtl::GetLockCharacter(0),
                                            ZAVPrintersSettingsCtl::GetLockCharacter(1),
                                            ZAVPrintersSettingsCtl::GetLockCharacter(2)}));
  EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), 10);  // a lock alone is no printer
  ZAVPrinterManager::ReadPrinterList();
  EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), 10);
}

TEST_F(PrinterManager, TheDefaultParametersReferenceOutlivesEverySet) {
  // Held as a reference through all the sets below, while p is a copy: changing p must not show in
  // held until it is set.
  const ZAVPrintParameters& held = ZAVPrinterManager::GetDefaultParameters();
  ZAVPrintParameters p = held;
  p.SetScale(2.f);
  EXPECT_FLOAT_EQ(held.GetScale(), 1.f);
  ZAVPrinterManager::SetDefaultParameters(p);
  p.SetScale(3.f);
  EXPECT_FLOAT_EQ(held.GetScale(), 2.f);  // the same reference, read after the set
  // Passes the manager its own object. The set must cope with source and target being the same.
  ZAVPrinterManager::SetDefaultParameters(held);
  EXPECT_FLOAT_EQ(held.GetScale(), 2.f);
  // The reset puts the default values back into the same object, so even a reference taken before
  // it stays valid.
  ZAVPrintCoreTestControl::ResetPrinterManager();
  EXPECT_FLOAT_EQ(held.GetScale(), 1.f);
}

TEST_F(PrinterManager, TheDriverManagerHandsOutReferencesTheCallerOwns) {
  ZAVListValZAVUnicodeString languages = ZAVPrintDriverManager::GetAvailableLanguages();
  EXPECT_THAT(languages.Items(), testing::ElementsAre("PDF", "EPS", "SVG", "CGM", "HPGL", "HPGL2", "HP1000GL2",
                                                      "HP4000GL2", "RASTER"));
  // Two ways to the same generator: this one lends it without a reference, while the driver
  // manager's adds one that the caller has to release. The counts below show the difference.
  ZAVPrintFileGenerator* borrowed = ZAVPrintFileGenerator::GetGenerator("HPGL");
  const unsigned before = borrowed->GetRefCount();
  ZAVPrintFileGenerator* owned = ZAVPrintDriverManager::GetGenerator("HPGL");
  EXPECT_EQ(owned, borrowed);
  EXPECT_EQ(owned->GetRefCount(), before + 1);
  owned->Release();
  EXPECT_EQ(ZAVPrintDriverManager::GetGenerator("EMF"), nullptr);
  EXPECT_FALSE(ZAVPrintDriverManager::GetDescription("PDF").IsEmpty());
  EXPECT_TRUE(ZAVPrintDriverManager::GetDescription("EMF").IsEmpty());

  // A printer's own generator is kept by the printer and its copies.
  auto printer = ZAVPrinter_var::Adopt(new ZAVPrinter("P", "Setting : P", "PDF", 1));
  // The printer's language is PDF but it is given the HPGL generator: one set explicitly goes
  // before the one found by language.
  printer->SetGenerator(borrowed);
  EXPECT_EQ(printer->GetGenerator(), borrowed);
  ZAVPrinter copy = *printer.get();
  // Drops the original printer, so its reference goes away and the copy's remains: that is the one
  // counted on top of the starting number below.
  printer = ZAVPrinter_var();
  EXPECT_EQ(copy.GetGenerator(), borrowed);
  EXPECT_EQ(borrowed->GetRefCount(), before + 1);
}

TEST_F(PrinterManager, DevicesRecordTheirJobsAndADeviceWithoutPrinterFails) {
  // The image is counted by references and held by a bare pointer, so the test gives its own
  // reference back at the end.
  auto* image = new ZAVPrintImage("Sheet.1", 100.f, 50.f);
  ZAVPrintParameters params;
  ZAVPrinterDevice none;
  EXPECT_EQ(none.Print(image, params), 0);
  const std::string path = SettingFolder() + "/out_${ZAVPRT_DOC_SHEETS_NUM}.pdf";
  ZAVPrinterDevice file(*ZAVPrinterManager::GetPrinterFromIndex(0), path);
  file.SetCopies(3);
  file.SetDocumentName("Drawing");
  // An empty list answers 0 and leaves no record: together with the device without a printer
  // above, it is why the journal has just one entry.
  EXPECT_EQ(file.Print(ZAVListPtrZAVPrintImage(), params), 0);  // nothing to print
  EXPECT_EQ(image->Print(&file, params), 1);
  ASSERT_EQ(ZAVPrintDevice::GetJournal().size(), 1u);
  const ZAVPrintJobRecord& job = ZAVPrintDevice::GetJournal()[0];
  EXPECT_EQ(job.path.Str(), path);
  // The record keeps the path as given, with the placeholder, and apart from it the file names
  // after expansion, here with sheet number 1.
  EXPECT_EQ(job.files, std::vector<ZAVUnicodeString>{SettingFolder() + "/out_1.pdf"});
  EXPECT_EQ(job.copies, 3);
  EXPECT_EQ(job.documentName.Str(), "Drawing");
  EXPECT_EQ(job.images, std::vector<ZAVUnicodeString>{"Sheet.1"});
  image->Release();
}

TEST_F(PrinterManager, ExportedPrintersAreImportedIntoTheStore) {
  const std::string path = SettingFolder() + "/exported.xml";
  ZAVPrinter* plotter = ZAVPrinterManager::GetPrinterFromName("HP-GL/2 plotter file");
  plotter->SetDefaultMargins(7.f, 7.f, 7.f, 7.f);
  // The margins were changed but never saved, so the 7s in the file must come from the printer
  // object and not from the store.
  ASSERT_EQ(ZAVPrinterManager::exportPrinter(ZAVPrinterManager::GetPrinterIndex("HP-GL/2 plotter file"), path), S_OK);
  EXPECT_EQ(ZAVPrinterManager::exportPrinter(-1, path), E_FAIL);
  EXPECT_EQ(ZAVPrinterManager::importPrinter(path), -1);  // its description is taken: nothing changes
  // Renaming frees the description for the import but not the entry: the renamed printer keeps its
  // device name.
  ASSERT_EQ(ZAVPrinterManager::ChangePrinterName(plotter, "Old plotter"), 1);
  EXPECT_EQ(ZAVPrinterManager::ChangePrinterName(plotter, "PDF file"), 0);
  // A blank name is refused like a taken one, and the printer keeps the name it has.
  EXPECT_EQ(ZAVPrinterManager::ChangePrinterName(plotter, " "), 0);

  const int index = ZAVPrinterManager::importPrinter(path);
  ASSERT_GE(index, 0);
  Restart();
  ZAVPrinter* imported = ZAVPrinterManager::GetPrinterFromName("HP-GL/2 plotter file");
  ASSERT_NE(imported, nullptr);
  // The entry name is still used by the renamed printer, so the imported one gets a 2 appended
  // while its description stays as in the file.
  EXPECT_EQ(imported->GetDeviceName().Str(), "Setting : HP-GL/2 plotter file 2");  // the renamed one keeps its entry
  EXPECT_EQ(imported->GetDefaultMargins(), (ZAVPrintMargins{7.f, 7.f, 7.f, 7.f}));
  EXPECT_NE(ZAVPrinterManager::GetPrinterFromName("Old plotter"), nullptr);  // saved with the import

  EXPECT_EQ(ZAVPrinterManager::importPrinter(SettingFolder() + "/none.xml"), -1);
  ZAVUnicodeString device, description;
  // Both arguments are outputs; the device name is the store's marker plus the new description, so
  // the two always belong together.
  ZAVPrinterManager::GeneratePrinterPathAndDescription(device, description);
  EXPECT_EQ(description.Str(), "New printer 1");
  EXPECT_EQ(device.Str(), "Setting : New printer 1");
}

TEST_F(PrinterManager, LockStatesOfAFileOfTheFirstStoreAreReadAndMovedIntoTheRepositoryLocks) {
  ZAVPrintCoreTestControl::SetPrinters({Stored("A"), Stored("B"), Stored("C")});
  ASSERT_EQ(ZAVPrinterManager::SavePrinterList(), S_OK);
  // The first store kept a lock state as a value of the entry.
  Store()->WriteSetting(ZAVPrintersStore::Key(ZAVPrinterSettingName("A"), "Lock").c_str(), 1);
  // The values cover a valid 1, a valid 2 and, with -4, one out of range, which has to read as 2.
  Store()->WriteSetting(ZAVPrintersStore::Key(ZAVPrinterSettingName("B"), "Lock").c_str(), 2);
  Store()->WriteSetting(ZAVPrintersStore::Key(ZAVPrinterSettingName("C"), "Lock").c_str(), -4);
  ASSERT_EQ(Store()->SaveRepository(), S_OK);
  // Confirms that the file holds the states only as values, so the locks seen after the restart
  // must have been moved there by the reading.
  ASSERT_TRUE(Store()->GetLocks().empty());

  Restart();
  ZAVPrintersSettingsCtl* locks = ZAVPrinterManager::GetPrintersSettingsCtl();
  for (auto [name, expected] : {std::pair{"A", 1}, {"B", 2}, {"C", 2}}) {
    unsigned char state = 9;
    locks->GetLockState(ZAVPrinterSettingName(name), state);
    EXPECT_EQ(state, expected) << name;
  }
  // The extra "Lock" keys must not be taken for printers of their own.
  EXPECT_EQ(Descriptions().size(), 3u);
  // The states 1, 2 and 2 appear as the characters O, R and R: the damaged one is moved over as
  // locked too.
  EXPECT_EQ(Store()->GetLocks(), (ZAVSettingRepository::Locks{
                                     {"Setting : A", 'O'}, {"Setting : B", 'R'}, {"Setting : C", 'R'}}));
  // Changing one lock writes the file, and the moved ones go with it. After the restart no key of
  // the old kind is left and "B" is still 2.
  ASSERT_EQ(locks->SetLockState(ZAVPrinterSettingName("A"), 0), S_OK);  // saves the moved locks too
  Restart();
  for (const std::string& key : Store()->GetKeys()) EXPECT_EQ(key.find(".Lock"), std::string::npos) << key;
  unsigned char state = 9;
  ZAVPrinterManager::GetPrintersSettingsCtl()->GetLockState(ZAVPrinterSettingName("B"), state);
  EXPECT_EQ(state, 2);
}

TEST_F(PrinterManager, APrinterTheAdministratorLockedIsReadOnlyWhateverTheUserStores) {
  const std::string reference = SettingFolder() + "/reference";
  ASSERT_EQ(mkdir(reference.c_str(), 0700), 0);
  {
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // restart reads it. Each lock line holds the entry name and its character: R for "A" and O for
    // "B".
    std::ofstream(reference + "/" + ZAVPrintersStoreName + ".ZAVSettings")
        << "ZAVSettingRepository 2\nl\tSetting : A\tR\nl\tSetting : B\tO\n";
  }
  // The path must be set before the restart, so that the settings are read anew with the reference
  // level in place.
  ZAVSetEnv("ZAVReferenceSettingPath", reference.c_str());
  Restart();
  ZAVPrintCoreTestControl::SetPrinters({Stored("A"), Stored("B")});
  ZAVPrintersSettingsCtl* locks = ZAVPrinterManager::GetPrintersSettingsCtl();
  unsigned char a = 0, b = 0;
  locks->GetLockState(ZAVPrinterSettingName("A"), a);
  locks->GetLockState(ZAVPrinterSettingName("B"), b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);  // proposed by the administrator: the user may still take it over
  // A user cannot lower an R from the reference level; an O, as for "B", can be replaced by the
  // user's own state.
  EXPECT_EQ(locks->SetLockState(ZAVPrinterSettingName("A"), 0), E_FAIL);
  EXPECT_EQ(locks->SetLockState(ZAVPrinterSettingName("B"), 0), S_OK);
  locks->GetLockState(ZAVPrinterSettingName("B"), b);
  EXPECT_EQ(b, 0);
  // The environment belongs to the whole process, so the variable is cleared or later tests would
  // read this reference folder.
  ZAVSetEnv("ZAVReferenceSettingPath", nullptr);
}

TEST_F(PrinterManager, APrinterOfTheReferenceLevelTheUserRemovedStaysRemoved) {
  ZAVPrintCoreTestControl::SetPrinters({Stored("Mine")});
  ASSERT_EQ(ZAVPrinterManager::SavePrinterList(), S_OK);
  const std::string reference = SettingFolder() + "/reference";
  ASSERT_EQ(mkdir(reference.c_str(), 0700), 0);
  {
    // A complete printer entry at the reference level, with its language, driver flag and lock.
    // Order 5 places it after the user's own printer.
    std::ofstream(reference + "/" + ZAVPrintersStoreName + ".ZAVSettings")
        << "ZAVSettingRepository 2\ns\tSetting : Team.Description\tTeam\ns\tSetting : Team.Language\tPDF\n"
           "s\tSetting : Team.DriverUnix\t1\ni\tSetting : Team.Order\t5\nl\tSetting : Team\tV\n";
  }
  ZAVSetEnv("ZAVReferenceSettingPath", reference.c_str());
  Restart();
  EXPECT_THAT(Descriptions(), testing::ElementsAre("Mine", "Team"));
  unsigned char state = 9;
  ZAVPrinterManager::GetPrintersSettingsCtl()->GetLockState(ZAVPrinterSettingName("Team"), state);
  EXPECT_EQ(state, 0);  // 'v': left unlocked by the administrator
  // The reference file still defines "Team", so the removal has to be remembered on the user's
  // side; deleting keys alone would bring the printer back at the restart.
  ASSERT_EQ(ZAVPrinterManager::RemovePrinter(ZAVPrinterManager::GetPrinterIndex("Team")), 1);
  Restart();
  EXPECT_THAT(Descriptions(), testing::ElementsAre("Mine"));
  // Added again by the user, it is the user's own.
  auto again = ZAVPrinter_var::Adopt(new ZAVPrinter(Stored("Team")));
  // Creating the printer again has to lift the remembered removal, or it would vanish once more at
  // the next restart.
  ASSERT_GE(ZAVPrinterManager::CreatePrinter(again.get()), 0);
  ASSERT_EQ(ZAVPrinterManager::SavePrinterList(), S_OK);
  Restart();
  EXPECT_THAT(Descriptions(), testing::ElementsAre("Mine", "Team"));
  ZAVSetEnv("ZAVReferenceSettingPath", nullptr);
}

// A printer's name may hold dots, so one entry's keys can be broken by another's:
// "Setting : Office.Description" < "Setting : Office.Hall.Description" <
// "Setting : Office.Language". Each value still goes to its own printer.
TEST_F(PrinterManager, EntriesWhoseNamesNestThroughDotsAreReadEachWithItsOwnFields) {
  struct Row { const char* name; const char* language; const char* form; };
  // The names nest up to four parts deep and are not in alphabetical order, so the result shows
  // that the stored order counts and not the order of the keys. Each row has its own mix of
  // language and form, which makes a value that went to the wrong printer visible.
  const Row rows[] = {{"Office", "PDF", "A3"},         {"Office.Hall", "HPGL2", "A2"},
                      {"Office.Hall.2", "PS", "A1"},   {"Office.Z", "HPGL2", "A0"},
                      {"Office.Hall.2.x", "PDF", "A5"}, {"Lab", "PS", "A4"}};
  {
    std::vector<ZAVPrinter> printers;
    for (const Row& r : rows) {
      printers.push_back(Stored(r.name, r.language));
      printers.back().SetDefaultForm(ZAVPrintForm(r.form, 0.f, 0.f));
    }
    ZAVPrintCoreTestControl::SetPrinters(printers);
    ASSERT_EQ(ZAVPrinterManager::SavePrinterList(), S_OK);
    // A value stored as a number is read as its text; a field stored later, after
    // the other printers, is still its entry's.
    auto store = Store();
    // This key could also be read as a field "Hall.External" of "Office". It has to go to
    // "Office.Hall", and the loop below expects the flag on that printer alone.
    store->WriteSetting("Setting : Office.Hall.External", 1);
    store->WriteSetting("Setting : Office.IconName", ZAVUnicodeString("Plotter"));
    ASSERT_EQ(store->SaveRepository(), S_OK);
  }
  Restart();
  // Same order as the rows, although sorted keys would put "Lab" first.
  EXPECT_THAT(Descriptions(), testing::ElementsAre("Office", "Office.Hall", "Office.Hall.2", "Office.Z",
                                                   "Office.Hall.2.x", "Lab"));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const ZAVPrinter* p = ZAVPrinterManager::GetPrinterFromName(r.name);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetDeviceName().Str(), ZAVPrinterSettingName(r.name).Str());
    EXPECT_EQ(p->GetLanguage().Str(), r.language);
    EXPECT_EQ(p->GetDefaultForm().GetUnicodeName().Str(), r.form);
    EXPECT_EQ(p->IsExternal(), std::string(r.name) == "Office.Hall" ? 1 : 0);
    EXPECT_EQ(p->GetIconName().Str(), std::string(r.name) == "Office" ? "Plotter" : "");
  }
  // Keys of nested names are not damage, so reading them must not record a failure.
  EXPECT_TRUE(ZAVGetCheckFailures().empty());
}
