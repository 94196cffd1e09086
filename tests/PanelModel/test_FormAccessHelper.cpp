// The form access helper: the items it holds, and the main page it fills from the
// printer manager and the print parameters, step by step.
#include "ZAVItemPanel.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrtBannerBannerSizeItem.h"
#include "ZAVPrtBannerInsertLogoItem.h"
#include "ZAVPrtBannerPositionItem.h"
#include "ZAVPrtBannerTextItem.h"
#include "ZAVPrtBannerUseBannerSizeItem.h"
#include "ZAVPrtFilePathLogoItem.h"
#include "ZAVPrtFilePathPrintToFileItem.h"
#include "ZAVPrtFormAccessHelper.h"
#include "ZAVPrtLabelItem.h"
#include "ZAVPrtLayoutAlignmentItem.h"
#include "ZAVPrtLayoutFittingItem.h"
#include "ZAVPrtLayoutFormItem.h"
#include "ZAVPrtLayoutMarginLayoutItem.h"
#include "ZAVPrtLayoutPageSizeItem.h"
#include "ZAVPrtLayoutRotationItem.h"
#include "ZAVPrtLayoutScaleItem.h"
#include "ZAVPrtLayoutUseImageFormatItem.h"
#include "ZAVPrtNbCopyItem.h"
#include "ZAVPrtOption2DPointsActivateItem.h"
#include "ZAVPrtOptionColorModeItem.h"
#include "ZAVPrtOptionGammaFactorItem.h"
#include "ZAVPrtOptionHLRActivateItem.h"
#include "ZAVPrtOptionLineCapItem.h"
#include "ZAVPrtOptionLineTypeOverlappingItem.h"
#include "ZAVPrtOptionLineTypeRuleItem.h"
#include "ZAVPrtOptionLineWidthRuleItem.h"
#include "ZAVPrtOptionRenderingModeItem.h"
#include "ZAVPrtOptionRenderingQualityItem.h"
#include "ZAVPrtOptionTextBlankingItem.h"
#include "ZAVPrtOptionWhiteVectorInBlackItem.h"
#include "ZAVPrtOptionZoomTextItem.h"
#include "ZAVPrtPreviewCtlItem.h"
#include "ZAVPrtPreviewFormItem.h"
#include "ZAVPrtPrinterSelectionGroupPrinterItem.h"
#include "ZAVPrtPrinterSelectionPrintToFileItem.h"
#include "ZAVPrtPrinterSelectionPrintToOneFileItem.h"
#include "ZAVPrtPrinterSelectionPrinterSelectedItem.h"
#include "ZAVPrtPrinterSelectionPrinterTypeItem.h"
#include "ZAVPrtRangeAreaItem.h"
#include "ZAVPrtRangeClipToSheetItem.h"
#include "ZAVPrtRangePrintDetailSheetItem.h"
#include "ZAVPrtRangeSheetRangeItem.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using E = ZAVPrtEnumDeclare;

// Every item of the main page, each handed to the helper.
struct MainPage {
// Makes one member for each entry of the helper's item list, so a new entry joins the page by
// itself. The items stand before the helper and are therefore destroyed after it.
#define ZAV_TEST_PAGE_ITEM(Name, Setter, Item) Item Name;
  ZAVPrtFormAccessHelper_ITEMS(ZAV_TEST_PAGE_ITEM)
#undef ZAV_TEST_PAGE_ITEM
  ZAVPrtFormAccessHelper helper;
  MainPage() {
// The setter comes as a separate argument because its name cannot always be built from the item's:
// the line type overlapping setter is spelled "Lin" where its getter has "Line".
#define ZAV_TEST_HOLD(Name, Setter, Item) helper.Setter(&Name);
    ZAVPrtFormAccessHelper_ITEMS(ZAV_TEST_HOLD)
#undef ZAV_TEST_HOLD
  }
};

// The tests read an empty list as "not written". An item without its reflection interface would
// give an empty list too, but ZAVItemPanel has then already failed the test.
std::vector<std::string> Announced(ZAVBaseUnknown* item) { return ZAVItemPanel(item).Announced(); }

// The name gets a prefix that the description lacks: "Office" becomes "Setting : Office". That
// shows which of the two texts reached an item.
ZAVPrinter Printer(const char* description, const char* form, ZAVPrintOrientation orientation) {
  ZAVPrinter p(description, std::string("Setting : ") + description, "PDF", 1);
  p.SetDefaultForm(ZAVPrintForm(form, 0, 0, 0, orientation));
  return p;
}

class FormAccessHelper : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    // The default is index 1, Office, and not the first printer, so a helper that simply took the
    // first one would be caught.
    ZAVPrintCoreTestControl::SetPrinters({Printer("Plotter", "A3", 1), Printer("Office", "A4", 2)}, 1);
  }
  // New for each test, but shared by the Init calls within one, and Init writes to it: the scale
  // is reset there.
  ZAVPrintParameters parameters;
};

}  // namespace

TEST_F(FormAccessHelper, HoldsItsItemsWithoutOwningThemAndForgetsOnesThatAreGone) {
  ZAVPrtFormAccessHelper helper;
#define ZAV_TEST_NULL(Name, Setter, Item) EXPECT_EQ(helper.Get##Name(), nullptr) << #Name;
  ZAVPrtFormAccessHelper_ITEMS(ZAV_TEST_NULL)
#undef ZAV_TEST_NULL
  EXPECT_EQ(helper.GetSelection(), 0);
  EXPECT_EQ(helper.GetDraftingArea(), 0);
  EXPECT_STREQ(helper.IsA(), "ZAVPrtFormAccessHelper");

  ZAVPrtBannerTextItem text;
  helper.SetBannerText(&text);
  helper.SetBannerText(nullptr);  // ignored: an item once given is not cleared
  EXPECT_EQ(helper.GetBannerText(), &text);
  // The item is a local on the stack, so the helper must not keep a reference that it would later
  // release. The copy below holds the same item on the same terms.
  EXPECT_EQ(text.GetRefCount(), 1u);
  ZAVPrtFormAccessHelper copy(helper);
  EXPECT_EQ(copy.GetBannerText(), &text);
  helper.SetOptionLinTypeOverlapping(nullptr);
  EXPECT_EQ(helper.GetOptionLineTypeOverlapping(), nullptr);

  // An item destroyed while held is no longer reached, by the getters or by Init.
  {
    ZAVPrtRangeAreaItem gone;
    helper.SetRangeArea(&gone);
    EXPECT_EQ(helper.GetRangeArea(), &gone);
  }
  EXPECT_EQ(helper.GetRangeArea(), nullptr);
  parameters.SetBanner("Draft");
  // The helper now holds one living item and one that is gone. Init has to pass over the second
  // and still fill the first.
  helper.Init(&parameters);
  EXPECT_EQ(text.GetText().Str(), "Draft");

  // The group index is one for every helper.
  helper.SetGroupIndex(2);
  EXPECT_EQ(ZAVPrtFormAccessHelper().GetGroupIndex(), 2);
}

TEST_F(FormAccessHelper, InitWithNoParametersTouchesNothing) {
  MainPage page;
  // A value set beforehand, so that a reset by Init would show.
  page.helper.SetGroupIndex(3);
  page.helper.Init(nullptr);
  EXPECT_EQ(page.helper.GetGroupIndex(), 3);
  EXPECT_EQ(page.PrinterSelectionPrinterSelected.GetPrinterList().Size(), 0);
  // These are the values of untouched items. A run with parameters would have left 100 for the
  // scale and 1 for both the gamma factor and the detail sheet flag.
  EXPECT_EQ(page.LayoutMarginScale.GetScale(), 1.f);
  EXPECT_EQ(page.OptionGammaFactor.GetGammaFactor(), -1.f);
  EXPECT_EQ(page.RangePrintDetailSheet.GetPrintDetailSheet(), 0);
  EXPECT_THAT(Announced(&page.LayoutAlignment), IsEmpty());
}

TEST_F(FormAccessHelper, InitSelectsTheDefaultPrinterAndShowsItsGroupTypeAndForm) {
  MainPage page;
  // Set to 1 first, so the 0 expected below can only come from Init.
  page.PrinterSelectionPrintToFile.SetPrintToFile(1);
  parameters.SetSaveInOneFile(1);
  page.helper.Init(&parameters);

  const ZAVPrtPrinterSelectionPrinterSelectedItem& selected = page.PrinterSelectionPrinterSelected;
  ASSERT_EQ(selected.GetPrinterList().Size(), 2);
  EXPECT_EQ(selected.GetSelectedPrinterIndex(), 1);
  // The name item shows the printer's setting text, while the type item below shows its
  // description.
  EXPECT_EQ(selected.GetPrinterName().Str(), "Setting : Office");
  ASSERT_NE(selected.GetSelectedPrinter(), nullptr);
  EXPECT_EQ(selected.GetSelectedPrinter()->GetDescription().Str(), "Office");
  EXPECT_EQ(page.PrinterSelectionGroupPrinter.GetGroupPrinterName().Str(), "General");
  EXPECT_EQ(page.PrinterSelectionPrinterType.GetType().Str(), "Office");
  EXPECT_EQ(page.PrinterSelectionPrintToFile.GetPrintToFile(), 0);
  EXPECT_EQ(page.PrinterSelectionPrintToOneFile.GetPrintToOneFile(), 1);
  EXPECT_EQ(page.PrinterSelectedFormLabel.GetLabel().Str(), "A4");
  // Comes from the orientation 2 given to Office in SetUp.
  EXPECT_EQ(page.OrientationPageLabel.GetLabel().Str(), "Best Fit");
  EXPECT_EQ(page.LayoutForm.GetFormName().Str(), "A4");
  EXPECT_EQ(page.LayoutAlignment.GetAlignment(), E::PrtAlignCenter);
  EXPECT_EQ(page.OptionGammaFactor.GetGammaFactor(), 1.f);

  // Group k names the manager's group k - 1.
  ZAVPrinterManager::SetGroups({{"Plotters", {"Plotter"}}, {"Offices", {"Office"}}, {"Colour", {"Office"}}});
  page.helper.SetGroupIndex(3);
  page.helper.Init(&parameters);
  EXPECT_EQ(page.PrinterSelectionGroupPrinter.GetGroupPrinterName().Str(), "Colour");
  // Without the selected printer the group is not written, whatever the index.
  ZAVPrtFormAccessHelper alone;
  ZAVPrtPrinterSelectionGroupPrinterItem group;
  alone.SetPrinterSelectionGroupPrinter(&group);
  alone.Init(&parameters);
  EXPECT_THAT(Announced(&group), IsEmpty());
}

TEST_F(FormAccessHelper, WithoutADefaultPrinterTheNameTypeAndFormStayEmptyAndTheLabelsUnwritten) {
  ZAVPrintCoreTestControl::SetPrinters({}, -1);
  MainPage page;
  // Filled beforehand to show that the form name is emptied when there is no default printer,
  // whereas the two label items are left alone.
  page.LayoutForm.SetFormName("A0");
  page.helper.Init(&parameters);
  EXPECT_EQ(page.PrinterSelectionPrinterSelected.GetPrinterName().Str(), "");
  EXPECT_EQ(page.PrinterSelectionPrinterSelected.GetSelectedPrinter(), nullptr);
  EXPECT_EQ(page.PrinterSelectionPrinterType.GetType().Str(), "");
  EXPECT_EQ(page.LayoutForm.GetFormName().Str(), "");
  EXPECT_THAT(Announced(&page.PrinterSelectedFormLabel), IsEmpty());
  EXPECT_THAT(Announced(&page.OrientationPageLabel), IsEmpty());

  // With a default printer, one label item alone is not written either.
  ZAVPrintCoreTestControl::SetPrinters({Printer("Office", "A4", 0)}, 0);
  // This helper holds the form label but not the orientation label, and the form label stays
  // unwritten although a default printer exists.
  ZAVPrtFormAccessHelper helper;
  ZAVPrtLabelItem form;
  helper.SetPrinterSelectedFormLabel(&form);
  helper.Init(&parameters);
  EXPECT_THAT(Announced(&form), IsEmpty());
}

TEST_F(FormAccessHelper, PrintersReadAgainStayValidInTheSelectedPrinterItem) {
  MainPage page;
  page.helper.Init(&parameters);
  // A borrowed pointer, kept to check that the item still answers the same printer, with its data
  // intact, after the manager's list has been replaced.
  ZAVPrinter* office = page.PrinterSelectionPrinterSelected.GetSelectedPrinter();
  ASSERT_NE(office, nullptr);
  ZAVPrintCoreTestControl::SetPrinters({Printer("Other", "A2", 0)}, 0);  // the manager lets the old printers go
  EXPECT_EQ(page.PrinterSelectionPrinterSelected.GetSelectedPrinter(), office);
  EXPECT_EQ(office->GetDescription().Str(), "Office");
  // The item still searches the list it was given by Init: Plotter is at 0 there, although the
  // manager now knows only "Other".
  EXPECT_EQ(page.PrinterSelectionPrinterSelected.GetIndex("Setting : Plotter"), 0);
}

TEST_F(FormAccessHelper, InitConvertsEachCodeOfTheParametersAsTheTablesSay) {
  // One parameter code, the item value shown for it.
  struct Case {
    // One row tests one conversion: set puts a code into fresh parameters, and shown reads the
    // value from the item after Init.
    const char* what;
    std::function<void(ZAVPrintParameters&, int)> set;
    std::function<int(MainPage&)> shown;
    std::vector<std::pair<int, int>> codes;  // code, value shown
  };
  // Codes outside a table fall back to 0, which for the rotation means the best rotation: codes 5
  // and -1 both give it. White vectors and the logo are not looked up but cut to one byte, so 256
  // shows 0 and 258 shows 2.
  const std::vector<Case> cases = {
      {"rotation", [](ZAVPrintParameters& p, int c) { p.SetRotation(c); },
       [](MainPage& m) { return int(m.LayoutMarginRotation.GetRotation()); },
       {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {5, 0}, {-1, 0}}},
      {"fitting", [](ZAVPrintParameters& p, int c) { p.SetMapToPaper(c); },
       [](MainPage& m) { return int(m.LayoutMarginFitting.GetFitting()); }, {{0, 2}, {1, 1}, {2, 0}, {3, 0}, {-2, 0}}},
      {"line cap", [](ZAVPrintParameters& p, int c) { p.SetLineCap(c); },
       [](MainPage& m) { return int(m.OptionLineCap.GetLineCap()); }, {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}}},
      {"line width", [](ZAVPrintParameters& p, int c) { p.SetLineWidthRuleMode(c); },
       [](MainPage& m) { return int(m.OptionLineWidthRule.GetLineWidthRule()); },
       {{1, 1}, {2, 2}, {3, 0}}},
      {"line type", [](ZAVPrintParameters& p, int c) { p.SetLineTypeRuleMode(c); },
       [](MainPage& m) { return int(m.OptionLineTypeRule.GetLineTypeRule()); }, {{1, 1}, {2, 2}, {7, 0}}},
      {"banner position", [](ZAVPrintParameters& p, int c) { p.SetBannerPosition(c); },
       [](MainPage& m) { return int(m.BannerPosition.GetPosition()); },
       {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 0}, {-1, 0}}},
      {"rendering mode", [](ZAVPrintParameters& p, int c) {
         // Lives only inside this lambda, while Init reads the mode after it has returned, so the
         // row depends on the parameters not holding on to this object.
         ZAVPrintVisuParameters visu;
         visu.SetPrintRenderMode(c);
         p.SetVisuParameters(&visu);
       },
       [](MainPage& m) { return int(m.OptionRenderingMode.GetRenderingMode()); },
       {{0, 0}, {1, 1}, {2, 5}, {3, 6}, {4, 2}, {5, 3}, {6, 4}, {7, 0}, {-1, 0}}},
      {"white vectors", [](ZAVPrintParameters& p, int c) { p.SetWhitePixel(c); },
       [](MainPage& m) { return int(m.OptionWhiteVectorInBlack.GetWhiteVectorInBlack()); }, {{3, 3}, {256, 0}}},
      {"logo", [](ZAVPrintParameters& p, int c) { p.SetLogoVisibility(c); },
       [](MainPage& m) { return int(m.BannerInsertLogo.GetInsertLogo()); }, {{1, 1}, {258, 2}}},
      // Quality: its fiftieth, passed on whatever it is; a custom quality (here 1000 + q) is 3.
      {"quality", [](ZAVPrintParameters& p, int c) {
         // One number carries two inputs. Code 1200 means custom with quality 200, and custom wins
         // with 3, while plain 200 gives 200 / 50 = 4, one past the last label of the enumeration.
         p.SetUseCustomQuality(c >= 1000);
         p.SetQuality(c % 1000);
       },
       [](MainPage& m) { return int(m.OptionRenderingQuality.GetRenderingQuality()); },
       {{0, 0}, {49, 0}, {50, 1}, {99, 1}, {149, 2}, {150, 3}, {200, 4}, {1000, 3}, {1200, 3}}},
  };
  for (const Case& c : cases)
    for (auto [code, shown] : c.codes) {
      SCOPED_TRACE(std::string(c.what) + " code " + std::to_string(code));
      // A new page and new parameters for each code, so a value left by the code before cannot
      // pass for a conversion.
      MainPage page;
      ZAVPrintParameters p;
      c.set(p, code);
      page.helper.Init(&p);
      EXPECT_EQ(c.shown(page), shown);
    }

  // The conversions of the helper answer the same for codes Init does not reach.
  ZAVPrtFormAccessHelper helper;
  EXPECT_EQ(helper.ConvertOrientation(0).Str(), "Portrait");
  EXPECT_EQ(helper.ConvertOrientation(1).Str(), "Landscape");
  // An orientation outside the known codes gives empty text, not a fallback such as "Portrait";
  // the area conversion below does the same for -1.
  EXPECT_EQ(helper.ConvertOrientation(3).Str(), "");
  EXPECT_EQ(helper.ConvertLineCap(2), E::PrtLineCapRound);
  EXPECT_EQ(helper.ConvertArea(-1).Str(), "");
}

TEST_F(FormAccessHelper, TheAreaShownFollowsTheSelectionAndDocumentAreaFlags) {
  struct Case {
    ZAVPrintArea area;
    unsigned char selection, draftingArea;
    const char* shown;
  };
  // Area 2 needs the selection flag and area 3 the drafting flag; without its own flag each falls
  // back to "Whole document". The rows {2, 0, 1} and {3, 1, 0} set just the other flag to show
  // that it does not count. Area 1 shows "Display" with the flags off or on.
  for (const Case& c : std::vector<Case>{{0, 0, 0, "Whole document"},
                                         {1, 0, 0, "Display"},
                                         {1, 1, 1, "Display"},
                                         {2, 0, 1, "Whole document"},
                                         {2, 1, 0, "Selection"},
                                         {3, 1, 0, "Whole document"},
                                         {3, 0, 1, "Document area"},
                                         {7, 1, 1, ""}}) {
    SCOPED_TRACE(c.area);
    MainPage page;
    // A marker that separates the two outcomes for area 7: empty text is written, the old text is
    // not simply left.
    ZAVUnicodeString unset("unset");
    page.RangeArea.SetArea(unset);
    // Both flags belong to the helper, not to the parameters, and have to be set before Init,
    // which uses them to choose the text.
    page.helper.SetSelection(c.selection);
    page.helper.SetDraftingArea(c.draftingArea);
    parameters.SetArea(c.area);
    page.helper.Init(&parameters);
    EXPECT_EQ(page.RangeArea.GetArea().Str(), c.shown);
  }
}

TEST_F(FormAccessHelper, InitResetsTheCallersScaleAndShowsItAsAHundred) {
  parameters.SetScale(0.5f);
  ZAVPrtFormAccessHelper none;
  none.Init(&parameters);
  // Init changes the object passed to it, so a caller that still needs its own scale has to save
  // it first.
  EXPECT_EQ(parameters.GetScale(), 1.f);  // no scale item held: reset all the same

  parameters.SetScale(2.f);
  MainPage page;
  page.helper.Init(&parameters);
  EXPECT_EQ(parameters.GetScale(), 1.f);
  // The reset comes before the item is filled: the scale of 2 has become 1 and is shown as 100,
  // not 200.
  EXPECT_EQ(page.LayoutMarginScale.GetScale(), 100.f);
}

TEST_F(FormAccessHelper, TheVisualisationParametersDecideTheRangeAndRenderingItems) {
  // Without them: clip 0 and detail 1 written, the rest not touched.
  {
    parameters.SetVisuParameters(nullptr);
    MainPage page;
    // Set to a value that Init would overwrite if it touched this item; it must still be there
    // afterwards.
    page.OptionZoomText.SetZoomText(1);
    page.helper.Init(&parameters);
    // One write only in this case. With visualisation parameters there are two, as the loop below
    // checks.
    EXPECT_THAT(Announced(&page.RangeClipToSheet), ElementsAre("ClipToSheet"));
    EXPECT_EQ(page.RangeClipToSheet.GetClipToSheet(), 0);
    EXPECT_EQ(page.RangePrintDetailSheet.GetPrintDetailSheet(), 1);
    for (ZAVBaseUnknown* untouched : std::initializer_list<ZAVBaseUnknown*>{
             &page.RangeSheet, &page.OptionRenderingMode, &page.OptionHLRActivate, &page.Option2DPointsActivate})
      EXPECT_THAT(Announced(untouched), IsEmpty()) << untouched->IsA();
    EXPECT_EQ(page.OptionZoomText.GetZoomText(), 1);
  }
  // With them: first 0 and 1, then theirs; a value other than 1 shows 0.
  struct Case {
    int clip, detail, filter;
    std::vector<int> images;
    int range;
  };
  // The last number is the range choice expected from the image list. Only the list holding just
  // -1 gives 0; -1 beside another image, an image alone and an empty list all give 1.
  for (const Case& c : std::vector<Case>{{1, 0, 1, {-1}, 0}, {2, 2, 2, {-1, 4}, 1}, {0, 1, 0, {4}, 1}, {1, 1, 0, {}, 1}}) {
    SCOPED_TRACE(c.clip);
    ZAVPrintVisuParameters visu;
    visu.SetClipToSheet(c.clip);
    visu.SetPrintDetailSheets(c.detail);
    visu.SetPrintFilterElement(c.filter);
    visu.SetImageNumList(c.images);
    // 258 is 256 + 2, so keeping only the low byte leaves the 2 expected below.
    visu.SetZoomText(258);
    visu.SetHLRPolyhedric(1);
    // Set again on each turn because visu is a new object each time; it lives until after Init has
    // read it.
    parameters.SetVisuParameters(&visu);
    MainPage page;
    ZAVPrtSheetRange numbered;
    // The item starts as numbered with "2-5". Init may change the range choice, as the first row
    // does by turning it to 0, but it has to leave the text.
    numbered.SetRange(ZAVPrtRangeNumbered);
    numbered.SetSheetsToPrint("2-5");
    page.RangeSheet.SetSheetRange(numbered);
    page.helper.Init(&parameters);
    EXPECT_EQ(page.RangeClipToSheet.GetClipToSheet(), c.clip == 1 ? 1 : 0);
    // The row with clip 0 writes 0 twice and still expects two entries, so this item also
    // announces a write that changes nothing.
    EXPECT_THAT(Announced(&page.RangeClipToSheet), ElementsAre("ClipToSheet", "ClipToSheet"));
    EXPECT_EQ(page.RangePrintDetailSheet.GetPrintDetailSheet(), c.detail == 1 ? 1 : 0);
    EXPECT_EQ(page.Option2DPointsActivate.Get2DPointsActivate(), c.filter == 1 ? 1 : 0);
    EXPECT_EQ(page.RangeSheet.GetSheetRange().GetRange(), c.range);
    EXPECT_EQ(page.RangeSheet.GetSheetRange().GetSheetsToPrint().Str(), "2-5");  // kept
    EXPECT_EQ(page.OptionZoomText.GetZoomText(), 2);                              // the low byte
    EXPECT_EQ(page.OptionHLRActivate.GetHLRActivate(), 1);
  }
}

TEST_F(FormAccessHelper, ColourBannerMarginsAndLogoComeFromTheParameters) {
  MainPage page;
  // The layout is read, changed and set back, so the item has limits of its own before Init. Init
  // then has to replace the four margins and keep these limits.
  ZAVPrtMarginLayout limits = page.LayoutMargin.GetMarginLayout();
  limits.SetMinLeft(3);
  limits.SetMaxTop(40);
  page.LayoutMargin.SetMarginLayout(limits);
  ZAVPrtFilePathLogo logo;
  logo.SetFilePath("/old.png");
  page.FilePathLogo.SetFilePathLogo(logo);
  // Colour code 1 is greyscale: of the three flags only the middle one is 1 afterwards.
  parameters.SetColorMode(1);
  // Four different numbers, in the order left, right, top, bottom, so that two swapped sides would
  // show. The left margin of 1 lies below the minimum of 3 set above and is still stored as 1:
  // Init does not clamp.
  parameters.SetMargins(1, 2, 3, 4);
  parameters.SetBanner("Confidential");
  // Fills two items, the use flag and the size itself, which are read back separately below.
  parameters.SetBannerSize(1, 12.5f);
  parameters.SetLogoFileNameUnicode("/logos/new.png");
  parameters.SetDPI(300);
  parameters.SetTextBlanking(1);
  parameters.SetLTOCheck(1);
  parameters.SetImageFormatUse(1);
  page.helper.Init(&parameters);

  EXPECT_EQ(page.OptionColorMode.GetTrueColor(), 0);
  EXPECT_EQ(page.OptionColorMode.GetGreyscale(), 1);
  EXPECT_EQ(page.OptionColorMode.GetMonochrome(), 0);
  const ZAVPrtMarginLayout margins = page.LayoutMargin.GetMarginLayout();
  EXPECT_EQ(margins.GetLeftMargin(), 1.f);
  EXPECT_EQ(margins.GetRightMargin(), 2.f);
  EXPECT_EQ(margins.GetTopMargin(), 3.f);
  EXPECT_EQ(margins.GetBottomMargin(), 4.f);
  EXPECT_EQ(margins.GetMinLeft(), 3.f);
  EXPECT_EQ(margins.GetMaxTop(), 40.f);
  EXPECT_EQ(page.BannerText.GetText().Str(), "Confidential");
  EXPECT_EQ(page.BannerUseBannerSize.GetUseBannerSize(), 1);
  EXPECT_EQ(page.BannerBannerSize.GetBannerSize(), 12.5f);
  EXPECT_EQ(page.FilePathLogo.GetFilePathLogo().GetFilePath().Str(), "/logos/new.png");
  EXPECT_EQ(page.OptionRenderingQuality.GetDpi(), 300);
  EXPECT_EQ(page.OptionTextBlanking.GetTextBlanking(), 1);
  EXPECT_EQ(page.OptionLineTypeOverlapping.GetLineTypeOverlapping(), 1);
  EXPECT_EQ(page.LayoutUseImageFormat.GetUseImageFormat(), 1);
  // What Init never writes.
  for (ZAVBaseUnknown* untouched : std::initializer_list<ZAVBaseUnknown*>{
           &page.FilePathPrintToFile, &page.LayoutPageSize, &page.PreviewForm, &page.PreviewCtl, &page.NbCopy})
    EXPECT_THAT(Announced(untouched), IsEmpty()) << untouched->IsA();

  // An unknown colour mode leaves the three flags; one banner-size item alone is not written.
  parameters.SetColorMode(5);
  // A new helper that holds only these two items, so the page filled above cannot affect the
  // result. The size item is missing, and the use flag therefore stays unwritten.
  ZAVPrtFormAccessHelper helper;
  ZAVPrtOptionColorModeItem colour;
  ZAVPrtBannerUseBannerSizeItem useSize;
  helper.SetOptionColorMode(&colour);
  helper.SetBannerUseBannerSize(&useSize);
  helper.Init(&parameters);
  // An empty list shows that no flag was written at all; checking for zeros could not tell that
  // from all three being cleared.
  EXPECT_THAT(Announced(&colour), IsEmpty());
  EXPECT_THAT(Announced(&useSize), IsEmpty());
}
