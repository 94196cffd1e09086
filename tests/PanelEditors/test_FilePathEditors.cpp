// The path editors: their file boxes, what a choice stores, and the output extension
// the print-to-file editor proposes from the default printer.
#include "ZAVEditorProbe.h"

#include "ZAVClassReset.h"
#include "ZAVDlgUser.h"
#include "ZAVMsgCatalog.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintRastProperties.h"
#include "ZAVPrinterManager.h"
#include "ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath.h"
#include "ZAVVidCtlTweakerZAVPrtFilePathLogo.h"
#include "ZAVVidCtlTweakerZAVPrtFilePathPrintToFile.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

class FilePathEditors : public ZAVTestFixture {
protected:
  // The default printer becomes one of that language, own-driver or not.
  void UsePrinter(const char* language, int ownDriver) {
    ZAVPrintCoreTestControl::SetPrinters(
        {ZAVPrinter(ZAVUnicodeString("Out"), ZAVUnicodeString("/tmp/out.xml"), ZAVUnicodeString(language), ownDriver)});
  }
  // The editor's browse button pressed, the box answered with path (or cancelled).
  template <class E>
  void Browse(ZAVEditorProbe<E>& editor, const char* boxName, const char* path) {
    // The answer has to be scripted before the event is raised, because the box opens and is
    // answered while the event is handled.
    if (path)
      ZAVDlgBoxes::ScriptFile(boxName, path);
    else
      ZAVDlgBoxes::ScriptFileCancel(boxName);
    // Cleared just before the press, so Announced afterwards shows only what this choice caused.
    editor.Clear();
    // The driver path editor names its button event differently from the two file path editors, so
    // the name is picked by the editor's type.
    const char* event = std::is_same_v<E, ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath>
                            ? "ButtonDriverPathPressed"
                            : "ButtonFilePathPressed";
    // A failure here returns from this helper only; the calling test goes on.
    ASSERT_EQ(ZAVSYPRaiseEvent(editor.get(), event), 1);
    // Carries out destructions put off while the event was handled, so they do not run over into
    // the next press.
    ZAVCommand::RunDelayedDestructions();
  }
  const ZAVDlgBoxRecord& LastBox() const {
    // Static, so the returned reference stays valid when no box has been shown.
    static const ZAVDlgBoxRecord none;
    return ZAVDlgBoxes::Shown().empty() ? none : ZAVDlgBoxes::Shown().back();
  }
};

TEST_F(FilePathEditors, TheProposedExtensionFollowsTheDefaultPrintersDriver) {
  // Without a driver of its own a printer gets .prn, whatever its language or format: raster
  // format 34 gives .prn for a system printer and .png for an own-driver one. An own-driver
  // printer of unknown language gets the wildcard .* instead.
  struct Case {
    const char* name;
    const char* language;
    int ownDriver;
    int rasterFormat;  // 0: left as it is; -1: the raster generator has no record
    const char* extension;
  } const cases[] = {
      {"own PDF", "PDF", 1, 0, ".pdf"},
      {"own HP-GL/2", "HP4000GL2", 1, 0, ".gl2"},
      {"own EPS", "EPS", 1, 0, ".ps"},
      {"system PDF", "PDF", 0, 0, ".prn"},
      {"system raster", "RASTER", 0, 34, ".prn"},
      {"own raster, PNG", "RASTER", 1, 34, ".png"},
      {"own raster, JPEG", "RASTER", 1, 9, ".jpg"},
      {"own raster, no record", "RASTER", 1, -1, ".prn"},
      {"own, unknown language", "XPS", 1, 0, ".*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UsePrinter(c.language, c.ownDriver);
    if (c.rasterFormat == -1) ZAVPrintCoreTestControl::DropDriverRecord(ZAVUnicodeString("RASTER"));
    // A format is set only for positive values. With 0 the properties stay as they are, and with
    // -1 the record has just been dropped, so there is nothing to set it on.
    if (c.rasterFormat > 0)
      ZAVSysDynamicCast<ZAVPrintRastProperties>(
          ZAVPrintFileGenerator::GetGenerator(ZAVUnicodeString("RASTER"))->GetDriverProperties())
          ->SetFormat(c.rasterFormat);
    ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtFilePathPrintToFile> editor;
    EXPECT_EQ(editor->GetExtentionFromCurrentPrinter().Str(), c.extension);
    // Clears what this row changed, such as the raster format or the dropped record, so that the
    // next row does not start from it.
    ZAVResetClassState();
  }
  // No printer at all.
  ZAVPrintCoreTestControl::SetPrinters({});
  // With an empty printer list the proposal falls back to .prn, the same as for a system printer.
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtFilePathPrintToFile> editor;
  EXPECT_EQ(editor->GetExtentionFromCurrentPrinter().Str(), ".prn");
}

TEST_F(FilePathEditors, AChosenOutputNameWithoutExtensionGetsTheDefaultPrintersOne) {
  UsePrinter("PDF", 1);
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtFilePathPrintToFile> editor;
  // A dot counts as an extension only in the last path component and only after its first
  // character. So dir.v2/out gains .pdf, .hidden becomes .hidden.pdf, and a/b.c/d.e is kept for
  // the .e at its end.
  const struct {
    const char* chosen;
    const char* stored;
  } cases[] = {
      {"out", "out.pdf"},
      {"/home/u/out.ps", "/home/u/out.ps"},
      {".hidden", ".hidden.pdf"},
      {"dir.v2/out", "dir.v2/out.pdf"},
      {"dir.v2/.cfg", "dir.v2/.cfg.pdf"},
      {"a/b.c/d.e", "a/b.c/d.e"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    Browse(editor, "FileDialog", c.chosen);
    EXPECT_EQ(editor->GetFilePath().Str(), c.stored);
    // A choice announces these three names once each, in this order, also when the chosen name had
    // its extension added.
    EXPECT_THAT(editor.Announced(), ElementsAre("FilePath", "Value", "TweakerData"));
  }
  // The box: a save box over the printer's files.
  EXPECT_EQ(LastBox().name, "FileDialog");
  EXPECT_EQ(LastBox().style, 0x800200u);
  // The extension proposed for the printer, .pdf here, appears in the box's pattern as well as in
  // its filter.
  EXPECT_THAT(LastBox().text, HasSubstr("pattern=\"*.pdf\""));
  EXPECT_THAT(LastBox().text, HasSubstr("filter=\"Printer Files *.pdf\":\"*.pdf\""));

  // Cancel keeps the path and announces nothing.
  Browse(editor, "FileDialog", nullptr);
  // The path held is still the one from the last row of the table.
  EXPECT_EQ(editor->GetFilePath().Str(), "a/b.c/d.e");
  EXPECT_THAT(editor.Announced(), IsEmpty());
}

TEST_F(FilePathEditors, APrinterWithoutAnExtensionOfItsOwnLeavesTheChosenNameAsItIs) {
  // The system PDF printer proposes .prn, so out becomes out.prn. The own-driver XPS printer
  // proposes .*, which is a wildcard and no suffix to append, so out is stored bare.
  const struct {
    const char* language;
    int ownDriver;
    const char* stored;
  } cases[] = {{"PDF", 0, "out.prn"}, {"XPS", 1, "out"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    UsePrinter(c.language, c.ownDriver);
    ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtFilePathPrintToFile> editor;
    Browse(editor, "FileDialog", "out");
    EXPECT_EQ(editor->GetFilePath().Str(), c.stored);
  }
}

TEST_F(FilePathEditors, TheLogoBoxOffersTheThreeBitmapKindsAndStoresTheChoiceAsChosen) {
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtFilePathLogo> logo;
  EXPECT_EQ(logo->GetButtonLabel().Str(), "File Path...");
  Browse(logo, "LogoFileNameDialog", "/img/logo");
  EXPECT_EQ(logo->GetFilePath().Str(), "/img/logo");
  // 512 is 0x200, so this style lacks the 0x800000 bit that the output box has in 0x800200.
  EXPECT_EQ(LastBox().style, 512u);
  // The box starts on TIFF files although the bitmap filter is listed first.
  EXPECT_THAT(LastBox().text, HasSubstr("pattern=\"*.tif\""));
  EXPECT_THAT(LastBox().text, HasSubstr("filter=\"Windows Bitmap (*.bmp)\":\"*.bmp\" filter=\"TIFF Files (*.tif)\":\"*.tif\" "
                                        "filter=\"JPEG Files (*.jpg)\":\"*.jpg\""));
}

TEST_F(FilePathEditors, TheDriverBoxOpensOnTheHeldPathAndStoresTheChoiceAsChosen) {
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath> driver;
  Browse(driver, "DriverPathDialog", "/opt/k7/libdriver");
  EXPECT_EQ(driver->GetDriverPath().Str(), "/opt/k7/libdriver");  // no extension rule
  EXPECT_EQ(LastBox().title, "Select K7 Print plugin driver ...");
  // No path is held at the first opening, so the pattern matches everything.
  EXPECT_THAT(LastBox().text, HasSubstr("pattern=\"*.*\""));
  EXPECT_THAT(LastBox().text, HasSubstr("filter=\"Shared library file (DLL, .so or .a)\":\"*.*\""));
  // Opened again and cancelled, to see the held path used as the pattern and to check that
  // cancelling neither changes nor announces it.
  Browse(driver, "DriverPathDialog", nullptr);
  EXPECT_THAT(LastBox().text, HasSubstr("pattern=\"/opt/k7/libdriver\""));
  EXPECT_EQ(driver->GetDriverPath().Str(), "/opt/k7/libdriver");
  EXPECT_THAT(driver.Announced(), IsEmpty());
}

TEST_F(FilePathEditors, TheButtonLabelComesFromTheEditorsCatalog) {
  // Set before either editor is made, so the result does not depend on when the label is read. The
  // entry is filed under one editor's class name, so the logo editor keeps its default label.
  ZAVMsgCatalog::SetEntry("ZAVVidCtlTweakerZAVPrtFilePathPrintToFile", "buttonLabel.Title", ZAVUnicodeString("Browse..."));
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtFilePathPrintToFile> output;
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtFilePathLogo> logo;
  EXPECT_EQ(output->GetButtonLabel().Str(), "Browse...");
  EXPECT_EQ(logo->GetButtonLabel().Str(), "File Path...");
}

}  // namespace
