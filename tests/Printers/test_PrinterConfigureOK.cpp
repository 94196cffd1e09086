// The printer configuration's OK: what it writes into the printer, the generated
// Windows scripts, the generator it hands over, and who is told.
#include "PrinterConfigureFixture.h"
#include "ZAVPrintDriverManager.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintForm.h"
#include "ZAVPrinterDialog.h"
#include "ZAVRecord.h"
#include "ZAVWinSpooler.h"

namespace {

const char* const kEcho = "if exist \"%ZAVOUT%\" echo \"Generated file written on %ZAVOUT%\"";
const char* const kClosing = "if not exist \"%ZAVOUT%\" echo \"The file %ZAVOUT% doesn't exist.\"";

class ConfigOK : public PrinterConfigureTest {
protected:
  void SetUp() override {
    PrinterConfigureTest::SetUp();
    TwoPrinters();
  }
  // The default execution script of printer 0 for a queue chosen in the combo.
  std::vector<std::string> ExecutionLinesFor(const char* queue) {
    Open(Printer(0));
    EXPECT_TRUE(Check("Scripts/Scripts2/ExecutionDefault", true));
    if (*queue) {
      EXPECT_TRUE(SelectText("Scripts/QueueCombo", queue));
    }
    EXPECT_TRUE(OK());
    return Lines(Printer(0)->GetWindowsExecutionScript());
  }
};

TEST_F(ConfigOK, TheDefaultRunTimeScriptIsTheTwoLinesOfTheOutputFile) {
  Open(Printer(0));
  ASSERT_TRUE(Check("Scripts/Scripts1/RunTimeDefault", true));
  ASSERT_TRUE(Type("Scripts/FileNameEdit", "C:\\out.plt"));
  ASSERT_TRUE(OK());
  EXPECT_EQ(Lines(Printer(0)->GetWindowsRuntimeScript()),
            (std::vector<std::string>{"rem Default:C:\\out.plt", "set ZAVOUT=C:\\out.plt"}));
  EXPECT_EQ(Printer(0)->GetRunTimeDefault().Str(), "C:\\out.plt");
  // Opened again, the dialog shows the file it wrote.
  ASSERT_EQ(Printer(0)->SaveDescription(), S_OK);
  Open(Printer(0));
  EXPECT_EQ(Control<ZAVDlgEditor>("Scripts/FileNameEdit")->GetText().Str(), "C:\\out.plt");
}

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
  for (const char* name : {"a&del x", "out|more", "C:\\%TEMP%\\x", "a\"b", "a<b", "a>b", "a^b", "a\nb", "a\rb"}) {
    SCOPED_TRACE(name);
    Open(Printer(0));
    ASSERT_TRUE(Check("Scripts/Scripts1/RunTimeDefault", true));
    ASSERT_TRUE(Type("Scripts/FileNameEdit", name));
    ASSERT_TRUE(Check("PaperFormat/Orientation/Landscape", true));
    Answer("BadFileName", ZAVDlgNotifyOK);
    ASSERT_TRUE(OK());
    EXPECT_TRUE(Alive()) << "the dialog stays open";
    EXPECT_EQ(_fatherOKs, 0);
    EXPECT_EQ(Printer(0)->GetWindowsRuntimeScript().Size(), 0);
    EXPECT_EQ(Printer(0)->GetDefaultForm().GetOrientation(), 0);
    ASSERT_TRUE(Cancel());
  }
  EXPECT_EQ(ZAVDlgBoxes::Shown().back().style, 0x10140200u);
}

TEST_F(ConfigOK, AnEmptyQueueGivesTheEchoAndTheClosingLine) {
  EXPECT_EQ(ExecutionLinesFor(""), (std::vector<std::string>{kEcho, kClosing}));
}

TEST_F(ConfigOK, ARecordedOrReplayedRunDoesNotAskTheSpooler) {
  ZAVWinSpooler::AddQueue("PRN1");
  for (int capture = 0; capture < 2; ++capture) {
    SCOPED_TRACE(capture ? "capture" : "replay");
    ZAVRecord::SetMain(!capture, capture);
    const int opens = ZAVWinSpooler::GetOpenCount();
    EXPECT_EQ(ExecutionLinesFor("PRN1"), (std::vector<std::string>{"rem Default:PRN1", kEcho, kClosing}));
    EXPECT_EQ(ZAVWinSpooler::GetOpenCount(), opens);
  }
  ZAVRecord::SetMain(0, 0);
}

TEST_F(ConfigOK, AQueueTheSpoolerCannotOpenGivesOnlyTheRemarkAndTheClosingLine) {
  ZAVWinSpooler::AddQueue("PRN1");
  ZAVWinSpooler::SetOpenRefused("PRN1", 1);
  EXPECT_EQ(ExecutionLinesFor("PRN1"), (std::vector<std::string>{"rem Default:PRN1", kClosing}));
  EXPECT_EQ(ZAVWinSpooler::GetOpenHandleCount(), 0);
}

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
  ZAVPrinterManager::SetDefaultPrinterIndex(0);
  ZAVNotificationRecorder recorder({"ZAVPrinterDialogModifyNotification", "ZAVDlgDiaOKNotification"});
  Open(Printer(1), true);  // not the default printer; opened from a frame
  ASSERT_TRUE(SelectText("Printer/Language/LangCombo", ZAVPrintDriverManager::GetDescription("PDF").Str()));
  ASSERT_TRUE(SelectText("PaperFormat/MaxPaperCombo", "A3"));
  ASSERT_TRUE(SelectText("PaperFormat/DefaultPaperCombo", "A5"));
  ASSERT_TRUE(Check("PaperFormat/Orientation/Landscape", true));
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
  const ZAVPrintForm& current = ZAVPrinterManager::GetDefaultParameters().GetCurrentForm();
  EXPECT_EQ(current.GetUnicodeName().Str(), "A5");
  EXPECT_EQ(current.GetOrientation(), 1);
  // The frame tells itself its printer changed, then hears the dialog's OK.
  std::vector<std::string> entries = recorder.Entries();
  ASSERT_EQ(entries.size(), 3u);  // the button's OK to the dialog, then the two sent by it
  EXPECT_NE(entries[1].find("ZAVPrinterDialogModifyNotification"), std::string::npos) << entries[1];
  EXPECT_NE(entries[2].find("PrinterConfigureDialog ZAVDlgDiaOKNotification"), std::string::npos) << entries[2];
  EXPECT_EQ(_fatherOKs, 1);
}

TEST_F(ConfigOK, APlainWindowFatherHearsOnlyTheOK) {
  ZAVNotificationRecorder recorder({"ZAVPrinterDialogModifyNotification"});
  Open(Printer(0));
  ASSERT_TRUE(OK());
  EXPECT_TRUE(recorder.Entries().empty());
  EXPECT_EQ(_fatherOKs, 1);
}

// ---------------------------------------------------------------- generator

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
  ZAVPrinterManager::Reset();
  ZAVPrinter* read = ZAVPrinterManager::GetPrinterFromName("Office PDF A3");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetMaxForm().GetUnicodeName().Str(), "A3");
}

}  // namespace
