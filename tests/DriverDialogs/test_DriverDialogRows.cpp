// The row table of the driver dialogs: what each mapping shows of a record field
// when the dialog is built, and what it writes back at OK after the user's change.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintHP1055CProperties.h"
#include "ZAVPDPluginProperties.h"
#include "ZAVPrintRastProperties.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Row = ZAVPrintDriverRow;

// A dialog with one control of each kind; the label "Box" comes before the check
// of the same name, as the icon labels of the HP dialogs do.
class RowDialog : public ZAVPrintDriverDialog {
public:
  // The rows are moved into the dialog because Rows hands out a view of _rows, which has to stay
  // valid until OK has written the controls back. The record is only passed on as a pointer, so
  // the caller keeps it alive while the dialog is open.
  RowDialog(ZAVPrintDriverDialogId id, ZAVBaseUnknown* record, std::vector<Row> rows)
      : ZAVPrintDriverDialog(id, nullptr, record), _rows(std::move(rows)) {}

protected:
  // The names here have to match those in the case rows and the fixture's helpers: "F/Box" is a
  // path through the frame, while a plain "Box" is found without naming the frame.
  int BuildControls() override {
    auto* frame = new ZAVDlgFrame(this, "F");
    new ZAVDlgLabel(frame, "Box");
    new ZAVDlgCheckButton(frame, "Box");
    auto* combo = new ZAVDlgCombo(this, "List");
    // Four lines, so 3 is the last valid index: a field of 4, or of 200 with a step of 50, matches
    // no line.
    for (const char* line : {"0", "1", "2", "3"}) combo->SetLine(line);
    auto* group = new ZAVDlgFrame(this, "G");
    for (const char* box : {"A", "B", "C"}) new ZAVDlgCheckButton(group, box);
    auto* slider = new ZAVDlgSlider(this, "Slider");
    slider->SetRange(-10, 100, 1100);
    new ZAVDlgEditor(this, "Edit");
    return 1;
  }
  std::span<const Row> Rows() const override { return _rows; }

private:
  std::vector<Row> _rows;
};

constexpr int kNoAction = -100;  // the user leaves the control as shown
constexpr int kKept = 99;        // the field's value when OK writes nothing
constexpr int kSourceCodes[] = {1, 0};
constexpr int kFormatCodes[] = {0, 1, 2};
// Paired with kGroupBoxes by index, not by size: field value 2 sits at index 1 and checks B, and
// checking C writes 3.
constexpr int kGroupCodes[] = {5, 2, 3};
constexpr const char* kGroupBoxes[] = {"A", "B", "C"};

struct Case {
  const char* name;
  Row row;
  int stored;   // the field when the dialog is built
  int shown;    // a box: 1 checked; a combo: the line (-1 none); a group: the checked box (-1 none); a slider: its value
  int user;     // the same, as the user sets it (a slider: that value and 0.7 further from 0), or kNoAction
  int written;  // the field after OK, kKept when nothing was written
};

const Case kCases[] = {
    {"check: non-zero shows checked", Row::Check("F/Box", "MediaType"), 2, 1, kNoAction, 1},
    {"check: a negative value is non-zero", Row::Check("F/Box", "MediaType"), -1, 1, kNoAction, 1},
    {"check: unchecked writes 0", Row::Check("F/Box", "MediaType"), 5, 1, 0, 0},
    {"check: 0 shows unchecked", Row::Check("F/Box", "MediaType"), 0, 0, 1, 1},
    {"above 0: -1 is unchecked", Row::CheckPositive("Box", "MediaType"), -1, 0, kNoAction, 0},
    {"above 0: 3 is checked", Row::CheckPositive("Box", "MediaType"), 3, 1, kNoAction, 1},
    {"exactly 1: 1 is checked", Row::CheckEquals("Box", "MediaType", 1, 0), 1, 1, kNoAction, 1},
    {"exactly 1: 2 is unchecked", Row::CheckEquals("Box", "MediaType", 1, 0), 2, 0, kNoAction, 0},
    {"inverted: 0 is checked", Row::CheckEquals("Box", "MediaType", 0, 1), 0, 1, kNoAction, 0},
    {"inverted: unchecking writes 1", Row::CheckEquals("Box", "MediaType", 0, 1), 0, 1, 0, 1},
    {"inverted: 5 is unchecked", Row::CheckEquals("Box", "MediaType", 0, 1), 5, 0, kNoAction, 1},
    {"line = value", Row::Line("List", "MediaType"), 2, 2, kNoAction, 2},
    {"line = value: unknown selects nothing, writes nothing", Row::Line("List", "MediaType"), 4, -1, kNoAction, kKept},
    {"line = value + 1: -1 is line 0", Row::Line("List", "MediaType", 1), -1, 0, kNoAction, -1},
    {"line = value + 1: line 3 writes 2", Row::Line("List", "MediaType", 1), 0, 1, 3, 2},
    {"line = value + 1: -2 selects nothing", Row::Line("List", "MediaType", 1), -2, -1, kNoAction, kKept},
    {"line = value / 50: 75 is line 1, written 50", Row::LineTimes("List", "MediaType", 50), 75, 1, kNoAction, 50},
    {"line = value / 50: 149 is line 2", Row::LineTimes("List", "MediaType", 50), 149, 2, kNoAction, 100},
    {"line = value / 50: 200 selects nothing", Row::LineTimes("List", "MediaType", 50), 200, -1, kNoAction, kKept},
    {"line = value / 50: line 3 writes 150", Row::LineTimes("List", "MediaType", 50), 0, 0, 3, 150},
    {"codes: 1 is line 0", Row::LineCodes("List", "MediaType", kSourceCodes), 1, 0, kNoAction, 1},
    {"codes: line 1 writes 0", Row::LineCodes("List", "MediaType", kSourceCodes), 1, 0, 1, 0},
    {"codes: unknown selects nothing", Row::LineCodes("List", "MediaType", kSourceCodes), 7, -1, kNoAction, kKept},
    {"codes: a line beyond the codes writes nothing", Row::LineCodes("List", "MediaType", kSourceCodes), 0, 1, 2,
     kKept},
    {"codes: unknown selects the fallback line", Row::LineCodes("List", "MediaType", kFormatCodes, 0), 5, 0,
     kNoAction, 0},
    {"group: 2 checks the second box", Row::Group("G", "MediaType", kGroupBoxes, kGroupCodes), 2, 1, kNoAction, 2},
    {"group: the user's box writes its code", Row::Group("G", "MediaType", kGroupBoxes, kGroupCodes), 5, 0, 2, 3},
    {"group: unknown checks none, writes nothing", Row::Group("G", "MediaType", kGroupBoxes, kGroupCodes), 4, -1,
     kNoAction, kKept},
    {"group: none checked writes its value", Row::Group("G", "MediaType", kGroupBoxes, kGroupCodes, 1), 4, -1,
     kNoAction, 1},
    {"slider: shows the value", Row::Value("Slider", "MediaType"), 37, 37, kNoAction, 37},
    {"slider: a fraction is truncated", Row::Value("Slider", "MediaType"), 37, 37, 42, 42},
    {"slider: a negative fraction is truncated toward zero", Row::Value("Slider", "MediaType"), -3, -3, -4, -4},
    {"constant: always written", Row::Constant("MediaType", -1), 5, kNoAction, kNoAction, -1},
};

class DriverDialogRows : public ZAVTestFixture {
protected:
  // The dialog is made through Make because its rows and controls come from virtual overrides,
  // which a base constructor could not reach. SetWindow then points the fixture's helpers, such as
  // Control, Check and OK, at this dialog, so a later Open takes them over.
  RowDialog* Open(ZAVPrintDriverDialogId id, ZAVBaseUnknown* record, std::vector<Row> rows) {
    auto* dialog = ZAVPrintDriverDialog::Make<RowDialog>(id, record, std::move(rows));
    dialog->SetVisibility(ZAVDlgShow);
    SetWindow(dialog);
    return dialog;
  }
  // Gives the control's state in the units of Case::shown, so one comparison serves every case.
  // The check mappings share the default branch.
  int Shown(const Row& row) {
    switch (row.mapping) {
      case ZAVPrintDriverMapping::Line: case ZAVPrintDriverMapping::LineTimes: case ZAVPrintDriverMapping::LineCodes:
        return Control<ZAVDlgCombo>("List")->GetSelect();
      case ZAVPrintDriverMapping::Group:
        for (int i = 0; i < 3; ++i)
          if (Control<ZAVDlgCheckButton>(std::string("G/") + kGroupBoxes[i])->GetState() == ZAVDlgCheck) return i;
        return -1;
      case ZAVPrintDriverMapping::Value: return static_cast<int>(Control<ZAVDlgSlider>("Slider")->GetCurrentValue());
      case ZAVPrintDriverMapping::Constant: return kNoAction;
      default: return Control<ZAVDlgCheckButton>("F/Box:CheckButton")->GetState() == ZAVDlgCheck ? 1 : 0;
    }
  }
  // Must not be called for a Constant row, which has no control and would fall into the check box
  // branch; the caller's kNoAction test sees to that.
  void Act(const Row& row, int user) {
    switch (row.mapping) {
      case ZAVPrintDriverMapping::Line: case ZAVPrintDriverMapping::LineTimes: case ZAVPrintDriverMapping::LineCodes:
        EXPECT_TRUE(Select("List", user));
        break;
      case ZAVPrintDriverMapping::Group:
        // Each box is set explicitly, so the one checked before is cleared here and the result
        // does not depend on the frame making its boxes exclusive.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Check(std::string("G/") + kGroupBoxes[i], i == user));
        break;
      // The extra 0.7 tells truncation from rounding: 42 becomes 42.7 and must be written as 42,
      // not 43; -4 becomes -4.7 and must give -4, where rounding or flooring would give -5.
      case ZAVPrintDriverMapping::Value: EXPECT_TRUE(SetValue("Slider", user + (user < 0 ? -0.7 : 0.7))); break;
      default: EXPECT_TRUE(Check("F/Box:CheckButton", user == 1));
    }
  }
};

TEST_F(DriverDialogRows, EachMappingShowsTheFieldAtBuildAndWritesTheControlBackAtOK) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ZAVPrintHP1055CProperties record;
    record.SetMediaType(c.stored);
    Open(ZAVPrintDriverDialogId::HP1055C, &record, {c.row});
    EXPECT_EQ(Shown(c.row), c.shown);
    if (c.user != kNoAction) Act(c.row, c.user);
    // Overwritten while the dialog is open, so the expected value can only come from the control:
    // a case that stores 2 and expects 2 would otherwise pass with no write at all.
    record.SetMediaType(kKept);  // what OK leaves when it writes nothing
    ASSERT_TRUE(OK());
    EXPECT_EQ(record.GetMediaType(), c.written);
  }
}

TEST_F(DriverDialogRows, RowsAreWrittenInTheirOrderAndAFieldOrControlThatIsNotThereIsSkipped) {
  ZAVPrintHP1055CProperties record;
  record.SetMediaType(1);
  record.SetQuality(0);
  // Two rows on one field: the later one wins. The misspelt field and the absent
  // control change nothing and stop nothing.
  Open(ZAVPrintDriverDialogId::HP1055C, &record,
       {Row::Line("List", "MediaType"), Row::Check("Missing", "Quality"), Row::Check("Box", "NoSuchField"),
        Row::Constant("MediaType", 3), Row::Check("Box", "Quality")});
  // The combo shows the stored 1, not the 3 of the constant row, which takes effect only at OK.
  EXPECT_EQ(Control<ZAVDlgCombo>("List")->GetSelect(), 1);
  ASSERT_TRUE(Check("F/Box:CheckButton", true));
  ASSERT_TRUE(OK());
  EXPECT_EQ(record.GetMediaType(), 3);
  // The row that writes this comes after both skipped ones, so the 1 also proves that neither of
  // them ended the pass.
  EXPECT_EQ(record.GetQuality(), 1);
}

TEST_F(DriverDialogRows, AnEditorCarriesATextFieldAndASliderAFloatFieldUntruncated) {
  ZAVPDPluginProperties plugin;
  plugin.SetPluginLibrary("/opt/k7/libplot.so");
  Open(ZAVPrintDriverDialogId::PDPlugin, &plugin, {Row::Text("Edit", "PluginLibrary")});
  EXPECT_EQ(Control<ZAVDlgEditor>("Edit")->GetText().Str(), "/opt/k7/libplot.so");
  ASSERT_TRUE(Type("Edit", "/opt/k7/libother.so"));
  ASSERT_TRUE(OK());
  EXPECT_EQ(plugin.GetPluginLibrary().Str(), "/opt/k7/libother.so");

  ZAVPrintRastProperties raster;
  raster.SetQuality(12.5f);
  // The same mapping that cuts an int field to a whole number keeps the fraction here, because
  // this record's Quality is a float.
  Open(ZAVPrintDriverDialogId::Rast, &raster, {Row::Value("Slider", "Quality")});
  // 12.5 is exact in both float and double, so it can be compared as a double; 40.3 is not, and is
  // compared below as a float.
  EXPECT_DOUBLE_EQ(Control<ZAVDlgSlider>("Slider")->GetCurrentValue(), 12.5);
  ASSERT_TRUE(SetValue("Slider", 40.3));
  ASSERT_TRUE(OK());
  EXPECT_FLOAT_EQ(raster.GetQuality(), 40.3f);
}

}  // namespace
