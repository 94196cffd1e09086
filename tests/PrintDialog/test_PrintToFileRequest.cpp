// The print request to a file: the name checks and their boxes, replacing files,
// one file or one file per sheet, and the files the devices write.
#include "ZAVPrintCoreTestControl.h"
#include "PrintDialogFixture.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintLogManager.h"
#include "ZAVPrintPropertiesManager.h"
#include "ZAVPrinterDevice.h"
#include "ZAVRecord.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

// Each test opens a dialog with OpenToFile, scripts the answers to the boxes it expects, and
// presses OK or Apply. It then compares the boxes shown, the jobs in the device journal and the
// files in the output folder. A refused request has to leave the journal empty and the dialog open
// for another try.
class PrintToFileRequest : public PrintDialogTest {
protected:
  void SetUp() override {
    PrintDialogTest::SetUp();
    _out = SettingFolder() + "/out";
    fs::create_directories(_out);
  }

  // A dialog on `pages` sheets printing to a file with that printer of the default
  // set at that path (relative to the output folder; "*" stands for the sheet number).
  ZAVPrintDialog* OpenToFile(const char* printer, const std::string& name, int pages = 1, bool oneFile = false) {
    // The checks here are EXPECT and not ASSERT, because ASSERT returns without a value and cannot
    // be used in a function that returns one. Print to file is checked before the name is typed,
    // since the editor is disabled while it is off. An empty or absolute name is typed as it is.
    ZAVPrintDialog* dialog = Open(pages);
    EXPECT_TRUE(SelectText("Printer/PrinterList", printer));
    EXPECT_TRUE(Check("Printer/PrintToFile", true));
    EXPECT_TRUE(Check("Printer/PrintToOneFile", oneFile));
    EXPECT_TRUE(Type("Printer/Editor", name.empty() || name[0] == '/' ? name : _out + "/" + name));
    return dialog;
  }
  // The journal belongs to the device class and grows with each job, so a test that prints in a
  // loop clears it before each pass.
  const std::vector<ZAVPrintJobRecord>& Jobs() const { return ZAVPrintDevice::GetJournal(); }
  // Gives the names without their folder, in the order the jobs were sent and, within a job, in
  // the order of its files.
  std::vector<std::string> FilesWritten() const {
    std::vector<std::string> files;
    for (const ZAVPrintJobRecord& job : Jobs())
      for (const ZAVUnicodeString& f : job.files) files.push_back(fs::path(f.Str()).filename().string());
    return files;
  }
  std::string Out(const std::string& name) const { return _out + "/" + name; }
  // The temporary stream is closed at the end of the statement, so the content is on disk before
  // the dialog looks at the file. The default "old" is easy to tell from the "%PDF" a print
  // writes.
  void Touch(const std::string& name, const char* content = "old") const { std::ofstream(Out(name)) << content; }
  // A file that cannot be opened reads as an empty string, so comparing the content also fails
  // when the file is gone.
  std::string Read(const std::string& name) const {
    std::ifstream in(Out(name));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The request ended whole: collection off and cleared, no print log left.
  static void ExpectRequestEnded() {
    EXPECT_EQ(ZAVPrintPropertiesManager::GetOnErrorAction(), 0);
    EXPECT_EQ(ZAVPrintPropertiesManager::GetNbInfo(), 0);
    EXPECT_EQ(ZAVPrintLogManager::FindInstance(), nullptr);
  }

  // Kept without a closing slash; Out and OpenToFile add it.
  std::string _out;
};

TEST_F(PrintToFileRequest, RefusedNamesShowTheirBoxAndPrintNothing) {
  // ".pdf" and ".p*f" have nothing before their only dot and count as invalid names, whereas
  // ".a.pdf" is accepted in a later test. The star is not reported as an illegal character,
  // because it stands for the sheet number.
  const struct {
    const char* name;
    const char* box;
  } rows[] = {{".pdf", "InvalidFilename"},  {".p*f", "InvalidFilename"}, {"a?.pdf", "IllegalCharacters"},
              {"a|b.pdf", "IllegalCharacters"}, {"a\"b.pdf", "IllegalCharacters"}, {"", "EmptyFilename"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ZAVDlgBoxes::Reset();
    // For the empty name the path typed is the folder with its slash, so the check has to look at
    // the part after the last slash and not at the whole text.
    ZAVPrintDialog* dialog = OpenToFile("PDF file", std::string(row.name).empty() ? _out + "/" : row.name);
    Answer(row.box, ZAVDlgNotifyOK);
    ASSERT_TRUE(OK());
    EXPECT_THAT(BoxesShown(), ElementsAre(row.box));
    EXPECT_TRUE(IsOpen(dialog));
    EXPECT_TRUE(Jobs().empty());
    ExpectRequestEnded();
    // A refused request leaves the dialog open, so it is deleted here and the next row starts with
    // a fresh one.
    ZAVCommandDeletion(dialog);
  }
  // The boxes are reset at the start of each row, so this is the one shown for the empty name.
  const ZAVDlgBoxRecord& box = ZAVDlgBoxes::Shown().back();
  EXPECT_EQ(box.title, "Filename Error");
  EXPECT_EQ(box.style, 0x10140200u);
}

// A folder is not a file to replace.
TEST_F(PrintToFileRequest, AnExistingFolderCannotBePrintedTo) {
  // The folder takes the very name to print to. A test for existence alone would ask whether to
  // replace it, so the only box allowed is the one that refuses.
  fs::create_directories(Out("plan.pdf"));
  OpenToFile("PDF file", "plan.pdf");
  Answer("CannotPrintToFile", ZAVDlgNotifyOK);
  ASSERT_TRUE(OK());
  EXPECT_THAT(BoxesShown(), ElementsAre("CannotPrintToFile"));
  EXPECT_TRUE(Jobs().empty());
}

TEST_F(PrintToFileRequest, TheIllegalCharactersTextNamesTheFileAndTheNineCharacters) {
  OpenToFile("PDF file", "a?.pdf");
  Answer("IllegalCharacters", ZAVDlgNotifyOK);
  ASSERT_TRUE(OK());
  // The text gives the bare file name, while the box for a file that cannot be written gives the
  // whole path.
  EXPECT_EQ(ZAVDlgBoxes::Shown().back().text,
            "a?.pdf is not a valid filename.\nPlease remove any illegal character from this list: \\ / : * ? \" < > |");
}

// A name whose variables expand to nothing names no file; a name holding a NUL byte
// cannot reach the file system.
TEST_F(PrintToFileRequest, NamesThatNameNoFileAreRefusedBeforeTheDevice) {
  // The variable is set but empty, so the name typed is not empty until it is expanded.
  ZAVSetEnv("ZAV_TEST_NOTHING", "");
  const struct {
    std::string path;
    const char* box;
  } rows[] = {{"${ZAV_TEST_NOTHING}", "EmptyFilename"},
              {"$ZAV_TEST_NOTHING", "EmptyFilename"},
              {_out + "/a" + std::string(1, '\0') + "b.pdf", "CannotPrintToFile"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.box);
    ZAVDlgBoxes::Reset();
    ZAVPrintDialog* dialog = Open();
    ASSERT_TRUE(SelectText("Printer/PrinterList", "PDF file"));
    ASSERT_TRUE(Check("Printer/PrintToFile", true));
    // Typed directly and not through OpenToFile, which would put the output folder in front of
    // "${ZAV_TEST_NOTHING}" and so turn it into a path that is not empty.
    ASSERT_TRUE(Type("Printer/Editor", row.path));
    Answer(row.box, ZAVDlgNotifyOK);
    ASSERT_TRUE(OK());
    EXPECT_THAT(BoxesShown(), ElementsAre(row.box));
    EXPECT_TRUE(Jobs().empty());
    ExpectRequestEnded();
    ZAVCommandDeletion(dialog);
  }
  // The environment is shared by the whole process, so the value must not stay for later tests.
  ZAVSetEnv("ZAV_TEST_NOTHING", nullptr);
}

TEST_F(PrintToFileRequest, NamesWithSeveralDotsPrint) {
  for (const char* name : {"a.b.pdf", ".a.pdf"}) {
    SCOPED_TRACE(name);
    // Without this the second pass would find "a.b.pdf" in the journal next to its own file.
    ZAVPrintDevice::ClearJournal();
    ZAVPrintDialog* dialog = OpenToFile("PDF file", name);
    ASSERT_TRUE(OK());
    EXPECT_FALSE(IsOpen(dialog));
    EXPECT_THAT(FilesWritten(), ElementsAre(name));
    EXPECT_TRUE(fs::exists(Out(name)));
  }
  // The boxes are not reset in the loop, so this one check covers both names.
  EXPECT_TRUE(BoxesShown().empty());
}

TEST_F(PrintToFileRequest, AnExistingFileIsReplacedOnlyOnYes) {
  Touch("plan.pdf");
  ZAVPrintDialog* dialog = OpenToFile("PDF file", "plan.pdf");
  Answer("ReplaceFile", ZAVDlgNotifyNo);
  ASSERT_TRUE(OK());
  // After No the request is over but the dialog is not, and the same dialog is used again below
  // for the Yes.
  EXPECT_TRUE(IsOpen(dialog));
  EXPECT_EQ(Read("plan.pdf"), "old");
  ASSERT_THAT(BoxesShown(), ElementsAre("ReplaceFile"));
  const ZAVDlgBoxRecord& box = ZAVDlgBoxes::Shown()[0];
  EXPECT_EQ(box.title, "Print to File");
  EXPECT_EQ(box.text, Out("plan.pdf") + " already exists.\nDo you want to replace it?");
  ExpectRequestEnded();

  Answer("ReplaceFile", ZAVDlgNotifyYes);
  ASSERT_TRUE(OK());
  EXPECT_FALSE(IsOpen(dialog));
  // A PDF file starts with "%PDF", so this shows that the old content was really replaced and not
  // just added to.
  EXPECT_THAT(Read("plan.pdf"), testing::StartsWith("%PDF"));
}

TEST_F(PrintToFileRequest, AFileThatCannotBeWrittenIsRefusedBeforePrinting) {
  const std::string refused = Out("plan.pdf");
  // The hook refuses mode 2 on this one path with EACCES and lets everything else through. Real
  // file permissions would not do, since a test run as root could write anyway. The lambda holds
  // the path by reference, so the string must live as long as the hook is called.
  ZAVSetFileAccessHook([&](const std::string& path, int mode) { return mode == 2 && path == refused ? EACCES : 0; });
  Touch("plan.pdf");
  ZAVPrintDialog* dialog = OpenToFile("PDF file", "plan.pdf");
  Answer("CannotPrintToFile", ZAVDlgNotifyOK);
  ASSERT_TRUE(OK());
  EXPECT_TRUE(IsOpen(dialog));
  // The file exists, yet there is no question about replacing it: whether it can be written is
  // checked first.
  EXPECT_THAT(BoxesShown(), ElementsAre("CannotPrintToFile"));
  EXPECT_EQ(ZAVDlgBoxes::Shown()[0].text, "Cannot write to file " + refused);
  EXPECT_TRUE(Jobs().empty());
  ExpectRequestEnded();
}

TEST_F(PrintToFileRequest, PrintToOneFileDropsTheSheetNumberAfterAWarning) {
  // The star would give each of the two sheets its own file, which contradicts the one file asked
  // for. After the warning the star is dropped, so "out*.ps" becomes "out.ps", and one job carries
  // both images.
  OpenToFile("PostScript file", "out*.ps", 2, true);
  Answer("WildCharWarning", ZAVDlgNotifyOK);
  ASSERT_TRUE(OK());
  EXPECT_THAT(BoxesShown(), ElementsAre("WildCharWarning"));
  ASSERT_EQ(Jobs().size(), 1u);
  EXPECT_EQ(Jobs()[0].path.Str(), Out("out.ps"));
  EXPECT_EQ(Jobs()[0].images.size(), 2u);
  EXPECT_THAT(FilesWritten(), ElementsAre("out.ps"));
}

TEST_F(PrintToFileRequest, SeveralSheetsWithoutASheetNumberAskFirstAndCancelEndsTheRequest) {
  // Two sheets and no star in the name mean that both would go to the same file, which is why the
  // dialog asks.
  ZAVPrintDialog* dialog = OpenToFile("PDF file", "plan.pdf", 2);
  Answer("PrintToFileWarning", ZAVDlgNotifyCancel);
  ASSERT_TRUE(OK());
  EXPECT_TRUE(IsOpen(dialog));
  EXPECT_THAT(BoxesShown(), ElementsAre("PrintToFileWarning"));
  EXPECT_EQ(ZAVDlgBoxes::Shown()[0].style, 0x8240200u);
  EXPECT_TRUE(Jobs().empty());
  ExpectRequestEnded();
}

TEST_F(PrintToFileRequest, ASheetNumberInTheNameWritesOneFilePerSheetWithoutWarning) {
  // The capture has to start before OK, because the progress lines are written while the job is
  // sent.
  testing::internal::CaptureStderr();
  OpenToFile("PDF file", "plan_*.pdf", 3);
  ASSERT_TRUE(OK());
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(BoxesShown().empty());
  // The numbers start at 1 and are not padded.
  EXPECT_THAT(FilesWritten(), ElementsAre("plan_1.pdf", "plan_2.pdf", "plan_3.pdf"));
  EXPECT_THAT(err, HasSubstr("Sending page number 1 to printer\nSending page number 2 to printer\n"));
}

TEST_F(PrintToFileRequest, OneImageToAFileNeverWarnsAboutFiles) {
  // One file is asked of a driver that cannot put several images in a file, but a single sheet
  // leaves nothing to warn about.
  OpenToFile("SVG file", "plan.svg", 1, true);
  ASSERT_TRUE(OK());
  EXPECT_TRUE(BoxesShown().empty());
  EXPECT_THAT(FilesWritten(), ElementsAre("plan.svg"));
}

// Files of later sheets are not overwritten unasked.
TEST_F(PrintToFileRequest, ExistingFilesOfLaterSheetsAreAskedForOnceBeforeSending) {
  // The file of sheet 1 is left out on purpose: the check must look past the first sheet to find
  // these two.
  Touch("plan_2.pdf");
  Touch("plan_3.pdf");
  ZAVPrintDialog* dialog = OpenToFile("PDF file", "plan_*.pdf", 3);
  Answer("ReplaceFile", ZAVDlgNotifyNo);
  ASSERT_TRUE(OK());
  EXPECT_TRUE(IsOpen(dialog));
  ASSERT_THAT(BoxesShown(), ElementsAre("ReplaceFile"));
  // The question names the first file found, "plan_2.pdf", and its answer counts for "plan_3.pdf"
  // as well.
  EXPECT_THAT(ZAVDlgBoxes::Shown()[0].text, testing::StartsWith(Out("plan_2.pdf") + " already exists."));
  EXPECT_TRUE(Jobs().empty());
  // Sheet 1 had no file in its way, but after No it is not printed either: the files of all sheets
  // are checked before the first is sent.
  EXPECT_FALSE(fs::exists(Out("plan_1.pdf")));
  EXPECT_EQ(Read("plan_3.pdf"), "old");

  Answer("ReplaceFile", ZAVDlgNotifyYes);
  ASSERT_TRUE(OK());
  EXPECT_THAT(FilesWritten(), ElementsAre("plan_1.pdf", "plan_2.pdf", "plan_3.pdf"));
  EXPECT_THAT(Read("plan_3.pdf"), testing::StartsWith("%PDF"));
}

TEST_F(PrintToFileRequest, AFileOfALaterSheetThatCannotBeWrittenStopsThePrintBeforeSending) {
  const std::string refused = Out("plan_2.pdf");
  ZAVSetFileAccessHook([&](const std::string& path, int mode) { return mode == 2 && path == refused ? EACCES : 0; });
  // Only sheet 2 is refused. The empty journal below shows that sheet 1 was not sent ahead of the
  // check.
  Touch("plan_2.pdf");
  OpenToFile("PDF file", "plan_*.pdf", 2);
  Answer("CannotPrintToFile", ZAVDlgNotifyOK);
  ASSERT_TRUE(OK());
  EXPECT_THAT(BoxesShown(), ElementsAre("CannotPrintToFile"));
  EXPECT_TRUE(Jobs().empty());
}

// The one file "PrintToFileWarning" announces holds every sheet where the output
// holds pages (a system printer's file is PDF); a driver of one image a file
// writes the sheets one by one over the same file, as the warning said.
TEST_F(PrintToFileRequest, TheOneFileOfTheWarningHoldsEverySheetWhereTheOutputHoldsPages) {
  // The number of jobs times the images in the last one gives the three sheets in every row: one
  // job of three images, or three jobs of one.
  struct Row {
    const char* printer;
    const char* name;
    size_t jobs, imagesInLastJob;
  };
  const Row rows[] = {
      {"PDF file", "plan.pdf", 1, 3},
      {"CGM file", "plan.cgm", 1, 3},
      {"Office Laser", "plan.pdf", 1, 3},
      {"SVG file", "plan.svg", 3, 1},
  };
  ZAVPrinter laser("Office Laser", "Office Laser", "", 0);
  laser.SetDefaultForm(ZAVPrinterManager::GetPrinterFromIndex(0)->GetDefaultForm());
  // The printers are copied by value, because SetPrinters below replaces the set they are read
  // from. The system printer is added in front, which moves the default set up by one index.
  std::vector<ZAVPrinter> printers{laser};
  for (int i = 0; i < ZAVPrinterManager::GetPrinterCount(); ++i)
    printers.push_back(*ZAVPrinterManager::GetPrinterFromIndex(i));
  ZAVPrintCoreTestControl::SetPrinters(printers, 1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.printer);
    ZAVPrintDevice::ClearJournal();
    // Two rows print to "plan.pdf". A file left by the first would bring up a question about
    // replacing it, for which the second has no answer scripted.
    fs::remove(Out(row.name));
    OpenToFile(row.printer, row.name, 3);
    Answer("PrintToFileWarning", ZAVDlgNotifyOK);
    ASSERT_TRUE(OK());
    ASSERT_EQ(Jobs().size(), row.jobs);
    EXPECT_EQ(Jobs().back().images.size(), row.imagesInLastJob);
    // The one-file button is not checked in any row, so the 1 comes from the warning being
    // accepted and from the driver being able to hold pages.
    EXPECT_EQ(Jobs().back().parameters.GetSaveInOneFile(), row.jobs == 1 ? 1 : 0);
    for (const ZAVPrintJobRecord& job : Jobs()) EXPECT_EQ(job.path.Str(), Out(row.name));
  }
}

// A driver that cannot put several images in one file prints them one by one.
TEST_F(PrintToFileRequest, OneFileAskedOfADriverThatCannotGoesSheetBySheetAfterTheWarnings) {
  ZAVPrintDialog* dialog = OpenToFile("SVG file", "plan.svg", 2, true);
  Answer("PrintToOneFileWarning", ZAVDlgNotifyOK);
  Answer("PrintToFileWarning", ZAVDlgNotifyOK);
  ASSERT_TRUE(Apply());
  // The order matters: first the driver is found unable to write one file, and only then do two
  // sheets on a name without a star become a problem of their own.
  EXPECT_THAT(BoxesShown(), ElementsAre("PrintToOneFileWarning", "PrintToFileWarning"));
  EXPECT_EQ(Jobs().size(), 2u);
  // Apply prints like OK but leaves the dialog open.
  EXPECT_TRUE(IsOpen(dialog));
}

TEST_F(PrintToFileRequest, ADriverThatWritesOneFileGetsOneJob) {
  // The name has no star and there are three sheets, yet nothing is asked, because one file was
  // chosen explicitly and this driver can write it.
  OpenToFile("PDF file", "plan.pdf", 3, true);
  ASSERT_TRUE(OK());
  EXPECT_TRUE(BoxesShown().empty());
  ASSERT_EQ(Jobs().size(), 1u);
  EXPECT_EQ(Jobs()[0].images.size(), 3u);
  EXPECT_THAT(FilesWritten(), ElementsAre("plan.pdf"));
}

TEST_F(PrintToFileRequest, AFileDeviceIsNotGivenTheCopies) {
  OpenToFile("PDF file", "plan.pdf");
  ASSERT_TRUE(SetValue("General/CopiesFrame/CopiesSpinner", 3));
  ASSERT_TRUE(OK());
  ASSERT_EQ(Jobs().size(), 1u);
  // Three copies were asked for, but the job for the file carries 1.
  EXPECT_EQ(Jobs()[0].copies, 1);
}

// While a recorded run is replayed, the name checked is the recorded one moved into
// the replay's output folder; the device still gets the name as given.
TEST_F(PrintToFileRequest, AReplayedRunChecksTheNameInItsOutputFolder) {
  fs::create_directories(Out("replay"));
  ZAVSetEnv("WRX_QTV_OUT", Out("replay").c_str());
  Touch("replay/plan.pdf");
  // An absolute path is typed unchanged by OpenToFile, so the dialog really sees a folder that
  // does not exist here.
  const std::string recorded = "/nowhere/build/rt_x64/plan.pdf";
  OpenToFile("PDF file", recorded);
  Answer("CannotPrintToFile", ZAVDlgNotifyOK);
  ASSERT_TRUE(OK());  // not replayed: the recorded folder does not exist
  EXPECT_THAT(BoxesShown(), ElementsAre("CannotPrintToFile"));

  // From here on only "plan.pdf" is kept of the recorded path and looked up in the replay folder,
  // where the touched file exists. The refusal therefore turns into the question about replacing
  // it.
  ZAVRecord::SetMain(1, 0);
  Answer("ReplaceFile", ZAVDlgNotifyNo);
  ASSERT_TRUE(OK());
  EXPECT_THAT(BoxesShown(), ElementsAre("CannotPrintToFile", "ReplaceFile"));
  // The boxes were not reset, so the second request's box is at index 1. The double slash is part
  // of the text compared; on POSIX systems it names the same file as a single one.
  EXPECT_THAT(ZAVDlgBoxes::Shown()[1].text, testing::StartsWith(Out("replay") + "//plan.pdf already exists."));
  EXPECT_TRUE(Jobs().empty());
  ZAVSetEnv("WRX_QTV_OUT", nullptr);
}
