// The editors without a file box: the flag pairs, the icon, the margins, the custom
// script, the preview's page browser and the sheets to print.
#include "ZAVEditorProbe.h"

#include "ZAVBoxingOfZAVMathPoint2Df.h"
#include "ZAVBoxingOfZAVPrtIcon.h"
#include "ZAVBoxingOfZAVPrtPrinterPropertiesCustomScript.h"
#include "ZAVBoxingOfZAVPrtSheetRange.h"
#include "ZAVBoxingOfdouble.h"
#include "ZAVVidCtlTweakerZAVPrtHPGLThicknessPrinting.h"
#include "ZAVVidCtlTweakerZAVPrtIcon.h"
#include "ZAVVidCtlTweakerZAVPrtMarginLayout.h"
#include "ZAVVidCtlTweakerZAVPrtPaperOrientation.h"
#include "ZAVVidCtlTweakerZAVPrtPreviewCtl.h"
#include "ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript.h"
#include "ZAVVidCtlTweakerZAVPrtSheetRange.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Calls = ZAVVidCtlTweakerTestAccess::Calls;

namespace {

// Checks the value rules of single editors, each wrapped in a ZAVEditorProbe that gives access to
// the editor itself, to the panel that reads and writes its properties by name, and to a record of
// announced names and calls to the base. A test brings the editor into a known state, clears the
// record, acts and compares the record exactly, order included. Changing one field is expected to
// announce that field, then "Value" and "TweakerData", while writing a whole value announces just
// the fields. Forgetting Clear leaves earlier announcements in the record and makes the comparison
// fail.
class ValueEditors : public ZAVTestFixture {};

// The full record of one changed field. It is compared as a whole vector, so an extra, missing or
// reordered name fails.
const std::vector<std::string> kChanged(const char* field) { return {field, "Value", "TweakerData"}; }

TEST_F(ValueEditors, AFlagOfAPairClearsItsPartnerButAnnouncesOnlyItself) {
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtHPGLThicknessPrinting> thickness;
  thickness->SetPenWidth(1);
  EXPECT_EQ(thickness->GetModelThickness(), 0);
  thickness.Clear();
  // Turning this flag on turns PenWidth off silently: a listener to PenWidth alone is not told by
  // this setter.
  thickness->SetModelThickness(1);
  EXPECT_EQ(thickness->GetPenWidth(), 0);
  EXPECT_EQ(thickness.Announced(), kChanged("ModelThickness"));
  thickness.Clear();
  // Announces both fields of the pair whether or not they changed, and without "Value" and
  // "TweakerData", so the partner's cleared state is covered here.
  thickness->ZAVSYPModifyEditedProperties();
  EXPECT_THAT(thickness.Announced(), ElementsAre("ModelThickness", "PenWidth"));

  // The panel's int is cut to its low byte: 256 is 0.
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtPaperOrientation> orientation;
  // The flag must start at 1 for the next write to be a change: 256 is 0x100, its low byte is 0,
  // so Portrait goes from 1 to 0 and Landscape takes over as 1.
  ASSERT_EQ(orientation->GetPortrait(), 1);
  ASSERT_EQ(orientation.Panel()->SetProperty("Portrait", 256), S_OK);
  EXPECT_EQ(orientation->GetPortrait(), 0);
  EXPECT_EQ(orientation->GetLandscape(), 1);
  EXPECT_EQ(orientation.Announced(), kChanged("Portrait"));
}

TEST_F(ValueEditors, AMarginComparesItsDoubleWithTheHeldFloatAndOnlyTheMarginsTellTheBase) {
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtMarginLayout> margins;
  // 0.5 is a power of two and survives the trip from double to float and back, so the repeated
  // write compares equal and stays silent.
  margins->SetLeftMargin(0.5);  // held exactly once stored
  margins.Clear();
  margins->SetLeftMargin(0.5);
  EXPECT_THAT(margins.Announced(), IsEmpty());

  // 0.1 is no float: the held one, widened, differs from it every time.
  margins->SetLeftMargin(0.1);
  margins.Clear();
  // The stored 0.1f widens to about 0.1000000015, which is not the double 0.1. Writing the same
  // number again therefore counts as a change, although the held float stays the same.
  margins->SetLeftMargin(0.1);
  EXPECT_EQ(margins.Announced(), kChanged("LeftMargin"));
  EXPECT_EQ(margins->GetLeftMargin(), 0.1f);

  // A bound announces without telling the base.
  margins.Clear();
  // Announcements and calls to the base are separate paths: the record of names looks like that of
  // a margin, but the call counts stay at their initial state.
  margins->SetMaxTop(50.0);
  EXPECT_EQ(margins.Announced(), kChanged("MaxTop"));
  EXPECT_EQ(margins.Calls(), Calls{});

  // Through the panel the margins travel as doubles.
  margins.Clear();
  // 12.5 and 50 are exact in both float and double, so these comparisons can use equality without
  // a tolerance.
  ASSERT_EQ(margins.Panel()->SetProperty("BottomMargin", ZAVBoxingOfdouble::Box(12.5)), S_OK);
  EXPECT_EQ(margins->GetBottomMargin(), 12.5f);
  EXPECT_EQ(margins.Calls(), (Calls{0, 1, 1, 0}));
  ZAVBaseUnknown_var read;
  ASSERT_EQ(margins.Panel()->GetProperty("MaxTop", read), S_OK);
  double maxTop = 0;
  ASSERT_EQ(ZAVBoxingOfdouble::Unbox(read, maxTop), S_OK);
  EXPECT_EQ(maxTop, 50.0);
}

TEST_F(ValueEditors, ANewIconValueAnnouncesItsThreeFieldsInTheEditorsOrder) {
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtIcon> icon;
  ZAVPrtIcon value;
  // Only the size is set on the value, yet all three fields are announced: a new whole value is
  // not compared field by field.
  value.SetMinDimension(ZAVMathPoint2Df(32.f, 16.f));
  ASSERT_EQ(icon.Panel()->SetProperty("Value", ZAVBoxingOfZAVPrtIcon::Box(value)), S_OK);
  EXPECT_EQ(icon->GetMinDimension(), ZAVMathPoint2Df(32.f, 16.f));
  EXPECT_THAT(icon.Announced(), ElementsAre("MinDimension", "TextureName", "IsDisplay"));

  // The size by itself, boxed as a point; a box of another kind changes nothing.
  icon.Clear();
  // Two silent cases for different reasons: a boxed double cannot be read as a point and is
  // dropped, while the boxed point equals the held size.
  icon.Panel()->SetProperty("MinDimension", ZAVBoxingOfdouble::Box(3.0));
  icon.Panel()->SetProperty("MinDimension", ZAVBoxingOfZAVMathPoint2Df::Box(ZAVMathPoint2Df(32.f, 16.f)));
  EXPECT_THAT(icon.Announced(), IsEmpty());
  icon.Panel()->SetProperty("IsDisplay", 0x100);  // the held 1 widened differs from 256
  EXPECT_EQ(icon->GetIsDisplay(), 0);
  EXPECT_EQ(icon.Announced(), kChanged("IsDisplay"));
}

TEST_F(ValueEditors, TheScriptLabelsAreTheEditorsOwnAndNeverAnnounced) {
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript> script;
  EXPECT_EQ(script->GetwindowsLabel().Str(), "WINDOWS");
  EXPECT_EQ(script->GetunixLabel().Str(), "UNIX");
  // The label is stored and can be read back, but the record stays empty, so a listener gets no
  // notice of a new label.
  ASSERT_EQ(script.Panel()->SetProperty("windowsLabel", ZAVUnicodeString("Win")), S_OK);
  EXPECT_EQ(script->GetwindowsLabel().Str(), "Win");
  EXPECT_THAT(script.Announced(), IsEmpty());

  script->SetUnixText(ZAVUnicodeString("lpr"));
  EXPECT_EQ(script.Announced(), kChanged("UnixText"));
  script.Clear();
  // The labels are missing from this list too; the texts and the read-only flag are what gets
  // announced.
  script->ZAVSYPModifyEditedProperties();
  EXPECT_THAT(script.Announced(), ElementsAre("WindowsText", "UnixText", "CustomReadOnly"));

  // The box holds the texts, not the labels: a new editor given it keeps its own.
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript> other;
  ZAVBaseUnknown_var box;
  ASSERT_EQ(script.Panel()->GetProperty("Value", box), S_OK);
  other.Panel()->SetProperty("Value", box);
  EXPECT_EQ(other->GetUnixText().Str(), "lpr");
  // The first editor's label was changed to "Win" above, so "WINDOWS" here shows that the label
  // did not travel in the box.
  EXPECT_EQ(other->GetwindowsLabel().Str(), "WINDOWS");
}

TEST_F(ValueEditors, ThePageBrowserKeepsThePageWithinTheCount) {
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtPreviewCtl> preview;
  EXPECT_EQ(preview->GetButtonLabel().Str(), "Update Preview");
  // With no pages the sole valid index is 0, so the page count has to be set before a page can be
  // chosen. Once there are pages, the index counts from 1 and appears unchanged in the text.
  preview->SetCurrentPageIdx(1);  // no pages yet
  EXPECT_EQ(preview->GetCurrentPageIdx(), 0);
  EXPECT_THAT(preview.Announced(), IsEmpty());

  preview->SetNbPages(3);
  preview->SetCurrentPageIdx(1);
  EXPECT_EQ(preview->GetCurrentPage().Str(), "      Page 1 of 3");
  preview.Clear();

  // Stepping stops at both ends, through the style's buttons too.
  ZAVSYPRaiseEvent(preview.get(), "ButtonPreviousPressed");
  EXPECT_THAT(preview.Announced(), IsEmpty());
  ZAVSYPRaiseEvent(preview.get(), "ButtonNextPressed");
  ZAVSYPRaiseEvent(preview.get(), "ButtonNextPressed");
  ZAVSYPRaiseEvent(preview.get(), "ButtonNextPressed");
  EXPECT_EQ(preview->GetCurrentPageIdx(), 3);
  EXPECT_EQ(preview->GetCurrentPage().Str(), "      Page 3 of 3");

  // Counts below 1 are refused, the same count changes nothing.
  preview.Clear();
  // 0 and -2 are below the minimum and 3 is the held count; all three leave the record empty, so a
  // refused count cannot be told from an unchanged one by listening.
  for (int refused : {0, -2, 3}) preview->SetNbPages(refused);
  EXPECT_THAT(preview.Announced(), IsEmpty());
  // A count below the page shown brings the page down with it.
  preview->SetNbPages(2);
  EXPECT_EQ(preview->GetNbPages(), 2);
  EXPECT_EQ(preview->GetCurrentPageIdx(), 2);
  EXPECT_EQ(preview->GetCurrentPage().Str(), "      Page 2 of 2");
  // The count and the page change together in one step, so "Value" and "TweakerData" come once,
  // after both fields. The page text changes as well but is not in the list.
  EXPECT_THAT(preview.Announced(), ElementsAre("NbPages", "CurrentPageIdx", "Value", "TweakerData"));
}

TEST_F(ValueEditors, TheUpdateButtonRequestsOnceAndOnlyThePanelClearsTheRequest) {
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtPreviewCtl> preview;
  ZAVSYPRaiseEvent(preview.get(), "ButtonUpdatePreviewPressed");
  // The request is already 1 at the second press, so nothing changes and the record holds a single
  // announcement. Until the panel writes 0, further presses stay silent.
  ZAVSYPRaiseEvent(preview.get(), "ButtonUpdatePreviewPressed");
  EXPECT_EQ(preview->GetUpdatePreview(), 1);
  EXPECT_EQ(preview.Announced(), kChanged("UpdatePreview"));
  preview.Panel()->SetProperty("UpdatePreview", 0);
  EXPECT_EQ(preview->GetUpdatePreview(), 0);

  preview.Clear();
  preview->ZAVSYPModifyEditedProperties();
  // The page count is not part of this list, although setting it does announce "NbPages".
  EXPECT_THAT(preview.Announced(), ElementsAre("CurrentPage", "CurrentPageIdx", "UpdatePreview", "ButtonLabel"));
}

TEST_F(ValueEditors, TheSheetRangeStatesSetTheRangeAndTheListEntrysFlag) {
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtSheetRange> sheets;
  EXPECT_EQ(sheets->GetallSheetLabel().Str(), "All Sheet");
  EXPECT_EQ(sheets->GetinfoValue().Str(), "Enter sheet number and/or sheet ranges separated by commas.\nExample: 1,2,5-12.");
  // A state setter acts on 1: the 0 and the 2 tried here neither change the range nor announce. A
  // state is left by choosing another one, not by writing 0 to it.
  sheets->SetAllState(0);
  sheets->SetCurrentState(2);
  EXPECT_THAT(sheets.Announced(), IsEmpty());

  struct State {
    const char* property;
    int range, flag, all, current, program;
  } const states[] = {
      {"ProgramState", 2, 1, 0, 0, 1},
      {"CurrentState", 1, 0, 0, 1, 0},
      {"AllState", 0, 0, 1, 0, 0},
  };
  // The order of the rows matters. ProgramState raises the list entry's flag to 1, so the
  // CurrentState row shows it falling back to 0, and AllState comes last so that setting it after
  // the loop is a true repeat.
  for (const State& s : states) {
    SCOPED_TRACE(s.property);
    ASSERT_EQ(sheets.Panel()->SetProperty(s.property, 1), S_OK);
    EXPECT_EQ(sheets->GetValue().GetRange(), s.range);
    EXPECT_EQ(sheets->GetenableRangeLabel(), s.flag);
    // -1 is no valid state, so a property that failed to deliver its value would show up in the
    // comparison. After each write exactly one of the three states reads 1.
    int all = -1, current = -1, program = -1;
    sheets.Panel()->GetProperty("AllState", all);
    sheets.Panel()->GetProperty("CurrentState", current);
    sheets.Panel()->GetProperty("ProgramState", program);
    EXPECT_EQ(std::vector<int>({all, current, program}), std::vector<int>({s.all, s.current, s.program}));
  }
  // The same state again announces again: the state, "Value" and "TweakerData".
  sheets.Clear();
  sheets->SetAllState(1);
  EXPECT_EQ(sheets.Announced(), kChanged("AllState"));
}

TEST_F(ValueEditors, AWholeSheetRangeLeavesTheEntrysFlagAsItWas) {
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtSheetRange> sheets;
  ZAVPrtSheetRange numbered;
  numbered.SetRange(ZAVPrtRangeNumbered);
  numbered.SetSheetsToPrint(ZAVUnicodeString("1,3-4"));
  // The value carries 1 while the editor holds 0, which makes the difference visible: the editor
  // keeps 0 even though the numbered range is taken over. Choosing ProgramState would have raised
  // the flag.
  numbered.SetEnableRangeLabel(1);
  sheets.Panel()->SetProperty("Value", ZAVBoxingOfZAVPrtSheetRange::Box(numbered));
  EXPECT_EQ(sheets->GetValue().GetRange(), ZAVPrtRangeNumbered);
  EXPECT_EQ(sheets->GetsheetsToPrint().Str(), "1,3-4");
  EXPECT_EQ(sheets->GetenableRangeLabel(), 0);
  // The flag is announced although it kept its old value, since a whole value announces its fields
  // in a fixed order.
  EXPECT_THAT(sheets.Announced(),
              ElementsAre("AllState", "CurrentState", "ProgramState", "sheetsToPrint", "enableRangeLabel"));

  // The list typed in the editor is announced as a field.
  sheets.Clear();
  // This is the list just received in the box, so it compares equal and stays silent, unlike a
  // state setter, which announces even when repeated.
  sheets->SetsheetsToPrint(ZAVUnicodeString("1,3-4"));
  EXPECT_THAT(sheets.Announced(), IsEmpty());
  sheets.Panel()->SetProperty("sheetsToPrint", ZAVUnicodeString("2"));
  EXPECT_EQ(sheets.Announced(), kChanged("sheetsToPrint"));
}

}  // namespace
