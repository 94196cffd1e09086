// The controls as the code sets them: the notify flag, radio exclusivity, combo
// lines, editor length, spinner range and format, tab pages.
#include "ToolkitTest.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

// Fixture with one top-level window, which starts hidden. Controls made with new belong to it, and
// the tests that act as the user show it first.
class Controls : public ToolkitTest {
protected:
  ZAVDlgDialog window{nullptr, "W"};
};

TEST_F(Controls, NotifyFlagOneAlwaysRunsTheCallbacks) {
  auto* check = new ZAVDlgCheckButton(&window, "C");
  auto* radio = new ZAVDlgRadioButton(&window, "R");
  Received checkModified(&window, check, check->GetChkBModifyNotification());
  Received radioModified(&window, radio, radio->GetRadBModifyNotification());

  // The second argument decides about notification: 0 sets the state silently, 1 runs the
  // callbacks whether or not the state changes.
  check->SetState(ZAVDlgCheck, 0);
  radio->SetState(ZAVDlgCheck, 0);
  EXPECT_EQ(checkModified.count + radioModified.count, 0);
  check->SetState(ZAVDlgUncheck, 1);
  EXPECT_EQ(checkModified.count, 1);
  // No change of state: the callbacks still run, as for a click.
  check->SetState(ZAVDlgUncheck, 1);
  // The radio button was already checked silently above, so this call changes nothing and still
  // notifies.
  radio->SetState(ZAVDlgCheck, 1);
  EXPECT_EQ(checkModified.count, 2);
  EXPECT_EQ(radioModified.count, 1);
  EXPECT_EQ(check->GetState(), ZAVDlgUncheck);
  // A refused state notifies nothing.
  check->SetState(0x123, 1);
  EXPECT_EQ(checkModified.count, 2);
}

TEST_F(Controls, SetStateWithNotifyReentersFromItsOwnCallback) {
  auto* check = new ZAVDlgCheckButton(&window, "C");
  std::vector<unsigned long> seen;
  window.AddAnalyseNotificationCB(
      check, check->GetChkBModifyNotification()->IsA(),
      [&](ZAVCommand*, ZAVNotification*, void*) {
        // The nested SetState runs this callback again before the outer call returns. The second
        // pass sees the unchecked state and goes no further, which ends the recursion. Recording
        // the state before the nested call gives the order checked, unchecked.
        seen.push_back(check->GetState());
        // A callback that refuses the check and undoes it, as a user action would.
        if (check->GetState() == ZAVDlgCheck) check->SetState(ZAVDlgUncheck, 1);
      },
      nullptr);

  check->SetState(ZAVDlgCheck, 1);
  EXPECT_EQ(seen, (std::vector<unsigned long>{ZAVDlgCheck, ZAVDlgUncheck}));
  EXPECT_EQ(check->GetState(), ZAVDlgUncheck);
}

TEST_F(Controls, RadioButtonsOfOneParentAreExclusiveAndSiblingsStaySilent) {
  auto* group = new ZAVDlgFrame(&window, "Group");
  ZAVDlgRadioButton* radios[] = {new ZAVDlgRadioButton(group, "A"), new ZAVDlgRadioButton(group, "B"),
                                 new ZAVDlgRadioButton(group, "C")};
  new ZAVDlgCheckButton(group, "NotARadio");
  auto* elsewhere = new ZAVDlgRadioButton(&window, "Elsewhere");
  // One radio button is checked in each parent. Checking B must clear A, which shares its frame,
  // and leave the one directly in the window alone.
  radios[0]->SetState(ZAVDlgCheck, 0);
  elsewhere->SetState(ZAVDlgCheck, 0);
  Received a(&window, radios[0], radios[0]->GetRadBModifyNotification());
  Received b(&window, radios[1], radios[1]->GetRadBModifyNotification());

  radios[1]->SetState(ZAVDlgCheck, 1);
  EXPECT_EQ(radios[0]->GetState(), ZAVDlgUncheck);
  EXPECT_EQ(radios[1]->GetState(), ZAVDlgCheck);
  EXPECT_EQ(radios[2]->GetState(), ZAVDlgUncheck);
  EXPECT_EQ(elsewhere->GetState(), ZAVDlgCheck);
  // A was cleared as a side effect of checking B. It sends no notification of its own, even though
  // B was set with the flag at 1.
  EXPECT_EQ(a.count, 0);
  EXPECT_EQ(b.count, 1);
}

TEST_F(Controls, ComboLinesAndSelection) {
  auto* combo = new ZAVDlgCombo(&window, "List");
  Received selected(&window, combo, combo->GetComboSelectNotification());
  combo->SetLine("B");
  combo->SetLine("D", -1, 0x40);
  combo->SetLine("C", 1);
  combo->SetSelect(2, 0);  // "D"
  combo->SetLine("A", 0);
  combo->SetLine("E", 99);
  const char* expected[] = {"A", "B", "C", "D", "E"};
  ASSERT_EQ(combo->GetLineCount(), 5);
  for (int i = 0; i < 5; ++i) {
    ZAVUnicodeString text;
    EXPECT_EQ(combo->GetLine(text, i), 1);
    EXPECT_EQ(text.Str(), expected[i]);
  }
  ZAVUnicodeString text = "untouched";
  // An index past the end returns 0 and leaves the caller's text as it was.
  EXPECT_EQ(combo->GetLine(text, 5), 0);
  EXPECT_EQ(text.Str(), "untouched");
  EXPECT_EQ(combo->GetSelect(), 3);  // still "D"
  EXPECT_EQ(selected.count, 0);

  // Selecting the selected line again notifies: a refill relies on it.
  combo->SetSelect(3, 1);
  EXPECT_EQ(selected.count, 1);
  // Selecting by text returns 1 when a line has that text. A miss returns 0, keeps the selection
  // and notifies nobody.
  EXPECT_EQ(combo->SetSelect(ZAVUnicodeString("B"), 1), 1);
  EXPECT_EQ(combo->GetSelect(), 1);
  EXPECT_EQ(selected.count, 2);
  EXPECT_EQ(combo->SetSelect(ZAVUnicodeString("Z"), 1), 0);
  EXPECT_EQ(combo->GetSelect(), 1);
  EXPECT_EQ(selected.count, 2);

  // With five lines the valid indexes are 0 to 4, so these two lie just outside. They are reported
  // as failures, and neither moves the selection nor notifies, although the flag is 1.
  for (int bad : {-1, 5}) {
    combo->SetSelect(bad, 1);
    EXPECT_THAT(LastFailure(), testing::HasSubstr("invalid line " + std::to_string(bad)));
  }
  EXPECT_EQ(combo->GetSelect(), 1);
  EXPECT_EQ(selected.count, 2);

  // Clearing the lines drops the selection too; -1 means that no line is selected.
  combo->ClearLine();
  EXPECT_EQ(combo->GetLineCount(), 0);
  EXPECT_EQ(combo->GetSelect(), -1);
}

TEST_F(Controls, TypedTextIsCutAtTheLimitAndTheProgramsTextNever) {
  auto* editor = new ZAVDlgEditor(&window, "Name");
  Received modified(&window, editor, editor->GetEditModifyNotification());
  editor->SetMaxLength(4);
  // The limit of 4 holds for what the user types, so the program's 22 characters are stored whole.
  editor->SetText("the program's own text");
  EXPECT_EQ(editor->GetText().Str(), "the program's own text");
  EXPECT_EQ(modified.count, 0);  // silent by default

  window.SetVisibility(ZAVDlgShow);
  EXPECT_EQ(ZAVDlgUser::Type(editor, "d\xC3\xA9j\xC3\xA0 vu"), 1);  // "déjà vu": 4 characters, 6 bytes kept
  // The limit counts characters: the two accented letters take two bytes each, giving 1 + 2 + 1 +
  // 2 = 6 bytes. A cut at 4 bytes would have lost the last letter.
  EXPECT_EQ(editor->GetText().Str(), "d\xC3\xA9j\xC3\xA0");
  EXPECT_EQ(modified.count, 1);
  EXPECT_EQ(ZAVDlgUser::Type(editor, "abc"), 1);
  EXPECT_EQ(editor->GetText().Str(), "abc");
  // A plain editor holds no value for the user to set.
  EXPECT_EQ(ZAVDlgUser::SetValue(editor, 1.), 0);
}

// A length editor as the length controls make it: style 0x20000, a unit, precision 6.
TEST_F(Controls, ARealEditorShowsItsValueInItsUnitAtItsPrecision) {
  struct Case {
    int unit;
    // With flag 0, digits counts significant digits; with flag 1 it counts decimals. A value of -1
    // sets no fixed number of digits.
    int digits, flag;
    // The value is held in metres whatever length unit is displayed, so changing the unit changes
    // only the text.
    double metres;
    const char* shown;
  };
  // For example 0.2159 m in unit 46 with 4 significant digits is "21.59 cm", and 0.0001 m in unit
  // 47 with 7 decimals is "0.0000001 km". Zeros are kept to fill the precision, as in "10.00 mm",
  // except with -1, which gives "25.4 mm". Unit 121 shows the number unscaled and without a
  // symbol.
  const Case cases[] = {
      {45, 3, 0, 0.00999, "9.99 mm"},    {45, 4, 0, 0.010, "10.00 mm"},     {45, 5, 0, 0.1, "100.00 mm"},
      {45, 8, 0, 1., "1000.0000 mm"},    {43, 3, 0, 1., "1.00 m"},          {45, 3, 0, 0., "0.00 mm"},
      {45, 3, 0, -0.005, "-5.00 mm"},    {46, 4, 0, 0.2159, "21.59 cm"},    {47, 3, 0, 1500., "1.50 km"},
      {48, 3, 0, 0.0254, "1.00 in"},     {49, 3, 0, 0.3048, "1.00 ft"},     {52, 3, 0, 0.3048, "1.00 ft"},
      {45, 1, 1, 0.0001, "0.1 mm"},      {43, 4, 1, 0.0001, "0.0001 m"},    {47, 7, 1, 0.0001, "0.0000001 km"},
      {45, -1, 0, 0.0254, "25.4 mm"},    {121, 2, 1, 3., "3.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // An editor on the stack can be a child of the window because a destroyed child leaves its
    // parent, so the window does not destroy it again.
    ZAVDlgEditor editor(&window, "Length", ZAVDlgEdtReal);
    editor.SetUnit(c.unit);
    editor.SetPrecision(c.digits, c.flag);
    editor.SetValue(c.metres, 0);
    EXPECT_EQ(editor.GetText().Str(), c.shown);
    EXPECT_EQ(editor.GetUnit(), c.unit);
    EXPECT_EQ(editor.GetPrecision(), c.digits);
    EXPECT_EQ(editor.GetPrecisionFlag(), c.flag);
  }
}

TEST_F(Controls, ARealEditorTakesTypedTextOnlyInTheFormItShows) {
  window.SetVisibility(ZAVDlgShow);
  auto* editor = new ZAVDlgEditor(&window, "Width", ZAVDlgEdtReal);
  editor->SetUnit(45);
  editor->SetPrecision(6, 0);
  editor->SetMaxLength(12);
  editor->SetValue(0.1, 0);
  Received modified(&window, editor, editor->GetEditModifyNotification());
  struct Case {
    const char* typed;
    bool taken;
    double metres;  // after the case
  };
  // Typed numbers are in the displayed unit, so "210" is 210 mm, or 0.21 m. Surrounding blanks and
  // the unit's own symbol are accepted, but another unit's symbol is not, hence "12 cm" fails.
  // "1e2" is 100 mm, the same 0.1 m the editor starts with; it is the notification count that
  // shows it was taken.
  const Case cases[] = {
      {"210", true, 0.21},      {" 297.5 mm ", true, 0.2975}, {"+12.25mm", true, 0.01225}, {"-3", true, -0.003},
      {"1e2", true, 0.1},       {"nan", false, 0.1},          {"inf", false, 0.1},         {"-infinity", false, 0.1},
      {"1e400", false, 0.1},    {"", false, 0.1},             {"mm", false, 0.1},          {"12 cm", false, 0.1},
      {"12,5", false, 0.1},     {"0x10", false, 0.1},         {"5 mm mm", false, 0.1},
      {"1234567890123456", true, 123456789.012},  // cut at 12 characters: "123456789012"
  };
  int notified = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each case starts again from 0.1 m, so a refused text can be seen to leave the value alone.
    // The flag 0 keeps this reset out of the notification count.
    editor->SetValue(0.1, 0);
    EXPECT_EQ(ZAVDlgUser::Type(editor, c.typed), c.taken ? 1 : 0);
    EXPECT_DOUBLE_EQ(editor->GetValue(), c.metres);
    if (c.taken) {
      ++notified;
    } else {
      EXPECT_THAT(ZAVDlgUser::LastError(), testing::HasSubstr("not a number"));
    }
  }
  EXPECT_EQ(modified.count, notified);
  // The explicit length of 6 keeps the null character inside the string. Read only up to that
  // null, the text would be a valid 12.
  std::string nul("12\0 mm", 6);
  EXPECT_EQ(ZAVDlgUser::Type(editor, ZAVUnicodeString(nul)), 0);

  // The program's text is read the same way; a non-number is refused and reported.
  editor->SetText("25.4 mm", 0);
  // The text set by the program is read in the editor's unit as well: 25.4 mm is 0.0254 m.
  EXPECT_DOUBLE_EQ(editor->GetValue(), 0.0254);
  editor->SetText("A4", 0);
  EXPECT_DOUBLE_EQ(editor->GetValue(), 0.0254);
  EXPECT_THAT(LastFailure(), testing::HasSubstr("not a number: \"A4\" refused"));
  // NaN and both infinities leave the value as it was. The program's call reports a failure and
  // does not notify, although its flag is 1; the user's call returns 0.
  for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    editor->SetValue(bad, 1);
    EXPECT_DOUBLE_EQ(editor->GetValue(), 0.0254);
    EXPECT_EQ(ZAVDlgUser::SetValue(editor, bad), 0);
  }
  EXPECT_THAT(LastFailure(), testing::HasSubstr("non-finite value"));
  EXPECT_EQ(modified.count, notified);
}

TEST_F(Controls, SpinnerClampsAndFormats) {
  auto* spinner = new ZAVDlgSpinner(&window, "Dpi");
  Received modified(&window, spinner, spinner->GetSpinnerModifyNotification());
  // The third argument is an integer here and gives a number of steps: (1200 - 10) / 119 makes
  // each step 10. A floating-point argument in that place gives the step itself.
  spinner->SetRange(10., 1200., 119, 1);
  EXPECT_DOUBLE_EQ(spinner->GetValue(), 10.);  // brought into the new range

  struct Case {
    double set;
    const char* format;
    double value;
    const char* shown;
  };
  // A value outside the range is brought to the nearer end: 5000 becomes 1200 and -3 becomes 10.
  // The format affects only the text of a value set by the program, so 12.345 is kept although
  // "12.35 %" is shown.
  const Case cases[] = {{300., "%.0f  dpi", 300., "300  dpi"},
                        {5000., "%.0f", 1200., "1200"},
                        {-3., "%.1f", 10., "10.0"},
                        {12.345, "%.2f %%", 12.345, "12.35 %"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    spinner->SetFormat(c.format);
    spinner->SetCurrentValue(c.set, 0);
    EXPECT_DOUBLE_EQ(spinner->GetValue(), c.value);
    EXPECT_EQ(spinner->GetDisplayedText().Str(), c.shown);
  }
  EXPECT_EQ(modified.count, 0);
  spinner->SetCurrentValue(20., 1);
  EXPECT_EQ(modified.count, 1);
}

// A typed number is the value as the spinner shows it: rounded to the decimals of
// its format or its unit's precision, kept in the range, never moved onto the step
// grid. Only the arrows move by a step.
TEST_F(Controls, ATypedValueIsRoundedAsShownAndOnlyTheArrowsStep) {
  window.SetVisibility(ZAVDlgShow);
  struct Case {
    const char* name;
    const char* format;  // without a length unit
    // Unit 0 means no length unit, and the format then sets the decimals. With a unit, precision
    // is the number of decimals.
    int unit, precision;
    // These are in metres when a unit is set, and so are value and afterUp, while typed is in the
    // displayed unit.
    double min, max, step;
    const char* typed;
    double value;  // after typing
    const char* shown;
    double afterUp;  // after one arrow up
  };
  // Rounding comes before the step. "4.567" is shown with two decimals and becomes 4.57, and one
  // arrow up adds 10 for 14.57. "2.36 mm" with one decimal becomes 2.4 mm, held as 0.0024, and the
  // arrow adds 0.0001 for 0.0025.
  const Case cases[] = {
      // The position panel's scale: 0 % to 100000 % by 10 %.
      {"scale 75", "%.2f %%", 0, -1, 0., 100000., 10., "75", 75., "75.00 %", 85.},
      {"scale 4.9", "%.2f %%", 0, -1, 0., 100000., 10., "4.9 %", 4.9, "4.90 %", 14.9},
      {"scale 4.567", "%.2f %%", 0, -1, 0., 100000., 10., "4.567", 4.57, "4.57 %", 14.57},
      // The options dialog's DPI, 1 to 2400 in 100 steps (23.99 each).
      {"dpi 250", "%.0f  dpi", 0, -1, 1., 2400., 23.99, "250", 250., "250  dpi", 273.99},
      // The copies: 7.9 is shown as 8, so 8 copies print.
      {"copies 7.9", "%.0f", 0, -1, 1., 1000., 1., "7.9", 8., "8", 9.},
      {"copies over the range", "%.0f", 0, -1, 1., 1000., 1., "5000", 1000., "1000", 1000.},
      {"copies under the range", "%.0f", 0, -1, 1., 1000., 1., "-3", 1., "1", 2.},
      // The banner size, 0.1 mm to 10 mm, its step a length.
      {"mm", "", 45, 1, 0.0001, 0.01, 0.0001, "2.34", 0.0023, "2.3 mm", 0.0024},
      {"mm with its symbol", "", 45, 1, 0.0001, 0.01, 0.0001, "2.36 mm", 0.0024, "2.4 mm", 0.0025},
      {"1/64 inch steps", "", 50, 5, 0.0001, 0.01, 0.000396875, "0.01", 0.01 / 3.2808398950131, "0.01000 ft",
       0.01 / 3.2808398950131 + 0.000396875},
      {"metres, over", "", 43, 4, 0.0001, 0.01, 0.0001, "1", 0.01, "0.0100 m", 0.01},
      {"metres, under", "", 43, 4, 0.0001, 0.01, 0.0001, "-1 m", 0.0001, "0.0001 m", 0.0002},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZAVDlgSpinner spinner(&window, "S", 0x60000);
    Received modified(&window, &spinner, spinner.GetSpinnerModifyNotification());
    spinner.SetFormat(c.format);
    spinner.SetUnit(c.unit);
    spinner.SetPrecision(c.precision, 1);
    // The step is a double, so this sets the step itself and not a number of steps.
    spinner.SetRange(c.min, c.max, c.step, 1);
    EXPECT_EQ(ZAVDlgUser::Type(&spinner, c.typed), 1);
    EXPECT_NEAR(spinner.GetValue(), c.value, 1e-9);
    EXPECT_EQ(spinner.GetDisplayedText().Str(), c.shown);
    // A value given as a number (metres with a unit) is taken as if typed.
    if (!c.unit) {
      // atof reads the leading number and stops at the sign, so "4.9 %" gives 4.9. Rows with a
      // unit are left out because SetValue takes metres, while their typed text is in the
      // displayed unit.
      EXPECT_EQ(ZAVDlgUser::SetValue(&spinner, std::atof(c.typed)), 1);
      EXPECT_NEAR(spinner.GetValue(), c.value, 1e-9);
    }
    // Typing, and SetValue in some rows, have notified already, so the arrow is measured against
    // the count at this point.
    const int notified = modified.count;
    // An arrow at the end of the range is still accepted and returns 1, though the value stays:
    // 1000 copies remain 1000.
    EXPECT_EQ(ZAVDlgUser::Spin(&spinner, 1), 1);
    EXPECT_NEAR(spinner.GetValue(), c.afterUp, 1e-9);
    // An arrow that cannot move tells nobody.
    EXPECT_EQ(modified.count, notified + (c.afterUp == c.value ? 0 : 1));
    EXPECT_EQ(ZAVDlgUser::Spin(&spinner, -1), 1);
    // The arrow down starts from the value after the arrow up. At the top of the range it
    // therefore ends one step below the typed value: 1000 copies become 999.
    EXPECT_NEAR(spinner.GetValue(), std::max(c.min, c.afterUp - c.step), 1e-9);
  }
  ZAVDlgSpinner noStep(&window, "NoStep");
  // Zero steps leave the arrows nothing to move by. The press is refused with 0 and an error,
  // unlike an arrow stopped at the end of the range.
  noStep.SetRange(0., 10., 0, 1);
  EXPECT_EQ(ZAVDlgUser::Spin(&noStep, 1), 0);
  EXPECT_THAT(ZAVDlgUser::LastError(), testing::HasSubstr("no step"));
}

TEST_F(Controls, ASpinnerRefusesNonFiniteValuesAndKeepsItsOwn) {
  window.SetVisibility(ZAVDlgShow);
  auto* spinner = new ZAVDlgSpinner(&window, "Scale");
  spinner->SetFormat("%.2f %%");
  // 10000 steps over 0 to 100000 make each step 10, so the 254 typed below lies between two steps
  // and is kept as it is.
  spinner->SetRange(0., 100000., 10000, 1);
  spinner->SetCurrentValue(100., 0);
  Received modified(&window, spinner, spinner->GetSpinnerModifyNotification());

  // Typed in the form shown, with or without the sign after it.
  EXPECT_EQ(ZAVDlgUser::Type(spinner, "250.00 %"), 1);
  EXPECT_DOUBLE_EQ(spinner->GetValue(), 250.);
  EXPECT_EQ(ZAVDlgUser::Type(spinner, "254"), 1);
  EXPECT_DOUBLE_EQ(spinner->GetValue(), 254.);
  EXPECT_EQ(modified.count, 2);
  // None of these is a finite number in the form the spinner shows: "12 dpi" ends in something
  // other than the percent sign, "1e999" overflows, and "%" has no number at all.
  for (const char* typed : {"nan", "NaN %", "inf", "-inf", "1e999", "12 dpi", "%"}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(ZAVDlgUser::Type(spinner, typed), 0);
    EXPECT_DOUBLE_EQ(spinner->GetValue(), 254.);
  }
  for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    EXPECT_EQ(ZAVDlgUser::SetValue(spinner, bad), 0);
    spinner->SetCurrentValue(bad, 1);
    EXPECT_DOUBLE_EQ(spinner->GetValue(), 254.);
    spinner->SetRange(bad, 10., 10, 1);
    spinner->SetRange(0., 10., bad, 1);
  }
  EXPECT_EQ(modified.count, 2);
  // Each of the three bad values is reported three times, by SetCurrentValue and by the two
  // SetRange calls, which makes nine. Input refused from the user is not reported here.
  EXPECT_EQ(Failures().size(), 9u);
  // The last report comes from the last bad value, -HUGE_VAL, given as the step of the range 0 to
  // 10.
  EXPECT_THAT(LastFailure(), testing::HasSubstr("ZAVDlgSpinner W/Scale: invalid range [0,10] by -inf"));
  double min, max;
  int steps;
  spinner->GetRange(min, max, steps);
  // A refused SetRange changes nothing, so the limits and the number of steps are still those set
  // at the start.
  EXPECT_EQ(max, 100000.);
  EXPECT_EQ(steps, 10000);

  // The program's value stays off the grid.
  spinner->SetCurrentValue(254.5, 0);
  EXPECT_DOUBLE_EQ(spinner->GetValue(), 254.5);
}

TEST_F(Controls, TabContainerPages) {
  auto* tabs = new ZAVDlgTabContainer(&window, "Tabs");
  EXPECT_EQ(tabs->GetSelectedPage(), nullptr);
  EXPECT_EQ(tabs->GetSelectedPageIndex(), -1);
  auto* first = new ZAVDlgTabPage(tabs, "First");
  new ZAVDlgLabel(tabs, "NotAPage");
  auto* second = new ZAVDlgTabPage(tabs, "Second");
  auto* third = new ZAVDlgTabPage(tabs, "Third");
  Received selected(&window, tabs, tabs->GetTabSelectNotification());
  // Pages are listed in the order they were made, and the label between them is left out. Until
  // one is selected, the first page counts as the selected one.
  EXPECT_EQ(tabs->GetPages(), (std::vector<ZAVDlgTabPage*>{first, second, third}));
  EXPECT_EQ(tabs->GetSelectedPage(), first);

  tabs->SetSelectedPage(third, 0);
  // The index counts pages only: the third page is at 2, although the label makes it the fourth
  // child.
  EXPECT_EQ(tabs->GetSelectedPageIndex(), 2);
  EXPECT_EQ(selected.count, 0);
  tabs->SetSelectedPage(second, 1);
  EXPECT_EQ(tabs->GetSelectedPageIndex(), 1);
  EXPECT_EQ(selected.count, 1);

  // A destroyed selected page is forgotten; the first page stands in again.
  delete second;
  EXPECT_EQ(tabs->GetSelectedPage(), first);
  EXPECT_EQ(tabs->GetPages().size(), 2u);
}

}  // namespace
