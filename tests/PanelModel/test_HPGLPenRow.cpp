// The HP-GL pen row as an immersive list sees it: its cells through its two interfaces,
// the width check with its warning, and the typed active flag.
#include "ZAVDictionary.h"
#include "ZAVDlgUser.h"
#include "ZAVISYPReflectable.h"
#include "ZAVIWEMBaseUI.h"
#include "ZAVIWEMColorModel.h"
#include "ZAVPrtAdvancedConfigurationHPGLPenItem.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace {

using Row = ZAVPrtAdvancedConfigurationHPGLPenItem;
using RGBA = std::array<unsigned, 4>;

// Holds what the pen-row tests share: List, which reaches a row through its two interfaces as a
// list would, and a counter over the log of shown boxes. The log can already hold entries, so a
// test compares counts from before and after a step.
class HPGLPenRow : public ZAVTestFixture {
protected:
  // The row as the list reaches it.
  struct List {
    // Both interfaces are asked of the same row, and their adaptors hold references to it, so a
    // row on the stack must be declared before its List and outlive it.
    explicit List(Row* row) : ui(row), colours(row) {}
    std::string Text(const char* id) {
      // GetLabel answers S_OK even for a cell that has no text, so the preset word is what shows
      // that nothing was written.
      ZAVUnicodeString text = "untouched";
      EXPECT_EQ(ui->GetLabel(id, text), S_OK);
      return text.Str();
    }
    void Type(const char* id, const char* text) { EXPECT_EQ(ui->SetLabel(id, ZAVUnicodeString(text)), S_OK); }
    RGBA Background(const char* id) {
      // Starts at 7 in each component, a value no expectation uses, so a component left unwritten
      // makes the comparison fail.
      RGBA c{7, 7, 7, 7};
      EXPECT_EQ(colours->GetBackgroundColor(id, c[0], c[1], c[2], c[3]), S_OK);
      return c;
    }
    RGBA Foreground(const char* id) {
      RGBA c{7, 7, 7, 7};
      EXPECT_EQ(colours->GetTextColor(id, c[0], c[1], c[2], c[3]), S_OK);
      return c;
    }
    ZAVInterfaceVar<ZAVIWEMBaseUI> ui;
    ZAVInterfaceVar<ZAVIWEMColorModel> colours;
  };
  // The warning boxes shown so far.
  int Warnings() const {
    int n = 0;
    // Matches both name and title, so other boxes raised during a test do not disturb the count.
    for (const ZAVDlgBoxRecord& box : ZAVDlgBoxes::Shown())
      if (box.name == "WarningBox" && box.title == "Incorrect pen width") ++n;
    return n;
  }
};

}  // namespace

TEST_F(HPGLPenRow, ShowsItsPenCellByCell) {
  Row fresh;
  List blank(&fresh);
  ASSERT_TRUE(blank.ui);
  ASSERT_TRUE(blank.colours);
  EXPECT_EQ(blank.Text("NumID"), "0");
  EXPECT_EQ(blank.Text("WidthID"), "0.00 mm");
  EXPECT_EQ(blank.Text("ActivID"), "0");
  EXPECT_EQ(blank.Text("ColorID"), "untouched");
  EXPECT_EQ(blank.Background("ColorID"), (RGBA{0, 0, 0, 255}));

  Row pen(5, 0.35f, 1, 255, 0, 0);
  List list(&pen);
  EXPECT_EQ(list.Text("NumID"), "5");
  EXPECT_EQ(list.Text("WidthID"), "0.35 mm");
  EXPECT_EQ(list.Text("ActivID"), "1");
  // The lookup is case-sensitive, and an unknown identifier still answers S_OK without touching
  // the text.
  EXPECT_EQ(list.Text("numid"), "untouched");  // identifiers are exact
  // "Other" names no cell, yet it gets the same white background and black text as the plain
  // cells.
  for (const char* id : {"NumID", "WidthID", "ActivID", "Other"}) {
    EXPECT_EQ(list.Background(id), (RGBA{255, 255, 255, 255})) << id;
    EXPECT_EQ(list.Foreground(id), (RGBA{0, 0, 0, 255})) << id;
  }
  EXPECT_EQ(list.Background("ColorID"), (RGBA{255, 0, 0, 255}));
  EXPECT_EQ(list.Foreground("ColorID"), (RGBA{0, 0, 0, 255}));

  struct Cell {
    const char* id;
    uint32_t style;
    HRESULT editable;
  };
  for (const Cell& c : {Cell{"NumID", 99, E_FAIL}, Cell{"WidthID", 256, S_OK}, Cell{"ActivID", 128, S_OK},
                        Cell{"ColorID", 16, S_OK}, Cell{"Other", 99, E_FAIL}}) {
    // GetStyle succeeds for NumID and Other too but writes nothing, so the preset 99 survives and
    // is the value expected of them.
    uint32_t style = 99;
    EXPECT_EQ(list.ui->GetStyle(c.id, style), S_OK);
    EXPECT_EQ(style, c.style) << c.id;
    EXPECT_EQ(list.ui->IsEditableValue(c.id), c.editable) << c.id;
  }
  // Typing into the number cell is accepted with S_OK and dropped: the index stays 5, not 9.
  list.Type("NumID", "9");
  EXPECT_EQ(pen.GetPenIndex(), 5);

  // The colour cell's background is the pen's colour; its alpha is every cell's.
  unsigned ten = 10, twenty = 20, thirty = 30, forty = 40;
  // A background set on another cell also answers S_OK and is ignored, its alpha included: the
  // colour cell still reads 255, not 40.
  EXPECT_EQ(list.ui->SetBackgroundColor("WidthID", ten, twenty, thirty, forty), S_OK);
  EXPECT_EQ(list.Background("ColorID"), (RGBA{255, 0, 0, 255}));
  EXPECT_EQ(list.ui->SetBackgroundColor("ColorID", ten, twenty, thirty, forty), S_OK);
  EXPECT_EQ(list.Background("ColorID"), (RGBA{10, 20, 30, 40}));
  // The alpha of 40 set through the colour cell shows up in this cell's white and in the width
  // cell's black text, because the row holds a single alpha.
  EXPECT_EQ(list.Background("NumID"), (RGBA{255, 255, 255, 40}));
  EXPECT_EQ(list.Foreground("WidthID"), (RGBA{0, 0, 0, 40}));
  RGBA held{};
  pen.GetPenRGBA(held[0], held[1], held[2], held[3]);
  EXPECT_EQ(held, (RGBA{10, 20, 30, 40}));
}

TEST_F(HPGLPenRow, ATypedWidthIsKeptOnlyFromPointOneToThreePointOneMillimetres) {
  // The rejected widths below raise a warning box that the test has not scripted, so unscripted
  // boxes must be allowed first.
  AllowUnscriptedBoxes();
  struct Case {
    const char* typed;
    float held;  // after typing, from 0.5
    int warned;
  };
  // Both limits are inclusive. A number out of range, such as 3.2 or 0, restores nothing and warns
  // once, while text that is no number leaves 0.5 in place without a warning.
  for (const Case& c : {Case{"0.1", 0.1f, 0}, Case{"3.1", 3.1f, 0}, Case{"1.25", 1.25f, 0}, Case{"3.2", 0.5f, 1},
                        Case{"0.05", 0.5f, 1}, Case{"-1", 0.5f, 1}, Case{"0", 0.5f, 1},
                        Case{"wide", 0.5f, 0}, Case{"", 0.5f, 0}}) {
    SCOPED_TRACE(c.typed);
    Row pen(1, 0.5f, 1, 0, 0, 0);
    const int before = Warnings();
    List(&pen).Type("WidthID", c.typed);
    EXPECT_EQ(pen.GetPenWidth(), c.held);
    EXPECT_EQ(Warnings() - before, c.warned);
  }
  const int before = Warnings();
  // NaN compares false with both limits, so the check must accept a width for being inside the
  // range; one that only looked for too small or too large would let it through.
  EXPECT_EQ(Row().ValidateWidth(NAN), 0);
  EXPECT_EQ(Warnings(), before + 1);
  const ZAVDlgBoxRecord& box = ZAVDlgBoxes::Shown().back();
  EXPECT_NE(box.style & ZAVDlgNfyWarning, 0u);
  EXPECT_THAT(box.text, ::testing::HasSubstr("Pen width must be between 0.1 and 3.1 mm"));

  // The accessor stores any width, without a warning.
  Row pen;
  pen.SetPenWidth(10.f);
  EXPECT_EQ(List(&pen).Text("WidthID"), "10.00 mm");
  EXPECT_EQ(Warnings(), before + 1);
}

TEST_F(HPGLPenRow, ATypedActiveFlagIsANumberAndAnyOtherTextChangesNothing) {
  struct Case {
    unsigned char from;
    const char* typed;
    unsigned char held;
  };
  // A nonzero number becomes 1 rather than its low byte: 256 gives 1, where a plain cast to
  // unsigned char would give 0. Text that is no number keeps the old flag, whichever it was.
  for (const Case& c : {Case{1, "0", 0}, Case{0, "1", 1}, Case{0, "2", 1}, Case{0, "256", 1}, Case{0, "-3", 1},
                        Case{1, "on", 1}, Case{0, "on", 0}, Case{1, "", 1}}) {
    SCOPED_TRACE(c.typed);
    Row pen(1, 0.5f, c.from, 0, 0, 0);
    List list(&pen);
    list.Type("ActivID", c.typed);
    EXPECT_EQ(pen.GetPenEnable(), c.held);
    EXPECT_EQ(list.Text("ActivID"), c.held ? "1" : "0");
  }
}

TEST_F(HPGLPenRow, IsAListRowNotAnReflectedItem) {
  Row pen;
  EXPECT_STREQ(pen.IsA(), "ZAVPrtAdvancedConfigurationHPGLPenItem");
  EXPECT_TRUE(pen.IsAKindOf("ZAVBaseUnknown"));
  EXPECT_EQ(Row::MetaObject()->GetBase(), ZAVBaseUnknown::MetaObject());
  EXPECT_EQ(Row::MetaObject()->GetKind(), 1);
  // The row answers no reflection interface, and the next check finds no builder type for it
  // either, so the panel's property path does not apply to it.
  EXPECT_FALSE(ZAVISYPReflectable_var(&pen));
  EXPECT_EQ(ZAVCreateLateType("ZAVPrtAdvancedConfigurationHPGLPenItemSYPMetaClassBuilder"), nullptr);

  // Its adaptors: kind 6, no base, a new one on each request, each keeping the row alive.
  ZAVBaseUnknown_var row = ZAVBaseUnknown_var::Adopt(new Row(2, 1.f, 1, 0, 0, 0));
  ZAVInterfaceVar<ZAVIWEMBaseUI> first(row.get()), second(row.get());
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->GetMetaObject()->GetKind(), 6);
  EXPECT_EQ(first->GetMetaObject()->GetBase(), nullptr);
  EXPECT_EQ(first->GetMetaObject()->GetImplementedClass(), Row::MetaObject());
  EXPECT_EQ(first->GetImpl(0), row.get());
  // Drops the test's own reference. The label read next still works because the adaptors hold the
  // row.
  row = ZAVBaseUnknown_var();
  ZAVUnicodeString text;
  EXPECT_EQ(first->GetLabel("NumID", text), S_OK);
  EXPECT_EQ(text.Str(), "2");
  // Asks one adaptor, not the row, for the other interface, so the query has to be passed on to
  // the row behind it.
  ZAVInterfaceVar<ZAVIWEMColorModel> colours(first.get());
  EXPECT_TRUE(colours);
}
