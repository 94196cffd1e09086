// The paper form frame: the printer's forms behind "USER", the sizes typed, the
// "J U.S.Standard" height range and the maximum form it writes.
#include "ZAVClassReset.h"
#include "ZAVDlgDialog.h"
#include "ZAVPrintFormDialog.h"
#include "ZAVPrintLengthEditor.h"
#include "ZAVPrinterManager.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>

namespace {
// The recorders below listen for this name, so the number of recorded entries tells how many times
// the frame announced a change of form.
constexpr const char* kModify = "ZAVPrintFormModifyNotification";

// Open must run first in a test, because the combo, the editors and Form all read the frame it
// builds. The helpers find controls by path, starting at the frame's name "Paper".
class PaperFormFrameTest : public ZAVTestFixture {
protected:
  // SetWindow makes this window the one in which Control, Select and Type look up their paths. The
  // printer may be null, and then the combo holds the "USER" line alone.
  ZAVPrintFormDialog* Open(ZAVPrinter* printer) {
    auto* window = new ZAVDlgDialog(nullptr, "W");  // the fixture destroys the windows
    window->SetVisibility(ZAVDlgShow);
    frame = new ZAVPrintFormDialog(window, "Paper", printer, 0);
    SetWindow(window);
    return frame;
  }
  // EXPECT_NE stands here because ASSERT macros need a function returning void. A wrong
  // description therefore records a failure and still hands null to the caller.
  static ZAVPrinter* Printer(const char* description) {
    ZAVPrinter* printer = ZAVPrinterManager::GetPrinterFromName(description);
    EXPECT_NE(printer, nullptr) << description;
    return printer;
  }
  ZAVDlgCombo* Combo() { return Control<ZAVDlgCombo>("Paper/Combo"); }
  ZAVPrintLengthEditor* Edit(const char* name) { return Control<ZAVPrintLengthEditor>(std::string("Paper/") + name); }
  std::string Line(int line) {
    ZAVUnicodeString text;
    EXPECT_TRUE(Combo()->GetLine(text, line));
    return text.Str();
  }
  // Form and FormOf build the same text, so one comparison covers name, size and orientation, and
  // a mismatch prints readably, as in "A4 210.000000 x 297.000000 o0". Both sides pass floats
  // through std::to_string, so 914.4f gives 914.400024 on either side and still matches.
  std::string Form() const {
    const ZAVPrintForm& f = frame->GetCurrentForm();
    return f.GetUnicodeName().Str() + " " + std::to_string(f.GetWidth()) + " x " + std::to_string(f.GetHeight()) +
           " o" + std::to_string(f.GetOrientation());
  }
  static std::string FormOf(const char* name, float width, float height, int orientation) {
    return std::string(name) + " " + std::to_string(width) + " x " + std::to_string(height) + " o" +
           std::to_string(orientation);
  }
  ZAVPrintFormDialog* frame = nullptr;
};
}  // namespace

TEST_F(PaperFormFrameTest, TheComboOffersUserThenEveryFormOfThePrinterWithItsIcon) {
  ZAVPrinter* printer = Printer("PDF file");
  Open(printer);
  const ZAVListValZAVPrintForm& forms = printer->GetFormsList();
  // Ten forms or more give at least eleven lines with "USER", which is the case where the frame
  // sets ten visible lines itself. The nine-form test below covers the other side of that limit.
  ASSERT_GT(forms.Size(), 9);
  ASSERT_EQ(Combo()->GetLineCount(), forms.Size() + 1);
  EXPECT_EQ(Line(0), "USER");
  for (int i = 1; i <= forms.Size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Line(i), forms[i].GetUnicodeName().Str());
    ZAVString icon;
    ASSERT_TRUE(Combo()->GetLineIcon(icon, i));
    EXPECT_EQ(icon.Str(), forms[i].IsAnEnvelope() ? "Envelope" : "Paper");
  }
  EXPECT_EQ(Combo()->GetVisibleLineCount(), 10);
  EXPECT_EQ(Combo()->GetStyle(), 0x1040000u);
  EXPECT_EQ(Combo()->GetVisibleTextWidth(), 16);
  EXPECT_EQ(Control("Paper/Frame")->GetStyle(), 0xc0000u);
  EXPECT_EQ(Control("Paper/Frame/Width")->GetTitle().Str(), "Width");
  EXPECT_EQ(frame->GetResourceFilename(0).Str(), "ZAVPrintFormDialog");
  EXPECT_STREQ(frame->IsA(), "ZAVDlgFrame");
}

TEST_F(PaperFormFrameTest, NineFormsLeaveTheComboHeightToTheToolkit) {
  ZAVListValZAVPrintForm nine;
  // Nine forms and "USER" make exactly ten lines, the largest combo here whose visible line count
  // stays 0.
  for (int i = 1; i <= 9; ++i) nine.Append(ZAVPrintForm::GetStandardForms()[i]);
  ZAVPrinter printer("Nine", "Nine", "", 0);
  printer.SetFormsList(nine);
  Open(&printer);
  EXPECT_EQ(Combo()->GetLineCount(), 10);
  EXPECT_EQ(Combo()->GetVisibleLineCount(), 0);
}

TEST_F(PaperFormFrameTest, WithoutAPrinterOnlyUserIsOfferedAndChoosingItChangesNothing) {
  ZAVNotificationRecorder sent({kModify});
  Open(nullptr);
  // A named form given with zero sizes takes its standard dimensions, here 210 x 297 mm, as the
  // check below shows.
  frame->SetCurrentForm(ZAVPrintForm("A4", 0.f, 0.f));
  ASSERT_EQ(Combo()->GetLineCount(), 1);
  ASSERT_TRUE(Select("Paper/Combo", 0));
  EXPECT_EQ(Form(), FormOf("A4", 210.f, 297.f, 0));
  EXPECT_TRUE(sent.Entries().empty());
}

TEST_F(PaperFormFrameTest, ChoosingALineCopiesItsFormInTheDefaultFormsOrientation) {
  ZAVPrinter* printer = Printer("HP-GL/2 plotter file");
  // The default form is given orientation 1 so that the forms chosen later show where their
  // orientation comes from. The sizes are not swapped by it: A2 stays 420 x 594.
  printer->SetDefaultForm(ZAVPrintForm("A1", 0.f, 0.f, 0, 1));
  Open(printer);
  frame->SetCurrentForm(printer->GetDefaultForm());
  // Recording starts after the form is set, so the three entries expected at the end are the three
  // choices: A2, the roll and "USER".
  ZAVNotificationRecorder sent({kModify});

  ASSERT_TRUE(SelectText("Paper/Combo", "A2"));
  EXPECT_EQ(Form(), FormOf("A2", 420.f, 594.f, 1));
  EXPECT_NEAR(Edit("widthEdit")->GetValue(), 420.f, 1e-3f);
  EXPECT_NEAR(Edit("heightEdit")->GetValue(), 594.f, 1e-3f);
  EXPECT_THAT(sent.Entries(), testing::ElementsAre("W/Paper ZAVPrintFormModifyNotification"));

  // A roll's length is not edited, but the user form of the same size keeps its height.
  ASSERT_TRUE(SelectText("Paper/Combo", "Roll 36 in"));
  EXPECT_EQ(Edit("heightEdit")->GetSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(Edit("widthEdit")->GetSensitivity(), ZAVDlgEnable);
  // The user form takes over the roll's size, 36 in x 25.4 = 914.4 mm wide, and keeps orientation
  // 1. Its height becomes editable again, since the lock belongs to the roll.
  ASSERT_TRUE(Select("Paper/Combo", 0));
  EXPECT_EQ(Form(), FormOf("USER", 914.4f, 1828.8f, 1));
  EXPECT_EQ(frame->GetCurrentForm().GetCode(), ZAVPrintFormUserCode);
  EXPECT_EQ(Edit("heightEdit")->GetSensitivity(), ZAVDlgEnable);
  EXPECT_EQ(sent.Entries().size(), 3u);
}

TEST_F(PaperFormFrameTest, SettingAFormShowsItSilently) {
  ZAVPrinter* printer = Printer("PDF file");
  Open(printer);
  // The combo's and editors' own notifications are recorded as well, because filling these
  // controls from code must not look like a user's action.
  ZAVNotificationRecorder sent({kModify, "ZAVDlgComboSelectNotification", "ZAVDlgEditModifyNotification"});
  struct Row { ZAVPrintForm form; int line; unsigned long width, height; };
  auto lineOf = [&](const char* name) {
    for (int i = 1; i < Combo()->GetLineCount(); ++i)
      if (Line(i) == name) return i;
    return -1;
  };
  const Row rows[] = {
      {ZAVPrintForm("A3", 0.f, 0.f), lineOf("A3"), ZAVDlgEnable, ZAVDlgEnable},
      {ZAVPrintForm("Roll 24 in", 0.f, 0.f), lineOf("Roll 24 in"), ZAVDlgEnable, ZAVDlgDisable},
      {ZAVPrintForm("J U.S.Standard", 0.f, 0.f), lineOf("J U.S.Standard"), ZAVDlgDisable, ZAVDlgEnable},
      {ZAVPrintForm("USER", 100.f, 50.f), 0, ZAVDlgEnable, ZAVDlgEnable},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.form.GetUnicodeName().Str());
    frame->SetCurrentForm(row.form);
    EXPECT_EQ(frame->GetCurrentForm(), row.form);
    EXPECT_EQ(Combo()->GetSelect(), row.line);
    EXPECT_NEAR(Edit("widthEdit")->GetValue(), row.form.GetWidth(), 1e-3f);
    EXPECT_NEAR(Edit("heightEdit")->GetValue(), row.form.GetHeight(), 1e-3f);
    EXPECT_EQ(Edit("widthEdit")->GetSensitivity(), row.width);
    EXPECT_EQ(Edit("heightEdit")->GetSensitivity(), row.height);
  }
  EXPECT_TRUE(sent.Entries().empty());
}

TEST_F(PaperFormFrameTest, ANewSizeMakesAUserFormAndTheSameSizeChangesNothing) {
  ZAVPrinter* printer = Printer("PDF file");
  Open(printer);
  frame->SetCurrentForm(ZAVPrintForm("A4", 0.f, 0.f));
  // The line is read before typing, so the test does not depend on where A4 stands in the
  // printer's list.
  const int a4Line = Combo()->GetSelect();
  ZAVNotificationRecorder sent({kModify});

  // A bare number is read in millimetres, so 210 equals the current width and the form keeps its
  // name.
  ASSERT_TRUE(Type("Paper/widthEdit", "210"));
  EXPECT_EQ(Form(), FormOf("A4", 210.f, 297.f, 0));
  EXPECT_EQ(Combo()->GetSelect(), a4Line);
  EXPECT_TRUE(sent.Entries().empty());

  ASSERT_TRUE(Type("Paper/widthEdit", "200 mm"));
  EXPECT_EQ(frame->GetCurrentForm().GetUnicodeName().Str(), "USER");
  EXPECT_NEAR(frame->GetCurrentForm().GetWidth(), 200.f, 1e-3f);
  EXPECT_NEAR(frame->GetCurrentForm().GetHeight(), 297.f, 1e-3f);
  EXPECT_EQ(frame->GetCurrentForm().GetOrientation(), printer->GetDefaultForm().GetOrientation());
  EXPECT_EQ(Combo()->GetSelect(), 0);
  EXPECT_EQ(sent.Entries().size(), 1u);
}

TEST_F(PaperFormFrameTest, ASizeNotAboveZeroShowsFormMsgBoxOnceAndRestoresBothEditors) {
  ZAVPrinter* printer = Printer("PDF file");
  Open(printer);
  // Zero is refused like a negative length, and all four inputs get the same box text, even the
  // one that is too large.
  struct Row { const char* editor; const char* typed; };
  // A length beyond what a float holds is no usable size either.
  const Row rows[] = {{"widthEdit", "0"}, {"heightEdit", "-5 mm"}, {"widthEdit", "-0.001"}, {"heightEdit", "1e40"}};
  // The list of shown boxes grows through the loop, so row n expects n boxes in total. A box shown
  // twice for one input would break the count.
  int boxes = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.editor) + " " + row.typed);
    frame->SetCurrentForm(ZAVPrintForm("A3", 0.f, 0.f));
    ZAVNotificationRecorder sent({kModify});
    // The answer is prepared before typing, because the box opens while the typed value is being
    // handled.
    Answer("FormMsgBox", ZAVDlgNotifyOK);
    ASSERT_TRUE(Type(std::string("Paper/") + row.editor, row.typed));
    ++boxes;
    ASSERT_EQ(ZAVDlgBoxes::Shown().size(), static_cast<size_t>(boxes));  // once, not again and again
    const ZAVDlgBoxRecord& box = ZAVDlgBoxes::Shown().back();
    EXPECT_EQ(box.name, "FormMsgBox");
    EXPECT_EQ(box.style, 0x4140200u);
    EXPECT_EQ(box.title, "Error");
    EXPECT_EQ(box.text, "Negative values are not allowed.");
    EXPECT_EQ(Form(), FormOf("A3", 297.f, 420.f, 0));
    EXPECT_NEAR(Edit("widthEdit")->GetValue(), 297.f, 1e-3f);
    EXPECT_NEAR(Edit("heightEdit")->GetValue(), 420.f, 1e-3f);
    EXPECT_TRUE(sent.Entries().empty());
  }
}

TEST_F(PaperFormFrameTest, AJUSStandardHeightInRangeIsWrittenIntoTheMaximumFormAndKeptAfterARestart) {
  ZAVPrinter* printer = Printer("HP-GL/2 plotter file");
  // This is a copy, since the printer's maximum form changes during the test and its name and
  // width are compared with the earlier ones.
  const ZAVPrintForm maxBefore = printer->GetMaxForm();
  Open(printer);
  ASSERT_TRUE(SelectText("Paper/Combo", "J U.S.Standard"));
  EXPECT_EQ(Edit("widthEdit")->GetSensitivity(), ZAVDlgDisable);
  ZAVNotificationRecorder sent({kModify});
  // These are the two ends of the range, both accepted: 176 in x 25.4 = 4470.4 mm and 55 in x 25.4
  // = 1397 mm.
  for (const char* typed : {"4470.4", "1397"}) {
    SCOPED_TRACE(typed);
    ASSERT_TRUE(Type("Paper/heightEdit", typed));
    const float height = std::stof(typed);
    EXPECT_EQ(frame->GetCurrentForm().GetUnicodeName().Str(), "J U.S.Standard");
    EXPECT_FLOAT_EQ(frame->GetCurrentForm().GetHeight(), height);
    EXPECT_FLOAT_EQ(printer->GetMaxForm().GetHeight(), height);
    EXPECT_EQ(printer->GetMaxForm().GetUnicodeName(), maxBefore.GetUnicodeName());
    EXPECT_FLOAT_EQ(printer->GetMaxForm().GetWidth(), maxBefore.GetWidth());
  }
  // A third height, different from both limits, shows that the last one typed is the one read back
  // after the reset.
  ASSERT_TRUE(Type("Paper/heightEdit", "2000"));
  EXPECT_TRUE(sent.Entries().empty());  // the height alone changed: no notification

  ZAVResetClassState();  // as a new process would start
  // The printer is looked up again by name, so the height checked comes from what was stored and
  // not from the object edited above.
  ZAVPrinter* read = ZAVPrinterManager::GetPrinterFromName("HP-GL/2 plotter file");
  ASSERT_NE(read, nullptr);
  EXPECT_FLOAT_EQ(read->GetMaxForm().GetHeight(), 2000.f);
  EXPECT_EQ(read->GetMaxForm().GetUnicodeName(), maxBefore.GetUnicodeName());
  EXPECT_EQ(read->GetDefaultForm(), ZAVPrintForm("A1", 0.f, 0.f));  // nothing else was written
}

TEST_F(PaperFormFrameTest, AJUSStandardHeightOutOfRangeShowsItsBoxAndBecomesAUserForm) {
  ZAVPrinter* printer = Printer("HP-GL/2 plotter file");
  const ZAVPrintForm maxBefore = printer->GetMaxForm();
  Open(printer);
  ASSERT_TRUE(SelectText("Paper/Combo", "J U.S.Standard"));
  ZAVNotificationRecorder sent({kModify});
  Answer("JSizeMsgBox", ZAVDlgNotifyOK);
  // This is 0.1 mm below the lower limit of 1397 mm. Unlike a size not above zero, the typed
  // height is kept: the form becomes "USER" with the old width, 34 in x 25.4 = 863.6 mm.
  ASSERT_TRUE(Type("Paper/heightEdit", "1396.9"));
  ASSERT_EQ(ZAVDlgBoxes::Shown().size(), 1u);
  const ZAVDlgBoxRecord& box = ZAVDlgBoxes::Shown().back();
  EXPECT_EQ(box.name, "JSizeMsgBox");
  EXPECT_EQ(box.style, 0x4140200u);
  EXPECT_EQ(box.title, "Error");
  EXPECT_EQ(box.text, "J U.S. Standard height is inferior to 55 inches and superior to 176 inches.");
  EXPECT_EQ(frame->GetCurrentForm().GetUnicodeName().Str(), "USER");
  EXPECT_NEAR(frame->GetCurrentForm().GetWidth(), 863.6f, 1e-3f);
  EXPECT_NEAR(frame->GetCurrentForm().GetHeight(), 1396.9f, 1e-3f);
  EXPECT_EQ(Combo()->GetSelect(), 0);
  EXPECT_EQ(Edit("widthEdit")->GetSensitivity(), ZAVDlgEnable);
  EXPECT_EQ(printer->GetMaxForm(), maxBefore);
  // The change from the named form to "USER" is announced once, while a height within the range
  // sends nothing.
  EXPECT_EQ(sent.Entries().size(), 1u);
}

TEST_F(PaperFormFrameTest, WithoutAPrinterAJUSStandardHeightInRangeIsKept) {
  // With no printer there is no maximum form to write to, yet 1500 mm lies between 1397 and 4470.4
  // and must still be accepted under the form's own name.
  Open(nullptr);
  frame->SetCurrentForm(ZAVPrintForm("J U.S.Standard", 0.f, 0.f));
  ASSERT_TRUE(Type("Paper/heightEdit", "1500"));
  EXPECT_EQ(frame->GetCurrentForm().GetUnicodeName().Str(), "J U.S.Standard");
  EXPECT_FLOAT_EQ(frame->GetCurrentForm().GetHeight(), 1500.f);
}
