// What every value editor shares: creation by class name, the boxed exchange with the
// panel (SetData, SetValue, "Value", "TweakerData"), the field setters' announcements
// and the handling of the events its style raises.
#include "ZAVEditorProbe.h"

#include "ZAVBoxingOfZAVPrtFilePathLogo.h"
#include "ZAVBoxingOfZAVPrtIcon.h"
#include "ZAVBoxingOfZAVPrtMarginLayout.h"
#include "ZAVBoxingOfdouble.h"
#include "ZAVDictionary.h"
#include "ZAVSYPMetaClassBuilder.h"
#include "ZAVVidCtlButton.h"
#include "ZAVVidCtlTweakerZAVPrtFilePathLogo.h"
#include "ZAVVidCtlTweakerZAVPrtMarginLayout.h"
#include "ZAVVidCtlTweakerZAVPrtPreviewCtl.h"

#include <gmock/gmock.h>

#include <algorithm>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Calls = ZAVVidCtlTweakerTestAccess::Calls;

namespace {

class TweakerPattern : public ZAVTestFixture {};

ZAVPrtFilePathLogo Logo(const char* path, const char* label = "") {
  ZAVPrtFilePathLogo v;
  v.SetFilePath(ZAVUnicodeString(path));
  v.SetButtonLabel(ZAVUnicodeString(label));
  return v;
}

TEST_F(TweakerPattern, EachEditorIsMadeByItsBuilderLateTypeAndExchangesItsOwnValueType) {
  static const char* const kValueTypes[] = {
      "ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath", "ZAVPrtFilePathLogo", "ZAVPrtFilePathPrintToFile",
      "ZAVPrtHPGLThicknessPrinting", "ZAVPrtIcon", "ZAVPrtMarginLayout", "ZAVPrtPaperOrientation",
      "ZAVPrtPreviewCtl", "ZAVPrtPrinterPropertiesCustomScript", "ZAVPrtSheetRange"};
  for (const char* type : kValueTypes) {
    const std::string editorClass = std::string("ZAVVidCtlTweaker") + type;
    SCOPED_TRACE(editorClass);
    auto* builder = static_cast<ZAVSYPMetaClassBuilder*>(ZAVCreateLateType((editorClass + "SYPMetaClassBuilder").c_str()));
    ASSERT_NE(builder, nullptr);
    const ZAVSYPMetaClass* meta = builder->GetMetaClass();
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->GetBaseClassName(), "ZAVVidCtlTweaker");
    ASSERT_GE(meta->GetProperties().size(), 2u);
    for (int i : {0, 1}) {
      EXPECT_EQ(meta->GetProperties()[i].name, i == 0 ? "Value" : "TweakerData");
      EXPECT_EQ(meta->GetProperties()[i].storage, type);
    }
    auto editor = ZAVSmartPtr<ZAVVidCtlTweaker>::Adopt(ZAVSysDynamicCast<ZAVVidCtlTweaker>(meta->CreateInstance()));
    ASSERT_TRUE(editor);
    EXPECT_STREQ(editor->IsA(), editorClass.c_str());
    EXPECT_EQ(editor->GetType().Str(), type);
    EXPECT_EQ(editor->GetValueTypeFlag(), 1);
    EXPECT_EQ(editor->GetStyleSheetName().Str(), std::string("Tweaker") + type + ".sypstyle");
    EXPECT_EQ(editor->GetStyleSheet().Str(), std::string("Tweaker") + type + ".sypstyle");  // the resource was found
    ZAVBaseUnknown_var box = editor->GetData();
    ASSERT_TRUE(box);
    EXPECT_EQ(editor->SetData(box), S_OK);
    delete builder;
  }
}

TEST_F(TweakerPattern, SetDataStoresOnlyANewValueOfItsOwnTypeAndReportsItAsComingInWhole) {
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtFilePathLogo> logo;
  logo->SetFilePath("a.bmp");
  logo.Clear();

  // The held value again: nothing at all.
  EXPECT_EQ(logo->SetData(ZAVBoxingOfZAVPrtFilePathLogo::Box(Logo("a.bmp", "other label"))), S_OK);
  EXPECT_EQ(logo.Calls(), Calls{});
  // A box of another type, or none: a negative failure, nothing changed.
  const HRESULT foreign = logo->SetData(ZAVBoxingOfZAVPrtIcon::Box(ZAVPrtIcon()));
  EXPECT_EQ(foreign, E_FAIL);
  EXPECT_LT(foreign, 0);
  EXPECT_EQ(logo->SetData(ZAVBaseUnknown_var()), E_FAIL);
  EXPECT_EQ(logo->GetFilePath().Str(), "a.bmp");
  EXPECT_EQ(logo.Calls(), Calls{});
  EXPECT_THAT(logo.Announced(), IsEmpty());

  // Another value: stored (its path only), the base told it came in whole.
  EXPECT_EQ(logo->SetData(ZAVBoxingOfZAVPrtFilePathLogo::Box(Logo("b.bmp", "other label"))), S_OK);
  EXPECT_EQ(logo->GetFilePath().Str(), "b.bmp");
  EXPECT_EQ(logo->GetButtonLabel().Str(), "File Path...");
  EXPECT_EQ(logo.Calls(), (Calls{1, 1, 0, 1}));
  EXPECT_THAT(logo.Announced(), ElementsAre("FilePath"));

  // While the base hands the editor a value of its own, the change is the base's.
  logo.Clear();
  ZAVVidCtlTweakerTestAccess::SetInternalUpdateFlag(*logo, 1);
  EXPECT_EQ(logo->SetData(ZAVBoxingOfZAVPrtFilePathLogo::Box(Logo("c.bmp"))), S_OK);
  EXPECT_EQ(logo->GetFilePath().Str(), "c.bmp");
  EXPECT_EQ(logo.Calls(), (Calls{1, 0, -1, 0}));
  EXPECT_THAT(logo.Announced(), IsEmpty());

  // SetTweakerData is SetData without the box.
  ZAVVidCtlTweakerTestAccess::SetInternalUpdateFlag(*logo, 0);
  logo.Clear();
  logo->SetTweakerData(Logo("d.bmp"));
  EXPECT_EQ(logo.Calls(), (Calls{1, 1, 0, 1}));
}

TEST_F(TweakerPattern, APossibleValueChosenThroughTheBaseIsStoredAsTheBasesChange) {
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtFilePathLogo> logo;
  logo->SetPossibleValues({ZAVBoxingOfZAVPrtFilePathLogo::Box(Logo("a.bmp")), ZAVBoxingOfZAVPrtFilePathLogo::Box(Logo("b.bmp"))});
  logo->SetSelectedIndex(2);  // no such line
  logo->SetSelectedIndex(-1);
  EXPECT_EQ(logo.Calls(), Calls{});
  logo->SetSelectedIndex(1);
  EXPECT_EQ(logo->GetFilePath().Str(), "b.bmp");
  EXPECT_EQ(logo.Calls(), (Calls{1, 0, -1, 0}));
  EXPECT_THAT(logo.Announced(), IsEmpty());
  EXPECT_EQ(logo->GetInternalUpdateFlag(), 0);
}

TEST_F(TweakerPattern, SetValueStoresTheBasesCorrectionWhenARangeIsOnAndReportsTheChangeAsTheEditors) {
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtMarginLayout> margins;
  ZAVPrtMarginLayout wide;
  wide.SetLeftMargin(250.f);
  margins->SetValue(margins->GetValue());
  EXPECT_EQ(margins.Calls(), Calls{});

  // The base's correction brings the margin back to its bound.
  margins->SetUseRangeState(1);
  margins->SetValueCorrector([](const ZAVBaseUnknown_var& box) {
    ZAVPrtMarginLayout v;
    ZAVBoxingOfZAVPrtMarginLayout::Unbox(box, v);
    v.SetLeftMargin(std::min(v.GetLeftMargin(), v.GetMaxLeft()));
    return ZAVBoxingOfZAVPrtMarginLayout::Box(v);
  });
  margins->SetValue(wide);
  EXPECT_EQ(margins->GetLeftMargin(), 100.f);
  EXPECT_EQ(margins.Calls(), (Calls{0, 1, 1, 1}));
  ASSERT_GE(margins.Announced().size(), 1u);
  EXPECT_EQ(margins.Announced()[0], "LeftMargin");

  // A correction that gives the held value back still reports.
  margins.Clear();
  wide.SetLeftMargin(300.f);
  margins->SetValue(wide);
  EXPECT_EQ(margins->GetLeftMargin(), 100.f);
  EXPECT_EQ(margins.Calls(), (Calls{0, 1, 1, 1}));

  // Without a range the value is stored as given; a corrector answering another type
  // is not taken either.
  margins->SetUseRangeState(0);
  margins->SetValue(wide);
  EXPECT_EQ(margins->GetLeftMargin(), 300.f);
  margins->SetUseRangeState(1);
  margins->SetValueCorrector([](const ZAVBaseUnknown_var&) { return ZAVBoxingOfdouble::Box(1.0); });
  wide.SetLeftMargin(400.f);
  margins->SetValue(wide);
  EXPECT_EQ(margins->GetLeftMargin(), 400.f);
}

TEST_F(TweakerPattern, AFieldSetterAnnouncesTheFieldValueAndTweakerDataOnlyWhenTheFieldChanges) {
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtFilePathLogo> logo;
  logo->SetFilePath("");  // the held one
  EXPECT_THAT(logo.Announced(), IsEmpty());
  EXPECT_EQ(logo.Calls(), Calls{});

  // Through the panel, by name, as the style's controls write it.
  ASSERT_EQ(logo.Panel()->SetProperty("FilePath", ZAVUnicodeString("logo.tif")), S_OK);
  EXPECT_THAT(logo.Announced(), ElementsAre("FilePath", "Value", "TweakerData"));
  EXPECT_EQ(logo.Calls(), (Calls{0, 1, 1, 0}));
  ZAVUnicodeString read;
  ASSERT_EQ(logo.Panel()->GetProperty("FilePath", read), S_OK);
  EXPECT_EQ(read.Str(), "logo.tif");
}

TEST_F(TweakerPattern, TheValuePropertyTakesOnlyABoxOfTheEditorsTypeAndComparesWhatTheValueCompares) {
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtFilePathLogo> logo;
  logo->SetFilePath("a.bmp");
  logo.Clear();
  for (const char* property : {"Value", "TweakerData"}) {
    SCOPED_TRACE(property);
    EXPECT_EQ(logo.Panel()->SetProperty(property, ZAVBoxingOfZAVPrtIcon::Box(ZAVPrtIcon())), S_OK);
    EXPECT_EQ(logo.Panel()->SetProperty(property, ZAVBoxingOfZAVPrtFilePathLogo::Box(Logo("a.bmp", "Browse"))), S_OK);
    EXPECT_THAT(logo.Announced(), IsEmpty());
    EXPECT_EQ(logo->GetButtonLabel().Str(), "File Path...");
  }
  logo.Panel()->SetProperty("Value", ZAVBoxingOfZAVPrtFilePathLogo::Box(Logo("b.bmp", "Browse")));
  EXPECT_EQ(logo->GetFilePath().Str(), "b.bmp");
  EXPECT_EQ(logo->GetButtonLabel().Str(), "File Path...");
  EXPECT_THAT(logo.Announced(), ElementsAre("FilePath"));

  // Read back, the box holds the whole value, the editor's label included.
  ZAVBaseUnknown_var box;
  ASSERT_EQ(logo.Panel()->GetProperty("TweakerData", box), S_OK);
  ZAVPrtFilePathLogo read;
  ASSERT_EQ(ZAVBoxingOfZAVPrtFilePathLogo::Unbox(box, read), S_OK);
  EXPECT_EQ(read.GetFilePath().Str(), "b.bmp");
}

TEST_F(TweakerPattern, AnEventReachesTheEditorOnlyFromItsOriginAndWhileTheEditorLives) {
  ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtPreviewCtl> preview;
  preview->SetNbPages(3);
  preview->SetCurrentPageIdx(1);

  // The style's button raises the event on the editor.
  auto* next = dynamic_cast<ZAVVidCtlButton*>(preview->RetrieveSypNamedObject("NextButton"));
  ASSERT_NE(next, nullptr);
  next->Press();
  EXPECT_EQ(preview->GetCurrentPageIdx(), 2);

  auto handler = ZAVSmartPtr<ZAVSYPEventHandler>::Adopt(preview.Panel()->GetEventHandler("ButtonNextPressed"));
  ASSERT_TRUE(handler);
  auto event = ZAVSmartPtr<ZAVSYPEvent>::Adopt(new ZAVSYPEvent(ZAVUnicodeString("ButtonNextPressed")));
  ZAVSYPEventArgs fromEditor(preview.get(), event.get());
  // A sender that is not the event's origin is ignored, silently.
  ZAVClearCheckFailures();
  handler->Handle(next, &fromEditor);
  EXPECT_EQ(preview->GetCurrentPageIdx(), 2);
  EXPECT_THAT(ZAVGetCheckFailures(), IsEmpty());
  // Broken calls are reported and change nothing.
  handler->Handle(nullptr, &fromEditor);
  handler->Handle(preview.get(), nullptr);
  ASSERT_EQ(ZAVGetCheckFailures().size(), 2u);
  EXPECT_THAT(ZAVGetCheckFailures()[0].what, ::testing::HasSubstr("i_pSender"));
  EXPECT_THAT(ZAVGetCheckFailures()[1].what, ::testing::HasSubstr("i_pArgs"));
  handler->Handle(preview.get(), &fromEditor);
  EXPECT_EQ(preview->GetCurrentPageIdx(), 3);

  // Once the editor is gone its handler does nothing and reports nothing.
  ZAVClearCheckFailures();
  ZAVBaseUnknown_WR gone;
  {
    ZAVEditorProbe<ZAVVidCtlTweakerZAVPrtPreviewCtl> other;
    handler = ZAVSmartPtr<ZAVSYPEventHandler>::Adopt(other.Panel()->GetEventHandler("ButtonNextPressed"));
    gone.Bind(other.get());
  }
  ASSERT_TRUE(gone.IsNull());
  EXPECT_EQ(handler->IsTargetGone(), 1);
  auto dummy = ZAVSmartPtr<ZAVVidCtlButton>::Adopt(new ZAVVidCtlButton(nullptr, "Dummy"));
  ZAVSYPEventArgs fromDummy(dummy.get(), event.get());
  handler->Handle(dummy.get(), &fromDummy);
  EXPECT_THAT(ZAVGetCheckFailures(), IsEmpty());
}

}  // namespace
