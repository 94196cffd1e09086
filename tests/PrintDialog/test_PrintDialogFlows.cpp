// What the print dialog's OK, Apply, Cancel and window close deliver to the
// command that opened it, what they store, and the envelope's style and viewer.
#include "PrintDialogFixture.h"
#include "ZAVClassReset.h"
#include "ZAVEnvironment.h"
#include "ZAVMsgCatalog.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrinterDevice.h"
#include "ZAVPrinterDialog.h"
#include "ZAVSettingRepository.h"
#include "ZAVViewer.h"

#include <cerrno>
#include <functional>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kWindClose = "ZAVDlgWindCloseNotification";

// The command that opened the dialog: it takes the dialog's window close.
class Father : public ZAVCommand {
public:
  Father() : ZAVCommand(nullptr, "Father") {}
  void Adopt(ZAVDlgDialog* dialog) {
    // Takes over as father of a dialog that already exists and then listens for its close. Call it
    // after Open and before the first button is pressed, or that close is not counted.
    dialog->SetFather(this);
    AddAnalyseNotificationCB(dialog, dialog->GetWindCloseNotification(), &Father::cb_Closed, nullptr);
  }
  int closes = 0;
  // Destroys the dialog at once when it hears of the close, as a command may.
  bool destroys = false;

private:
  void cb_Closed(ZAVCommand* sender, ZAVNotification*, void*) {
    ++closes;
    // Last step of the callback, after the counting: the sender must not be used once it has been
    // deleted.
    if (destroys) ZAVCommandDeletion(sender);
  }
};

// A printer whose default form and margins differ from the defaults stored before
// opening, so that a stored working state shows.
void UseOfficePrinter() {
  ZAVPrinter p("Office", "Setting : Office", "PDF", 1);
  ZAVListValZAVPrintForm forms;
  forms.Append(ZAVPrintForm("A4", 0.f, 0.f));
  p.SetFormsList(forms);
  p.SetDefaultForm(ZAVPrintForm("A4", 0.f, 0.f));
  p.SetDefaultMargins(5.f, 6.f, 7.f, 8.f);
  ZAVPrintCoreTestControl::SetPrinters({p}, 0);
  ZAVPrintParameters defaults;
  // Office does not list A0, so the dialog works with A4 and a left margin of 5 from its opening
  // on. A0 and 1 in the defaults mean nothing was stored, A4 and 5 mean the working state was.
  defaults.SetCurrentForm(ZAVPrintForm("A0", 0.f, 0.f));
  defaults.SetMargins(1.f, 1.f, 1.f, 1.f);
  ZAVPrinterManager::SetDefaultParameters(defaults);
}

// Tile settings the dialog trusts, saved on file.
void SaveTileSettings() {
  ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print");
  repo->WriteSetting("Version", 8);
  repo->WriteSetting("TileMode", 2);
  // The save puts the two keys on file; in memory alone they would be lost at the ResetAll in
  // TileKeysOnFile.
  ASSERT_EQ(repo->SaveRepository(), S_OK);
  repo->Release();
}

// The keys on file (not the ones in memory).
std::vector<std::string> TileKeysOnFile() {
  // Drops what is in memory, so that the next GetRepository has to read the file. Settings not yet
  // saved are gone after this call.
  ZAVSettingRepository::ResetAll();
  ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print");
  std::vector<std::string> keys = repo->GetKeys();
  repo->Release();
  return keys;
}

float LeftDefaultMargin() {
  float l, r, t, b;
  // The four margins come together; the left one is enough to tell the stored 1 from the printer's
  // 5.
  ZAVPrinterManager::GetDefaultParameters().GetMargins(l, r, t, b);
  return l;
}

}  // namespace

TEST_F(PrintDialogTest, OKCancelAndWindowCloseEachDeliverOneWindowCloseToTheFatherAndApplyNone) {
  struct Row {
    const char* name;
    // The fixture-independent functions take the dialog as an argument and share one signature, so
    // a row can name the action to run.
    int (*act)(ZAVDialog*);
    int closes;
    bool open;
  };
  const Row rows[] = {
      {"OK", &ZAVDlgUser::PressOK, 1, false},
      {"Cancel", &ZAVDlgUser::PressCancel, 1, false},
      {"window close", &ZAVDlgUser::CloseWindow, 1, false},
      {"Apply", &ZAVDlgUser::PressApply, 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Father father;
    ZAVPrintDialog* dialog = Open();
    father.Adopt(dialog);
    // Created after the opening and the adoption, so it records what the row's action sends and
    // nothing before it.
    ZAVNotificationRecorder recorder({kWindClose});
    ASSERT_TRUE(row.act(dialog)) << ZAVDlgUser::LastError();
    EXPECT_EQ(father.closes, row.closes);
    // Every window close the father took came from the dialog; none travelled past it.
    std::vector<std::string> takers = recorder.Takers(kWindClose);
    // The window close sends two notifications, the window manager's and the one passed on by the
    // dialog. The father takes one of them, so its count is still 1.
    EXPECT_EQ(std::count(takers.begin(), takers.end(), "Father"), row.closes);
    for (const std::string& taker : takers) EXPECT_NE(taker, "") << "a window close nobody took";
    EXPECT_EQ(IsOpen(dialog), row.open);
    // Apply leaves the dialog open. It has to go here, while its father, a local of this pass,
    // still exists.
    if (IsOpen(dialog)) ZAVCommandDeletion(dialog);
  }
}

TEST_F(PrintDialogTest, AFailedPrintStoresNothingAndKeepsTheDialogOpen) {
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Apply");
    // Repeated in each pass, so that Apply too starts from defaults of A0 and a margin of 1.
    UseOfficePrinter();
    SaveTileSettings();
    Father father;
    ZAVPrintDialog* dialog = Open();
    father.Adopt(dialog);
    ZAVPrintCoreTestControl::FailNextJob(0, "", 0);
    // The press itself succeeds even though the print fails; the failure shows in the dialog
    // staying open and the defaults staying unchanged.
    ASSERT_TRUE(ok ? OK() : Apply());
    EXPECT_TRUE(IsOpen(dialog));
    EXPECT_EQ(father.closes, 0);
    EXPECT_EQ(ZAVPrinterManager::GetDefaultParameters().GetCurrentForm().GetUnicodeName().Str(), "A0");
    EXPECT_FLOAT_EQ(LeftDefaultMargin(), 1.f);
    // These are the two keys SaveTileSettings wrote. A further key such as TileXPos would mean
    // that the dialog had saved after the failed print.
    EXPECT_THAT(TileKeysOnFile(), UnorderedElementsAre("TileMode", "Version"));
    ZAVCommandDeletion(dialog);
  }
}

TEST_F(PrintDialogTest, ASuccessfulApplyStoresTheDefaultsAndTheTileKeys) {
  UseOfficePrinter();
  SaveTileSettings();
  ZAVPrintDialog* dialog = Open();
  ASSERT_TRUE(Apply());
  EXPECT_TRUE(IsOpen(dialog));
  EXPECT_EQ(ZAVPrinterManager::GetDefaultParameters().GetCurrentForm().GetUnicodeName().Str(), "A4");
  EXPECT_FLOAT_EQ(LeftDefaultMargin(), 5.f);
  // Two keys were on file before; the other nine in the list below can be there only because Apply
  // saved them.
  std::vector<std::string> keys = TileKeysOnFile();
  for (const char* key : {"Version", "TileMode", "TileXPos", "TileYPos", "TileWidth", "TileHeight", "TileHCount",
                          "TileVCount", "TileHOverlap", "TileVOverlap", "TileOutline"})
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
}

// Tiles are cut for a paper: with tiling on, another printer's paper drops them
// (nothing of them is stored after the print); with tiling off they stay.
TEST_F(PrintDialogTest, APrinterChangeWithTilingOnRemakesTheTilesForTheNewPaper) {
  for (bool tiling : {true, false}) {
    SCOPED_TRACE(tiling ? "tiling" : "no tiling");
    // The first pass leaves printer 4 as the default and new tile settings behind. Clearing them
    // comes before SaveTileSettings, so that both passes start alike.
    ZAVResetClassState();
    SaveTileSettings();
    ZAVPrinterManager::SetDefaultPrinterIndex(0);
    Open();
    ASSERT_TRUE(Check("General/Tiling", tiling));
    ASSERT_TRUE(Select("Printer/PrinterList", 4));
    ASSERT_TRUE(OK());
    const std::vector<std::string> keys = TileKeysOnFile();
    // TileHCount is not written by SaveTileSettings, so it shows that the print saved its tiles.
    // Without this check the 2 of the second pass might be just the value put there at the start.
    EXPECT_THAT(keys, testing::Contains("TileHCount"));
    ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print");
    // With tiling the stored centred tiles gave way to the new paper's default ones.
    EXPECT_EQ(repo->ReadInt("TileMode", -1), tiling ? 0 : 2);
    repo->Release();
  }
}

// The copies belong to the printer panel: a printer change shows them again, and
// they are what prints.
TEST_F(PrintDialogTest, APrinterChangeShowsThePanelsCopies) {
  Open();
  auto* panel = static_cast<ZAVPrinterDialog*>(Control("Printer"));
  // Set on the panel directly, behind the spinner's back: the spinner still shows 1 until the
  // printer changes.
  panel->SetCopies(5);
  ASSERT_EQ(Control<ZAVDlgSpinner>("General/CopiesFrame/CopiesSpinner")->GetValue(), 1.);
  ASSERT_TRUE(Select("Printer/PrinterList", 1));
  EXPECT_EQ(Control<ZAVDlgSpinner>("General/CopiesFrame/CopiesSpinner")->GetValue(), 5.);
  ASSERT_TRUE(OK());
  ASSERT_EQ(ZAVPrintDevice::GetJournal().size(), 1u);
  // The job carries the panel's 5, although nobody typed it into the spinner.
  EXPECT_EQ(ZAVPrintDevice::GetJournal()[0].copies, 5);
}

TEST_F(PrintDialogTest, TheEnvelopeAddsItsStyleAndTheNoSelectionBitOnlyWithTheFlag) {
  ZAVDlgDialog parent(InteractiveApplication(), "Window", 0);
  ZAVViewer viewer;
  struct Row {
    const char* name;
    // The rows hold functions and not dialogs, so that one dialog at a time is made, compared and
    // deleted in the loop.
    std::function<ZAVPrintDialog*()> make;
    uint64_t style;
  };
  const Row rows[] = {
      {"viewer, no flag", [&] { return new ZAVPrintDialog(&parent, "P", Document(), &viewer, 0, 0); }, 0x1043c00},
      {"viewer, flag", [&] { return new ZAVPrintDialog(&parent, "P", Document(), &viewer, 0, 1); }, 0x1043e00},
      {"viewer, style kept", [&] { return new ZAVPrintDialog(&parent, "P", Document(), &viewer, 0x10, 0); }, 0x1043c10},
      {"application, viewer, flag",
       [&] { return new ZAVPrintDialog(InteractiveApplication(), "P", Document(), nullptr, 0, 1); }, 0x1043e00},
      {"application, viewer, no flag",
       [&] { return new ZAVPrintDialog(InteractiveApplication(), "P", Document(), nullptr, 0, 0); }, 0x1043c00},
      {"no viewer", [&] { return new ZAVPrintDialog(&parent, "P", Document(), 0); }, 0x1043c00},
      {"no viewer, no selection", [&] { return new ZAVPrintDialog(&parent, "P", Document(), 0x200); }, 0x1043e00},
      {"application, no viewer", [&] { return new ZAVPrintDialog(InteractiveApplication(), "P", Document(), 0); },
       0x1043c00},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ZAVPrintDialog* dialog = row.make();
    // The exact style is compared. The dialog adds its bits to those given: 0x10 becomes
    // 0x1043c10, and the flag adds 0x200, which turns 0x1043c00 into 0x1043e00. The constructor
    // without a viewer has no flag, so there the caller passes 0x200 as style.
    EXPECT_EQ(dialog->GetStyle(), row.style) << std::hex << dialog->GetStyle();
    ZAVCommandDeletion(dialog);
  }
}

TEST_F(PrintDialogTest, SwitchingViewersLeavesNoCallbackOnTheFirst) {
  ZAVViewer first, second;
  ZAVPrintDialog dialog(InteractiveApplication(), "PrintDialog", Document(), &first, 0, 0);
  // The implementation object is reached as the father of the printer panel. Counting its own
  // callbacks leaves out the one of the capture button, hence 1 here and not 2.
  ZAVCommand* impl = ZAVDlgUser::Find(&dialog, "Printer")->GetFather();
  ASSERT_EQ(first.GetCallbackManager().CountCallbacksOf(impl), 1);
  dialog.AttachViewer(&second);
  EXPECT_EQ(first.GetCallbackManager().CountCallbacksOf(impl), 0);
  // The count over all listeners is 0 as well, so the capture button has moved to the second
  // viewer together with the dialog.
  EXPECT_EQ(first.GetCallbackManager().CountCallbacks(ZAVViewer::VIEWER_DESTROYED), 0);
  EXPECT_EQ(second.GetCallbackManager().CountCallbacksOf(impl), 1);
  // The first viewer's end is nothing to the dialog any more; the second's still is.
  dialog.AttachViewer(&first);
  EXPECT_EQ(second.GetCallbackManager().CountCallbacksOf(impl), 0);
}

TEST(NotificationRecorder, TellsWhoTookEachNotificationWithNestedTravelsInTheOrderSent) {
  ZAVCommand root(nullptr, "Root");
  ZAVCommand panel(&root, "Panel");
  ZAVCommand stray(nullptr, "Stray");
  auto* outer = new ZAVNotification(0);
  auto* inner = new ZAVDlgWindCloseNotification(0);
  // Root takes the panel's outer notification and sends the inner one nowhere.
  root.AddAnalyseNotificationCB(&panel, outer->IsA(), ZAVCommand::Method([&](ZAVCommand*, ZAVNotification*, void*) {
                                  // Sent while the outer notification is still being handled, so
                                  // the inner travel ends before the outer one. The records must
                                  // still follow the order of sending.
                                  root.SendNotification(&stray, inner);
                                }),
                                nullptr);
  ZAVNotificationRecorder recorder;
  // The panel has no callback for it, so the notification goes up to Root, which takes it; the
  // destination recorded is still the panel.
  panel.SendNotification(&panel, outer);
  ASSERT_EQ(recorder.Records().size(), 2u);
  EXPECT_EQ(recorder.Records()[0].sender, "Root/Panel");
  EXPECT_EQ(recorder.Records()[0].destination, "Root/Panel");
  EXPECT_EQ(recorder.Records()[0].taker, "Root");
  EXPECT_EQ(recorder.Records()[1].sender, "Root");
  // Stray has neither a parent nor a callback, so nobody takes the inner notification and its
  // taker is empty.
  EXPECT_EQ(recorder.Records()[1].taker, "");
  EXPECT_THAT(recorder.Takers(kWindClose), ElementsAre(""));
  EXPECT_THAT(recorder.Entries(), ElementsAre("Root/Panel ZAVNotification", std::string("Root ") + kWindClose));
  outer->Release();
  inner->Release();
}

TEST_F(PrintDialogTest, TheUserIsToldWhenThePrintSettingsCouldNotBeSaved) {
  // Has to run before the hook below, which would make this save fail. It is also what makes the
  // dialog save at all: without a Version of 8 it writes no tile settings, and no box would
  // appear.
  SaveTileSettings();
  const std::string file = SettingFolder() + "/Print.ZAVSettings";
  // Refuses mode 2 for the one settings file and lets other paths and modes through, so the rest
  // of the dialog works as usual.
  ZAVSetFileAccessHook([file](const std::string& path, int mode) { return mode == 2 && path == file ? EACCES : 0; });
  ZAVPrintDialog* dialog = Open();
  // The reply is laid down beforehand, as the box comes up while OK is still running.
  Answer("SettingsNotSaved", ZAVDlgNotifyOK);
  testing::internal::CaptureStderr();
  ASSERT_TRUE(OK());
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_THAT(err, testing::HasSubstr("cannot save"));
  // The print went out and the dialog closed as after any OK.
  EXPECT_EQ(ZAVPrintDevice::GetJournal().size(), 1u);
  EXPECT_FALSE(IsOpen(dialog));
  ASSERT_EQ(BoxesShown(), std::vector<std::string>{"SettingsNotSaved"});
  const ZAVDlgBoxRecord& box = ZAVDlgBoxes::Shown()[0];
  EXPECT_EQ(box.style, 0x8140200u);
  EXPECT_EQ(box.title, "Print");
  EXPECT_EQ(box.text, "The print settings could not be saved in " + file + ".\nThey are kept until the application ends.");
}

TEST_F(PrintDialogTest, WithoutItsCatalogTheSettingsBoxSpeaksItsEnglishDefault) {
  // No catalog can be found while this test runs.
  struct NoResources {
    // Both members are filled before the constructor body runs, so they hold the values from
    // before the change.
    std::string kept = ZAVGetEnv("ZAVResourcePath");
    bool wasSet = ZAVIsEnvSet("ZAVResourcePath");
    explicit NoResources(const std::string& folder) {
      ZAVSetEnv("ZAVResourcePath", folder.c_str());
      // Catalogs already loaded would still answer with their texts, so they are dropped after the
      // path has changed, here and in the destructor.
      ZAVMsgCatalog::Reset();
    }
    ~NoResources() {
      // A variable that was not set before is handed null and not an empty text, to keep the two
      // cases apart. As a destructor this also runs when an ASSERT leaves the test early.
      ZAVSetEnv("ZAVResourcePath", wasSet ? kept.c_str() : nullptr);
      ZAVMsgCatalog::Reset();
    }
  } noResources(SettingFolder() + "/no-resources");
  SaveTileSettings();
  // Refuses mode 2 for whatever path, after the settings have been saved above.
  ZAVSetFileAccessHook([](const std::string&, int mode) { return mode == 2 ? ENOSPC : 0; });
  Open();
  Answer("SettingsNotSaved", ZAVDlgNotifyOK);
  testing::internal::CaptureStderr();
  ASSERT_TRUE(Apply());
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(BoxesShown(), std::vector<std::string>{"SettingsNotSaved"});
  EXPECT_EQ(ZAVDlgBoxes::Shown()[0].title, "Print");
  // The rest of the text depends on the settings folder, so the comparison stops at the slash with
  // which its path begins.
  EXPECT_THAT(ZAVDlgBoxes::Shown()[0].text, testing::StartsWith("The print settings could not be saved in /"));
}

TEST_F(PrintDialogTest, AFatherMayDestroyTheDialogAsSoonAsItHearsOfTheClose) {
  const std::pair<const char*, int (*)(ZAVDialog*)> rows[] = {
      {"OK", &ZAVDlgUser::PressOK}, {"Cancel", &ZAVDlgUser::PressCancel}, {"window close", &ZAVDlgUser::CloseWindow}};
  for (auto [name, act] : rows) {
    SCOPED_TRACE(name);
    SaveTileSettings();
    Father father;
    father.destroys = true;
    ZAVPrintDialog* dialog = Open();
    father.Adopt(dialog);
    // The dialog is destroyed inside this call, while its own button handling is still running.
    // The handler must therefore not touch the dialog after it has sent the close.
    ASSERT_TRUE(act(dialog)) << ZAVDlgUser::LastError();
    EXPECT_EQ(father.closes, 1);
    EXPECT_FALSE(IsOpen(dialog));
    // Nothing may be left waiting for a later destruction: the dialog and its implementation are
    // gone when the press returns.
    EXPECT_EQ(ZAVCommand::CountDelayedDestructions(), 0);
    EXPECT_EQ(ZAVPrintDialog::GetNInstance(), 0);
  }
  // The tile settings of the OK were still written.
  std::vector<std::string> keys = TileKeysOnFile();
  EXPECT_NE(std::find(keys.begin(), keys.end(), "TileOutline"), keys.end());
}
