// The rasterizer widget: its layout, loading an SVG file, the preview and rasterizing.
// The layer tree is in ZAVMultimedia2DRasterizerLayerTree.cpp.
#include "ZAVMultimedia2DRasterizerUIWidget.h"
#include "ZAVMultimedia2DRasterizerModule.h"

#include "ZAVApplication.h"
#include "ZAVBoxingOfZAVMathPoint2Df.h"
#include "ZAVBoxingOfZAVUnicodeString.h"
#include "ZAVBoxingOfint.h"
#include "ZAVDictionary.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintInterpreter.h"
#include "ZAVPrintModelImage.h"
#include "ZAVPrintRepDevice.h"
#include "ZAVSYPMetaClassBuilder.h"
#include "ZAVVidCtlCheckBox.h"
#include "ZAVVidCtlGroupBox.h"
#include "ZAVVidCtlTreeView.h"
#include "ZAVVidEventHandler.h"
#include "ZAVVidGPLabel.h"
#include "ZAVVidGPSquare.h"
#include "ZAVVidLayGrid.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string_view>

// Builds the widget's controls, loads a drawing into _model and turns that model into pixels.
// SetVectorialFile reads the file, derives _width and _height in millimetres and makes the root
// row; the thumbnails, the preview and the final image then depend on this state. All three go
// through RasterizeModel, which returns an image with a reference the caller must take over. Init
// may stop early and leave controls null, so the other methods test them before use. The functions
// at the end register the widget's type for creation by name.
ZAV_IMPLEMENT_CLASS(ZAVMultimedia2DRasterizerUIWidget, ZAVVidCtl, "Velorin")

namespace {

constexpr const char* kStyleSheet = "ZAVMultimedia2DRasterizerUIWidget.sypstyle";

// ".svg" at the end of the path, in any case.
bool IsSvgPath(const std::string& path) {
  constexpr std::string_view kSuffix = ".svg";
  // Keeps the subtraction below from wrapping round for a path shorter than the suffix.
  if (path.size() < kSuffix.size()) return false;
  // The cast matters: std::tolower is undefined for a negative char, as in a path with accented
  // letters.
  for (size_t i = 0; i < kSuffix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(path[path.size() - kSuffix.size() + i])) != kSuffix[i]) return false;
  return true;
}

}  // namespace

// Does nothing without a main application or with one that is not interactive; the type test is
// what makes the static_cast valid.
void ZAVRasterizerBusyCursor() {
  if (ZAVApplication* app = ZAVApplication::MainApplication())
    if (app->IsAKindOf(ZAVInteractiveApplication::ClassName()))
      static_cast<ZAVInteractiveApplication*>(app)->SetBusyCursor(1);
}

ZAVMultimedia2DRasterizerUIWidget::ZAVMultimedia2DRasterizerUIWidget(ZAVCommand* father, const ZAVString& name)
    : ZAVVidCtl(father, name) {
  Init();
  SetDropMode(1);
  AddHandler(ZAVVidGP::Drop(), ZAVVidMakeEventHandler(this, &ZAVMultimedia2DRasterizerUIWidget::OnDrop).get(), 0);
}

// CreateWidget needs a constructor without arguments; delegating gives both ways of creation the
// same setup.
ZAVMultimedia2DRasterizerUIWidget::ZAVMultimedia2DRasterizerUIWidget() : ZAVMultimedia2DRasterizerUIWidget(nullptr, ZAVString()) {}

// The row bindings go before the tree whose nodes they point to, and the tree before the model it
// was obtained from. _preview and _selectAll are only forgotten, since they were created with this
// widget as their parent.
ZAVMultimedia2DRasterizerUIWidget::~ZAVMultimedia2DRasterizerUIWidget() {
  _rowFactory.reset();
  _previewImage = {};
  _rasterized = {};
  _rowNodes.clear();
  _root.reset();
  _model = {};
  _checkerboard = {};
  _treeView = {};
  _treeModel = {};
  _preview = nullptr;
  _selectAll = nullptr;
}

// Level 0 is this class's own resource file and each higher level is passed to the base class one
// lower: level 1 here is its level 0.
ZAVString ZAVMultimedia2DRasterizerUIWidget::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVMultimedia2DRasterizerUIWidget") : ZAVVidCtl::GetResourceFilename(level - 1);
}

// Consumes the drop and does nothing more; no file is loaded this way.
void ZAVMultimedia2DRasterizerUIWidget::OnDrop(ZAVBaseUnknown*, ZAVSYPEventArgs* args) {
  if (args) args->Consume();
}

// A missing object, or one that is not a label, is passed over, so a layout without this label
// does not stop a load.
void ZAVMultimedia2DRasterizerUIWidget::SetLabel(const char* name, const ZAVUnicodeString& text) const {
  ZAVBaseUnknown* found = RetrieveSypNamedObject(name);
  if (found && found->IsAKindOf("ZAVVidGPLabel")) static_cast<ZAVVidGPLabel*>(found)->SetText(text);
}

// The group box is not created here but looked up by name once the style is set. Without it Init
// ends at once, and with no row factory SetVisibilityNodeDisplay makes no rows.
void ZAVMultimedia2DRasterizerUIWidget::Init() {
  SetCustomStyle(kStyleSheet, "SVGLayersCtl", "");
  ZAVBaseUnknown* found = RetrieveSypNamedObject("SVGTreeLayers");
  if (!found || !found->IsAKindOf("ZAVVidCtlGroupBox")) return;
  auto* group = static_cast<ZAVVidCtlGroupBox*>(found);

  auto* grid = new (std::nothrow) ZAVVidLayGrid(group, "Layers Grid");
  if (!grid) {
    Check_Pointer_Failed__("lLayersGrid", __FILE__, __LINE__, nullptr);
    return;
  }
  // The tree view lives in the grid; the widget holds a reference of its own.
  _treeView = new (std::nothrow) ZAVVidCtlTreeView(grid, "SVGLayersTree");
  _treeModel = ZAVSmartPtr<ZAVVidMdlStandardTree>::Adopt(new (std::nothrow) ZAVVidMdlStandardTree());
  // Both or neither are kept, so that a non-null _treeModel means there is a view showing it.
  if (!_treeView || !_treeModel) {
    _treeView = {};
    _treeModel = {};
    return;
  }
  grid->SetCellSpacing(5);
  grid->SetRowWeight(1, 1.0f);
  grid->SetColumnWeight(1, 1.0f);
  grid->SetDimension({800.f, 600.f});
  group->SetContent(grid);

  // A control that cannot be made is reported and the widget goes on without it.
  _selectAll = ZAVVidCtlCheckBox::CreateCheckBox(this, "SelectAllCheckBox");
  if (!_selectAll) {
    Check_Pointer_Failed__("_SelectAllCheckBox", __FILE__, __LINE__, nullptr);
  } else {
    _selectAll->AddHandler(ZAVVidCtlButton::Click(),
                           ZAVVidMakeEventHandler(this, &ZAVMultimedia2DRasterizerUIWidget::HandleSelectAllCheckBoxClick).get(), 0);
    _selectAll->SetLabel("Select all");
    _selectAll->SetCheckState(0);
    grid->SetConstraints(_selectAll, ZAVVidLayGridConstraints(0, 0, 1, 1, 1, 1, 1, 1));
  }

  _treeView->SetUniformItemSizes(1);
  _treeView->SetItemsScrollMode(0);
  _treeView->SetSelectionMode(3);
  _treeView->SetDataTemplate("SVGTreeLayersTemplate", kStyleSheet);
  _treeView->SetSourceModel(_treeModel.get());
  _treeView->SetMinimumDimension({200.f, 600.f});
  _treeView->SetHScrollbarPolicy(2);
  _treeView->SetVScrollbarPolicy(2);
  _treeView->SetVisibleFlag(1);
  grid->SetConstraints(_treeView.get(), ZAVVidLayGridConstraints(0, 1, 1, 1, 1, 1, 1, 1));
  // Once: every load's rows are expanded through the same handler.
  _treeView->AddHandler(ZAVVidCtlAbstractItemsView::ExpansionChanged(),
                        ZAVVidMakeEventHandler(this, &ZAVMultimedia2DRasterizerUIWidget::OnTreeViewExpansionChanged).get(), 0);

  _preview = new (std::nothrow) ZAVVidGPSquare(this, "Preview", 0);
  if (!_preview) {
    Check_Pointer_Failed__("_Preview", __FILE__, __LINE__, nullptr);
  } else {
    _preview->SetPickFlag(0);
    _preview->SetRequestedMinimumDimension({float(kPreviewSize), float(kPreviewSize)});
    grid->SetConstraints(_preview, ZAVVidLayGridConstraints(1, 1, 1, 2, 0, 0, 0, 0));
  }

  // Declares the properties of a row; the names must match those used with SetProperty and
  // GetProperty in the layer tree. The defaults stand for whatever a row does not set: a
  // placeholder sets only its text.
  _rowFactory.reset(new (std::nothrow) ZAVSYPDataBlockFactory());
  if (_rowFactory) {
    _rowFactory->AddProperty("Icon", "ZAVPixelImage", 0, "", {}, 0, 0, "");
    _rowFactory->AddProperty("TextPpty", "ZAVUnicodeString", 0, "",
                             ZAVBoxingOfZAVUnicodeString::Box(ZAVUnicodeString("My default value")), 1, 0, "");
    _rowFactory->AddProperty("Checked", "int", 0, "", ZAVBoxingOfint::Box(1), 1, 0, "");
    _rowFactory->AddProperty("CheckBoxActivated", "int", 0, "", ZAVBoxingOfint::Box(1), 1, 0, "");
    _rowFactory->AddProperty("MinimumIconDim", "ZAVMathPoint2Df", 0, "", ZAVBoxingOfZAVMathPoint2Df::Box(_iconDimension), 1, 0, "");
  }

  // The checkerboard is optional and comes last because these returns leave Init; a step that must
  // run in each case belongs above. Without the image DisplayPreview sets no texture.
  const std::string folders = ZAVGetEnv("ZAVGraphicPath");
  if (folders.empty()) return;
  const ZAVUnicodeString path = ZAVFindPath("Checkerboard.png", ZAVUnicodeString(folders));
  if (path.Str().empty()) return;
  _checkerboard = ZAVSmartPtr<ZAVPixelImage>::Adopt(ZAVPixelImage::CreateFromFile(path, 1, 0));
}

// Returns 0 when the file is not accessible, does not end in .svg, has no interpreter or cannot be
// read. A model without images or without a visibility tree still counts as loaded and gives 1.
unsigned char ZAVMultimedia2DRasterizerUIWidget::SetVectorialFile(const ZAVUnicodeString& path, unsigned int dpi) {
  ZAVRasterizerBusyCursor();
  _model = ZAVSmartPtr<ZAVPrtModel>::Adopt(new ZAVPrtModel());
  _dpi = dpi;
  if (_ZAVFileAccess(path, 4) < 0) return 0;
  if (!IsSvgPath(path.Str())) return 0;
  auto stream = ZAVSmartPtr<ZAVPrintInputFileStream>::Adopt(new ZAVPrintInputFileStream(path, "svg"));
  auto interpreter = ZAVSmartPtr<ZAVPrintInterpreter>::Adopt(
      ZAVPrintInterpreter::Create("ZAVPrintSVGInterpreter", "ZAVPrtInterpreterSVG", stream.get()));
  if (!interpreter) return 0;
  _model->SetVisibilityDisplaySynchro(1);
  ZAVPrtModel* model = _model.get();
  // ReadModel receives the address of the pointer and could put another model there; that counts
  // as a failure, since the widget works on the one it holds in _model.
  if (FAILED(interpreter->ReadModel(&model)) || model != _model.get()) return 0;

  const std::string& p = path.Str();
  // Accepts both kinds of separator: "art/logo.svg" and "art\logo.svg" both show "logo.svg". A
  // path without one is shown whole.
  const size_t slash = p.find_last_of("/\\");
  SetLabel("SVGFileName", ZAVUnicodeString(slash == std::string::npos ? p : p.substr(slash + 1)));
  if (!_model->GetImages().empty()) {
    double w = 0, h = 0;
    _model->GetImages().front()->GetSize(w, h);
    // Points, 72 to the inch, become millimetres: 595 by 842 points gives 209.9 by 297.0, shown as
    // "209.9x297.0". Only the first image is measured.
    _width = static_cast<float>(w / 72.0 * 25.4);
    _height = static_cast<float>(h / 72.0 * 25.4);
    char size[64];
    std::snprintf(size, sizeof size, "%.1fx%.1f", double(_width), double(_height));
    SetLabel("SVGSize", ZAVUnicodeString(size));
  }
  SetLabel("SVGDPI", ZAVUnicodeString::BuildFromNum(int(_dpi), "%d"));

  // Cleared before _root is replaced, because the bindings point into the old tree.
  _rowNodes.clear();
  _root.reset(_model->GetVisibilityTree());
  if (_root) {
    if (_treeModel) _treeModel->Reset();
    _root->SetVisibleFlag(1);
    // Comes after the size is known, since the thumbnail's DPI is computed from _width. Only the
    // root row is made here.
    SetVisibilityNodeDisplay(_root.get(), ZAVVidMdlIndex());
    DisplayPreview();
  }
  return 1;
}

// The value counts for GetRasterizeImageV; the preview and the thumbnails compute a DPI of their
// own from the drawing's size.
void ZAVMultimedia2DRasterizerUIWidget::SetDPI(unsigned int dpi) {
  _dpi = dpi;
  SetLabel("SVGDPI", ZAVUnicodeString::BuildFromNum(int(dpi), "%d"));
  DisplayPreview();
}

// The widget keeps its reference, and drops it at the next call or when destroyed; a caller
// needing the image longer must add its own. The old image is let go first, so that the widget
// does not hold two at once. Null without a model or a size.
ZAVPixelImage* ZAVMultimedia2DRasterizerUIWidget::GetRasterizeImageV() {
  _rasterized = {};
  _rasterized = ZAVSmartPtr<ZAVPixelImage>::Adopt(RasterizeModel(_model.get(), _dpi, _width, _height));
  return _rasterized.get();
}

void ZAVMultimedia2DRasterizerUIWidget::DisplayPreview() {
  _previewImage = {};
  ZAVSmartPtr<ZAVPixelImage> image;
  // A drawing without a size has no preview DPI: the checkerboard shows alone.
  if (_width > 0.f && _height > 0.f) {
    // Fits the longer side to kPreviewSize pixels: a 508x254 mm drawing is 20 inches long, so the
    // DPI is kPreviewSize / 20, rounded to nearest.
    const float dpi = float(kPreviewSize) / std::max(_width, _height) * 25.4f + 0.5f;
    image = ZAVSmartPtr<ZAVPixelImage>::Adopt(RasterizeModel(_model.get(), unsigned(dpi), _width, _height));
  }
  // Works on a copy, because the drawing is inserted into it and _checkerboard must stay unmarked
  // for the next preview.
  if (_checkerboard) _previewImage = ZAVSmartPtr<ZAVPixelImage>::Adopt(new ZAVPixelImage(*_checkerboard.get()));
  if (_previewImage && image) {
    int cw = 0, ch = 0, iw = 0, ih = 0;
    _previewImage->GetSize(cw, ch);
    image->GetSize(iw, ih);
    // Centres the drawing: 300 pixels on a 500 wide board start at 250 - 150 = 100. A drawing
    // larger than the board gives a negative start, which becomes 0.
    int x = std::min(cw / 2 - iw / 2, int(kPreviewSize)), y = std::min(ch / 2 - ih / 2, int(kPreviewSize));
    if (x < 1) x = 0;
    if (y < 1) y = 0;
    _previewImage->InsertPixelImage(image.get(), x, y, 2);
  }
  if (_previewImage && _preview) {
    int pw = 0, ph = 0;
    _previewImage->GetSize(pw, ph);
    _preview->SetMinimumDimension({float(pw), float(ph)});
    _preview->SetDimension({float(pw), float(ph)});
    _preview->SetLowerBoundDimensionWithTextureFlag(1);
    _preview->SetTexture(_previewImage.get());
  }
}

// The caller owns one reference to the result and should adopt it, as the callers here do. Null
// means no model, no usable size or no pixels from the device; the negated comparisons also turn
// away a NaN size.
ZAVPixelImage* ZAVMultimedia2DRasterizerUIWidget::RasterizeModel(ZAVPrtModel* model, unsigned int dpi, float width,
                                                                  float height) {
  if (!model || !(width > 0.f) || !(height > 0.f)) return nullptr;
  auto image = ZAVSmartPtr<ZAVPrintModelImage>::Adopt(new ZAVPrintModelImage(model));
  ZAVPrintParameters parameters;
  parameters.SetMapToPaper(1);
  parameters.SetWhitePixel(0);
  parameters.SetLineWidthRuleMode(ZAVPrintLineRule(1));
  parameters.SetMargins(0, 0, 0, 0);
  // Capped while still unsigned, so that a huge value cannot turn negative as an int: 4000000000
  // becomes 1048576.
  parameters.SetDPI(int(std::min(dpi, 1u << 20)));
  // The form is changed as a local object and takes effect only through SetCurrentForm below.
  ZAVPrintForm form = parameters.GetCurrentForm();
  form.SetSize(width, height, 0);
  form.SetName("USER");
  form.SetUnicodeName("USER");
  parameters.SetCurrentForm(form);
  auto device = ZAVSmartPtr<ZAVPrintRepDevice>::Adopt(new ZAVPrintRepDevice(nullptr, nullptr, 1));
  device->Print(image.get(), parameters);
  ZAV2DGTextureGenerator* generator = device->GetGenerator();
  ZAVPixelImage* pixels = generator ? generator->GetPixelImage() : nullptr;
  if (!pixels) {
    std::printf("Error: image is NULL.\n");
    std::fflush(stdout);
    return nullptr;
  }
  // The pixels come from the device's generator, and the device is released on return; this extra
  // reference keeps them alive for the caller.
  pixels->AddRef();
  return pixels;
}

// ---- Late type ------------------------------------------------------------------

namespace {
ZAVBaseUnknown* CreateWidget() { return new (std::nothrow) ZAVMultimedia2DRasterizerUIWidget(); }
}  // namespace

// Ties the widget's class name to CreateWidget, with ZAVVidCtl as base class. Returns null when
// the builder cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVMultimedia2DRasterizerUIWidgetSYPMetaClassBuilder() {
  auto* builder = new (std::nothrow) ZAVSYPMetaClassBuilder(ZAVMultimedia2DRasterizerUIWidget::ClassName(), "", "");
  if (!builder) return nullptr;
  builder->CreateMetaClass(&CreateWidget, "ZAVVidCtl");
  return builder;
}

// Enters only a name and a function in the dictionary; neither the builder nor a widget is made
// until that function is called. The lambda adapts the builder function to the void* argument
// expected there.
void ZAVRasterizerModuleLoad() {
  ZAVFillDictionary("ZAVMultimedia2DRasterizerUIWidgetSYPMetaClassBuilder",
                    [](void*) { return fctCreateZAVMultimedia2DRasterizerUIWidgetSYPMetaClassBuilder(); });
}

void ZAVRasterizerModuleUnload() {}
