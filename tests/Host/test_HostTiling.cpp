// Tiling played as the host's user plays it: the sample drawing tiled on A4 into a
// PDF with one tile removed by a click in the tile viewer, the tile settings read
// back after a restart, and a tile too small to print refused.
#include "ZAV2DViewpoint.h"
#include "ZAVHostScenario.h"
#include "ZAVHostSession.h"
#include "ZAVNavigation2DViewer.h"
#include "ZAVPrintDialog.h"
#include "ZAVPrintDocument.h"
#include "ZAVPrintLengthEditor.h"
#include "ZAVTestProgram.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

using testing::HasSubstr;

namespace {

class HostTiling : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    session = std::make_unique<ZAVHostSession>(ZAVHostOpening{
        [this]() -> ZAVDlgDialog* {
          document = ZAVPrintDocument::CreateSampleDrawing();
          auto* dialog = new ZAVPrintDialog(InteractiveApplication(), "PrintDialog", document, 0);
          dialog->SetVisibility(ZAVDlgShow);
          return dialog;
        },
        [this] {
          if (document) document->Release();
          document = nullptr;
        }});
    scenario = std::make_unique<ZAVHostScenario>(out, session->Start());
    scenario->SetRestarter([this] { return session->Restart(); });
  }
  void TearDown() override {
    scenario.reset();
    session.reset();
    ZAVTestFixture::TearDown();
  }
  void Play(std::initializer_list<const char*> lines) {
    for (const char* line : lines) ASSERT_TRUE(scenario->Play(line)) << line << "\n" << out.str();
  }
  // The tiling dialog: the window the scenario acts on.
  ZAVDialog* Tile() const {
    ZAVDlgDialog* window = scenario->Window();
    return window && window->GetName().Str() == "Tile" ? window : nullptr;
  }
  // The click line on the pixel of the tiling dialog's viewer that shows a point
  // of the sheet image (mm), as the user would find it on the picture.
  std::string ClickLine(float x, float y) const {
    auto* viewer = static_cast<ZAVNavigation2DViewer*>(ZAVDlgUser::Find(Tile(), "Viewer"));
    if (!viewer) return "click Tile/Viewer none";
    float px, py;
    viewer->GetMain2DViewpoint()->ComputePixelFromModel(x, y, px, py);
    return "click Viewer " + std::to_string(px) + "," + std::to_string(py);
  }
  float Editor(const char* name) const {
    return static_cast<ZAVPrintLengthEditor*>(ZAVDlgUser::Find(Tile(), name))->GetValue();
  }

  std::ostringstream out;
  ZAVPrintDocument* document = nullptr;
  std::unique_ptr<ZAVHostSession> session;
  std::unique_ptr<ZAVHostScenario> scenario;
};

TEST_F(HostTiling, TheSampleDrawingTiledOnA4PrintsItsKeptTilesAndTheSettingsComeBack) {
  const std::string pdf = SettingFolder() + "/tiles.pdf";
  // The A3 drawing at full size on A4 without margins: 206 x 293 tiles, 3 x 2.
  Play({"select Printer/PrinterList \"PDF file\"", "check NoFitting on", "check Tiling on", "press TilingDialog",
        "window Tile"});
  ASSERT_NE(Tile(), nullptr);
  Play({"type WidthEditor 150", "check RemoveTileRadioB on"});
  const std::string click = ClickLine(160.f, 10.f);  // the second tile of the bottom row
  ASSERT_TRUE(scenario->Play(click)) << click << "\n" << out.str();
  const std::string picture = "picture Viewer " + SettingFolder() + "/tiles.png";
  ASSERT_TRUE(scenario->Play(picture)) << out.str();
  Play({"ok", "window PrintDialog", "check Printer/PrintToFile on",
        "check Printer/PrintToOneFile on"});
  ASSERT_TRUE(scenario->Play("type Printer/Editor " + pdf));
  Play({"apply"});
  const ZAVProgramRun info = ZAVRunProgram(SettingFolder(), {"pdfinfo", pdf});
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_THAT(info.out, HasSubstr("Pages:           5"));  // 3 x 2 cells of 150 x 293, one removed

  EXPECT_TRUE(std::filesystem::exists(SettingFolder() + "/tiles.png"));
  Play({"restart", "check Tiling on", "press TilingDialog", "window Tile"});
  ASSERT_NE(Tile(), nullptr);
  EXPECT_FLOAT_EQ(Editor("WidthEditor"), 150.f);
  EXPECT_FLOAT_EQ(Editor("HeightEditor"), 293.f);
}

TEST_F(HostTiling, ATileWidthOfAThousandthOfAMillimetreIsRefused) {
  Play({"select Printer/PrinterList \"PDF file\"", "check Tiling on", "press TilingDialog", "window Tile",
        "answer TileDefinitionFailed ok", "type WidthEditor 0.001"});
  EXPECT_THAT(out.str(), HasSubstr("TileDefinitionFailed"));
  EXPECT_FLOAT_EQ(Editor("WidthEditor"), 206.f);
}

}  // namespace
