// The HP-GL pen table with its colour picker, and the HP-GL/2 dialog that opens it:
// the rows shown, the colour of a pen, the picker, Reset, what OK writes into the
// record and into the publishing settings "HPGL".
#include "ZAVDlgMultiList.h"
#include "ZAVPrintHPGL2Dialog.h"
#include "ZAVPrintHPGLColorDialog.h"
#include "ZAVPrintHPGLDialog.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrinterDevice.h"
#include "ZAVPublishingSettingsCtl.h"
#include "ZAVSettingRepository.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// A pen as a test writes it out.
struct PenValues {
  float red, green, blue, width;
  int active;
  // Compares the floats exactly, which suits pens read back through the same getters. Widths that
  // went through a spinner are compared with IsPen instead.
  friend bool operator==(const PenValues&, const PenValues&) = default;
};

// Splits the pens into the parallel arrays the record takes. The ASSERT leaves only this helper
// when it fails; the calling test records the failure and goes on.
void SetPens(ZAVPrintHPGLProperties& record, const std::vector<PenValues>& pens) {
  std::vector<float> r, g, b, w;
  std::vector<int> a;
  for (const PenValues& p : pens) r.push_back(p.red), g.push_back(p.green), b.push_back(p.blue), w.push_back(p.width), a.push_back(p.active);
  ASSERT_EQ(record.SetPenProperties(static_cast<int>(pens.size()), r.data(), g.data(), b.data(), w.data(), a.data()), 1);
}

std::vector<PenValues> Pens(const ZAVPrintHPGLProperties& record) {
  // The getters fill arrays supplied by the caller, so the pen count must be read first and every
  // vector sized from it.
  const int n = record.GetNbPen();
  std::vector<float> r(n), g(n), b(n), w(n);
  std::vector<int> a(n);
  record.GetPenColor(r.data(), g.data(), b.data());
  record.GetPenWidth(w.data());
  record.GetPenActivation(a.data());
  std::vector<PenValues> pens;
  for (int i = 0; i < n; ++i) pens.push_back({r[i], g[i], b[i], w[i], a[i]});
  return pens;
}

// Colours must match exactly, as the expected ones are whole numbers that a float holds without
// error. The width gets a tolerance of 1e-4 because a spinner value such as 0.6 passes from double
// to float.
MATCHER_P5(IsPen, red, green, blue, width, active, "") {
  return arg.red == red && arg.green == green && arg.blue == blue && std::abs(arg.width - width) < 1e-4f &&
         arg.active == active;
}

// A father that hears what the pen table sends it.
class Father : public ZAVDlgDialog {
public:
  Father() : ZAVDlgDialog(nullptr, "PrinterConfigureDialog", 0xC0E00) {}
  // Subscribes to OK and Cancel separately, and each callback keeps its class name. The captured
  // pointer refers to a string literal, so it stays valid after the loop.
  void Listen(ZAVDialog* child) {
    for (const char* cls : {"ZAVDlgDiaOKNotification", "ZAVDlgDiaCANCELNotification"})
      AddAnalyseNotificationCB(child, cls, Method([this, cls](ZAVCommand*, ZAVNotification*, void*) { heard.push_back(cls); }),
                               nullptr);
  }
  std::vector<std::string> heard;
};

class HPGLPens : public ZAVTestFixture {
protected:
  // Deletes the windows a test left open before the base fixture is torn down. The fathers in
  // these tests are locals and already destroyed by then.
  void TearDown() override {
    for (ZAVDlgDialog* w : ZAVDlgDialog::GetTopWindows()) ZAVCommandDeletion(w);
    ZAVTestFixture::TearDown();
  }
  ZAVPrintHPGLDialog* Open(ZAVDialog* parent, ZAVPrintHPGLProperties* record) {
    auto* dialog = ZAVPrintDriverDialog::Make<ZAVPrintHPGLDialog>(parent, record);
    dialog->SetVisibility(ZAVDlgShow);
    SetWindow(dialog);
    return dialog;
  }
  // Reads the three cells of a line: pen number, width and activation mark. They are compared as
  // text, padding included.
  std::vector<std::string> Row(int line) {
    std::vector<std::string> cells;
    for (int column = 0; column < 3; ++column) {
      ZAVUnicodeString text;
      Control<ZAVDlgMultiList>("PenList")->GetColumnItem(column, line, text);
      cells.push_back(text.Str());
    }
    return cells;
  }
  // Row 0 is pen 1, because pen 0, the paper, is not listed. Everywhere below, row r stands for
  // entry r + 1 of the record.
  bool SelectPen(int row) { return ZAVDlgUser::SelectCell(Control("PenList"), row, 0) == 1; }
  bool Sensitive(const std::string& path) { return Control(path)->GetSensitivity() == ZAVDlgEnable; }
  ZAVPrintHPGLColorDialog* Picker(ZAVPrintHPGLDialog* dialog) { return dialog->GetColorPicker(); }
};

TEST_F(HPGLPens, NPensShowNMinusOneRowsWithTheirWidthAndActivationAndThePlotterFields) {
  ZAVPrintHPGLProperties record;
  SetPens(record, {{255, 255, 255, 0.25f, 0}, {0, 0, 0, 0.355f, 1}, {255, 0, 0, 1.f, 0}, {10, 20, 30, 3.1f, 1}});
  record.SetOriginLocation(3);
  record.SetRelativeMoveState(1);
  record.SetPrintThicknessState(2);
  Open(nullptr, &record);

  ASSERT_EQ(Control<ZAVDlgMultiList>("PenList")->GetLineCount(), 3);
  // The float nearest to 0.355 lies slightly below it, so two decimals give 0.35 and not 0.36.
  EXPECT_THAT(Row(0), ElementsAre("1", "0.35 mm", "    +  "));
  EXPECT_THAT(Row(1), ElementsAre("2", "1.00 mm", "       "));
  EXPECT_THAT(Row(2), ElementsAre("3", "3.10 mm", "    +  "));
  EXPECT_EQ(Control<ZAVDlgMultiList>("PenList")->GetColumn(1)->title.Str(), "Width");
  EXPECT_THAT(ComboLines("ColorChoice"),
              ElementsAre("Black", "Red", "Green", "Yellow", "Blue", "Magenta", "Cyan", "..."));
  EXPECT_THAT(ComboLines("OriginChoice"), ElementsAre("Center", "Lower Left Corner", "Upper Left Corner",
                                                      "Lower Right Corner", "Upper Right Corner"));
  // The stored origin is the line number itself: 3 is Lower Right Corner, counting Center as 0.
  EXPECT_EQ(Control<ZAVDlgCombo>("OriginChoice")->GetSelect(), 3);
  EXPECT_EQ(Control<ZAVDlgCheckButton>("RelativeCheck")->GetState(), ZAVDlgCheck);
  EXPECT_EQ(Control<ZAVDlgRadioButton>("PenThickness")->GetState(), ZAVDlgCheck);  // any non-zero state
  EXPECT_EQ(Control<ZAVDlgRadioButton>("ModelThickness")->GetState(), ZAVDlgUncheck);
  // No pen is selected yet, so the controls that edit a pen are greyed. Reset concerns the whole
  // table and stays usable.
  for (const char* name : {"ColorLabel", "ColorChoice", "WidthLabel", "WidthSpinner", "ActivationCheck"})
    EXPECT_FALSE(Sensitive(name)) << name;
  EXPECT_TRUE(Sensitive("ResetButton"));
  double min, max;
  int steps;
  Control<ZAVDlgSpinner>("WidthSpinner")->GetRange(min, max, steps);
  EXPECT_DOUBLE_EQ(min, 0.1);
  EXPECT_DOUBLE_EQ(max, 3.1);

  // A full table: every pen listed but the paper, and every pen written back.
  ZAVPrintHPGLProperties full;
  // Filled to the maximum to check both ends of the offset: the list shows one line fewer than
  // there are pens, while OK must write the unlisted pen 0 back too, or the count would drop by
  // one.
  std::vector<PenValues> many(ZAVPrintHPGLProperties::kMaxPens, PenValues{0, 0, 255, 0.5f, 1});
  SetPens(full, many);
  Open(nullptr, &full);
  EXPECT_EQ(Control<ZAVDlgMultiList>("PenList")->GetLineCount(), ZAVPrintHPGLProperties::kMaxPens - 1);
  EXPECT_THAT(Row(30), ElementsAre("31", "0.50 mm", "    +  "));
  ASSERT_TRUE(OK());
  EXPECT_EQ(full.GetNbPen(), ZAVPrintHPGLProperties::kMaxPens);
}

TEST_F(HPGLPens, APenTakesTheNamedColourOfItsTruncatedComponentsElseOpensOnePicker) {
  ZAVPrintHPGLProperties record;
  // The components are cut to whole numbers before the named colours are compared. 0.9/0/0.5
  // becomes 0/0/0 and is Black, while 254.6/0/0 becomes 254/0/0, one short of Red.
  SetPens(record, {{255, 255, 255, 0.25f, 0}, {0.9f, 0, 0.5f, 0.35f, 1}, {254.6f, 0, 0, 0.35f, 1}});
  ZAVPrintHPGLDialog* dialog = Open(nullptr, &record);

  ASSERT_TRUE(SelectPen(0));  // 0.9/0/0.5 counts as 0/0/0
  EXPECT_EQ(Control<ZAVDlgCombo>("ColorChoice")->GetSelect(), 0);
  EXPECT_EQ(Picker(dialog), nullptr);
  EXPECT_TRUE(Sensitive("ColorChoice"));

  ASSERT_TRUE(SelectPen(1));  // 254.6 counts as 254: no named colour
  EXPECT_EQ(Control<ZAVDlgCombo>("ColorChoice")->GetSelect(), 7);
  ZAVPrintHPGLColorDialog* picker = Picker(dialog);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->GetVisibility(), ZAVDlgShow);
  auto* red = dynamic_cast<ZAVDlgSpinner*>(ZAVDlgUser::Find(picker, "RedSpinner"));
  ASSERT_NE(red, nullptr);
  EXPECT_FLOAT_EQ(static_cast<float>(red->GetCurrentValue()), 254.6f);  // the pen's own colour
  // Moving to Black and back to "..." asks for a picker again while the first is still open.
  ASSERT_TRUE(Select("ColorChoice", 0));
  ASSERT_TRUE(Select("ColorChoice", 7));  // open already: no second picker
  int pickers = 0;
  for (ZAVDialog* child : dialog->GetChildren()) pickers += child->GetName() == ZAVString("HPGLColor");
  EXPECT_EQ(pickers, 1);
  // Closing the picker by its window must also clear the dialog's pointer to it. Otherwise the
  // next "..." would take it for open and show nothing.
  ASSERT_EQ(ZAVDlgUser::CloseWindow(picker), 1);
  EXPECT_EQ(Picker(dialog), nullptr);
  ASSERT_TRUE(Select("ColorChoice", 7));
  EXPECT_NE(Picker(dialog), nullptr);
}

// The picker colours the pen it was opened for, even when the user selected
// another pen while it was open.
TEST_F(HPGLPens, ThePickersOKColoursThePenItWasOpenedForAndOKWritesThePens) {
  ZAVPrintHPGLProperties record;
  SetPens(record, {{255, 255, 255, 0.25f, 0}, {0, 0, 0, 0.35f, 1}, {0, 255, 0, 0.35f, 0}});
  ZAVPrintHPGLDialog* dialog = Open(nullptr, &record);
  ASSERT_TRUE(SelectPen(0));
  ASSERT_TRUE(Select("ColorChoice", 7));
  ZAVPrintHPGLColorDialog* picker = Picker(dialog);
  ASSERT_NE(picker, nullptr);
  // The picker belongs to pen 1 from here on, while the table's own controls act on pen 2. Blue
  // therefore goes to pen 2 and the picker's 10/20/30 to pen 1.
  ASSERT_TRUE(SelectPen(1));
  ASSERT_TRUE(Select("ColorChoice", 4));  // pen 2 blue
  // The fixture's current window is still the pen table, so the picker's spinners are looked up
  // from the picker itself.
  for (auto [name, value] : {std::pair{"RedSpinner", 10.}, {"GreenSpinner", 20.}, {"BlueSpinner", 30.}})
    ASSERT_EQ(ZAVDlgUser::SetValue(ZAVDlgUser::Find(picker, name), value), 1);
  ASSERT_NE(picker->GetSwatch(), nullptr);  // made when the picker was shown
  ASSERT_NE(picker->GetSwatch()->GetViewer(), nullptr);
  float r, g, b;
  picker->GetSwatch()->GetViewer()->GetBackgroundColor(r, g, b);
  // The swatch follows the spinners before OK. Its viewer takes components from 0 to 1, so a blue
  // of 30 arrives as 30/255.
  EXPECT_FLOAT_EQ(b, 30.f / 255.f);
  ASSERT_EQ(ZAVDlgUser::PressOK(picker), 1);
  EXPECT_EQ(Picker(dialog), nullptr);
  EXPECT_THAT(Row(0), ElementsAre("1", "0.35 mm", "    +  "));  // no colour column
  // Pen 1 has a colour of its own now: selecting it shows "..." and opens a picker on it.
  ASSERT_TRUE(SelectPen(0));
  EXPECT_EQ(Control<ZAVDlgCombo>("ColorChoice")->GetSelect(), 7);
  ASSERT_NE(Picker(dialog), nullptr);
  auto* green = dynamic_cast<ZAVDlgSpinner*>(ZAVDlgUser::Find(Picker(dialog), "GreenSpinner"));
  ASSERT_NE(green, nullptr);
  EXPECT_DOUBLE_EQ(green->GetCurrentValue(), 20.);
  // Cancelling this second picker leaves pen 1 at 10/20/30, as the pens written at the end
  // confirm.
  ASSERT_EQ(ZAVDlgUser::PressCancel(Picker(dialog)), 1);

  ASSERT_TRUE(SelectPen(1));
  ASSERT_TRUE(SetValue("WidthSpinner", 0.6));
  EXPECT_THAT(Row(1), ElementsAre("2", "0.60 mm", "       "));
  ASSERT_TRUE(Check("ActivationCheck", true));
  EXPECT_THAT(Row(1), ElementsAre("2", "0.60 mm", "    +  "));
  ASSERT_TRUE(Select("OriginChoice", 2));
  // Both thickness buttons are ticked in turn; the later one, PenThickness, counts, and OK writes
  // state 1.
  ASSERT_TRUE(Check("ModelThickness", true));
  ASSERT_TRUE(Check("PenThickness", true));
  ASSERT_TRUE(Check("RelativeCheck", true));
  // The list already shows the edits, but they stay in the dialog until OK: pen 1 is still black
  // in the record even after the picker's own OK.
  EXPECT_THAT(Pens(record)[1], IsPen(0, 0, 0, 0.35f, 1));  // nothing written before OK

  ASSERT_TRUE(OK());
  // Pen 0 is unchanged, pen 1 has the picker's colour with its old width, and pen 2 has blue, 0.6
  // and its new activation.
  EXPECT_THAT(Pens(record), ElementsAre(IsPen(255, 255, 255, 0.25f, 0), IsPen(10, 20, 30, 0.35f, 1),
                                        IsPen(0, 0, 255, 0.6f, 1)));
  EXPECT_EQ(record.GetOriginLocation(), 2);
  EXPECT_EQ(record.GetPrintThicknessState(), 1);
  EXPECT_EQ(record.GetRelativeMoveState(), 1);

  // Kept as the publishing import properties "HPGL", on disk.
  ZAVSettingRepository::ResetAll();
  ZAVPrintHPGLProperties kept;
  ASSERT_EQ(ZAVPublishingSettingsCtl().GetImportProperties("HPGL", kept), S_OK);
  EXPECT_TRUE(kept == record);
}

TEST_F(HPGLPens, ResetWritesTheDefaultPensAtOnceAndTheTableGoesOnListeningToTheSameDialog) {
  ZAVPrintHPGLProperties record;
  SetPens(record, {{255, 255, 255, 0.25f, 0}, {1, 2, 3, 2.f, 0}});
  record.SetOriginLocation(4);
  Father father;
  ZAVPrintHPGLDialog* dialog = Open(&father, &record);
  father.Listen(dialog);
  // This choice is not confirmed. Reset reloads the controls from the record, where the origin is
  // still 4, so the 1 is lost. Reset replaces the pens only and leaves the record's origin alone.
  ASSERT_TRUE(Select("OriginChoice", 1));
  ASSERT_TRUE(Press("ResetButton"));
  EXPECT_EQ(Pens(record), Pens(ZAVPrintHPGLProperties()));
  EXPECT_EQ(record.GetOriginLocation(), 4);
  EXPECT_EQ(Control<ZAVDlgCombo>("OriginChoice")->GetSelect(), 4);  // the edit is dropped
  EXPECT_EQ(Control<ZAVDlgMultiList>("PenList")->GetLineCount(), ZAVPrintHPGLProperties::kDefaultPenCount - 1);
  EXPECT_FALSE(Sensitive("ColorChoice"));
  // Reset refills the open dialog without passing through OK or Cancel, so the father hears
  // nothing.
  EXPECT_TRUE(father.heard.empty());

  ASSERT_TRUE(SelectPen(0));
  ASSERT_TRUE(Select("ColorChoice", 1));
  ASSERT_TRUE(OK());
  // Exactly one entry: the subscription made before the Reset still works and was not doubled by
  // it.
  EXPECT_THAT(father.heard, ElementsAre("ZAVDlgDiaOKNotification"));
  EXPECT_THAT(Pens(record)[1], IsPen(255, 0, 0, 0.35f, 1));

  // Cancelling after a Reset keeps the pens Reset wrote.
  SetPens(record, {{255, 255, 255, 0.25f, 0}, {1, 2, 3, 2.f, 0}});
  Open(&father, &record);
  ASSERT_TRUE(Press("ResetButton"));
  // Reset wrote straight into the record, so Cancel has nothing to take back.
  ASSERT_TRUE(Cancel());
  EXPECT_EQ(Pens(record), Pens(ZAVPrintHPGLProperties()));
}

TEST_F(HPGLPens, TheHPGL2RestrictionSwapsItsControlsAndItsPenTableReplacesTheHPGLProperties) {
  ZAVPrintHPGL2Properties record;
  record.SetHPGLDriver(1);
  record.SetQuality(37);
  record.SetMediaType(3);
  record.SetCutterState(1);
  Father father;
  // The block holds the father, the record and two zero flags. It is used again for the second
  // dialog below, so it must stay in scope with both of them.
  ZAVPrintDriverDialogBlock block{&father, &record, 0, 0};
  ZAVPrintDriverDialog* hpgl2 = ZAVPrintDriverDialog::Make<ZAVPrintHPGL2Dialog>(&block);
  hpgl2->SetVisibility(ZAVDlgShow);
  SetWindow(hpgl2);
  // The controls that are greyed while the HP-GL restriction is ticked. HPGLProperties does the
  // opposite, so one of the two groups is usable at a time.
  const char* gl2Only[] = {"EnableCutter", "MediaType", "MediaList", "QualityLevel", "QualitySlider"};
  for (const char* name : gl2Only) EXPECT_FALSE(Sensitive(name)) << name;
  EXPECT_TRUE(Sensitive("HPGLProperties"));
  EXPECT_EQ(Control<ZAVDlgCombo>("MediaList")->GetSelect(), 4);
  EXPECT_DOUBLE_EQ(Control<ZAVDlgSlider>("QualitySlider")->GetCurrentValue(), 37.);

  ASSERT_TRUE(Press("HPGLProperties"));
  ZAVPrintHPGLDialog* pens = nullptr;
  for (ZAVDialog* child : hpgl2->GetChildren())
    if (auto* p = dynamic_cast<ZAVPrintHPGLDialog*>(child)) pens = p;
  ASSERT_NE(pens, nullptr);
  // The pen table edits the HP-GL record held inside the HP-GL/2 one, so its OK changes the outer
  // record without waiting for the outer dialog.
  EXPECT_EQ(pens->GetRecord(), record.GetHPGLProperties());
  SetWindow(pens);
  ASSERT_TRUE(SelectPen(2));
  ASSERT_TRUE(Select("ColorChoice", 6));
  ASSERT_TRUE(OK());
  EXPECT_THAT(Pens(*record.GetHPGLProperties())[3], IsPen(0, 255, 255, 0.35f, 1));
  ZAVPrintHPGLProperties kept;
  ASSERT_EQ(ZAVPublishingSettingsCtl().GetImportProperties("HPGL", kept), S_OK);
  // The pen table's OK also stored these pens as the publishing settings, although the HP-GL/2
  // dialog is still open.
  EXPECT_TRUE(kept == *record.GetHPGLProperties());

  SetWindow(hpgl2);
  ASSERT_TRUE(Check("HPGLRestriction", false));
  for (const char* name : gl2Only) EXPECT_TRUE(Sensitive(name)) << name;
  EXPECT_FALSE(Sensitive("HPGLProperties"));
  ASSERT_TRUE(Check("EnableCutter", false));
  ASSERT_TRUE(Cancel());  // the pens the table wrote stay
  EXPECT_THAT(Pens(*record.GetHPGLProperties())[3], IsPen(0, 255, 255, 0.35f, 1));
  // Restriction and cutter were both unticked before Cancel. These belong to the outer dialog,
  // which writes them only at OK, so the record keeps 1 for each.
  EXPECT_EQ(record.GetHPGLDriver(), 1);
  EXPECT_EQ(record.GetCutterState(), 1);

  hpgl2 = ZAVPrintDriverDialog::Make<ZAVPrintHPGL2Dialog>(&block);
  hpgl2->SetVisibility(ZAVDlgShow);
  SetWindow(hpgl2);
  ASSERT_TRUE(Check("HPGLRestriction", false));
  ASSERT_TRUE(SetValue("QualitySlider", 80));
  ASSERT_TRUE(Check("HPGLRestriction", true));
  ASSERT_TRUE(OK());  // written while restricted
  EXPECT_EQ(record.GetQuality(), 80);
  EXPECT_EQ(record.GetMediaType(), 3);
  EXPECT_EQ(record.GetCutterState(), 1);
}

}  // namespace

namespace {

// From the HP-GL/2 printer's options to its file: the pen confirmed in the pen table
// is the pen the plotter file is written with.
TEST_F(HPGLPens, ThePensConfirmedForAPrinterReachTheFilesItWrites) {
  ZAVPrinter printer("Plotter", "Setting : Plotter", "HPGL2", 1);
  ZAVPrintFileGenerator* generator = printer.GetGenerator();
  // The generator belongs to the printer printed with below, so options confirmed in its dialog
  // are the ones the output uses.
  ASSERT_NE(generator, nullptr);
  Father father;
  auto* options = dynamic_cast<ZAVPrintDriverDialog*>(generator->CreateOptionsDialog(&father));
  ASSERT_NE(options, nullptr);
  options->SetVisibility(ZAVDlgShow);
  SetWindow(options);
  // The restriction is ticked only to make the HPGLProperties button usable; it is unticked again
  // before the options are confirmed.
  ASSERT_TRUE(Check("HPGLRestriction", true));
  ASSERT_TRUE(Press("HPGLProperties"));
  ZAVPrintHPGLDialog* pens = nullptr;
  for (ZAVDialog* child : options->GetChildren())
    if (auto* p = dynamic_cast<ZAVPrintHPGLDialog*>(child)) pens = p;
  ASSERT_NE(pens, nullptr);
  SetWindow(pens);
  ASSERT_TRUE(SelectPen(0));  // pen 1, black
  ASSERT_TRUE(SetValue("WidthSpinner", 1.0));
  // Selects pen widths over those of the drawing. The line added below carries 0.25, so a width of
  // 1.000 in the file can only come from the pen.
  ASSERT_TRUE(Check("PenThickness", true));
  ASSERT_TRUE(OK());
  SetWindow(options);
  ASSERT_TRUE(Check("HPGLRestriction", false));
  ASSERT_TRUE(OK());

  auto* image = new ZAVPrintImage("Line", 100, 100);
  image->AddLine(0, 50, 100, 50, {0.f, 0.f, 0.f, 0.25f});
  ZAVListPtrZAVPrintImage list;
  list.Append(image);
  ZAVPrintParameters parameters;
  parameters.SetCurrentForm(ZAVPrintForm("A4", 0, 0, 0, 2));
  const std::string path = SettingFolder() + "/plot.hgl";
  ASSERT_EQ(ZAVPrinterDevice(printer, path).Print(list, parameters), 1);
  // The list holds a pointer to the image, so the test gives up its own reference only after
  // printing.
  image->Release();
  // In HP-GL/2, PC sets a pen's colour and PW its width. Pen 1 is black, 0,0,0, and 1.000 wide,
  // the value typed into the pen table.
  EXPECT_THAT(ZAVReadFile(path), ::testing::HasSubstr("PC1,0,0,0;PW1.000,1;"));
}

}  // namespace
