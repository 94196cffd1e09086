// The print dialog's variants: the sheets of a drawing and the documents of a
// multi-document object, picked by a page list typed in the range panel or by the
// sheet chooser, and what reaches the print (the images of the job).
#include "PrintDialogFixture.h"
#include "ZAV2DViewpoint.h"
#include "ZAV3DViewer.h"
#include "ZAVPrintAreaDialog.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrintDraftingDialog.h"
#include "ZAVPrintDrawingSheet.h"
#include "ZAVPrintPropertiesManager.h"
#include "ZAVPrinterDevice.h"
#include "PrintDialog/l_ZAVPrintDialog.h"

#include <memory>

namespace {

// A test builds its sheets with Sheets, opens the dialog on them with OpenDrawing, picks some by
// number, presses OK and compares the image names from Printed. The names hold the sheet number,
// so they show both which sheets were printed and in which order.
class PrintVariantsTest : public PrintDialogTest {
protected:
  void SetUp() override {
    PrintDialogTest::SetUp();
    ZAVPrintCoreTestControl::SetPrinters({ZAVPrinter("Office laser", "\\\\server\\laser", "", 0)});
    ZAVPrintDevice::ClearJournal();
  }
  void TearDown() override {
    // Tests that open a multi-document object never call Sheets, so there may be no drawing to
    // release.
    if (_drawing) _drawing->Release();
    _drawing = nullptr;
    PrintDialogTest::TearDown();
  }

  // A drawing of that many A3 landscape sheets ("Drawing.Sheet.k"); with areas, each
  // sheet's document area is its frame, 10 mm inside, and its stroke-font ratio 0.5.
  ZAVListValZAVBaseUnknown_var Sheets(int count, bool areas = true) {
    // The fixture keeps this pointer until TearDown releases it. Call Sheets once per test, since
    // a second call would overwrite the pointer.
    _drawing = new ZAVPrintDocument("Drawing");
    ZAVListValZAVBaseUnknown_var sheets;
    for (int k = 1; k <= count; ++k) {
      auto* sheet = new ZAVPrintDrawingSheet(_drawing->AddPage(ZAVFormat("Drawing.Sheet.%d", k), 420.f, 297.f));
      if (areas) {
        // The values are two corners and not a corner and a size: 410 - 10 gives a width of 400
        // and 287 - 10 a height of 277, which the area test expects of the images.
        sheet->SetDocumentArea(10.f, 10.f, 410.f, 287.f);
        sheet->SetStrokeFontPrintRatio(0.5);
      }
      sheets.Append(ZAVBaseUnknown_var::Adopt(sheet));
    }
    return sheets;
  }
  // A null list is allowed and stands for a dialog with nothing to print. The cast gives the null
  // parent a type, so that it is clear which pointer is meant.
  ZAVPrintDraftingDialog* OpenDrawing(const ZAVListValZAVBaseUnknown_var* sheets, int current = 1) {
    auto* dialog = new ZAVPrintDraftingDialog(static_cast<ZAVDialog*>(nullptr), "PrintDialog", sheets, current,
                                              nullptr, 0, 0);
    dialog->SetVisibility(ZAVDlgShow);
    // Deletions still pending are carried out before the new dialog becomes the window that
    // Control, Press and OK work on.
    ZAVCommand::RunDelayedDestructions();
    SetWindow(dialog);
    return dialog;
  }
  // The images of the one job printed.
  static std::vector<std::string> Printed() {
    std::vector<std::string> images;
    const auto& journal = ZAVPrintDevice::GetJournal();
    EXPECT_EQ(journal.size(), 1u);
    // A failed EXPECT does not leave the function, so without this return back() would be called
    // on an empty journal.
    if (journal.empty()) return images;
    for (const ZAVUnicodeString& image : journal.back().images) images.push_back(image.Str());
    return images;
  }
  // The radio button comes first, and the text is typed only if it could be checked. The defaults
  // fit a drawing; the multi-document dialog has other control names and passes its own.
  bool TypeNumbers(const std::string& text, const char* radio = "Range/Range/SheetsNumbers",
                   const char* editor = "Range/Range/SheetEditor") {
    return Check(radio, true) && Type(editor, text);
  }

  ZAVPrintDocument* _drawing = nullptr;
};

TEST_F(PrintVariantsTest, TypedSheetNumbersPrintThoseSheetsInTextOrder) {
  const ZAVListValZAVBaseUnknown_var sheets = Sheets(4);
  OpenDrawing(&sheets);
  ASSERT_TRUE(TypeNumbers("4,1-2"));
  ASSERT_TRUE(OK());
  // The order typed is kept and nothing is sorted: "4,1-2" gives 4, then 1 and 2.
  EXPECT_EQ(Printed(), (std::vector<std::string>{"Drawing.Sheet.4", "Drawing.Sheet.1", "Drawing.Sheet.2"}));
}

TEST_F(PrintVariantsTest, TheSheetChooserWritesItsLinesAsNumbersThatPrint) {
  const ZAVListValZAVBaseUnknown_var sheets = Sheets(4);
  ZAVPrintDraftingDialog* dialog = OpenDrawing(&sheets);
  ASSERT_TRUE(Check("Range/Range/SheetsNumbers", true));
  ASSERT_TRUE(Press("Range/Range/SheetsButton"));
  // The chooser is a window of its own, so the calls that follow have to be pointed at it and,
  // after its OK, back at the print dialog. The first OK only closes the chooser; the second one
  // prints.
  SetWindow(ZAVDlgUser::Find(dialog, "Range/ImagesSelectDialog"));
  ASSERT_TRUE(Window() != nullptr);
  ASSERT_TRUE(ZAVDlgUser::SelectLines(Control("ImagesListEditor"), {0, 2, 3}));
  ASSERT_TRUE(OK());
  SetWindow(dialog);
  EXPECT_EQ(Control<ZAVDlgEditor>("Range/Range/SheetEditor")->GetText().Str(), "1,3,4");
  ASSERT_TRUE(OK());
  EXPECT_EQ(Printed(), (std::vector<std::string>{"Drawing.Sheet.1", "Drawing.Sheet.3", "Drawing.Sheet.4"}));
}

TEST_F(PrintVariantsTest, AnInvalidSheetListIsReportedAndWhatReadsPrints) {
  const ZAVListValZAVBaseUnknown_var sheets = Sheets(12);
  OpenDrawing(&sheets);
  // "5-99" on 12 sheets reads as "5-": sheets 5 to 12.
  ASSERT_TRUE(TypeNumbers("5-99"));
  Answer("DraftingRangeFailed", ZAVDlgNotifyOK);
  ASSERT_TRUE(OK());
  ASSERT_EQ(BoxesShown(), std::vector<std::string>{"DraftingRangeFailed"});
  EXPECT_EQ(ZAVDlgBoxes::Shown()[0].text, "Invalid Print Range.");
  EXPECT_EQ(ZAVDlgBoxes::Shown()[0].title, "Print");
  // Sheets 5 to 12 make 12 - 5 + 1 = 8 images. The print goes on after the box, with what could be
  // read.
  EXPECT_EQ(Printed().size(), 8u);
  EXPECT_EQ(Printed().front(), "Drawing.Sheet.5");
}

TEST_F(PrintVariantsTest, TheDocumentAreaPrintsTheFrameAndTheDisplayPrintsWithoutStrokeFontRatio) {
  const ZAVListValZAVBaseUnknown_var sheets = Sheets(2);
  ZAVPrintDraftingDialog* dialog = OpenDrawing(&sheets, 2);
  EXPECT_DOUBLE_EQ(ZAVPrintPropertiesManager::GetStrokeFontPrintRatio(), 0.5);  // the current sheet's
  EXPECT_EQ(ZAVPrintPropertiesManager::GetCurrentPrintingApplication(), 1);
  EXPECT_EQ(ComboLines("General/PrintArea/AreaCombo").size(), 4u);  // the document area offered
  // The document area is the fourth line, index 3, and exists only because the sheets were given
  // areas.
  ASSERT_TRUE(Select("General/PrintArea/AreaCombo", 3));
  l_ZAVPrintDialog* impl = static_cast<l_ZAVPrintDialog*>(Implementation(dialog));
  EXPECT_EQ(impl->GetParameters().GetArea(), 3);
  // Each sheet prints the inside of its frame, as an image of the frame's size.
  ZAVListPtr<ZAVPrintImage>* images = impl->GetImagesToPrint();
  ASSERT_NE(images, nullptr);
  // Without this check an empty list would let the loop below pass without testing anything.
  ASSERT_GE(images->Size(), 1);
  for (ZAVPrintImage* image : *images) {
    EXPECT_FLOAT_EQ(image->GetWidth(), 400.f);
    EXPECT_FLOAT_EQ(image->GetHeight(), 277.f);
  }
  ASSERT_TRUE(Select("General/PrintArea/AreaCombo", 1));  // display
  EXPECT_DOUBLE_EQ(ZAVPrintPropertiesManager::GetStrokeFontPrintRatio(), 0.);
  // Called for its effect and not for its result: building the images for the display sets the
  // printing application back from 1 to 0.
  impl->GetImagesToPrint();
  EXPECT_EQ(ZAVPrintPropertiesManager::GetCurrentPrintingApplication(), 0);
  ZAVCommandDeletion(dialog);
  EXPECT_EQ(ZAVPrintPropertiesManager::GetCurrentPrintingApplication(), 0);
}

TEST_F(PrintVariantsTest, SheetsWithoutDocumentAreaOfferNoneAndNoListPrintsNothing) {
  const ZAVListValZAVBaseUnknown_var sheets = Sheets(2, false);
  ZAVPrintDraftingDialog* dialog = OpenDrawing(&sheets);
  EXPECT_EQ(ComboLines("General/PrintArea/AreaCombo").size(), 3u);  // no document area
  EXPECT_DOUBLE_EQ(ZAVPrintPropertiesManager::GetStrokeFontPrintRatio(), 0.);
  ZAVCommandDeletion(dialog);

  // The answer is scripted before the dialog is opened, because the box already appears while it
  // opens and not on OK.
  Answer("NoImagePrinted", ZAVDlgNotifyOK);
  ZAVPrintDraftingDialog* empty = OpenDrawing(nullptr);
  EXPECT_EQ(BoxesShown(), std::vector<std::string>{"NoImagePrinted"});
  EXPECT_EQ(ZAVDlgBoxes::Shown()[0].text, "No image To Print");
  EXPECT_TRUE(IsOpen(empty));
  // The dialog stays open, but OK is disabled since there is nothing to print.
  EXPECT_EQ(empty->GetOKSensitivity(), ZAVDlgDisable);
}

TEST_F(PrintVariantsTest, AMultiDocumentObjectPrintsTheDocumentsTypedAndReportsAnInvalidText) {
  ZAVPrintDialog* dialog = Open(3);
  EXPECT_NE(ImplementationClass(dialog).find("l_ZAVPrintMultiDocDialog"), std::string::npos);
  // "3" can be read and "x" cannot, so the box appears and document 3 is still printed.
  ASSERT_TRUE(TypeNumbers("3,x", "Range/Range/PicturesNumbers", "Range/Range/PictureEditor"));
  Answer("DraftingRangeFailed", ZAVDlgNotifyOK);
  ASSERT_TRUE(OK());
  EXPECT_EQ(BoxesShown(), std::vector<std::string>{"DraftingRangeFailed"});
  EXPECT_EQ(Printed(), std::vector<std::string>{"Drawing.Sheet.3"});
}

TEST_F(PrintVariantsTest, AnAreaOnA3DModelIsConvertedThroughItsMain3DViewpoint) {
  ZAVListValZAVBaseUnknown_var sheets = Sheets(2);
  ZAVPrintDraftingDialog* dialog = OpenDrawing(&sheets);
  ZAV3DViewer model("Model", 400, 300);
  model.GetMain3DViewpoint().SetEyePoint(100., 50., 20.);
  // The last two values come back below as the third value, 3, and the factor, 2; different
  // numbers make a mix-up visible.
  model.SetSupport(400, 300, 3, 2);
  dialog->AttachViewer(&model);
  dialog->SetArea(ZAVMathPoint2Df(100, 50), ZAVMathPoint2Df(300, 250));
  const auto& last = model.GetMain3DViewpoint().GetLastConversion();
  // Checked with ASSERT because reading through an empty optional is undefined.
  ASSERT_TRUE(last.has_value());
  // The second corner, with the support's values and its factor (the main 2D viewpoint
  // is the model's own, not the overlay).
  EXPECT_EQ(last->px, 300.f);
  EXPECT_EQ(last->py, 250.f);
  EXPECT_EQ(last->supportWidth, 400.f);
  EXPECT_EQ(last->third, 3.f);
  EXPECT_EQ(last->factor, 2.f);
  EXPECT_FALSE(model.GetMain2DViewpoint()->GetLastConversion().has_value());
  EXPECT_FALSE(model.GetOverlay2DViewpoint()->GetLastConversion().has_value());
  // The dialog holds a pointer to a local model that is destroyed at the end of this test, so it
  // is detached first.
  dialog->AttachViewer(nullptr);
}

}  // namespace
