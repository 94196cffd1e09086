// The rasterizer widget on real SVG files: its labels, its layer rows, the pixels of
// its preview and of the rasters it makes.
#include "ZAVMultimedia2DRasterizerUIWidget.h"

#include "ZAVBoxingOfZAVMathPoint2Df.h"
#include "ZAVBoxingOfZAVUnicodeString.h"
#include "ZAVBoxingOfint.h"
#include "ZAVDictionary.h"
#include "ZAVEnvironment.h"
#include "ZAVSYPMetaClassBuilder.h"
#include "ZAVTestSupport.h"
#include "ZAVVidCtlCheckBox.h"
#include "ZAVVidCtlTreeView.h"
#include "ZAVVidGPLabel.h"
#include "ZAVVidGPSquare.h"

#include <gmock/gmock.h>
#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using ::testing::ElementsAre;

// kNone is the fully transparent pixel of a raster where nothing is drawn. A preview never shows
// it for a hidden layer: there the checkerboard comes through, as kLight or as a darker grey.
constexpr ZAVPixelRGBA kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255},
    kBlack{0, 0, 0, 255}, kNone{0, 0, 0, 0}, kLight{255, 255, 255, 255};

std::string Fixture(const char* name) { return std::string(ZAV_TEST_DATA_DIR) + "/svg/" + name; }

// Each test starts with a new widget that has no drawing, so what a test expects never depends on
// the one before it.
class RasterizerWidget : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    // Both variables are settled before the widget is constructed. Unsetting SVG_LAYERS_ICONS
    // keeps a value from the surrounding shell from changing the thumbnail sizes.
    ZAVSetEnv("ZAVGraphicPath", (std::string(ZAV_TEST_DATA_DIR) + "/../../resources").c_str());
    ZAVSetEnv("SVG_LAYERS_ICONS", nullptr);
    _widget = ZAVSmartPtr<ZAVMultimedia2DRasterizerUIWidget>::Adopt(new ZAVMultimedia2DRasterizerUIWidget());
  }
  void TearDown() override {
    // The widget is let go first, while the environment and the base fixture it was made under
    // still stand; the rest undoes SetUp in reverse.
    _widget = {};
    ZAVSetEnv("ZAVGraphicPath", nullptr);
    ZAVSetEnv("SVG_LAYERS_ICONS", nullptr);
    ZAVTestFixture::TearDown();
  }

  // A missing object, or one that is not a label, gives "<no label>", which a failed comparison
  // shows as such and which differs from a label with empty text.
  std::string Label(const char* name) const {
    auto* label = dynamic_cast<ZAVVidGPLabel*>(_widget->RetrieveSypNamedObject(name));
    return label ? label->GetText().Str() : "<no label>";
  }
  ZAVVidCtlTreeView* Tree() const { return dynamic_cast<ZAVVidCtlTreeView*>(_widget->RetrieveSypNamedObject("SVGLayersTree")); }
  ZAVVidMdlStandardTree* Rows() const { return Tree()->GetSourceModel(); }
  ZAVVidCtlCheckBox* SelectAllBox() const {
    return dynamic_cast<ZAVVidCtlCheckBox*>(_widget->RetrieveSypNamedObject("SelectAllCheckBox"));
  }
  // The tests ask for the texture again after each change instead of keeping the pointer, so they
  // read the preview as it is now.
  ZAVPixelImage* Preview() const {
    auto* square = dynamic_cast<ZAVVidGPSquare*>(_widget->RetrieveSypNamedObject("Preview"));
    return square ? square->GetTexture() : nullptr;
  }
  // The properties of a row sit in its data element 0. Text, Int and SetChecked use the result
  // without a test, so they need a row that exists.
  static ZAVSYPDataBlock* Block(const ZAVVidMdlTreeItem* item) {
    return item ? dynamic_cast<ZAVSYPDataBlock*>(item->GetDataElement(0)) : nullptr;
  }
  static std::string Text(const ZAVVidMdlTreeItem* item) {
    ZAVBaseUnknown_var v;
    ZAVUnicodeString text;
    Block(item)->GetProperty("TextPpty", v);
    ZAVBoxingOfZAVUnicodeString::Unbox(v, text);
    return text.Str();
  }
  // The value starts at -1 because an unbox that fails leaves its target alone: a missing property
  // then reads -1, which is neither of the flag values 0 and 1.
  static int Int(const ZAVVidMdlTreeItem* item, const char* name) {
    ZAVBaseUnknown_var v;
    int value = -1;
    Block(item)->GetProperty(name, v);
    ZAVBoxingOfint::Unbox(v, value);
    return value;
  }
  static std::vector<std::string> ChildTexts(const ZAVVidMdlTreeItem* item) {
    std::vector<std::string> texts;
    for (int i = 0; i < item->GetChildNumber(); ++i) texts.push_back(Text(item->GetChild(i)));
    return texts;
  }
  // Expands the root row, then answers its child row of that text.
  ZAVVidMdlTreeItem* ExpandRoot() const {
    // The expansion replaces the placeholder child by the layer rows, so it has to come before a
    // layer is looked up. The answer is the root item itself, ready to be passed to Child.
    Tree()->ExpandItem(Rows()->GetRoot(0));
    return Rows()->GetRootItem();
  }
  // The first match wins, so of two layers with one name this reaches just the upper row; a test
  // with such twins must go by index. No match gives null.
  static ZAVVidMdlTreeItem* Child(const ZAVVidMdlTreeItem* item, const std::string& text) {
    for (int i = 0; i < item->GetChildNumber(); ++i)
      if (Text(item->GetChild(i)) == text) return item->GetChild(i);
    return nullptr;
  }
  // Setting the property is all it takes to make the widget act: the tests read the visibility
  // tree, the preview and the rasters straight afterwards.
  static void SetChecked(const ZAVVidMdlTreeItem* item, int checked) {
    Block(item)->SetProperty("Checked", ZAVBoxingOfint::Box(checked));
  }

  ZAVSmartPtr<ZAVMultimedia2DRasterizerUIWidget> _widget;
};

// layers.svg is 144 by 80 points (50.8 by 28.2 mm): the preview is rasterized at
// 600 / 50.8 * 25.4 + 0.5 = 300 DPI, 600 by 333 pixels, inserted into the 640 by
// 640 checkerboard at (20, 154). Points (px, py) of the drawing show at
// (20 + px * 300 / 72, 154 + py * 300 / 72).
struct PreviewProbe {
  // Coordinates are pixels of the 640 by 640 preview, not points of the drawing.
  int x, y;
};
// Taken back to points, kA is ((170 - 20) * 72 / 300, (304 - 154) * 72 / 300) = (36, 36), kB is
// (108, 18), kB1 (108, 54) and kStrip about (36, 76). Rasters at 72 DPI have one pixel per point,
// so the tests below probe them at these same numbers. kCorner lies left of the drawing, which
// starts at x = 20.
constexpr PreviewProbe kA{170, 304}, kB{470, 229}, kB1{470, 379}, kStrip{170, 470}, kCorner{5, 5};

TEST_F(RasterizerWidget, ALoadedDrawingShowsItsNameSizeDpiRootRowAndPreview) {
  EXPECT_EQ(_widget->GetDPI(), 72u);
  EXPECT_EQ(_widget->GetRasterizeImageV(), nullptr) << "no model before a load";

  ASSERT_EQ(_widget->SetVectorialFile(ZAVUnicodeString(Fixture("layers.svg")), 150), 1);
  EXPECT_EQ(Label("SVGFileName"), "layers.svg");
  EXPECT_EQ(Label("SVGSize"), "50.8x28.2");
  EXPECT_EQ(Label("SVGDPI"), "150");

  ZAVVidMdlTreeItem* root = Rows()->GetRootItem();
  ASSERT_TRUE(root);
  EXPECT_EQ(Text(root), "layers.svg");
  // The root row counts as checked but its check box is not active, unlike the layer rows, whose
  // CheckBoxActivated is 1.
  EXPECT_EQ(Int(root, "CheckBoxActivated"), 0);
  EXPECT_EQ(Int(root, "Checked"), 1);
  EXPECT_THAT(ChildTexts(root), ElementsAre("Dummy")) << "children are made on the first expansion";

  ZAVPixelImage* preview = Preview();
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->GetWidth(), 640u);
  // The probes assume a preview at 300 DPI although the file was loaded with 150: the DPI asked
  // for governs the label and the raster, not the preview.
  EXPECT_EQ(preview->GetPixel(kA.x, kA.y), kRed);
  EXPECT_EQ(preview->GetPixel(kB.x, kB.y), kBlue);
  EXPECT_EQ(preview->GetPixel(kB1.x, kB1.y), kYellow);
  EXPECT_EQ(preview->GetPixel(kStrip.x, kStrip.y), kBlack);
  EXPECT_EQ(preview->GetPixel(kCorner.x, kCorner.y), kLight) << "the checkerboard around the drawing";

  ZAVPixelImage* first = _widget->GetRasterizeImageV();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetWidth(), 300u);  // 50.8 mm at 150 DPI
  // 80 points at 150 DPI are 80 / 72 * 150 = 166.7, rounded to 167. Pixel (75, 75) is point (36,
  // 36), the same spot of A as kA.
  EXPECT_EQ(first->GetHeight(), 167u);
  EXPECT_EQ(first->GetPixel(75, 75), kRed);
  // The extra reference keeps the first raster alive through the next call. Its address therefore
  // cannot be used again, which makes the comparison of pointers meaningful, and a count of 1
  // afterwards shows that the widget has dropped its own reference.
  ZAVSmartPtr<ZAVPixelImage> kept(first);
  EXPECT_NE(_widget->GetRasterizeImageV(), first);
  EXPECT_EQ(kept->GetRefCount(), 1u) << "the second raster releases the first";
}

TEST_F(RasterizerWidget, SetDpiShowsTheDpiAndKeepsThePreviewDpi) {
  ASSERT_EQ(_widget->SetVectorialFile(ZAVUnicodeString(Fixture("layers.svg")), 72), 1);
  _widget->SetDPI(300);
  EXPECT_EQ(Label("SVGDPI"), "300");
  EXPECT_EQ(Preview()->GetPixel(kB.x, kB.y), kBlue);
  // 50.8 mm at 300 DPI are 600 pixels; at the 72 DPI of the load they would be 144.
  EXPECT_EQ(_widget->GetRasterizeImageV()->GetWidth(), 600u);
}

TEST_F(RasterizerWidget, OnlySvgFilesThatReadReplaceWhatIsShown) {
  // Where a backslash is an ordinary character in file names, as on Linux, this is one folder with
  // backslashes in its name. The path then mixes both separators, and the label must start after
  // the last of either kind.
  const std::filesystem::path dir = std::filesystem::path(SettingFolder()) / "C:\\dir\\sub";
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(Fixture("layers.svg"), dir / "plan.svg");
  std::filesystem::copy_file(Fixture("layers.svg"), dir / "x\\UPPER.SVG");
  std::filesystem::copy_file(Fixture("layers.svg"), dir / "plan.svg.bak");
  std::filesystem::copy_file(Fixture("layers.svg"), dir / "plan.txt");
  // The file has the right extension but ends inside two open elements, so it fails in reading,
  // not by its name. The temporary stream closes at the end of the statement, so the text is on
  // disk before the load.
  std::ofstream(dir / "broken.svg") << "<svg><g>";

  // The order of the rows matters, as one widget takes them in turn: the four refused files must
  // leave the label that the second row set.
  struct Case {
    std::string path;
    int answer;
    const char* fileLabel;  // after the call
  } cases[] = {
      {(dir / "plan.svg").string(), 1, "plan.svg"},
      {(dir / "x\\UPPER.SVG").string(), 1, "UPPER.SVG"},  // either separator; any case
      {(dir / "plan.svg.bak").string(), 0, "UPPER.SVG"},
      {(dir / "plan.txt").string(), 0, "UPPER.SVG"},
      {(dir / "missing.svg").string(), 0, "UPPER.SVG"},
      {(dir / "broken.svg").string(), 0, "UPPER.SVG"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.path);
    EXPECT_EQ(_widget->SetVectorialFile(ZAVUnicodeString(row.path), 96), row.answer);
    EXPECT_EQ(Label("SVGFileName"), row.fileLabel);
    // Each row passes 96, so the DPI reads 96 after a refused file too.
    EXPECT_EQ(_widget->GetDPI(), 96u);
    EXPECT_EQ(Preview()->GetPixel(kA.x, kA.y), kRed) << "the preview of the last file that read";
  }
  // After broken.svg the display and the model differ: the label and the preview still belong to
  // UPPER.SVG, but there is nothing to rasterize.
  EXPECT_EQ(_widget->GetRasterizeImageV(), nullptr) << "a failed load leaves an empty model";
}

TEST_F(RasterizerWidget, ExpandingARowMakesItsChildRowsOnceLastFirst) {
  ASSERT_EQ(_widget->SetVectorialFile(ZAVUnicodeString(Fixture("layers.svg")), 72), 1);
  ZAVVidMdlTreeItem* root = ExpandRoot();
  // The file holds A, B, C, Layer 4 in that order. Since SVG paints later elements over earlier
  // ones, the reversed rows put the topmost layer first.
  EXPECT_THAT(ChildTexts(root), ElementsAre("Layer 4", "C", "B", "A"));
  EXPECT_EQ(Int(Child(root, "C"), "Checked"), 0) << "hidden in the file";
  EXPECT_EQ(Int(Child(root, "A"), "Checked"), 1);
  EXPECT_EQ(Int(Child(root, "A"), "CheckBoxActivated"), 1);
  // B has a sub-layer and so gets a placeholder to be expanded in its turn; A has none and stays
  // without children.
  EXPECT_THAT(ChildTexts(Child(root, "B")), ElementsAre("Dummy"));
  EXPECT_TRUE(ChildTexts(Child(root, "A")).empty());

  Tree()->ExpandItem(Rows()->GetRoot(0));
  EXPECT_EQ(root->GetChildNumber(), 4) << "a second expansion changes nothing";
}

TEST_F(RasterizerWidget, ThumbnailsShowTheirLayerAloneAtTheSizeAsked) {
  // 50.8 mm wide: 32 pixels give int(32 / 50.8 * 25.4 + 0.5) = 16 DPI, a 32 by 18
  // thumbnail; 64 pixels 32 DPI, 64 by 36.
  struct Case {
    // Unset and the non-number "many" both give the 32 pixels of the default, "0" turns thumbnails
    // off, and "99999" is limited to 512.
    const char* icons;  // null: unset
    bool thumbnail;
    // The height follows from the DPI: 80 / 72 * 16 = 17.8, so 18. At the limit, 512 / 50.8 * 25.4
    // + 0.5 gives 256 DPI and 80 / 72 * 256 = 284.4, so 284.
    ZAVMathPoint2Df dimension;
    uint32_t width;
  } cases[] = {{nullptr, true, {32, 18}, 32},   {"64", true, {64, 36}, 64},   {"0", false, {}, 0},
               {"many", true, {32, 18}, 32},    {"99999", true, {512, 284}, 512}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.icons ? row.icons : "unset");
    ZAVSetEnv("SVG_LAYERS_ICONS", row.icons);
    // The same widget serves each row, so a new setting must take effect with the next load and
    // expansion, without a new widget.
    ASSERT_EQ(_widget->SetVectorialFile(ZAVUnicodeString(Fixture("layers.svg")), 72), 1);
    ZAVVidMdlTreeItem* a = Child(ExpandRoot(), "A");
    ASSERT_TRUE(a);
    EXPECT_EQ(Block(a)->IsPropertySet("Icon"), row.thumbnail ? 1 : 0);
    EXPECT_EQ(Block(a)->IsPropertySet("MinimumIconDim"), row.thumbnail ? 1 : 0);
    if (!row.thumbnail) continue;
    ZAVBaseUnknown_var v;
    Block(a)->GetProperty("MinimumIconDim", v);
    ZAVMathPoint2Df dimension;
    ASSERT_EQ(ZAVBoxingOfZAVMathPoint2Df::Unbox(v, dimension), 0);
    // The tolerance admits an exact size as well as a rounded one, such as 17.78 for 18.
    EXPECT_NEAR(dimension.x, row.dimension.x, 0.5);
    EXPECT_NEAR(dimension.y, row.dimension.y, 0.5);
    Block(a)->GetProperty("Icon", v);
    auto* icon = dynamic_cast<ZAVPixelImage*>(v.get());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetWidth(), row.width);
    // The probes scale with the thumbnail. At 32 pixels they are (8, 4) and (24, 4), which at 16
    // DPI are the points (36, 18) in A and (108, 18) in B.
    EXPECT_EQ(icon->GetPixel(row.width / 4, row.width / 8), kRed) << "A itself";
    EXPECT_EQ(icon->GetPixel(row.width * 3 / 4, row.width / 8), kNone) << "B is not in A's thumbnail";
  }
  // The thumbnails leave the model showing every layer as its row says.
  EXPECT_EQ(Preview()->GetPixel(kB.x, kB.y), kBlue);
}

TEST_F(RasterizerWidget, ARowsCheckBoxShowsOrHidesItsLayerAndItsSubLayers) {
  ASSERT_EQ(_widget->SetVectorialFile(ZAVUnicodeString(Fixture("layers.svg")), 72), 1);
  ZAVVidMdlTreeItem* root = ExpandRoot();
  SetChecked(Child(root, "B"), 0);
  // The visibility tree holds the layers in file order from index 1: A, B, C, Layer 4. The rows
  // run the other way from index 0, so it is by coincidence that B is number 2 in both.
  EXPECT_EQ(_widget->GetVisibilityTree()->GetChild(2)->GetVisibleFlag(), 0);
  EXPECT_EQ(Preview()->GetPixel(kB.x, kB.y), kLight);
  // Which checkerboard colour lies under B1 does not matter here, just that its yellow is gone.
  EXPECT_NE(Preview()->GetPixel(kB1.x, kB1.y), kYellow) << "B1 goes with B";
  EXPECT_EQ(Preview()->GetPixel(kA.x, kA.y), kRed);
  ZAVPixelImage* raster = _widget->GetRasterizeImageV();
  EXPECT_EQ(raster->GetPixel(108, 18), kNone);
  EXPECT_EQ(raster->GetPixel(36, 36), kRed);
  SetChecked(Child(root, "B"), 1);
  EXPECT_EQ(Preview()->GetPixel(kB1.x, kB1.y), kYellow);
}

TEST_F(RasterizerWidget, LayersOfTheSameNameAreEachTheirOwnRow) {
  const std::filesystem::path path = std::filesystem::path(SettingFolder()) / "twins.svg";
  std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg' width='20pt' height='10pt'>"
                         "<g id='X'><rect width='10' height='10' fill='#ff0000'/></g>"
                         "<g id='X'><rect x='10' width='10' height='10' fill='#0000ff'/></g></svg>";
  ASSERT_EQ(_widget->SetVectorialFile(ZAVUnicodeString(path.string()), 72), 1);
  ZAVVidMdlTreeItem* root = ExpandRoot();
  ASSERT_EQ(root->GetChildNumber(), 2);
  // The two layers share the id X, so a layer looked up by name could be the wrong one, and the
  // red square would vanish instead of the blue.
  SetChecked(root->GetChild(0), 0);  // the second layer: rows stand last first
  ZAVPixelImage* raster = _widget->GetRasterizeImageV();
  EXPECT_EQ(raster->GetPixel(5, 5), kRed);
  EXPECT_EQ(raster->GetPixel(15, 5), kNone);
}

TEST_F(RasterizerWidget, SelectAllSetsEveryRowAndLayerButTheRoot) {
  ASSERT_EQ(_widget->SetVectorialFile(ZAVUnicodeString(Fixture("layers.svg")), 72), 1);
  ZAVVidMdlTreeItem* root = ExpandRoot();
  // B is the third row, index 2. It is expanded so that a row for B1 exists when Select all is
  // pressed and its check box can be tested below.
  Tree()->ExpandItem(Rows()->CreateIndex(2, 0, Rows()->GetRoot(0)));  // B
  ZAVVidCtlCheckBox* box = SelectAllBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->GetLabel().Str(), "Select all");

  box->Press();  // checked: every layer shows, C too
  EXPECT_EQ(box->GetCheckState(), 1);
  EXPECT_EQ(Int(Child(root, "C"), "Checked"), 1);
  EXPECT_EQ(_widget->GetVisibilityTree()->GetChild(3)->GetVisibleFlag(), 1);

  SetChecked(Child(root, "A"), 0);
  EXPECT_EQ(box->GetCheckState(), 0) << "unchecking a row unchecks Select all";
  SetChecked(Child(root, "A"), 1);
  EXPECT_EQ(box->GetCheckState(), 0) << "checking one leaves it";

  // Unchecking A left the box unchecked, and Press toggles. Without this line the next Press would
  // check it and show every layer instead of hiding them.
  box->SetCheckState(1);
  box->Press();  // unchecked: only the root and what lies outside every layer
  for (const char* name : {"A", "B", "C", "Layer 4"}) EXPECT_EQ(Int(Child(root, name), "Checked"), 0) << name;
  EXPECT_EQ(Int(Child(Child(root, "B"), "B1"), "Checked"), 0);
  EXPECT_EQ(Int(root, "Checked"), 1);
  EXPECT_EQ(_widget->GetVisibilityTree()->GetVisibleFlag(), 1);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(_widget->GetVisibilityTree()->GetChild(i)->GetVisibleFlag(), 0);
  ZAVPixelImage* raster = _widget->GetRasterizeImageV();
  EXPECT_EQ(raster->GetPixel(36, 36), kNone);
  // This is the point of kStrip. The black strip belongs to no layer, so it is still drawn when
  // all the layers are hidden.
  EXPECT_EQ(raster->GetPixel(36, 76), kBlack);
  // The guard is down again: a row's check box acts.
  SetChecked(Child(root, "A"), 1);
  // A new raster is fetched because the one held in raster was made before A was shown again, and
  // this call releases it.
  EXPECT_EQ(_widget->GetRasterizeImageV()->GetPixel(36, 36), kRed);
}

TEST_F(RasterizerWidget, DrawingsWithoutOrWithHugeSizesAreNotRasterized) {
  ASSERT_EQ(_widget->SetVectorialFile(ZAVUnicodeString(Fixture("nosize.svg")), 72), 1);
  ASSERT_TRUE(Preview());
  // The load itself succeeds and the preview exists, but without a size no DPI can be worked out,
  // so the darker checkerboard square stays uncovered.
  EXPECT_EQ(Preview()->GetPixel(330, 310), (ZAVPixelRGBA{204, 204, 204, 255})) << "the bare checkerboard";
  EXPECT_EQ(_widget->GetRasterizeImageV(), nullptr);
  EXPECT_EQ(Block(Rows()->GetRootItem())->IsPropertySet("Icon"), 0);

  // The capture starts before the load, so the message counts whether it is printed while loading
  // or when the raster is asked for.
  testing::internal::CaptureStdout();
  ASSERT_EQ(_widget->SetVectorialFile(ZAVUnicodeString(Fixture("huge.svg")), 72), 1);
  EXPECT_EQ(_widget->GetRasterizeImageV(), nullptr);
  EXPECT_THAT(testing::internal::GetCapturedStdout(), ::testing::HasSubstr("Error: image is NULL.\n"));
}

TEST_F(RasterizerWidget, TheFrameworkMakesTheWidgetThroughItsLateType) {
  auto* builder = static_cast<ZAVSYPMetaClassBuilder*>(
      ZAVCreateLateType("ZAVMultimedia2DRasterizerUIWidgetSYPMetaClassBuilder"));
  ASSERT_TRUE(builder);
  EXPECT_STREQ(builder->GetClassName(), "ZAVMultimedia2DRasterizerUIWidget");
  ASSERT_TRUE(builder->GetMetaClass());
  EXPECT_EQ(builder->GetMetaClass()->GetBaseClassName(), "ZAVVidCtl");
  auto made = ZAVBaseUnknown_var::Adopt(builder->GetMetaClass()->CreateInstance());
  ASSERT_TRUE(made);
  EXPECT_STREQ(made->IsA(), "ZAVMultimedia2DRasterizerUIWidget");
  EXPECT_TRUE(made->IsAKindOf("ZAVVidCtl"));
  EXPECT_EQ(_widget->GetResourceFilename(0).Str(), "ZAVMultimedia2DRasterizerUIWidget");
  // The test owns the builder it was given. It is deleted after the last use of its class name and
  // meta-class, while the widget made through it lives on to the end of the test.
  delete builder;

  const std::vector<std::string> order = ZAVDictionaryOrder();
  const auto widget = std::find(order.begin(), order.end(), "ZAVMultimedia2DRasterizerUIWidgetSYPMetaClassBuilder");
  const auto dialogs = std::find(order.begin(), order.end(), "ZAVPrintSVGDialog");
  ASSERT_NE(widget, order.end());
  // Iterators of a vector compare by position, so less means registered earlier.
  EXPECT_LT(widget, dialogs) << "the widget's late type comes before the driver dialogs'";
}

}  // namespace
