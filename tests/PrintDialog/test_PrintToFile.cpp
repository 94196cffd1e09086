// Print to file: the path with its sheet number, the output-file box and its
// extension, the names dialog, and the extension tables.
#include "PrinterPanelFixture.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrintDriverManager.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintFilesNamesSelect.h"
#include "ZAVPrintOutputExtensions.h"
#include "ZAVPrintRastProperties.h"

#include <gmock/gmock.h>

namespace {

// Stands for the sheet number in a stored path. The panel hands out a typed "*" as this text, and
// the names dialog shows it as "#". Expected values start from a std::string, because two char
// pointers cannot be added.
constexpr const char* kVar = "${ZAVPRT_DOC_SHEETS_NUM}";

// The lookup is exact: lower-case "hpgl", "PDF " with its trailing blank and the empty name all
// miss and give "*". "RASTER" gives back its own name, so a usable extension for it has to come
// from the raster format instead.
TEST(OutputExtensions, LanguagesAsTabled) {
  const struct {
    const char* language;
    const char* extension;
  } rows[] = {{"PDF", "pdf"},    {"HPGL", "gl"},      {"HPGL2", "gl2"}, {"HP1000GL2", "gl2"}, {"HP4000GL2", "gl2"},
              {"EPS", "ps"},     {"SVG", "svg"},      {"CGM", "cgm"},   {"EMF", "emf"},       {"RASTER", "RASTER"},
              {"hpgl", "*"},     {"", "*"},           {"PDF ", "*"},    {"PS", "*"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.language);
    EXPECT_EQ(GetExtensionFromDriverName(row.language).Str(), row.extension);
  }
}

// The position in the table is the format code, so an entry added or dropped in the middle shifts
// every code after it. Code 9 gives "jpg" and code 34 gives "png"; codes inside the range without
// an extension, such as 13, give "*".
TEST(OutputExtensions, RasterFormatsAsTabled) {
  const char* const table[] = {"*",     "tif",  "bmp", "pcx", "tga", "gif", "wpg", "wmf", "dcx", "jpg", "eps",
                               "pict",  "cal",  "*",   "xbm", "pnt", "gx2", "kfx", "iss", "ico", "iff", "clp",
                               "img",   "brk",  "msp", "cut", "ccitt", "xpm", "xwd", "ras", "ascii", "*", "psd",
                               "imt",   "png",  "dib", "*",   "*",   "g4",  "pcl", "fxr", "pdf", "sct", "mag",
                               "dcs",   "ncr",  "wbmp", "jp2", "cod", "*"};
  for (int code = 0; code < static_cast<int>(std::size(table)); ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(GetExtensionFromRasterFormat(code).Str(), table[code]);
  }
  // The table covers 0 to 49, so -1 and 50 are the nearest codes outside it. The two int limits
  // would show a bounds check that overflows.
  for (int code : {-1, 50, 1000, INT32_MIN, INT32_MAX}) EXPECT_EQ(GetExtensionFromRasterFormat(code).Str(), "*");
}

TEST_F(PrinterPanelTest, APathTypedWithAStarIsHandedOnWithTheSheetVariableAndShownAgain) {
  FourPrinters(0);
  ZAVPrinterDialog* panel = Open();
  ASSERT_TRUE(Check("Printer/PrintToFile", true));
  ASSERT_TRUE(Type("Printer/Editor", "/out/plan_*_of_*.pdf"));
  ZAVUnicodeString path;
  // Both stars are replaced, not just the first one.
  panel->GetPrintToFilePath(path);
  EXPECT_EQ(path.Str(), std::string("/out/plan_") + kVar + "_of_" + kVar + ".pdf");
  EXPECT_EQ(panel->GetPrintToFileState(), ZAVDlgCheck);
  Close();

  // The second panel starts from what the first left behind. It shows the stars again rather than
  // the variable, and the editor is enabled from the start because print to file is remembered as
  // checked.
  Open();
  EXPECT_EQ(Control<ZAVDlgEditor>("Printer/Editor")->GetText().Str(), "/out/plan_*_of_*.pdf");
  EXPECT_EQ(Control<ZAVDlgCheckButton>("Printer/PrintToFile")->GetState(), ZAVDlgCheck);
  EXPECT_EQ(Control("Printer/Editor")->GetSensitivity(), ZAVDlgEnable);
}

TEST_F(PrinterPanelTest, WithoutPrintToFileControlsTheRememberedValuesAnswer) {
  FourPrinters(0);
  // The statics are set before Open, as if an earlier panel had left them. The name is kept with
  // its star and only expanded when the path is asked for.
  ZAVPrinterDialog::_oldPrintToFileName = "a*.pdf";
  ZAVPrinterDialog::_oldPrintToFileState = ZAVDlgCheck;
  ZAVPrinterDialog* panel = Open(1);
  EXPECT_EQ(ZAVDlgUser::Find(panel, "Editor"), nullptr);
  EXPECT_EQ(ZAVDlgUser::Find(panel, "PrintToFile"), nullptr);
  ZAVUnicodeString path;
  panel->GetPrintToFilePath(path);
  EXPECT_EQ(path.Str(), std::string("a") + kVar + ".pdf");
  EXPECT_EQ(panel->GetPrintToFileState(), ZAVDlgCheck);
  // With no check button to hold the state, the value set must still come back from the getter.
  panel->SetPrintToFileState(ZAVDlgUncheck);
  EXPECT_EQ(panel->GetPrintToFileState(), ZAVDlgUncheck);
}

TEST_F(PrinterPanelTest, PrintToFileDecidesWhatCanBeReached) {
  ZAVPrintCoreTestControl::SetPrinters({Own("Office PDF", "PDF"), External("Queue A")}, 0);
  ZAVPrinterDialog* panel = Open();
  EXPECT_EQ(Control("Printer/Editor")->GetSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(Control("Printer/FileName")->GetSensitivity(), ZAVDlgDisable);
  // One-file output can be chosen while print to file is still off; only the editor and the file
  // button wait for it.
  EXPECT_EQ(Control("Printer/PrintToOneFile")->GetSensitivity(), ZAVDlgEnable);
  ASSERT_TRUE(Check("Printer/PrintToOneFile", true));
  EXPECT_EQ(panel->GetPrintToOneFile(), 1);
  ASSERT_TRUE(Check("Printer/PrintToFile", true));
  EXPECT_EQ(Control("Printer/FileName")->GetSensitivity(), ZAVDlgEnable);

  ASSERT_TRUE(Select("Printer/PrinterList", 1));  // an external printer writes no one-file output
  // Switching print to file off and on again makes its change run with the external printer
  // current, which is the case that has to disable the one-file button.
  ASSERT_TRUE(Check("Printer/PrintToFile", false));
  ASSERT_TRUE(Check("Printer/PrintToFile", true));
  EXPECT_EQ(Control("Printer/PrintToOneFile")->GetSensitivity(), ZAVDlgDisable);
}

TEST_F(PrinterPanelTest, TheChosenFileTakesThePrintersExtensionUnlessItHasOne) {
  ZAVPrintCoreTestControl::SetPrinters(
      {Own("Office PDF", "PDF"), Own("Odd", "XYZ"), System("Office Laser 2"), Own("Pictures", "RASTER")}, 0);
  Open();
  ASSERT_TRUE(Check("Printer/PrintToFile", true));
  // The rows share one panel and run in order, so each press replaces the text left by the row
  // before. In "/out/.hidden" the leading dot does not count as the start of an extension, so
  // ".pdf" is still added.
  const struct {
    int printer;
    const char* chosen;
    const char* shown;
  } rows[] = {
      {0, "/out/report", "/out/report.pdf"},
      {0, "/out/report.txt", "/out/report.txt"},
      {0, "/out/.hidden", "/out/.hidden.pdf"},
      {1, "/out/report", "/out/report"},  // ".*" is never appended
      {2, "/out/report", "/out/report.prn"},
      {3, "/out/report", "/out/report.png"},  // the raster generator's format
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.chosen);
    ASSERT_TRUE(Select("Printer/PrinterList", row.printer));
    // The answer is scripted first because the press itself opens the box.
    ZAVDlgBoxes::ScriptFile("FileDialog", row.chosen);
    ASSERT_TRUE(Press("Printer/FileName"));
    EXPECT_EQ(Control<ZAVDlgEditor>("Printer/Editor")->GetText().Str(), row.shown);
  }
  // The folder of the chosen file is remembered without the file name and without a closing slash.
  EXPECT_EQ(ZAVPrinterDialog::_printToFileDefaultDir.Str(), "/out");

  // The box starts in the last folder, filtered by the printer's extension.
  ASSERT_TRUE(Select("Printer/PrinterList", 0));
  ZAVDlgBoxes::ScriptFileCancel("FileDialog");
  ASSERT_TRUE(Press("Printer/FileName"));
  const ZAVDlgBoxRecord& box = ZAVDlgBoxes::Shown().back();
  EXPECT_THAT(box.text, ::testing::HasSubstr("*.pdf"));
  EXPECT_THAT(box.text, ::testing::HasSubstr("/out"));
  // The ".png" comes from the last row, although the PDF printer is selected now: changing the
  // printer does not rewrite a name already in the editor.
  EXPECT_EQ(Control<ZAVDlgEditor>("Printer/Editor")->GetText().Str(), "/out/report.png");  // Cancel keeps it
}

// These extensions carry their dot, unlike the entries of the tables, so an unknown language gives
// ".*" and not "*".
TEST_F(PrinterPanelTest, TheExtensionOfTheCurrentPrinter) {
  ZAVPrintCoreTestControl::SetPrinters({Own("Odd", "XYZ"), External("Queue A"), Own("Pictures", "RASTER")}, 0);
  ZAVPrinterDialog* panel = Open();
  EXPECT_EQ(panel->GetExtentionFromCurrentPrinter().Str(), ".*");
  ASSERT_TRUE(Select("Printer/PrinterList", 1));
  EXPECT_EQ(panel->GetExtentionFromCurrentPrinter().Str(), ".prn");
  ASSERT_TRUE(Select("Printer/PrinterList", 2));
  // The raster printer must be selected before this line: the cast is unchecked and fits only the
  // properties of a raster generator. Going through the default printer works because the
  // selection in the panel is what it returns.
  auto* raster = static_cast<ZAVPrintRastProperties*>(
      ZAVPrinterManager::GetDefaultPrinter()->GetGenerator()->GetDriverProperties());
  ASSERT_NE(raster, nullptr);
  raster->SetFormat(ZAVMMediaImageFileJPEG);
  EXPECT_EQ(panel->GetExtentionFromCurrentPrinter().Str(), ".jpg");
  // Code 13 is one of the "*" entries of the format table, so the panel answers ".*" even for a
  // raster printer.
  raster->SetFormat(ZAVMMediaImageFileType{13});
  EXPECT_EQ(panel->GetExtentionFromCurrentPrinter().Str(), ".*");
  // The format sits in the generator's properties and not in the panel, so PNG is put back for
  // tests that expect ".png" from a raster printer.
  raster->SetFormat(ZAVPrintRastProperties::kPng);
}

TEST_F(PrinterPanelTest, TheNamesDialogShowsTheSheetNumberAsAHashAndKeepsTheFolder) {
  FourPrinters(0);
  ZAVPrinterDialog* panel = Open();
  ASSERT_TRUE(Check("Printer/PrintToFile", true));
  ASSERT_TRUE(Type("Printer/Editor", std::string("/out/plan_") + kVar + ".pdf"));
  // The callback is called directly, with null for all three arguments, so opening the dialog must
  // not depend on them.
  panel->cb_FilesNames(nullptr, nullptr, nullptr);
  ZAVDialog* names = ZAVDlgUser::Find(panel, "FilesNamesDialog");
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(static_cast<ZAVDlgEditor*>(ZAVDlgUser::Find(names, "FilesNamesEditor"))->GetText().Str(), "plan_#.pdf");
  ASSERT_TRUE(ZAVDlgUser::Type(ZAVDlgUser::Find(names, "FilesNamesEditor"), "plan_#_#.pdf"));
  // Checking one file disables the name editor, yet the text typed just before is still taken on
  // OK: "plan_#_#.pdf" returns to the panel with "/out/" in front and the variable for each "#".
  ASSERT_TRUE(ZAVDlgUser::Check(ZAVDlgUser::Find(names, "PrintToOneFileCheckB"), 1));
  EXPECT_EQ(ZAVDlgUser::Find(names, "FilesNamesEditor")->GetSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(ZAVDlgUser::Find(names, "FilesNamesLabel1")->GetSensitivity(), ZAVDlgDisable);
  ASSERT_TRUE(ZAVDlgUser::PressOK(names));
  EXPECT_FALSE(ZAVDlgUser::Find(panel, "FilesNamesDialog"));
  EXPECT_EQ(panel->GetPrintToOneFile(), 1);
  EXPECT_EQ(Control<ZAVDlgEditor>("Printer/Editor")->GetText().Str(),
            std::string("/out/plan_") + kVar + "_" + kVar + ".pdf");

  // Cancel closes it through the shared closing callback and changes nothing.
  panel->cb_FilesNames(nullptr, nullptr, nullptr);
  // The one-file state set by the first dialog must survive this Cancel.
  ASSERT_TRUE(ZAVDlgUser::PressCancel(ZAVDlgUser::Find(panel, "FilesNamesDialog")));
  EXPECT_FALSE(ZAVDlgUser::Find(panel, "FilesNamesDialog"));
  EXPECT_EQ(panel->GetPrintToOneFile(), 1);
}

TEST_F(PrinterPanelTest, TheNamesDialogReplacesAtMostTwentySheetNumbers) {
  // Built without a parent, so the path conversion is tested apart from the panel. The test has to
  // delete the dialog itself at the end.
  auto* names = new ZAVPrintFilesNamesSelect(nullptr, "FilesNamesDialog");
  std::string stored, hashes;
  for (int i = 0; i < 21; ++i) {
    stored += kVar;
    hashes += "#";
  }
  names->SetFilePath("/out/" + stored);
  auto* editor = static_cast<ZAVDlgEditor*>(ZAVDlgUser::Find(names, "FilesNamesEditor"));
  // Dropping one character of the 21 hashes leaves 20, followed by the one variable that was not
  // replaced.
  EXPECT_EQ(editor->GetText().Str(), hashes.substr(1) + kVar);  // the 21st stays
  // The limit holds in the other direction too: of 21 hashes, 20 become variables and the last
  // stays a "#". The folder "/out/" is still the one given to SetFilePath.
  editor->SetText(hashes, 0);
  std::string back;
  for (int i = 0; i < 20; ++i) back += kVar;
  EXPECT_EQ(names->GetFilePath().Str(), "/out/" + back + "#");

  // Only 1 switches the option on; 2 and -1 read back as 0, so the setter does not treat every
  // nonzero value as true.
  for (int value : {1, 0, 2, -1}) {
    names->SetPrintToOneFile(value);
    EXPECT_EQ(names->GetPrintToOneFile(), value == 1 ? 1 : 0);
  }
  ZAVCommandDeletion(names);
}

}  // namespace
