// The preview of the "Layout" page played as the host's user plays it, on the sample
// drawing: printer, fitting and rotation changes, the image dragged in the preview
// and the preview saved as a picture, with position panel, preview and parameters
// agreeing at every step.
#include "PrintDialog/l_ZAVPrintDialog.h"
#include "ZAV2DViewer.h"
#include "ZAVHostRun.h"
#include "ZAVHostScenario.h"
#include "ZAVPrintDialog.h"
#include "ZAVPrintDocument.h"
#include "ZAVPlacementExpect.h"
#include "ZAVPrintPositionDialog.h"
#include "ZAVPrintPreviewDialog.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

using testing::HasSubstr;

namespace {

class HostPreview : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    _document = ZAVPrintDocument::CreateSampleDrawing();
    _dialog = new ZAVPrintDialog(InteractiveApplication(), "PrintDialog", _document, 0);
    _dialog->SetVisibility(ZAVDlgShow);
    ZAVCommand::RunDelayedDestructions();
    SetWindow(_dialog);
  }
  void TearDown() override {
    if (ZAVCommand::IsAlive(_dialog)) ZAVCommandDeletion(_dialog);
    ZAVCommand::RunDelayedDestructions();
    _document->Release();
    ZAVTestFixture::TearDown();
  }
  bool Play(const std::string& line) {
    ZAVHostScenario scenario(_out, _dialog);
    return scenario.Play(line);
  }
  ZAVPrintPositionDialog* Position() { return Control<ZAVPrintPositionDialog>("Position"); }
  ZAVPrintPreviewDialog* Preview() { return Control<ZAVPrintPreviewDialog>("PreviewFrame"); }
  const ZAVPrintParameters& Parameters() {
    return static_cast<l_ZAVPrintDialog*>(ZAVDlgUser::Find(_dialog, "Printer")->GetFather())->GetParameters();
  }
  void ExpectInStep() { ZAVExpectPlacementInStep(Position(), Preview(), Parameters(), 420.f, 297.f); }
  // The colour the preview shows at a point of the paper (mm).
  ZAVColorRGBA ColourAt(const ZAVViewerPicture& picture, float xMm, float yMm) {
    float ox, oy, px, py;
    Preview()->GetOffset(ox, oy);
    Preview()->GetViewer()->ComputePixelFromModel(xMm * Preview()->GetScale() + ox,
                                                  yMm * Preview()->GetScale() + oy, px, py);
    return picture.GetPixel(static_cast<int>(px), static_cast<int>(py));
  }

  std::ostringstream _out;
  ZAVPrintDocument* _document = nullptr;
  ZAVPrintDialog* _dialog = nullptr;
};

TEST_F(HostPreview, TheLayoutScenarioKeepsPanelPreviewAndParametersInStep) {
  ASSERT_TRUE(Play("select Printer/PrinterList \"CGM file\"")) << _out.str();  // A3, 5 mm margins
  float fw, fh;
  Preview()->GetFormSize(fw, fh);
  EXPECT_EQ(fw, 297.f);
  EXPECT_EQ(fh, 420.f);
  ExpectInStep();
  ASSERT_TRUE(Play("check FitInPage on")) << _out.str();
  ASSERT_TRUE(Play("select Orientation/Rotation 0")) << _out.str();  // best rotation
  EXPECT_EQ(Parameters().GetRotation(), 1);  // the wide drawing is turned on the tall sheet
  // Turned, 297 across and 420 along: the fitting scale is the smaller ratio.
  const float fit = (297.f - 10.f) / 297.f;  // the width limits
  EXPECT_FLOAT_EQ(Parameters().GetScale(), std::min(fit, (420.f - 10.f) / 420.f));
  float fx, fy;
  Parameters().GetPosition(fx, fy);
  EXPECT_FLOAT_EQ(fx, 5.f);
  EXPECT_FLOAT_EQ(fy, 5.f + (420.f - 10.f - fit * 420.f) * 0.5f);  // centred along the height
  ExpectInStep();
  ASSERT_TRUE(Play("check NoFitting on")) << _out.str();
  EXPECT_EQ(Parameters().GetScale(), 1.f);
  Parameters().GetPosition(fx, fy);
  EXPECT_EQ(fx, 0.f);
  EXPECT_EQ(fy, 0.f);
  ExpectInStep();
  ASSERT_TRUE(Play("check FitTo on")) << _out.str();
  float x0, y0;
  Parameters().GetPosition(x0, y0);
  ASSERT_TRUE(Play("drag PreviewFrame 75,75 85,70")) << _out.str();
  float x1, y1;
  Parameters().GetPosition(x1, y1);
  const float s = Preview()->GetScale();
  EXPECT_NEAR(x1 - x0, 10 / s, 1e-2);  // 10 pixels right and 5 up
  EXPECT_NEAR(y1 - y0, 5 / s, 1e-2);
  ExpectInStep();

  Preview()->GetViewer()->SetGraphicSize(600, 600);  // the window made larger: finer pixels to probe
  ZAVViewerPicture picture;
  ASSERT_EQ(Preview()->GetViewer()->RenderPicture(picture), 0);
  float w, h;
  Preview()->GetObjectSize(w, h);
  EXPECT_EQ(ColourAt(picture, x1 + h / 3, y1 + w / 4), (ZAVColorRGBA{190, 190, 190, 255}));  // inside the margins
  EXPECT_EQ(ColourAt(picture, 15.f, 10.f), (ZAVColorRGBA{255, 255, 255, 255}));  // the sheet the image left bare
  EXPECT_EQ(picture.GetPixel(1, 1), (ZAVColorRGBA{128, 128, 128, 255}));                     // around it
  EXPECT_EQ(ColourAt(picture, x1 + 100.f, 423.f), (ZAVColorRGBA{255, 50, 50, 255}));  // off the paper's top

  const std::string file = SettingFolder() + "/preview.png";
  ASSERT_TRUE(Play("picture PreviewFrame " + file)) << _out.str();
  EXPECT_THAT(_out.str(), HasSubstr("saved the picture of PreviewFrame into " + file));
  EXPECT_GT(std::filesystem::file_size(file), 100u);
  EXPECT_FALSE(Play("picture PreviewFrame " + SettingFolder() + "/preview.jpg"));
  EXPECT_FALSE(Play("drag PreviewFrame 75,75"));
  EXPECT_FALSE(Play("drag Printer 1,1 2,2"));  // no viewer there
}

TEST(HostPreviewRun, TheHostPlaysTheLayoutScenarioAndSavesThePreview) {
  char pattern[] = "/tmp/zavhost-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  const ZAVProgramRun host = ZAVRunHost(folder, {ZAV_TEST_DATA_DIR "/scenarios/preview-layout.zavscenario"});
  EXPECT_EQ(host.status, 0) << host.out;
  EXPECT_THAT(host.out, HasSubstr("saved the picture of PreviewFrame into preview.png"));
  std::ifstream png(folder + "/preview.png", std::ios::binary);
  char signature[4] = {};
  png.read(signature, 4);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  std::filesystem::remove_all(folder);
}

}  // namespace
