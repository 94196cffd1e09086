// SVG files read into print models: layers, what draws when layers are shown or
// hidden, the sizes, and what a hostile file cannot make the interpreter do.
#include "ZAVSvgTestModels.h"
#include "ZAVPrintPropertiesManager.h"
#include "ZAVTestSupport.h"

#include <cairo.h>
#include <filesystem>
#include <fstream>

namespace {

// kNone is a pixel on which nothing drew. It differs from kBlack only in its alpha, so the
// comparisons must include alpha.
constexpr ZAVPixelRGBA kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255},
    kBlack{0, 0, 0, 255}, kMagenta{255, 0, 255, 255}, kGreen{0, 255, 0, 255}, kNone{0, 0, 0, 0};

// Children are numbered from 1 to GetChildCount inclusive. Only direct children are listed, so a
// nested layer needs a call on its own parent.
std::vector<std::string> Names(const ZAVPrtVisibilityNode* node) {
  std::vector<std::string> names;
  for (int i = 1; i <= node->GetChildCount(); ++i) names.push_back(node->GetChild(i)->GetName().Str());
  return names;
}

class SvgModel : public ZAVTestFixture {};

TEST_F(SvgModel, LayersBecomeTheVisibilityTreeNestedAsInTheFile) {
  ZAVSmartPtr<ZAVPrtModel> model = ReadSvgModel(SvgFixture("layers.svg"));
  ASSERT_TRUE(model);
  // The caller owns the tree that GetVisibilityTree returns, hence the unique_ptr. A second call
  // answers null, so a test must keep this one for as long as it needs the nodes.
  std::unique_ptr<ZAVPrtVisibilityNode> root(model->GetVisibilityTree());
  ASSERT_TRUE(root);
  EXPECT_EQ(root->GetName().Str(), "layers.svg");
  // The fourth layer has no name in the drawing and is listed under one made from its position.
  EXPECT_EQ(Names(root.get()), (std::vector<std::string>{"A", "B", "C", "Layer 4"}));
  EXPECT_EQ(Names(root->GetChild(2)), std::vector<std::string>{"B1"});
  EXPECT_EQ(root->GetChild(1)->GetVisibleFlag(), 1);
  EXPECT_EQ(root->GetChild(3)->GetVisibleFlag(), 0) << "C is hidden in the file";
  EXPECT_EQ(model->GetVisibilityTree(), nullptr) << "the tree is handed over once";

  ASSERT_EQ(model->GetImages().size(), 1u);
  double w = 0, h = 0;
  model->GetImages().front()->GetSize(w, h);
  // The size is in points, so at 72 DPI the same drawing gives 144 by 80 pixels.
  EXPECT_DOUBLE_EQ(w, 144);
  EXPECT_DOUBLE_EQ(h, 80);
}

TEST_F(SvgModel, ShownLayersDrawAndHiddenOnesDoNot) {
  ZAVSmartPtr<ZAVPrtModel> model = ReadSvgModel(SvgFixture("layers.svg"));
  ASSERT_TRUE(model);
  std::unique_ptr<ZAVPrtVisibilityNode> root(model->GetVisibilityTree());
  // Both pointers lead into the tree that root owns and are valid only while root lives. The cases
  // set flags on these nodes, then pass the whole tree to the model with SetVisibilityNode.
  ZAVPrtVisibilityNode *b = root->GetChild(2), *c = root->GetChild(3);
  // Probes at 72 DPI (a pixel a point): A, B, B1, the content outside the layers,
  // the unnamed layer.
  struct Probe {
    uint32_t x, y;
  };
  const Probe probes[] = {{36, 36}, {108, 18}, {108, 54}, {36, 76}, {108, 76}};
  // The cases share one model and one tree and run in order, each starting from what the previous
  // one left. B is hidden in the second case, so the third must show it again before C can be seen
  // to cover it. Reordering the rows would change the expected colours.
  struct Case {
    const char* name;
    std::function<void()> change;
    ZAVPixelRGBA expected[5];
  } cases[] = {
      {"as in the file", [] {}, {kRed, kBlue, kYellow, kBlack, kMagenta}},
      {"B hidden hides its sub-layer",
       [&] { b->SetVisibleFlag(0), model->SetVisibilityNode(root.get(), 1, nullptr); },
       {kRed, kNone, kNone, kBlack, kMagenta}},
      {"C shown covers A and B",
       [&] { b->SetVisibleFlag(1), c->SetVisibleFlag(1), model->SetVisibilityNode(root.get(), 1, nullptr); },
       {kGreen, kGreen, kGreen, kBlack, kMagenta}},
      {"B1 alone: the drawing hidden, then B1 shown",
       [&] { model->SetVisibility(root->GetName(), 0, 1), model->SetVisibility("B1", 1, 1); },
       {kNone, kNone, kYellow, kNone, kNone}},
      {"the tree followed again", [&] { model->SetVisibilityNode(root.get(), 1, nullptr); },
       {kGreen, kGreen, kGreen, kBlack, kMagenta}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // The change comes before the raster, which draws the model as it stands then. In the fourth
    // case visibility is set on the model by name, leaving the flags in the tree alone: when the
    // tree is passed again in the last case, B and C are both still shown and green returns.
    row.change();
    ZAVSmartPtr<ZAVPixelImage> pixels = RasterizeSvgModel(model.get(), 72);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->GetWidth(), 144u);
    EXPECT_EQ(pixels->GetHeight(), 80u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(pixels->GetPixel(probes[i].x, probes[i].y), row.expected[i]) << "probe " << i;
  }
}

TEST_F(SvgModel, SizesComeFromTheFileOrAreNone) {
  struct Case {
    const char* file;
    double width, height;  // points
  } cases[] = {{"viewbox.svg", 60, 30}, {"nosize.svg", 0, 0}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.file);
    ZAVSmartPtr<ZAVPrtModel> model = ReadSvgModel(SvgFixture(row.file));
    ASSERT_TRUE(model);
    // Starting from -1 proves that GetSize wrote the values, since a drawing without a size must
    // answer 0 and not leave the variables alone.
    double w = -1, h = -1;
    model->GetImages().front()->GetSize(w, h);
    EXPECT_NEAR(w, row.width, 1e-9);
    EXPECT_NEAR(h, row.height, 1e-9);
    // A drawing without a size is still read into a model with an image; only its raster is empty.
    // Callers must therefore test the raster separately from the model.
    EXPECT_EQ(bool(RasterizeSvgModel(model.get(), 72)), row.width > 0) << "no size, no raster";
  }
}

TEST_F(SvgModel, DeclaredEntitiesAreNeitherLoadedNorExpanded) {
  // An external entity and an entity loop: the file reads at once and its layer
  // keeps the reference as text.
  ZAVSmartPtr<ZAVPrtModel> model = ReadSvgModel(SvgFixture("entity.svg"));
  ASSERT_TRUE(model);
  std::unique_ptr<ZAVPrtVisibilityNode> root(model->GetVisibilityTree());
  // A loaded entity would put the content of another file into the layer name, and an expanded one
  // its replacement text. The literal reference shows that neither happened.
  EXPECT_EQ(Names(root.get()), (std::vector<std::string>{"&secret;", "T"}));
  ZAVSmartPtr<ZAVPixelImage> pixels = RasterizeSvgModel(model.get(), 72);
  ASSERT_TRUE(pixels);
  // The unresolved reference does not stop the drawing: its shapes still reach the pixels.
  EXPECT_EQ(pixels->GetPixel(10, 10), kRed);
}

TEST_F(SvgModel, ReferencedImagesAreReadOnlyBesideTheFile) {
  // The drawing gets a folder of its own, one level below top, so that a file can exist outside it
  // and still be reachable by a relative path.
  const std::filesystem::path top = std::filesystem::path(SettingFolder()) / "svgimages";
  std::filesystem::create_directories(top / "drawing");
  auto png = [](const std::filesystem::path& path, double r, double g, double b) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_paint(cr);
    // The context is released before the surface is written, and the surface only after that, as
    // it holds the pixels that go into the file.
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
  };
  // This file really exists and is red. A missing pixel later is thus due to the refusal and not
  // to a wrong path, and red would betray that it was read.
  png(top / "outside.png", 1, 0, 0);
  png(top / "drawing" / "beside.png", 0, 0, 1);
  const std::filesystem::path svg = top / "drawing" / "refs.svg";
  // The stream is a temporary, destroyed at the end of this statement. The text is thereby flushed
  // and the file closed before ReadSvgModel opens it.
  std::ofstream(svg) << "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                        "width='30pt' height='10pt'>"
                        "<image x='0' width='10' height='10' xlink:href='beside.png'/>"
                        "<image x='10' width='10' height='10' xlink:href='../outside.png'/>"
                        "<image x='20' width='10' height='10' xlink:href='file://"
                     << (top / "outside.png").string() << "'/></svg>";
  ZAVSmartPtr<ZAVPrtModel> model = ReadSvgModel(svg.string());
  ASSERT_TRUE(model);
  ZAVSmartPtr<ZAVPixelImage> pixels = RasterizeSvgModel(model.get(), 72);
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->GetPixel(5, 5), kBlue) << "the image beside the file";
  EXPECT_EQ(pixels->GetPixel(15, 5), kNone) << "a relative path out of the folder";
  EXPECT_EQ(pixels->GetPixel(25, 5), kNone) << "an absolute path elsewhere";
}

TEST_F(SvgModel, AHugeRasterIsRefusedAsNotEnoughMemory) {
  ZAVSmartPtr<ZAVPrtModel> model = ReadSvgModel(SvgFixture("huge.svg"));
  ASSERT_TRUE(model);
  // Set before the raster is asked for, because the refusal is then looked up among the recorded
  // infos.
  ZAVPrintPropertiesManager::SetOnErrorAction(1);
  // One is the lowest positive DPI, so the size of the drawing alone makes the raster too large.
  EXPECT_FALSE(RasterizeSvgModel(model.get(), 1));
  // Infos are numbered from 1. The assertion ends the test if there is none, so that number 1 is
  // read only when it exists.
  ASSERT_EQ(ZAVPrintPropertiesManager::GetNbInfo(), 1);
  EXPECT_EQ(ZAVPrintPropertiesManager::GetInfoType(1), 2);
}

TEST_F(SvgModel, ARasterWiderThanASurfaceIsDrawnInTiles) {
  // 2000 mm at 600 DPI: 47244 pixels, beyond cairo's 32767 a side.
  ZAVSmartPtr<ZAVPrtModel> model = ReadSvgModel(SvgFixture("strip.svg"));
  ASSERT_TRUE(model);
  ZAVSmartPtr<ZAVPixelImage> pixels = RasterizeSvgModel(model.get(), 600);
  ASSERT_TRUE(pixels);
  // 2000 / 25.4 * 600 is 47244.09, cut to 47244 pixels. The 236 rows are about 10 mm.
  EXPECT_EQ(pixels->GetWidth(), 47244u);
  EXPECT_EQ(pixels->GetHeight(), 236u);
  EXPECT_EQ(pixels->GetPixel(100, 100), kRed);
  EXPECT_EQ(pixels->GetPixel(20000, 100), kRed) << "the second tile";
  EXPECT_EQ(pixels->GetPixel(30000, 100), kBlue);
  // Column 47000 lies beyond what one cairo surface can hold, so it can be blue only if a later
  // tile was drawn and put at its right offset. Row 230 is close to the last row, 235.
  EXPECT_EQ(pixels->GetPixel(47000, 230), kBlue);
}

TEST_F(SvgModel, FilesThatAreNoSvgAreRefused) {
  const std::filesystem::path dir = std::filesystem::path(SettingFolder());
  struct Case {
    // The rows fail at different stages: no content at all, text that is not XML, well-formed XML
    // with the wrong root, and the right root whose elements are never closed.
    const char* name;
    const char* text;
  } cases[] = {{"empty", ""}, {"not xml", "%PDF-1.4"}, {"another root", "<html/>"}, {"unclosed", "<svg><g>"}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const std::filesystem::path path = dir / "bad.svg";
    // Each row reuses the same path. Opening the stream truncates the previous text, and the
    // temporary closes the file before it is read.
    std::ofstream(path) << row.text;
    EXPECT_FALSE(ReadSvgModel(path.string()));
  }
}

}  // namespace
