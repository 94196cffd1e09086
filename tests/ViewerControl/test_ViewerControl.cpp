// Viewers as toolkit controls: a 2D viewer inside a dialog's frame, its size,
// colour and events, and the current viewer on which boxes are parented.
#include "ZAV2DViewer.h"
#include "ZAVNavigation2DViewer.h"
#include "ZAVCheckFailure.h"
#include "ZAVDlgBlackBox.h"
#include "ZAVClassReset.h"
#include "ZAVDlgNotify.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>

#include <cmath>

using testing::HasSubstr;

namespace {

using ViewerControl = ZAVTestFixture;

TEST_F(ViewerControl, A2DViewerLivesInAFrameAndGoesWithItsDialog) {
  auto* dialog = new ZAVDlgDialog(nullptr, "PreviewWindow", 0x1081600);
  auto* frame = new ZAVDlgFrame(dialog, "ViewerFrame", 0xc0000);
  auto* viewer = new ZAV2DViewer(frame, "PreviewViewer", 0xc0000, 150, 150, 0);
  viewer->SetBackgroundColor(0.5f, 0.5f, 0.5f, 1.f);
  viewer->Draw();
  EXPECT_EQ(ZAVDlgUser::Find(dialog, "ViewerFrame/PreviewViewer:2DViewer"), viewer);
  EXPECT_THAT(ZAVDlgUser::Render(dialog),
              HasSubstr("  Frame \"ViewerFrame\" title=\"ViewerFrame\"\n"
                        "    2DViewer \"PreviewViewer\" title=\"PreviewViewer\" size=150x150 background=(0.5,0.5,0.5) draws=1 reframes=0\n"));
  int destroyed = 0;
  // The counter's address serves as the subscriber and the callback writes to it, so it must
  // outlive the viewer; deleting the dialog below has to fire the callback exactly once.
  viewer->GetCallbackManager().AddCallback(
      &destroyed, ZAVViewer::VIEWER_DESTROYED,
      [&](ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId) { ++destroyed; }, nullptr);
  delete dialog;
  EXPECT_EQ(destroyed, 1);
}

TEST_F(ViewerControl, ANavigationViewerKeepsItsViewModeAndIsFoundByKind) {
  auto* dialog = new ZAVDlgDialog(nullptr, "PrintImageViewer", 0);
  auto* viewer = new ZAVNavigation2DViewer(new ZAVDlgFrame(dialog, "Frame"), "Viewer", 0xc0000, 550, 500, 8);
  viewer->SetViewMode(8, 1);
  viewer->Reframe();
  EXPECT_EQ(viewer->GetFlag(), 8);
  // The class test accepts a base class, but the kind after the colon in a path must be the
  // control's own: the same viewer is not found as a plain 2DViewer below.
  EXPECT_TRUE(viewer->IsAKindOf(ZAV2DViewer::ClassName()));
  EXPECT_EQ(ZAVDlgUser::Find(dialog, "Viewer:Navigation2DViewer"), viewer);
  EXPECT_EQ(ZAVDlgUser::Find(dialog, "Viewer:2DViewer"), nullptr);
  // The background is white because the test never sets one, and a reframe is counted apart from
  // draws, which stay at 0.
  EXPECT_THAT(ZAVDlgUser::Render(dialog), HasSubstr("size=550x500 background=(1,1,1) draws=0 reframes=1 mode=8,1"));
}

TEST_F(ViewerControl, AViewerMadeOnABlackBoxsCreationLivesBesideIt) {
  auto* dialog = new ZAVDlgDialog(nullptr, "HPGLColor", 0xc0e00);
  auto* frame = new ZAVDlgFrame(dialog, "ViewerFrame", 0xc0000);
  auto* box = new ZAVDlgBlackBox(frame, "WinMotifFrame");
  box->SetRectangleDimensions(1, 1, 30, 30);
  ZAV2DViewer* swatch = nullptr;
  dialog->AddAnalyseNotificationCB(
      box, box->GetBlackBoxCreateNotification()->IsA(),
      [&](ZAVCommand*, ZAVNotification*, void*) {
        // The guard keeps a repeated creation notification from making a second viewer and losing
        // the pointer to the first.
        if (swatch) return;
        box->SetVisibility(ZAVDlgHide);
        // The new viewer is given the box's native parent, not the box, and so becomes a child of
        // ViewerFrame, next to the box it stands in for.
        swatch = new ZAV2DViewer(box->GetNativeParentWidget(), "Viewer", 0, 50, 25);
        swatch->SetBackgroundColor(10 / 255.f, 20 / 255.f, 30 / 255.f, 1.f);
        swatch->Draw();
      },
      nullptr);
  // Nothing exists yet: the box reports its creation only when the dialog is shown, so the
  // callback must be registered before that.
  EXPECT_EQ(ZAVDlgUser::Find(dialog, "ViewerFrame/Viewer"), nullptr);
  dialog->SetVisibility(ZAVDlgShow);
  ASSERT_NE(swatch, nullptr);
  EXPECT_EQ(ZAVDlgUser::Find(dialog, "ViewerFrame/Viewer"), swatch);
  EXPECT_THAT(ZAVDlgUser::Render(dialog), HasSubstr("  Frame \"ViewerFrame\" title=\"ViewerFrame\"\n"
                                                    "    BlackBox \"WinMotifFrame\" title=\"WinMotifFrame\" rect=1,1,30x30 realized (hidden)\n"
                                                    "    2DViewer \"Viewer\" title=\"Viewer\" size=50x25"));
}

TEST_F(ViewerControl, TheGraphicSizeIsBoundedAndAResizeIsNotifiedOnce) {
  ZAVDlgDialog dialog(nullptr, "Window");
  auto* viewer = new ZAV2DViewer(&dialog, "Viewer", 0xc0000, 550, 500);
  int resized = 0;
  dialog.AddAnalyseNotificationCB(viewer, viewer->GetViewerResizeNotification()->IsA(),
                                  [&](ZAVCommand*, ZAVNotification*, void*) { ++resized; }, nullptr);
  // This is the size the viewer already has, so no notification may go out.
  viewer->SetGraphicSize(550, 500);
  EXPECT_EQ(resized, 0);
  // Both sides are out of range and both change, yet one call gives one notification. The width is
  // cut to the maximum and the negative height becomes 0.
  viewer->SetGraphicSize(1 << 30, -5);
  EXPECT_EQ(resized, 1);
  int w = 0, h = 0;
  viewer->GetGraphicSize(w, h);
  EXPECT_EQ(w, ZAVViewer::kMaxSidePx);
  EXPECT_EQ(h, 0);
}

TEST_F(ViewerControl, BackgroundComponentsAreClampedAndANonFiniteColourIsRefused) {
  ZAVViewer viewer;
  // Out-of-range components are pulled to the nearest end, 255 to 1 and -3 to 0, while 0.25 is
  // kept. The alpha left out here reads back as 1.
  viewer.SetBackgroundColor(255.f, -3.f, 0.25f);
  float r, g, b, a;
  viewer.GetBackgroundColor(r, g, b, a);
  EXPECT_EQ(std::vector<float>({r, g, b, a}), std::vector<float>({1.f, 0.f, 0.25f, 1.f}));
  // Clearing first makes the count of exactly one failure below belong to the NAN call.
  ZAVClearCheckFailures();
  viewer.SetBackgroundColor(NAN, 0.f, 0.f);
  EXPECT_EQ(ZAVGetCheckFailures().size(), 1u);
  viewer.GetBackgroundColor(r, g, b);
  // The refused colour changes nothing: red is still the 1 that came from clamping 255.
  EXPECT_EQ(r, 1.f);
  ZAVClearCheckFailures();
}

TEST_F(ViewerControl, ABoxIsParentedOnTheCurrentViewerAndGoesWithIt) {
  EXPECT_EQ(ZAVViewer::GetCurrentViewer(), nullptr);
  auto* viewer = new ZAVViewer("DocumentViewer");
  ZAVViewer::SetCurrentViewer(viewer);
  // The answer must be scripted before the box blocks, since the fixture reports a blocking box
  // that had none, and also an answer that is never used.
  ZAVDlgBoxes::ScriptFile("FileDialog", "/tmp/logo.png");
  auto* box = new ZAVDlgFile(ZAVViewer::GetCurrentViewer(), "FileDialog", 0x800200);
  EXPECT_EQ(box->GetDialogParent(), viewer);
  box->SetVisibility(ZAVDlgShow);
  EXPECT_EQ(box->DisplayBlocked(), ZAVDlgNotifyOK);
  EXPECT_EQ(ZAVDlgUser::Find(viewer, "FileDialog"), box);
  // Releasing the viewer must clear the static current pointer and take the box with it; neither
  // is undone by hand here.
  viewer->Release();
  EXPECT_EQ(ZAVViewer::GetCurrentViewer(), nullptr);
  EXPECT_FALSE(ZAVCommand::IsAlive(box));
}

TEST_F(ViewerControl, TheResetForgetsTheCurrentViewer) {
  ZAVViewer viewer;
  ZAVViewer::SetCurrentViewer(&viewer);
  // The viewer is still alive, so only the reset can have cleared the pointer. Without it, a
  // viewer on one test's stack would stay current for the next test.
  ZAVResetClassState();
  EXPECT_EQ(ZAVViewer::GetCurrentViewer(), nullptr);
}

}  // namespace
