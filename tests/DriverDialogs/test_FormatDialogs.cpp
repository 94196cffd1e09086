// The file-format option dialogs: what each shows of its record, what OK writes back,
// and the checks and warnings of their own handlers.
#include "ZAVDlgUser.h"
#include "ZAVEnvironment.h"
#include "ZAVPDPluginDialog.h"
#include "ZAVPrintEPSDialog.h"
#include "ZAVDriverDialogTest.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Reads the option dialogs by control path and makes the files they are pointed at. Each test
// builds a record, opens a dialog on it, drives the controls and then looks at the record, so the
// record has to outlive the dialog.
class FormatDialogs : public ZAVDriverDialogTest {
protected:
  // Only ZAVDlgCheck counts as ticked; a control in another state reads as false.
  bool Checked(const std::string& path) { return Control<ZAVDlgCheckButton>(path)->GetState() == ZAVDlgCheck; }
  bool Chosen(const std::string& path) { return Control<ZAVDlgRadioButton>(path)->GetState() == ZAVDlgCheck; }
  std::string Line(const std::string& path) { return Control<ZAVDlgEditor>(path)->GetText().Str(); }
  // A file of that name and contents in the test's folder.
  std::string File(const std::string& name, const std::string& contents) {
    const std::string path = SettingFolder() + "/" + name;
    // The string goes out with its full length, so embedded NUL bytes reach the file. The
    // temporary stream closes at the end of this statement, which means the contents are complete
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << contents;
    return path;
  }
};

// A father that records the OK its option dialog sends it.
class Father : public ZAVDlgDialog {
public:
  Father() : ZAVDlgDialog(nullptr, "PrinterConfigureDialog", 0xC0E00) {}
  // Call this between opening the child and pressing its OK, since an OK sent earlier is not
  // counted. The callback holds this object's address, so the father must still exist when the
  // child notifies.
  void Listen(ZAVDialog* child) {
    AddAnalyseNotificationCB(child, "ZAVDlgDiaOKNotification",
                             Method([this](ZAVCommand*, ZAVNotification*, void*) { ++oks; }), nullptr);
  }
  int oks = 0;
};

// ---------------------------------------------------------------- EPS

TEST_F(FormatDialogs, TheEPSDialogShowsLevelAndEncapsulationAndOKWritesThemWithAnyOtherLevelAsTwo) {
  struct Case {
    int level, epsf;
    bool level1, level2, encapsulated;  // shown
    int writtenLevel;                   // by an OK that changes nothing
  };
  // The third row carries two rules. Level 3 ticks neither radio button, and an OK with neither
  // ticked writes 2. An EPSF of 7 is shown as ticked like any non-zero value, and comes back as 1.
  const Case cases[] = {
      {1, 0, true, false, false, 1},
      {2, 1, false, true, true, 2},
      {3, 7, false, false, true, 2},
      {0, 0, false, false, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    ZAVPrintEPSProperties record;
    record.SetLevel(c.level);
    record.SetEPSF(c.epsf);
    Open<ZAVPrintEPSDialog>(&record);
    EXPECT_EQ(Chosen("PostScript/Level1"), c.level1);
    EXPECT_EQ(Chosen("PostScript/Level2"), c.level2);
    EXPECT_EQ(Checked("PostScript/Encapsulated"), c.encapsulated);
    ASSERT_TRUE(OK());
    EXPECT_EQ(record.GetLevel(), c.writtenLevel);
    EXPECT_EQ(record.GetEPSF(), c.encapsulated ? 1 : 0);
  }
}

TEST_F(FormatDialogs, TheEPSDialogWritesTheUsersChoiceAndWithoutARecordOpensBlankAndStillTellsTheFather) {
  ZAVPrintEPSProperties record;
  record.SetLevel(2);
  record.SetEPSF(1);
  Open<ZAVPrintEPSDialog>(&record);
  // The dialog opened on level 2, encapsulated. Both controls are changed so that neither expected
  // value, 1 and 0, could be left over from the record.
  ASSERT_TRUE(Check("PostScript/Level1", true));
  ASSERT_TRUE(Check("PostScript/Encapsulated", false));
  ASSERT_TRUE(OK());
  EXPECT_EQ(record.GetLevel(), 1);
  EXPECT_EQ(record.GetEPSF(), 0);

  Father father;
  auto* dialog = Open<ZAVPrintEPSDialog>(nullptr, &father);
  father.Listen(dialog);
  EXPECT_FALSE(Chosen("PostScript/Level1"));
  EXPECT_FALSE(Chosen("PostScript/Level2"));
  EXPECT_FALSE(Checked("PostScript/Encapsulated"));
  ASSERT_TRUE(OK());
  // The pointer may already dangle here, so it is handed to IsAlive and not dereferenced.
  EXPECT_FALSE(ZAVCommand::IsAlive(dialog));
  EXPECT_EQ(father.oks, 1);
}

// ---------------------------------------------------------------- plug-in

constexpr const char* kEditor = "K7DialogDriverFrame/K7DialoglibnameEditor";
constexpr const char* kBrowse = "K7DialogDriverFrame/K7DialoglibpathFileName";

TEST_F(FormatDialogs, ThePluginDialogStoresALoadableLibraryWithoutTellingTheFather) {
  const std::string library = ZAVGetLibraryFolder() + "/libObjectKernel.so";
  ZAVPDPluginProperties record;
  record.SetPluginLibrary("/old/driver.so");
  Father father;
  auto* dialog = Open<ZAVPDPluginDialog>(&record, &father);
  father.Listen(dialog);
  EXPECT_EQ(Line(kEditor), "/old/driver.so");
  // The short help carries the same path as the editor, both when the dialog opens and after a
  // browse.
  EXPECT_EQ(Control(kEditor)->GetShortHelp().Str(), "/old/driver.so");
  EXPECT_EQ(Control(kBrowse)->GetSensitivity(), ZAVDlgEnable);
  ASSERT_TRUE(Type(kEditor, library));
  ASSERT_TRUE(OK());
  EXPECT_EQ(record.GetPluginLibrary().Str(), library);
  EXPECT_FALSE(ZAVCommand::IsAlive(dialog));
  // Unlike the EPS dialog, this one closes on OK without sending the father its OK notification.
  // The new path is found in the record alone.
  EXPECT_EQ(father.oks, 0);
  EXPECT_TRUE(BoxesShown().empty());
}

// Nothing the user names is run to be checked: a script that would leave a mark if it
// ran is refused like any file that is not a shared library.
TEST_F(FormatDialogs, ThePluginDialogWarnsAndStaysOpenOnAnythingButALoadableLibraryOrWithoutARecord) {
  const std::string mark = SettingFolder() + "/ran";
  const std::string script = File("driver.so", "#!/bin/sh\ntouch " + mark + "\n");
  // The literal is split because E is a hex digit and would otherwise be read as part of the \x7f
  // escape. The four magic bytes and 60 zeros make 64 bytes, the size of a 64-bit ELF header, so
  // the file passes a look at its magic but describes no library.
  const std::string fakeElf = File("fake.so", std::string("\x7f" "ELF", 4) + std::string(60, '\0'));
  // Five ways to fail: an empty path, a missing file, a script, a file with nothing but the ELF
  // magic, and a folder.
  for (const std::string& path : {std::string(), SettingFolder() + "/missing.so", script, fakeElf, SettingFolder()}) {
    SCOPED_TRACE("path \"" + path + "\"");
    ZAVDlgBoxes::Reset();
    ZAVPDPluginProperties record;
    record.SetPluginLibrary("/old/driver.so");
    auto* dialog = Open<ZAVPDPluginDialog>(&record);
    ASSERT_TRUE(Type(kEditor, path));
    // The answer has to be in place before OK, because the warning box comes up while OK is being
    // handled.
    Answer("BadLibrary", 1);
    ASSERT_TRUE(OK());
    ASSERT_EQ(ZAVDlgBoxes::Shown().size(), 1u);
    EXPECT_EQ(ZAVDlgBoxes::Shown()[0].name, "BadLibrary");
    EXPECT_EQ(ZAVDlgBoxes::Shown()[0].text, "Inconsistent Plugin Driver");
    EXPECT_EQ(ZAVDlgBoxes::Shown()[0].title, "Warning");
    EXPECT_TRUE(ZAVCommand::IsAlive(dialog));
    EXPECT_EQ(Line(kEditor), path);
    EXPECT_EQ(record.GetPluginLibrary().Str(), "/old/driver.so");
    // The refused dialog is still open and points to a record local to this pass, so it is deleted
    // before that record goes out of scope.
    ZAVCommandDeletion(dialog);
  }
  EXPECT_FALSE(std::filesystem::exists(mark));

  // Without a record even a loadable library is refused: only Cancel leaves.
  ZAVDlgBoxes::Reset();
  auto* dialog = Open<ZAVPDPluginDialog>(nullptr);
  EXPECT_EQ(Line(kEditor), "");
  ASSERT_TRUE(Type(kEditor, ZAVGetLibraryFolder() + "/libObjectKernel.so"));
  Answer("BadLibrary", 1);
  ASSERT_TRUE(OK());
  EXPECT_TRUE(ZAVCommand::IsAlive(dialog));
  ASSERT_TRUE(Cancel());
  EXPECT_FALSE(ZAVCommand::IsAlive(dialog));
}

TEST_F(FormatDialogs, ThePluginBrowseOpensOnTheEditorsPathOrAnyFileAndOnlyItsOKChangesTheEditor) {
  ZAVPDPluginProperties record;
  Open<ZAVPDPluginDialog>(&record);
  // The file dialog's result is scripted before the press, as the browse handler asks for it
  // during the press.
  ZAVDlgBoxes::ScriptFile("K7DialogFileDialog", "/opt/drivers/libplot.so");
  ASSERT_TRUE(Press(kBrowse));
  EXPECT_EQ(Line(kEditor), "/opt/drivers/libplot.so");
  EXPECT_EQ(Control(kEditor)->GetShortHelp().Str(), "/opt/drivers/libplot.so");

  ZAVDlgBoxes::ScriptFileCancel("K7DialogFileDialog");
  ASSERT_TRUE(Press(kBrowse));
  EXPECT_EQ(Line(kEditor), "/opt/drivers/libplot.so");
  EXPECT_TRUE(record.GetPluginLibrary().Str().empty());  // nothing is stored before OK

  // No reset happens between the two presses, so both boxes are listed in order: the accepted one
  // first, then the cancelled one.
  const std::vector<ZAVDlgBoxRecord>& boxes = ZAVDlgBoxes::Shown();
  ASSERT_EQ(boxes.size(), 2u);
  for (const ZAVDlgBoxRecord& box : boxes) {
    EXPECT_EQ(box.name, "K7DialogFileDialog");
    EXPECT_EQ(box.title, "Select K7 Print plugin driver ...");
  }
  const std::string filter = " filter=\"Shared library file (DLL, .so or .a)\":\"*.*\"";
  // The editor was empty at the first press, so the pattern falls back to *.*. At the second press
  // it held the path just chosen, and that path became the pattern.
  EXPECT_EQ(boxes[0].text, "[OK] [Cancel] pattern=\"*.*\"" + filter);
  EXPECT_EQ(boxes[1].text, "[OK] [Cancel] pattern=\"/opt/drivers/libplot.so\"" + filter);
}

}  // namespace
