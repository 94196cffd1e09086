// The HP-GL import pen choice: the initial choice from the flag and the printers,
// what OK tells the father and copies into the record, and what the dialog
// remembers between openings.
#include "ZAVPrintCoreTestControl.h"
#include "ZAVDlgMultiList.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintHPGLDialog.h"
#include "ZAVPrintHPGLImportDialog.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrintHPGLImportNotification.h"
#include "ZAVPrinterManager.h"
#include "ZAVTestSupport.h"
#include "DriverDialogs/ZAVPrintDriverDialogsModule.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// A father that keeps the last import choice it heard.
class Father : public ZAVDlgDialog {
public:
  Father() : ZAVDlgDialog(nullptr, "Importer", 0xC0E00) {}
  void Listen(ZAVDialog* child) {
    AddAnalyseNotificationCB(child, ZAVPrintHPGLImportNotification::ClassName(),
                             Method([this](ZAVCommand*, ZAVNotification* n, void*) {
                               // The cast relies on the subscription above, which is made for this
                               // notification class by name.
                               auto* choice = static_cast<ZAVPrintHPGLImportNotification*>(n);
                               // The printer name is copied into a string of its own, so a test
                               // can read it after the dialog has closed.
                               heard = Choice{choice->GetOption(), choice->GetPrinterName().Str()};
                             }),
                             nullptr);
  }
  struct Choice {
    int option;
    std::string printer;
  };
  // Empty until a first choice is heard. Each later choice replaces the one before, and nothing
  // clears it between two openings in the same test.
  std::optional<Choice> heard;
};

// A record whose pen 1 has this width, the others the defaults.
ZAVSmartPtr<ZAVPrintHPGLProperties> PensWithWidth(float width) {
  auto pens = ZAVSmartPtr<ZAVPrintHPGLProperties>::Adopt(new ZAVPrintHPGLProperties);
  // The arrays are parallel, one entry per pen. Pen 0 is white, 0.25 wide and inactive; pen 1 is
  // black, active and takes the given width. The record ends up with these two pens, whatever
  // count it had before.
  float r[2] = {255, 0}, g[2] = {255, 0}, b[2] = {255, 0}, w[2] = {0.25f, width};
  int a[2] = {0, 1};
  pens->SetPenProperties(2, r, g, b, w, a);
  return pens;
}

float Pen1Width(const ZAVPrintHPGLProperties& pens) {
  std::vector<float> widths(static_cast<size_t>(pens.GetNbPen()));
  pens.GetPenWidth(widths.data());
  // A record with fewer than two pens gives -1, which matches no width used here, so the
  // comparison fails instead of reading past the end.
  return widths.size() > 1 ? widths[1] : -1.f;
}

class HPGLImport : public ZAVTestFixture {
protected:
  // The windows go before the base fixture is torn down. The father is one of them, which is why
  // it is created with new and held by reference: as a plain member it would be destroyed a second
  // time with the fixture.
  void TearDown() override {
    for (ZAVDlgDialog* w : ZAVDlgDialog::GetTopWindows()) ZAVCommandDeletion(w);  // the father too
    ZAVTestFixture::TearDown();
  }
  // An own-driver HP-GL printer whose generator's pens have pen 1 of that width.
  static ZAVPrinter Plotter(const char* description, float width, const char* language = "HPGL") {
    ZAVPrinter printer(description, description, language, 1);
    auto generator = ZAVSmartPtr<ZAVPrintFileGenerator>::Adopt(
        new ZAVPrintFileGenerator("HPGL", "HP-GL", 0, "ZAVPrintHPGLProperties", "ZAVPrintHPGLDialog"));
    // The cast holds because the generator was just built with ZAVPrintHPGLProperties as its
    // properties class. The temporary pens live until the end of this statement, long enough for
    // SetPensOf to read them.
    static_cast<ZAVPrintHPGLProperties*>(generator->GetDriverProperties())->SetPensOf(*PensWithWidth(width).get());
    printer.SetGenerator(generator.get());
    return printer;
  }
  // Opens the dialog through a block holding the father, the record (which may be null) and the
  // custom-pens flag. The father listens before the dialog is shown, so no choice can be missed.
  ZAVPrintHPGLImportDialog* Open(ZAVPrintHPGLProperties* record, int customPens) {
    ZAVPrintDriverDialogBlock block{&_father, record, static_cast<unsigned char>(customPens), 0};
    auto* dialog = ZAVPrintDriverDialog::Make<ZAVPrintHPGLImportDialog>(&block);
    _father.Listen(dialog);
    dialog->SetVisibility(ZAVDlgShow);
    SetWindow(dialog);
    return dialog;
  }
  bool Checked(const std::string& path) { return Control<ZAVDlgRadioButton>(path)->GetState() == ZAVDlgCheck; }
  bool Sensitive(const std::string& path) { return Control(path)->GetSensitivity() == ZAVDlgEnable; }
  // Looks the pen table up among the dialog's children by type, since the import dialog is not
  // asked for it directly. The result is null when no child is a pen table.
  ZAVPrintHPGLDialog* PenTable(ZAVDialog* dialog) {
    ZAVPrintHPGLDialog* last = nullptr;
    for (ZAVDialog* child : dialog->GetChildren())
      if (auto* table = dynamic_cast<ZAVPrintHPGLDialog*>(child)) last = table;
    return last;
  }
  // A window: the fixture's TearDown deletes it with the others.
  Father& _father = *new Father;
};

TEST_F(HPGLImport, TheInitialChoiceFollowsTheFlagAndTheHPGLPrinters) {
  struct Case {
    const char* name;
    bool printers;
    int flag;
    bool pensChecked, printersRadioSensitive, listSensitive, buttonSensitive;
  };
  // Without an HP-GL printer the pens are chosen even with flag 0, and the printers radio button
  // is greyed. With one, the flag decides: 0 takes the printer list, 1 takes the pens but leaves
  // the printers radio button usable.
  const Case cases[] = {
      {"no HP-GL printer", false, 0, true, false, false, true},
      {"HP-GL printers", true, 0, false, true, true, false},
      {"custom pens now", true, 1, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.printers)
      ZAVPrintCoreTestControl::SetPrinters({ZAVPrinter("Office PDF", "Office PDF", "PDF", 1), Plotter("Plotter A", 0.5f)});
    else
      ZAVPrintCoreTestControl::SetPrinters({ZAVPrinter("Office PDF", "Office PDF", "PDF", 1)});
    Open(nullptr, c.flag);
    EXPECT_EQ(Checked("HPGLPens"), c.pensChecked);
    EXPECT_EQ(Checked("HPGLPrinters"), !c.pensChecked);
    EXPECT_EQ(Sensitive("HPGLPrinters"), c.printersRadioSensitive);
    EXPECT_EQ(Sensitive("HPGLListPrinters"), c.listSensitive);
    EXPECT_EQ(Sensitive("HPGLPensButton"), c.buttonSensitive);
    // The PDF printer is present in every case but never counted, so the list holds one line for
    // Plotter A or none.
    EXPECT_EQ(ComboLines("HPGLListPrinters").size(), c.printers ? 1u : 0u);
    ASSERT_TRUE(Cancel());
    EXPECT_FALSE(_father.heard);  // Cancel tells nothing
  }
}

TEST_F(HPGLImport, ChoosingAPrinterCopiesItsDriverPensAndTheNextDialogOpensOnItsLine) {
  ZAVPrintCoreTestControl::SetPrinters({Plotter("Plotter A", 0.5f), ZAVPrinter("Office PDF", "Office PDF", "PDF", 1),
                                  Plotter("Plotter B", 0.7f)});
  ZAVPrintHPGLProperties record;
  Open(&record, 0);
  EXPECT_THAT(ComboLines("HPGLListPrinters"), ElementsAre("Plotter A", "Plotter B"));
  EXPECT_EQ(Control<ZAVDlgCombo>("HPGLListPrinters")->GetSelect(), 0);
  ASSERT_TRUE(Select("HPGLListPrinters", 1));
  ASSERT_TRUE(OK());
  ASSERT_TRUE(_father.heard);
  EXPECT_EQ(_father.heard->option, 0);
  EXPECT_EQ(_father.heard->printer, "Plotter B");
  EXPECT_FLOAT_EQ(Pen1Width(record), 0.7f);
  // The whole pen table is copied, count included: the plotter's two pens replace the default
  // ones.
  EXPECT_EQ(record.GetNbPen(), 2);

  Open(&record, 0);
  EXPECT_EQ(Control<ZAVDlgCombo>("HPGLListPrinters")->GetSelect(), 1);
  ASSERT_TRUE(Cancel());

  // A printer whose driver record holds no pens: the record stays, the choice is told.
  ZAVPrinter pdfDriven("Plotter C", "Plotter C", "HPGL", 1);
  // The language is HPGL, so the printer is listed, but the generator is the PDF one and its
  // properties are not HP-GL pens. There is nothing to copy at OK.
  pdfDriven.SetGenerator(ZAVPrintFileGenerator::GetGenerator("PDF"));
  ZAVPrintCoreTestControl::SetPrinters({pdfDriven});
  ZAVPrintHPGLProperties untouched;
  Open(&untouched, 0);
  // The list has shrunk to one line while the last confirmed line was 1, so the line is selected
  // explicitly.
  ASSERT_TRUE(Select("HPGLListPrinters", 0));
  ASSERT_TRUE(OK());
  EXPECT_TRUE(untouched == ZAVPrintHPGLProperties());
  EXPECT_EQ(_father.heard->option, 0);
  EXPECT_EQ(_father.heard->printer, "Plotter C");
}

TEST_F(HPGLImport, CustomPensGoThroughTheRememberedTableAndTheOKLeavesTheRecordToThePenTable) {
  // With no printers the pens are the initial choice, so the pens button can be pressed although
  // the flag is 0.
  ZAVPrintCoreTestControl::SetPrinters({});
  ZAVPrintHPGLProperties record;
  record.SetPensOf(*PensWithWidth(1.5f).get());
  ZAVPrintHPGLImportDialog* dialog = Open(&record, 0);
  // The first press of the process: the record gets the default pens first.
  ASSERT_TRUE(Press("HPGLPensButton"));
  EXPECT_EQ(record.GetNbPen(), ZAVPrintHPGLProperties::kDefaultPenCount);
  ZAVPrintHPGLDialog* table = PenTable(dialog);
  ASSERT_NE(table, nullptr);
  // The pen table works on the caller's record itself, not on a copy, so its OK is visible in the
  // record at once.
  EXPECT_EQ(table->GetRecord(), &record);

  // Reset, then a width: both reach the remembered table at the pen table's OK.
  SetWindow(table);
  ASSERT_TRUE(Press("ResetButton"));
  ASSERT_EQ(ZAVDlgUser::SelectCell(Control("PenList"), 0, 0), 1);
  ASSERT_TRUE(SetValue("WidthSpinner", 2.0));
  ASSERT_TRUE(OK());
  EXPECT_FLOAT_EQ(Pen1Width(record), 2.0f);
  EXPECT_FLOAT_EQ(Pen1Width(*ZAVPrintHPGLImportRememberedPens()), 2.0f);

  // The helpers act on the window set last, so control goes back to the import dialog before its
  // own OK is pressed.
  SetWindow(dialog);
  // The remembered table holds 2.0 at this point. Giving the record 0.9 makes the two differ, so
  // an OK that copied the table into the record would show up as 2.0 below.
  record.SetPensOf(*PensWithWidth(0.9f).get());
  ASSERT_TRUE(OK());
  EXPECT_EQ(_father.heard->option, 1);
  EXPECT_EQ(_father.heard->printer, "");
  EXPECT_FLOAT_EQ(Pen1Width(record), 0.9f);  // not touched at OK

  // Flag 1: the record's pens become the table the pen table opens on.
  Open(&record, 1);
  EXPECT_FLOAT_EQ(Pen1Width(*ZAVPrintHPGLImportRememberedPens()), 0.9f);
  // Opening stored 0.9 in the remembered table. The record is now set to 0.1, and the press brings
  // 0.9 back, which shows that the button copies from the table to the record and not the other
  // way.
  record.SetPensOf(*PensWithWidth(0.1f).get());
  ASSERT_TRUE(Press("HPGLPensButton"));
  EXPECT_FLOAT_EQ(Pen1Width(record), 0.9f);
}

}  // namespace
