/*
 * Checks how the dialog is put together and entered from outside: the implementation object behind
 * it, the names and titles in its window, the viewer it listens to, and the capture functions that
 * create dialogs and images. Small helper classes used along the way, such as the copies holder,
 * the modify notifications and the pointer list, are tested on their own without a window. The
 * copies holder and the count of live implementations are class-wide, so a dialog left alive or a
 * count left changed by one test can reach the next.
 */
#include "PrintDialogFixture.h"
#include "ZAVDialogPrintParameters.h"
#include "ZAVMsgCatalog.h"
#include "ZAVListPtrZAVPrint2DRepSupportImage.h"
#include "ZAVPrintCapture.h"
#include "ZAVPrintDraftingDialog.h"
#include "ZAVPrintModifyNotifications.h"
#include "ZAVPrintPropertiesDialog.h"
#include "ZAVPrintViewerImage.h"
#include "ZAVPrinterDialog.h"
#include "ZAVViewer.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

TEST_F(PrintDialogTest, TheImplementationObjectFollowsThePrintablesCount) {
  struct Row { int pages; bool multi; };
  for (Row r : {Row{2, true}, Row{3, true}, Row{1, false}, Row{0, false}}) {
    SCOPED_TRACE(r.pages);
    auto* doc = new ZAVPrintDocument("Doc");
    for (int i = 0; i < r.pages; ++i) doc->AddPage("Page", 100.f, 100.f);
    // A local of the loop body, so it is still there when the test gives up its own reference to
    // the document, and it is gone before the next pass.
    ZAVPrintDialog dialog(InteractiveApplication(), "PrintDialog", doc, 0);
    std::string impl = ImplementationClass(&dialog);
    EXPECT_THAT(impl, HasSubstr("l_ZAVPrint"));
    // Two pages or more give a MultiDoc class; one page and an empty document both give the plain
    // one.
    EXPECT_EQ(impl.find("MultiDoc") != std::string::npos, r.multi) << impl;
    doc->Release();
  }
  // An object that is not printable, or none at all, counts as one printable.
  ZAVViewer notPrintable;
  // The viewer is declared before the two dialogs and is therefore destroyed after them.
  ZAVPrintDialog onViewer(InteractiveApplication(), "PrintDialog", &notPrintable, 0);
  ZAVPrintDialog onNothing(InteractiveApplication(), "PrintDialog", nullptr, 0);
  EXPECT_THAT(ImplementationClass(&onViewer), Not(HasSubstr("MultiDoc")));
  EXPECT_THAT(ImplementationClass(&onNothing), Not(HasSubstr("MultiDoc")));
}

TEST_F(PrintDialogTest, GetNInstanceCountsTheLiveImplementationObjects) {
  // Also demands that no earlier test has left a dialog alive, as the count covers the whole
  // class.
  EXPECT_EQ(ZAVPrintDialog::GetNInstance(), 0);
  ZAVPrintDialog* dialog = Open();
  EXPECT_EQ(ZAVPrintDialog::GetNInstance(), 1);
  ASSERT_TRUE(Cancel());
  EXPECT_FALSE(IsOpen(dialog));
  EXPECT_EQ(ZAVPrintDialog::GetNInstance(), 0);
}

TEST_F(PrintDialogTest, TheWindowHoldsThePanelsAndControlsByName) {
  Open();
  // Paths run from the window down through the control names, joined by slashes. A control can
  // also be found by its last name alone, as the copies test does with CopiesSpinner.
  for (const char* path : {"Printer", "TabContainer/Layout/PositionAndSize/Separator", "TabContainer/Selection",
                           "General/Tiling", "General/TilingDialog", "General/Buttons/PageSetup",
                           "General/Buttons/Options", "General/Buttons/Preview", "General/CopiesFrame/Copies",
                           "General/CopiesFrame/CopiesSpinner"}) {
    SCOPED_TRACE(path);
    EXPECT_NE(Control(path), nullptr);
  }
  EXPECT_EQ(Control("General/TilingDialog")->GetSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(Control("TabContainer/Selection")->GetSensitivity(), ZAVDlgDisable);
  EXPECT_STREQ(Window()->GetResourceFilename(0), "ZAVPrintDialog");
  EXPECT_STREQ(Window()->GetResourceFilename(1), "ZAVDlgDialog");
  // Compares just the bits of the mask, so further style bits may be set. The exact values are
  // compared in the envelope's style test.
  EXPECT_EQ(Window()->GetStyle() & 0x1043c00, 0x1043c00u);
}

TEST_F(PrintDialogTest, TheCopiesSpinnerRunsFromOneToAThousandAndReachesThePrinterPanel) {
  Open();
  ZAVDialogPrintParameters* copies = ZAVPrinterDialog::_DlgParameters;
  ASSERT_NE(copies, nullptr);
  // Earlier dialogs may have left another count in this class-wide object, so it is set back to 1
  // before the spinner is tried.
  copies->SetNbCopy(1);
  auto* spinner = Control<ZAVDlgSpinner>("CopiesSpinner");
  ASSERT_NE(spinner, nullptr);
  EXPECT_EQ(spinner->GetValue(), 1.);
  ASSERT_TRUE(SetValue("CopiesSpinner", 3));
  EXPECT_EQ(copies->GetNbCopy(), 3);
  // The value is held within 1 to 1000: 5000 becomes 1000, and the 0 below becomes 1.
  ASSERT_TRUE(SetValue("CopiesSpinner", 5000));
  EXPECT_EQ(copies->GetNbCopy(), 1000);
  ASSERT_TRUE(SetValue("CopiesSpinner", 0));
  EXPECT_EQ(copies->GetNbCopy(), 1);
  ASSERT_TRUE(SetValue("CopiesSpinner", 7.9));  // the user reaches the step 8
  EXPECT_EQ(copies->GetNbCopy(), 8);
  // The count is class-wide: the next dialog's printer panel sees it.
  ASSERT_TRUE(Cancel());
  Open();
  EXPECT_EQ(ZAVPrinterDialog::_DlgParameters->GetNbCopy(), 8);
}

TEST_F(PrintDialogTest, TheDraftingDialogOffersTheSelectionAndSharesTheResourceFile) {
  ZAVListValZAVBaseUnknown_var sheets;
  // One of the document's two pages goes into the list: this dialog is given the printables
  // themselves and not the document.
  sheets.Append(ZAVBaseUnknown_var(Document(2)->GetPage(1)));
  ZAVPrintDraftingDialog dialog(nullptr, "DraftingPrint", &sheets, 1, nullptr, 1, 0);
  EXPECT_EQ(dialog.GetStyle() & 0x200, 0x200u);
  EXPECT_STREQ(dialog.GetResourceFilename(0), "ZAVPrintDialog");
  ASSERT_NE(Implementation(&dialog), nullptr);
  // The implementation takes the dialog's name with "l_" in front, so DraftingPrint gives
  // l_DraftingPrint.
  EXPECT_EQ(Implementation(&dialog)->GetName().Str(), "l_DraftingPrint");
  // The drafting dialog is counted here too, although it was made through its own class.
  EXPECT_EQ(ZAVPrintDialog::GetNInstance(), 1);
}

TEST(DialogPrintParameters, StartsAtOneCopyWithItsOwnMetaClass) {
  ZAVDialogPrintParameters p;
  EXPECT_EQ(p.GetNbCopy(), 1);
  // The range of 1 to 1000 is kept by the spinner and not by this class, so code that sets the
  // count directly must keep it itself.
  p.SetNbCopy(-4);  // kept as given
  EXPECT_EQ(p.GetNbCopy(), -4);
  const ZAVMetaClass* meta = ZAVDialogPrintParameters::MetaObject();
  EXPECT_STREQ(p.IsA(), "ZAVDialogPrintParameters");
  EXPECT_EQ(meta->GetKind(), 1);
  EXPECT_EQ(meta->GetBase(), ZAVBaseUnknown::MetaObject());
  EXPECT_STREQ(meta->GetExtendedClass(), "ZAVNull");
  EXPECT_STREQ(meta->GetFramework(), "Velorin");
  EXPECT_TRUE(p.IsAKindOf("ZAVBaseUnknown"));
}

TEST(ModifyNotifications, EachClassHasItsOwnMetaClassAndThePanelSendsOneSharedInstance) {
  struct Row { const char* name; ZAVNotification* made; };
// The list macro applies this to its classes in turn: #Class gives the name as text, new Class(0)
// the object, and the comma ends the row. A class added to the list is tested here at once; only
// the count of 8 has to follow.
#define ZAV_ROW(Class) Row{#Class, new Class(0)},
  const Row rows[] = {ZAV_PRINT_MODIFY_NOTIFICATIONS(ZAV_ROW)};
#undef ZAV_ROW
  EXPECT_EQ(std::size(rows), 8u);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_STREQ(r.made->IsA(), r.name);
    EXPECT_EQ(r.made->GetMetaObject()->GetBase(), ZAVNotification::MetaObject());
    EXPECT_STREQ(r.made->GetMetaObject()->GetFramework(), "Velorin");
    EXPECT_STREQ(r.made->GetMetaObject()->GetExtendedClass(), "ZAVNull");
    EXPECT_EQ(r.made->GetFlag(), 0);
    r.made->Release();
  }
  // Both calls return the same object, so unlike the rows above it is not released here.
  ZAVNotification* shared = ZAVPrinterDialog::GetModifyNotification();
  EXPECT_EQ(shared, ZAVPrinterDialog::GetModifyNotification());
  EXPECT_STREQ(shared->IsA(), "ZAVPrinterDialogModifyNotification");
  EXPECT_STREQ(ZAVPrintRangeModifyNotification::ClassName(), "ZAVPrintRangeModifyNotification");
}

TEST(ListPtrZAVPrint2DRepSupportImage, IsOneBasedAndForwardsToTheRawCollection) {
  // Made-up addresses are enough because the list merely stores and compares pointers. Nothing may
  // dereference them.
  auto* a = reinterpret_cast<ZAVPrint2DRepSupportImage*>(0x10);
  auto* b = reinterpret_cast<ZAVPrint2DRepSupportImage*>(0x20);
  auto* c = reinterpret_cast<ZAVPrint2DRepSupportImage*>(0x30);
  ZAVListPtrZAVPrint2DRepSupportImage list(4);
  // The 4 given to the constructor makes no items: the first Append still returns position 1.
  EXPECT_EQ(list.Append(a), 1);
  list.Append(b);
  list.Append(c);
  EXPECT_EQ(list[1], a);
  // Turns a, b, c into c, b, a; position 2 is untouched.
  list.Swap(1, 3);
  EXPECT_EQ(list[1], c);
  EXPECT_EQ(list[3], a);
  ZAVListPtrZAVPrint2DRepSupportImage copy(list);
  EXPECT_TRUE(copy == list);
  ZAVListPtrZAVPrint2DRepSupportImage& self = copy;
  // An assignment that emptied its target before copying would lose the three items here.
  copy = self;  // self-assignment keeps the items
  EXPECT_EQ(copy.Size(), 3);
  // Five are asked for from position 2, but just positions 2 and 3 exist, so 2 is returned and one
  // item is left.
  EXPECT_EQ(list.RemovePosition(2, 5), 2);  // only what is there
  EXPECT_EQ(list.Size(), 1);
  EXPECT_TRUE(copy != list);
  // A position past the end gives null instead of an error.
  EXPECT_EQ(list[7], nullptr);
  list.RemoveAll();
  EXPECT_EQ(list.Size(), 0);
}

TEST_F(PrintDialogTest, LaunchPrintForCaptureShowsADialogWithoutSelectionUnderTheGivenFather) {
  ZAVCommand father(nullptr, "CaptureCommand");
  ZAVDlgDialog parent(InteractiveApplication(), "Viewer window", 0);
  ZAVPrintDialog* dialog = LaunchPrintForCapture(&parent, Document(), &father);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetName().Str(), "PrintDialog");
  EXPECT_EQ(dialog->GetVisibility(), ZAVDlgShow);
  // Father and dialog parent are two different things: the window hangs under the viewer's window,
  // while the father is a command that has no window.
  EXPECT_EQ(dialog->GetFather(), &father);
  EXPECT_EQ(dialog->GetDialogParent(), &parent);
}

TEST_F(PrintDialogTest, LaunchPrintPropertiesForCaptureMakesTheNoticeThatClosesOnOK) {
  ZAVDlgDialog parent(InteractiveApplication(), "Viewer window", 0);
  ZAVPrintPropertiesDialog* notice = LaunchPrintPropertiesForCapture(&parent);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->GetName().Str(), "PrintProperties");
  EXPECT_EQ(notice->GetStyle(), 0x4140200u);
  EXPECT_STREQ(notice->GetResourceFilename(0), "ZAVPrintPropertiesDialog");
  // Must come before the notice is made visible, since that is when the box counts as shown.
  ExpectBox("PrintProperties");
  notice->SetVisibility(ZAVDlgShow);
  ASSERT_TRUE(ZAVDlgUser::PressOK(notice));
  // OK destroys the notice, so the test asks by pointer and calls nothing on the object itself.
  EXPECT_FALSE(ZAVCommand::IsAlive(notice));
}

TEST(CreateViewerImageForCapture, AppliesOnlyTheGreyAndMonochromeColourModes) {
  ZAVViewer viewer;
  struct Row { int whole, colorMode, expected; };
  // Modes 1 and 2 are taken over, while 0 and 3 both end as 0. The whole-viewer flag is 1 in two
  // rows and 0 in the others, to show that it has no influence on the colour mode.
  for (Row r : {Row{1, 0, 0}, Row{1, 1, 1}, Row{0, 2, 2}, Row{0, 3, 0}}) {
    SCOPED_TRACE(r.colorMode);
    ZAVPrintViewerImage* image = CreateViewerImageForCapture(&viewer, nullptr, {10, 20}, {110, 220}, 640, 480,
                                                            r.whole, r.colorMode, 1, 2);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetColorMode(), r.expected);
    EXPECT_EQ(image->IsWholeViewer(), r.whole);
    EXPECT_EQ(image->GetWhitePixel(), 1);
    EXPECT_EQ(image->GetPolyhedricHLRMode(), 2);
    EXPECT_EQ(image->GetPixelWidth(), 640);
    image->Release();
  }
}

TEST_F(PrintDialogTest, ADestroyedViewerIsForgottenAndDetachRemovesTheCallback) {
  auto* viewer = new ZAVViewer;
  auto* dialog = new ZAVPrintDialog(InteractiveApplication(), "PrintDialog", Document(), viewer, 0, 0);
  // The dialog and the capture button of its print area listen.
  EXPECT_EQ(viewer->GetCallbackManager().CountCallbacks(ZAVViewer::VIEWER_DESTROYED), 2);
  delete viewer;  // the dialog must not touch it afterwards
  // The viewer went first on purpose: a dialog still holding the pointer would use freed memory
  // when it takes its callbacks off.
  ZAVCommandDeletion(dialog);

  ZAVViewer kept;
  ZAVPrintDialog other(InteractiveApplication(), "PrintDialog", Document(), &kept, 0, 0);
  // Takes off both callbacks, that of the capture button as well, hence the 0 and not 1 below.
  other.DetachViewer();
  EXPECT_EQ(kept.GetCallbackManager().CountCallbacks(ZAVViewer::VIEWER_DESTROYED), 0);
  other.AttachViewer(&kept);
  other.AttachViewer(&kept);  // the same viewer again adds nothing
  EXPECT_EQ(kept.GetCallbackManager().CountCallbacks(ZAVViewer::VIEWER_DESTROYED), 2);
}

TEST_F(PrintDialogTest, EveryControlOfTheWindowHasATitleFromTheResources) {
  Open();
  // Walks the whole tree of controls with a stack of its own: a control is taken off the end and
  // its children are pushed, until nothing is left.
  std::vector<ZAVDialog*> pending{Window()};
  while (!pending.empty()) {
    ZAVDialog* c = pending.back();
    pending.pop_back();
    for (ZAVDialog* child : c->GetChildren()) pending.push_back(child);
    if (c->IsAKindOf(ZAVDlgSeparator::ClassName())) continue;
    // The key is in the resource file of the control or of one of its parents.
    bool found = false;
    ZAVUnicodeString text;
    std::string key = c->GetName().Str() + ".Title";
    // From the control upwards, the resource file names of each level are tried until one is null,
    // then those of its parent. A control named Tiling needs a key Tiling.Title in one of these
    // files; the first hit ends both loops through found.
    for (const ZAVDialog* d = c; d && !found; d = d->GetDialogParent())
      for (int level = 0; !found && !d->GetResourceFilename(level).IsNull(); ++level)
        found = ZAVMsgCatalog::GetText(d->GetResourceFilename(level), key.c_str(), text);
    EXPECT_TRUE(found) << key;
  }
}
