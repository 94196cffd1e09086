// The printer configuration's OK: what it writes into the printer, the generated
// Windows scripts, the generator it hands over, and who is told.
#include "PrinterConfigureFixture.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrintDriverManager.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintForm.h"
#include "ZAVPrinterDialog.h"
#include "ZAVRecord.h"
#include "ZAVWinSpooler.h"

namespace {

// The middle line of an execution script when no copy target could be named. It reports the file
// instead of copying it. The tests compare this text and kClosing character by character, so a
// changed blank or quote in the generator shows up here.
const char* const kEcho = "if exist \"%ZAVOUT%\" echo \"Generated file written on %ZAVOUT%\"";
// Ends the default execution scripts below, whatever comes before it. Its condition is the reverse
// of the one in kEcho, so a run prints one message or the other.
const char* const kClosing = "if not exist \"%ZAVOUT%\" echo \"The file %ZAVOUT% doesn't exist.\"";

class ConfigOK : public PrinterConfigureTest {
protected:
  // The base class sets up first, then two printers are added, reached in the tests as Printer(0)
  // and Printer(1).
  void SetUp() override {
    PrinterConfigureTest::SetUp();
    TwoPrinters();
  }
  // The default execution script of printer 0 for a queue chosen in the combo.
  std::vector<std::string> ExecutionLinesFor(const char* queue) {
    // Opens the dialog anew on each call, so a test can run this in a loop with another spooler
    // state each time. The checks are EXPECT and not ASSERT because googletest's fatal assertions
    // need a function that returns void.
    Open(Printer(0));
    EXPECT_TRUE(Check("Scripts/Scripts2/ExecutionDefault", true));
    // An empty string stands for no choice at all: the combo stays as the dialog opened it.
    if (*queue) {
      EXPECT_TRUE(SelectText("Scripts/QueueCombo", queue));
    }
    EXPECT_TRUE(OK());
    // Read after the OK, because the OK is what generates the script and stores it in the printer.
    return Lines(Printer(0)->GetWindowsExecutionScript());
  }
};

// One typed name gives two lines. The "rem Default:" remark has no effect when the script runs and
// records the name as typed; the "set" line gives ZAVOUT the value that the execution script uses
// later.
TEST_F(ConfigOK, TheDefaultRunTimeScriptIsTheTwoLinesOfTheOutputFile) {
  Open(Printer(0));
  ASSERT_TRUE(Check("Scripts/Scripts1/RunTimeDefault", true));
  ASSERT_TRUE(Type("Scripts/FileNameEdit", "C:\\out.plt"));
  ASSERT_TRUE(OK());
  EXPECT_EQ(Lines(Printer(0)->GetWindowsRuntimeScript()),
            (std::vector<std::string>{"rem Default:C:\\out.plt", "set ZAVOUT=C:\\out.plt"}));
  // The name comes back bare, without the "rem Default:" that stands before it in the script.
  EXPECT_EQ(Printer(0)->GetRunTimeDefault().Str(), "C:\\out.plt");
  // Opened again, the dialog shows the file it wrote.
  ASSERT_EQ(Printer(0)->SaveDescription(), S_OK);
  Open(Printer(0));
  EXPECT_EQ(Control<ZAVDlgEditor>("Scripts/FileNameEdit")->GetText().Str(), "C:\\out.plt");
}

// With the default button on and no name, a generated "set ZAVOUT=" would unset the variable in
// the Windows command shell. The OK has to keep the earlier line instead.
TEST_F(ConfigOK, AnEmptyOutputFileLeavesTheStoredRunTimeScript) {
  Printer(0)->SetWindowsRuntimeScript(List({"set ZAVOUT=kept"}));
  ASSERT_EQ(Printer(0)->SaveDescription(), S_OK);
  Open(Printer(0));
  ASSERT_TRUE(Check("Scripts/Scripts1/RunTimeDefault", true));
  ASSERT_TRUE(Type("Scripts/FileNameEdit", ""));
  ASSERT_TRUE(OK());
  EXPECT_EQ(Lines(Printer(0)->GetWindowsRuntimeScript()), (std::vector<std::string>{"set ZAVOUT=kept"}));
}

TEST_F(ConfigOK, AnOutputFileThatWouldChangeTheCommandIsRefusedAndNothingIsWritten) {
  // Each name holds a character with a meaning for the command shell: & and | join commands, < and
  // > redirect, ^ escapes, % expands a variable, a quote shifts the quoting, and a line break ends
  // the command. Written into the "set" line, "a&del x" would run "del x" as a second command.
  for (const char* name : {"a&del x", "out|more", "C:\\%TEMP%\\x", "a\"b", "a<b", "a>b", "a^b", "a\nb", "a\rb"}) {
    SCOPED_TRACE(name);
    Open(Printer(0));
    ASSERT_TRUE(Check("Scripts/Scripts1/RunTimeDefault", true));
    ASSERT_TRUE(Type("Scripts/FileNameEdit", name));
    // A valid change made beside the bad name. It must not reach the printer either, which shows
    // that the name is checked before the OK writes its first value.
    ASSERT_TRUE(Check("PaperFormat/Orientation/Landscape", true));
    Answer("BadFileName", ZAVDlgNotifyOK);
    // True here means that the button could be pressed, not that the dialog accepted its values.
    // Alive() and the father's count tell the refusal.
    ASSERT_TRUE(OK());
    EXPECT_TRUE(Alive()) << "the dialog stays open";
    EXPECT_EQ(_fatherOKs, 0);
    EXPECT_EQ(Printer(0)->GetWindowsRuntimeScript().Size(), 0);
    EXPECT_EQ(Printer(0)->GetDefaultForm().GetOrientation(), 0);
    // The refused dialog is still open, so it is closed before the next name opens another.
    ASSERT_TRUE(Cancel());
  }
  EXPECT_EQ(ZAVDlgBoxes::Shown().back().style, 0x10140200u);
}

TEST_F(ConfigOK, AnEmptyQueueGivesTheEchoAndTheClosingLine) {
  // Two lines and no "rem Default:" remark, since there is no queue name to record.
  EXPECT_EQ(ExecutionLinesFor(""), (std::vector<std::string>{kEcho, kClosing}));
}

// The queue exists in the spooler, so the unchanged open count comes from the record or replay
// state and not from a missing queue. With nothing known about the queue there is no copy target,
// and the echo takes the middle line.
TEST_F(ConfigOK, ARecordedOrReplayedRunDoesNotAskTheSpooler) {
  ZAVWinSpooler::AddQueue("PRN1");
  for (int capture = 0; capture < 2; ++capture) {
    SCOPED_TRACE(capture ? "capture" : "replay");
    // The first pass, capture 0, calls SetMain(1, 0) for a replay; the second calls SetMain(0, 1)
    // for a recording.
    ZAVRecord::SetMain(!capture, capture);
    // The count runs on over both passes, so it is compared with its value before the script is
    // generated and not with zero.
    const int opens = ZAVWinSpooler::GetOpenCount();
    EXPECT_EQ(ExecutionLinesFor("PRN1"), (std::vector<std::string>{"rem Default:PRN1", kEcho, kClosing}));
    EXPECT_EQ(ZAVWinSpooler::GetOpenCount(), opens);
  }
  // The record state is static and outlives the test, so it is set back for the tests that follow.
  ZAVRecord::SetMain(0, 0);
}

// A refused open differs from a queue that was not asked: the echo is missing too, and the remark
// is followed directly by the closing line.
TEST_F(ConfigOK, AQueueTheSpoolerCannotOpenGivesOnlyTheRemarkAndTheClosingLine) {
  ZAVWinSpooler::AddQueue("PRN1");
  ZAVWinSpooler::SetOpenRefused("PRN1", 1);
  EXPECT_EQ(ExecutionLinesFor("PRN1"), (std::vector<std::string>{"rem Default:PRN1", kClosing}));
  EXPECT_EQ(ZAVWinSpooler::GetOpenHandleCount(), 0);
}

// Neither default button is checked, so the OK goes through the custom scripts. What was stored
// has to come back line for line, for Windows and for Unix.
TEST_F(ConfigOK, TheCustomScriptsAreWrittenAsEditedAndTheListsEmptied) {
  Printer(0)->SetWindowsExecutionScript(List({"copy a b"}));
  Printer(0)->SetUnixExecutionScript(List({"lp a"}));
  ASSERT_EQ(Printer(0)->SaveDescription(), S_OK);
  Open(Printer(0));
  ASSERT_TRUE(OK());
  EXPECT_EQ(Lines(Printer(0)->GetWindowsExecutionScript()), (std::vector<std::string>{"copy a b"}));
  EXPECT_EQ(Lines(Printer(0)->GetUnixExecutionScript()), (std::vector<std::string>{"lp a"}));
}

TEST_F(ConfigOK, OKWritesTheFormsLanguageAndDefaultParametersThenTellsTheFather) {
  // Printer 0 is the default while printer 1 is configured. The default parameters checked below
  // must therefore come from the configured printer, whichever one is the default.
  ZAVPrinterManager::SetDefaultPrinterIndex(0);
  ZAVNotificationRecorder recorder({"ZAVPrinterDialogModifyNotification", "ZAVDlgDiaOKNotification"});
  Open(Printer(1), true);  // not the default printer; opened from a frame
  // The combo shows the driver's description while the printer stores the language code, so the
  // text selected here differs in kind from the "PDF" checked after the OK.
  ASSERT_TRUE(SelectText("Printer/Language/LangCombo", ZAVPrintDriverManager::GetDescription("PDF").Str()));
  ASSERT_TRUE(SelectText("PaperFormat/MaxPaperCombo", "A3"));
  ASSERT_TRUE(SelectText("PaperFormat/DefaultPaperCombo", "A5"));
  ASSERT_TRUE(Check("PaperFormat/Orientation/Landscape", true));
  // Drops whatever the selections above may have sent, so that the count of three covers the OK
  // alone.
  recorder.Clear();
  ASSERT_TRUE(OK());
  EXPECT_FALSE(Alive());
  ZAVPrinter* p = Printer(1);
  EXPECT_EQ(p->IsDriverUnix(), 1);
  EXPECT_EQ(p->GetLanguage().Str(), "PDF");
  ASSERT_NE(p->GetGenerator(), nullptr);
  EXPECT_EQ(p->GetGenerator()->GetLanguage().Str(), "PDF");
  EXPECT_EQ(p->GetMaxForm().GetUnicodeName().Str(), "A3");
  EXPECT_EQ(p->GetDefaultForm().GetUnicodeName().Str(), "A5");
  EXPECT_EQ(p->GetDefaultForm().GetOrientation(), 1);
  // The current form follows the default paper, A5 in landscape, and not the maximum paper A3
  // chosen in the same dialog.
  const ZAVPrintForm& current = ZAVPrinterManager::GetDefaultParameters().GetCurrentForm();
  EXPECT_EQ(current.GetUnicodeName().Str(), "A5");
  EXPECT_EQ(current.GetOrientation(), 1);
  // The frame tells itself its printer changed, then hears the dialog's OK.
  std::vector<std::string> entries = recorder.Entries();
  // Fatal, because the next lines index entries 1 and 2. Their order matters as well: the change
  // of the printer is told before the dialog's OK, so a frame already knows of the change when the
  // OK arrives.
  ASSERT_EQ(entries.size(), 3u);  // the button's OK to the dialog, then the two sent by it
  EXPECT_NE(entries[1].find("ZAVPrinterDialogModifyNotification"), std::string::npos) << entries[1];
  EXPECT_NE(entries[2].find("PrinterConfigureDialog ZAVDlgDiaOKNotification"), std::string::npos) << entries[2];
  EXPECT_EQ(_fatherOKs, 1);
}

// Opened without the frame argument. The modify notification is then not sent at all, and the
// father still counts one OK.
TEST_F(ConfigOK, APlainWindowFatherHearsOnlyTheOK) {
  ZAVNotificationRecorder recorder({"ZAVPrinterDialogModifyNotification"});
  Open(Printer(0));
  ASSERT_TRUE(OK());
  EXPECT_TRUE(recorder.Entries().empty());
  EXPECT_EQ(_fatherOKs, 1);
}

// ---------------------------------------------------------------- copy targets

TEST_F(ConfigOK, TheCopyLineFollowsWhatTheSpoolerSaysOfTheQueue) {
  // Ends in a blank so that a target can be appended: "LPT1:" gives "copy /b %ZAVOUT% LPT1:". The
  // variable stands unquoted here because no run-time script in this test sets a file name with a
  // blank.
  const char* const copy = "if exist \"%ZAVOUT%\" copy /b %ZAVOUT% ";
  constexpr uint32_t kNetwork = ZAVPRINTER_ATTRIBUTE_NETWORK, kShared = ZAVPRINTER_ATTRIBUTE_SHARED,
                     kLocal = ZAVPRINTER_ATTRIBUTE_LOCAL;
  struct Row {
    const char* name;
    uint32_t attributes;
    const char *server, *share, *port, *computer;  // computer null: COMPUTERNAME unset
    std::string second;                            // the line between the remark and the closing line
  };
  // A network printer is reached by server and share: "\\SRV" and "P1" give "\\SRV\P1". A local
  // one uses its port, unless it is shared: then the computer name and the share win, and "PC1"
  // and "P1" give "\\PC1\P1" although LPT1: is set. A blank puts the target in quotes, while a
  // command character, a variable or a line break gives up the target for the echo.
  const Row rows[] = {
      {"shared network printer", kNetwork | kShared, "\\\\SRV", "P1", "", nullptr, std::string(copy) + "\\\\SRV\\P1"},
      {"local printer", kLocal, "", "", "LPT1:", nullptr, std::string(copy) + "LPT1:"},
      {"shared local printer", kLocal | kShared, "", "P1", "LPT1:", "PC1", std::string(copy) + "\\\\PC1\\P1"},
      // Without the computer's name "\P1" would name a file of the current drive.
      {"shared local printer, no computer name", kLocal | kShared, "", "P1", "LPT1:", nullptr, kEcho},
      // No target: the copy would go into the current folder.
      {"neither local nor network", kShared, "\\\\SRV", "P1", "LPT1:", nullptr, kEcho},
      {"local printer without a port", kLocal, "", "", "", nullptr, kEcho},
      {"a blank in the share", kNetwork | kShared, "\\\\SRV", "Big plotter", "", nullptr,
       std::string(copy) + "\"\\\\SRV\\Big plotter\""},
      {"a command in the share", kNetwork | kShared, "\\\\SRV", "P1&del C:\\x", "", nullptr, kEcho},
      {"a variable in the server", kNetwork | kShared, "%X%", "P1", "", nullptr, kEcho},
      {"a pipe in the port", kLocal, "", "", "LPT1:|x", nullptr, kEcho},
      {"a line break in the port", kLocal, "", "", "LPT1:\r\nx", nullptr, kEcho},
      {"a command in the computer name", kLocal | kShared, "", "P1", "", "PC1&x", kEcho},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ZAVWinSpooler::SetPrinterInfo("PRN1", row.attributes, row.server, row.share, row.port);
    // Lives for one row and is set before the script is generated, since the target of a shared
    // local printer depends on it.
    ScopedEnv computer("COMPUTERNAME", row.computer);
    // Together with the handle count this proves one close for one open. The rows that end in the
    // echo are held to the same rule, because the queue was opened there too before its answer was
    // turned down.
    const int closes = ZAVWinSpooler::GetCloseCount();
    EXPECT_EQ(ExecutionLinesFor("PRN1"), (std::vector<std::string>{"rem Default:PRN1", row.second, kClosing}));
    EXPECT_EQ(ZAVWinSpooler::GetOpenHandleCount(), 0);
    EXPECT_EQ(ZAVWinSpooler::GetCloseCount(), closes + 1);
  }
}

TEST_F(ConfigOK, AQueueNameThatWouldBreakTheScriptIsNeitherWrittenNorAsked) {
  // Both names could add a command "x" of their own to the script: the first by starting a new
  // line, the second through the &.
  for (const char* queue : {"PRN1\r\necho x", "PRN1&del x"}) {
    SCOPED_TRACE(queue);
    ZAVWinSpooler::SetPrinterInfo(queue, ZAVPRINTER_ATTRIBUTE_LOCAL, "", "", "LPT1:");
    // The name is turned down before the spooler is opened, even though the spooler has complete
    // information for it.
    const int opens = ZAVWinSpooler::GetOpenCount();
    const std::vector<std::string> lines = ExecutionLinesFor(queue);
    EXPECT_EQ(ZAVWinSpooler::GetOpenCount(), opens);
    EXPECT_EQ(lines.back(), kClosing);
    // Guards the subtraction below: size() is unsigned, so for a script of one line size() - 2
    // would wrap round to a huge index.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], kEcho);
    // Looks through the whole script, so a remark that carried the name unchanged would be caught
    // as well as a bad copy line.
    for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("\r\n&"), std::string::npos) << line;
  }
}

TEST_F(ConfigOK, AQueueWithoutInformationGivesOnlyTheRemarkAndTheClosingLine) {
  // The same answer that gives a copy to LPT1: elsewhere. The next call withholds it, so the
  // missing middle line can come from nothing else. The queue is still opened in this case, hence
  // the handle check at the end.
  ZAVWinSpooler::SetPrinterInfo("PRN1", ZAVPRINTER_ATTRIBUTE_LOCAL, "", "", "LPT1:");
  ZAVWinSpooler::SetNoPrinterInfo("PRN1", 1);
  EXPECT_EQ(ExecutionLinesFor("PRN1"), (std::vector<std::string>{"rem Default:PRN1", kClosing}));
  EXPECT_EQ(ZAVWinSpooler::GetOpenHandleCount(), 0);
}

// Without quotes the copy command would split the name at its blank into "C:\My" and
// "plots\out.plt". The "set" line needs none, because it takes the rest of the line as the value.
TEST_F(ConfigOK, AnOutputFileWithABlankIsQuotedInTheCopyLine) {
  ZAVWinSpooler::SetPrinterInfo("PRN1", ZAVPRINTER_ATTRIBUTE_LOCAL, "", "", "LPT1:");
  Open(Printer(0));
  ASSERT_TRUE(Check("Scripts/Scripts1/RunTimeDefault", true));
  ASSERT_TRUE(Type("Scripts/FileNameEdit", "C:\\My plots\\out.plt"));
  ASSERT_TRUE(Check("Scripts/Scripts2/ExecutionDefault", true));
  ASSERT_TRUE(SelectText("Scripts/QueueCombo", "PRN1"));
  ASSERT_TRUE(OK());
  EXPECT_EQ(Lines(Printer(0)->GetWindowsRuntimeScript()),
            (std::vector<std::string>{"rem Default:C:\\My plots\\out.plt", "set ZAVOUT=C:\\My plots\\out.plt"}));
  // Kept in a variable because the second run must give the very same three lines, although the
  // file name then comes from the stored script and not from the edit field.
  const std::vector<std::string> quoted{"rem Default:PRN1", "if exist \"%ZAVOUT%\" copy /b \"%ZAVOUT%\" LPT1:",
                                        kClosing};
  EXPECT_EQ(Lines(Printer(0)->GetWindowsExecutionScript()), quoted);

  // Opened again, the stored printer is on its custom run-time script, which still
  // sets the file with the blank: the copy line is quoted all the same.
  ASSERT_EQ(Printer(0)->SaveDescription(), S_OK);
  Open(Printer(0));
  ASSERT_TRUE(IsChecked("Scripts/Scripts1/RunTimeCustom"));
  ASSERT_TRUE(Check("Scripts/Scripts2/ExecutionDefault", true));
  ASSERT_TRUE(SelectText("Scripts/QueueCombo", "PRN1"));
  ASSERT_TRUE(OK());
  EXPECT_EQ(Lines(Printer(0)->GetWindowsExecutionScript()), quoted);

  // A custom script of the user's own: what it sets last counts, in either form
  // of the command; a name quoted by the script itself is not quoted again.
  struct Row {
    std::vector<std::string> runTime;
    const char* zavout;
  };
  // Row one: the command and the variable match in either case, and without a blank no quotes are
  // added. Row two: the second "set" wins, despite its indent and the quotes around the whole
  // assignment, so its blank counts. Row three: the value brings its own quotes, and a second pair
  // would break it. Row four: "setx" and a remark do not set the variable, so their blanks count
  // for nothing.
  const Row rows[] = {
      {{"SET zavout=C:\\plots\\out.plt"}, "%ZAVOUT%"},
      {{"set ZAVOUT=C:\\plots\\out.plt", "  set \"ZAVOUT=C:\\My plots\\out.plt\""}, "\"%ZAVOUT%\""},
      {{"set ZAVOUT=\"C:\\My plots\\out.plt\""}, "%ZAVOUT%"},
      {{"setx ZAVOUT=C:\\My plots\\out.plt", "rem set ZAVOUT=C:\\My plots\\x"}, "%ZAVOUT%"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.runTime.back());
    Printer(0)->SetWindowsRuntimeScript(List(row.runTime));
    ASSERT_EQ(Printer(0)->SaveDescription(), S_OK);
    Open(Printer(0));
    ASSERT_TRUE(Check("Scripts/Scripts2/ExecutionDefault", true));
    ASSERT_TRUE(SelectText("Scripts/QueueCombo", "PRN1"));
    ASSERT_TRUE(OK());
    EXPECT_EQ(Lines(Printer(0)->GetWindowsExecutionScript())[1],
              std::string("if exist \"%ZAVOUT%\" copy /b ") + row.zavout + " LPT1:");
  }
}

TEST_F(ConfigOK, ReadOnlyReachesTheDriverDialogsButNotTheNotice) {
  Lock(0, 2);
  // This list counts from 1 and the combo from 0, hence the i - 1 in the selection below.
  const ZAVListValZAVUnicodeString languages = ZAVPrintDriverManager::GetAvailableLanguages();
  int driverDialogs = 0;
  for (int locked = 0; locked < 2; ++locked) {
    // The first pass runs with lock state 0, the second with 2, over the same languages.
    Lock(0, locked ? 2 : 0);
    for (int i = 1; i <= languages.Size(); ++i) {
      SCOPED_TRACE(languages[i].Str() + (locked ? " locked" : " free"));
      Open(Printer(0));
      ASSERT_TRUE(Select("Printer/Language/LangCombo", i - 1));
      // Taken before the press: the new dialog is the last child only if the count has grown by
      // one.
      const size_t before = _dialog->GetChildren().size();
      ASSERT_TRUE(Press("Printer/Language/AdvancedConfiguration"));
      ASSERT_EQ(_dialog->GetChildren().size(), before + 1);
      auto* options = static_cast<ZAVDlgDialog*>(_dialog->GetChildren().back());
      EXPECT_EQ(options->GetVisibility(), ZAVDlgShow);
      // Tells the two kinds apart by exact class: a driver's own options are a plain ZAVDlgDialog,
      // while the notice of a driver without options is of another class.
      const bool plain = std::string(options->IsA()) == ZAVDlgDialog::ClassName();
      if (plain) ++driverDialogs;
      else ExpectBox(options->GetName().Str());
      // Only the locked driver dialog loses its OK. The notice keeps it under both lock states, as
      // there is nothing in it to change.
      EXPECT_EQ(options->GetOKSensitivity(), locked && plain ? ZAVDlgDisable : ZAVDlgEnable);
      ASSERT_TRUE(Cancel());
    }
  }
  // Without this the test would also pass if every driver showed just the notice, and the locked
  // case would never have been tried.
  EXPECT_GT(driverDialogs, 0);
}

TEST_F(ConfigOK, TheDriverDialogsForwardedOKLeavesTheConfigurationOpen) {
  Open(Printer(0));
  ASSERT_TRUE(Press("Printer/Language/AdvancedConfiguration"));
  ZAVDlgDialog* options = Sub("PrintProperties");
  ASSERT_NE(options, nullptr);
  // The configuration is the father, so it hears the OK of the options dialog. It must tell that
  // one from its own OK, or it would write the printer and close too early.
  EXPECT_EQ(options->GetFather(), _dialog);
  ASSERT_TRUE(ZAVDlgUser::PressOK(options));
  EXPECT_EQ(Sub("PrintProperties"), nullptr);
  EXPECT_TRUE(Alive());
  EXPECT_EQ(_fatherOKs, 0);
  ASSERT_TRUE(OK());
  EXPECT_EQ(_fatherOKs, 1);
}

TEST_F(ConfigOK, ADriverWithoutOptionsShowsTheNoticeWithItsOKEvenWhenLocked) {
  Lock(0, 2);
  auto plain = ZAVSmartPtr<ZAVPrintFileGenerator>::Adopt(new ZAVPrintFileGenerator("PDF", "PDF without options", 1));
  Open(Printer(0));
  // Set after the dialog has opened, so the button must work with the generator the printer has at
  // the time of the press.
  Printer(0)->SetGenerator(plain.get());  // the printer's own, which its language takes
  ExpectBox("PrintProperties");
  ASSERT_TRUE(Press("Printer/Language/AdvancedConfiguration"));
  ZAVDlgDialog* notice = Sub("PrintProperties");
  ASSERT_NE(notice, nullptr);
  // The same class test as in the loop over the languages: not a plain dialog, so the lock must
  // not take away its OK.
  EXPECT_STRNE(notice->IsA(), ZAVDlgDialog::ClassName());
  EXPECT_EQ(notice->GetVisibility(), ZAVDlgShow);
  EXPECT_EQ(notice->GetOKSensitivity(), ZAVDlgEnable);
  EXPECT_TRUE(ZAVDlgUser::PressOK(notice));
  EXPECT_EQ(Sub("PrintProperties"), nullptr);
}

// ---------------------------------------------------------------- generator

TEST_F(ConfigOK, WithoutAGeneratorTheOptionsAndTheOKAreRefusedWithTheNoGeneratorBox) {
  // Replaces the two printers of the set-up by a single one, so the dialog opens with no language
  // selected.
  ZAVPrintCoreTestControl::SetPrinters({Stored("Old metafile", "EMF")}, 0);  // a language no driver serves
  Open(Printer(0));
  EXPECT_EQ(Control<ZAVDlgCombo>("Printer/Language/LangCombo")->GetSelect(), -1);
  const size_t children = _dialog->GetChildren().size();
  Answer("NoGenerator", ZAVDlgNotifyOK);
  ASSERT_TRUE(Press("Printer/Language/AdvancedConfiguration"));
  EXPECT_EQ(_dialog->GetChildren().size(), children) << "no option dialog (the box has ended)";
  const ZAVDlgBoxRecord box = ZAVDlgBoxes::Shown().back();
  EXPECT_EQ(box.name, "NoGenerator");
  EXPECT_EQ(box.style, 0x10240200u);
  EXPECT_EQ(box.title, "Advanced Configuration");
  // The OK brings up the box a second time, so it gets an answer of its own.
  Answer("NoGenerator", ZAVDlgNotifyOK);
  ASSERT_TRUE(OK());
  EXPECT_TRUE(Alive());
  EXPECT_EQ(_fatherOKs, 0);
  EXPECT_EQ(Printer(0)->GetLanguage().Str(), "EMF");
  ASSERT_TRUE(Select("Printer/Language/LangCombo", 0));
  ASSERT_TRUE(OK());
  EXPECT_EQ(Printer(0)->GetLanguage().Str(), ZAVPrintDriverManager::GetAvailableLanguages()[1].Str());
}

// Goes from PDF to SVG, opens the SVG options, then returns to PDF without opening any. The
// generator must follow the last choice and not the language whose options were shown.
TEST_F(ConfigOK, TheGeneratorFollowsTheLanguageLastChosen) {
  Open(Printer(0));
  ZAVPrintFileGenerator* own = Printer(0)->GetGenerator();
  ASSERT_NE(own, nullptr);
  ExpectBox("PrintProperties");
  ASSERT_TRUE(SelectText("Printer/Language/LangCombo", ZAVPrintDriverManager::GetDescription("SVG").Str()));
  ASSERT_TRUE(Press("Printer/Language/AdvancedConfiguration"));
  ASSERT_TRUE(SelectText("Printer/Language/LangCombo", ZAVPrintDriverManager::GetDescription("PDF").Str()));
  ASSERT_TRUE(OK());
  EXPECT_EQ(Printer(0)->GetLanguage().Str(), "PDF");
  // Compares pointers: a new PDF generator would have the right language and still fail, as it
  // would lose the settings held by the printer's own.
  EXPECT_EQ(Printer(0)->GetGenerator(), own) << "the printer's own language takes its generator back";
}

// ---------------------------------------------------------------- from the printer panel

TEST_F(ConfigOK, ThePrinterPanelsPropertiesOpensTheDialogAndItsOKSavesThePrinter) {
  auto* window = new ZAVDlgDialog(InteractiveApplication(), "Window", 0x2e00);
  auto* panel = new ZAVPrinterDialog(window, "Printer", 0x40000, 0);
  window->SetVisibility(ZAVDlgShow);
  SetWindow(window);
  ASSERT_TRUE(Press("Printer/Properties"));
  ZAVDialog* found = ZAVDlgUser::Find(panel, "PrinterConfigureDialog");
  ASSERT_NE(found, nullptr);
  auto* dialog = static_cast<ZAVPrinterConfigureDialog*>(found);
  EXPECT_EQ(dialog->GetFather(), panel);
  EXPECT_EQ(dialog->GetVisibility(), ZAVDlgShow);
  // The dialog edits the manager's object itself and not a copy, which is why the panel can save
  // the change after the OK.
  EXPECT_EQ(dialog->GetPrinter(), ZAVPrinterManager::GetDefaultPrinter()) << "the manager's own printer";
  ASSERT_TRUE(ZAVDlgUser::Type(ZAVDlgUser::Find(dialog, "Printer/DescEdit"), "Office PDF A3"));
  ASSERT_TRUE(ZAVDlgUser::SelectText(ZAVDlgUser::Find(dialog, "PaperFormat/MaxPaperCombo"), "A3"));
  ASSERT_TRUE(ZAVDlgUser::PressOK(dialog));
  EXPECT_EQ(ZAVDlgUser::Find(panel, "PrinterConfigureDialog"), nullptr);
  auto* combo = Control<ZAVDlgCombo>("Printer/PrinterList");
  ZAVUnicodeString shown;
  ASSERT_TRUE(combo && combo->GetLine(shown, combo->GetSelect()));
  EXPECT_EQ(shown.Str(), "Office PDF A3");
  // Saved: a fresh read of the store brings the new name and form back.
  ZAVCommandDeletion(window);
  SetWindow(nullptr);
  ZAVPrintCoreTestControl::ResetPrinterManager();
  ZAVPrinter* read = ZAVPrinterManager::GetPrinterFromName("Office PDF A3");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetMaxForm().GetUnicodeName().Str(), "A3");
}

TEST_F(ConfigOK, ANameThatReplacesAnotherPrinterFromThePanelSavesTheConfiguredPrinter) {
  // The configured printer comes after the one it replaces: the panel's lines move.
  ZAVPrintCoreTestControl::SetPrinters({Stored("A", "PDF"), Stored("B", "SVG"), Stored("C", "PDF")}, 2);
  ZAVPrinterManager::SavePrinterList();
  auto* window = new ZAVDlgDialog(InteractiveApplication(), "Window", 0x2e00);
  auto* panel = new ZAVPrinterDialog(window, "Printer", 0x40000, 0);
  window->SetVisibility(ZAVDlgShow);
  SetWindow(window);
  ASSERT_TRUE(Press("Printer/Properties"));
  auto* dialog = static_cast<ZAVPrinterConfigureDialog*>(ZAVDlgUser::Find(panel, "PrinterConfigureDialog"));
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->GetPrinter()->GetDescription().Str(), "C");
  ASSERT_TRUE(ZAVDlgUser::Type(ZAVDlgUser::Find(dialog, "Printer/DescEdit"), "A"));
  ASSERT_TRUE(ZAVDlgUser::SelectText(ZAVDlgUser::Find(dialog, "PaperFormat/MaxPaperCombo"), "A3"));
  Answer("SameName", ZAVDlgNotifyOK);
  ASSERT_TRUE(ZAVDlgUser::PressOK(dialog));
  EXPECT_EQ(ComboLines("Printer/PrinterList"), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(Selected("Printer/PrinterList"), "A");
  ZAVCommandDeletion(window);
  SetWindow(nullptr);
  ZAVPrintCoreTestControl::ResetPrinterManager();
  ASSERT_EQ(ZAVPrinterManager::GetPrinterCount(), 2);
  ZAVPrinter* read = ZAVPrinterManager::GetPrinterFromName("A");
  ASSERT_NE(read, nullptr);
  // The device name keeps the old "C", which tells the renamed printer from the original A. The
  // description alone could not.
  EXPECT_EQ(read->GetDeviceName().Str(), ZAVPrinterSettingName("C").Str()) << "the configured printer, renamed";
  EXPECT_EQ(read->GetMaxForm().GetUnicodeName().Str(), "A3");
}

}  // namespace
