// The SVG interpreter: the file is parsed by pugixml (ZAVSvgLayers.h: its layers, and
// the document as it draws with some of them hidden) and drawn by librsvg.
//
// What librsvg may read: the text the layer parser writes (no document type, so no
// entity or DTD), and, for images and the like, only files at or below the folder of
// the SVG file (librsvg's rule for a document with a base file); no network. For the
// verdict and the size the document is loaded without a base file, so that nothing
// outside the file is read.
//
// Statistics: counted, outside definitions (defs, symbol, clipPath, mask, pattern,
// marker and the like, which draw only where they are used): paths (path, line,
// polyline, rect, circle, ellipse), polygons, texts, images and uses; the layers are
// the top-level groups.
//
// Model: one page (ZAVPrtImageElt) of the drawing's size in points (at 72 dots per
// inch a pixel is a point; a file with only a view box gives its user units as
// points; a size that is not a finite positive number is none), and the visibility
// tree of its layers, the root named after the file. The page keeps the librsvg
// document of the last layers it drew, so drawing again with the same layers
// loads nothing.
#include "ZAVPrintInterpreter.h"
#include "ZAVSvgLayers.h"

#include <librsvg/rsvg.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

constexpr size_t kMaxSvgBytes = 16u << 20;
constexpr double kMmPerPoint = 25.4 / 72.0;

struct Counts {
  size_t paths = 0, polygons = 0, texts = 0, images = 0, uses = 0, layers = 0;
};

std::string_view LocalName(const pugi::xml_node& node) {
  std::string_view name = node.name();
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool IsDefinition(std::string_view n) {
  static constexpr std::string_view kNames[] = {"defs",           "symbol",         "clipPath", "mask",  "pattern",
                                                "marker",         "metadata",       "title",    "desc",  "style",
                                                "linearGradient", "radialGradient", "filter",   "script"};
  for (std::string_view k : kNames)
    if (n == k) return true;
  return false;
}

void Count(const pugi::xml_node& parent, Counts& counts) {
  for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
    if (node.type() != pugi::node_element) continue;
    const std::string_view n = LocalName(node);
    if (IsDefinition(n)) continue;
    if (n == "path" || n == "line" || n == "polyline" || n == "rect" || n == "circle" || n == "ellipse") ++counts.paths;
    else if (n == "polygon") ++counts.polygons;
    else if (n == "text") ++counts.texts;
    else if (n == "image") ++counts.images;
    else if (n == "use") ++counts.uses;
    if (n != "text") Count(node, counts);  // a text's spans are the text
  }
}

struct HandleUnref {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleUnref>;

// librsvg's document of an SVG text, with the base file for what it refers to (none:
// it may read no other file). Null when librsvg refuses the text.
Handle LoadSvg(const std::string& text, const std::string& baseFile) {
  GInputStream* input = g_memory_input_stream_new_from_data(text.data(), static_cast<gssize>(text.size()), nullptr);
  GFile* base = baseFile.empty() ? nullptr : g_file_new_for_path(baseFile.c_str());
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_stream_sync(input, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
  g_object_unref(input);
  if (base) g_object_unref(base);
  if (error) g_error_free(error);
  return Handle(handle);
}

double SizeOrNone(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

// The page of a read SVG file.
class ZAVSvgPage : public ZAVPrtImageElt {
public:
  ZAVSvgPage(std::shared_ptr<ZAVSvgLayers> layers, std::string baseFile, double width, double height)
      : _layers(std::move(layers)), _baseFile(std::move(baseFile)), _width(width), _height(height) {}
  void GetSize(double& width, double& height) const override {
    width = _width;
    height = _height;
  }
  int Render(cairo_t* cr, const std::vector<unsigned char>& shown) const override {
    if (!cr || _width <= 0 || _height <= 0) return 0;
    if (!_handle || shown != _handleShown) {
      _handle = LoadSvg(_layers->Write(shown), _baseFile);
      _handleShown = shown;
    }
    if (!_handle) return 0;
    const RsvgRectangle viewport{0, 0, _width, _height};
    GError* error = nullptr;
    const gboolean drawn = rsvg_handle_render_document(_handle.get(), cr, &viewport, &error);
    if (error) g_error_free(error);
    return drawn ? 1 : 0;
  }

private:
  std::shared_ptr<ZAVSvgLayers> _layers;
  std::string _baseFile;
  double _width, _height;
  mutable Handle _handle;
  mutable std::vector<unsigned char> _handleShown;
};

class ZAVPrintSVGInterpreter : public ZAVPrintInterpreter {
  ZAV_DECLARE_CLASS(ZAVPrintSVGInterpreter)
public:
  explicit ZAVPrintSVGInterpreter(const ZAVPrintInputFileStream& stream) : _fileName(stream.GetFileName().Str()) {
    std::string bytes, error;
    if (FAILED(stream.ReadAll(bytes, kMaxSvgBytes, error))) return;
    auto layers = std::make_shared<ZAVSvgLayers>();
    if (!layers->Load(bytes)) return;
    // librsvg is asked only about a well-formed SVG document (its refusals leak).
    if (!Measure(layers->Write({}))) return;
    const pugi::xml_node root = layers->GetLayers().front().node;
    Count(root, _counts);
    for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling())
      if (node.type() == pugi::node_element && LocalName(node) == "g") ++_counts.layers;
    _layers = std::move(layers);
  }
  bool IsRead() const { return _layers != nullptr; }

  void GetStatistics(ZAVListValZAVUnicodeString& lines) const override {
    lines.Append(CountLine("Pages", 1));
    lines.Append(CountLine("Primitives", _counts.paths + _counts.polygons + _counts.texts + _counts.images));
    lines.Append(CountLine("Paths", _counts.paths));
    lines.Append(CountLine("Polygons", _counts.polygons));
    lines.Append(CountLine("Texts", _counts.texts));
    lines.Append(CountLine("Images", _counts.images));
    lines.Append(CountLine("Uses", _counts.uses));
    lines.Append(CountLine("Layers", _counts.layers));
    char size[96];
    std::snprintf(size, sizeof size, "Size: %g x %g mm", _width * kMmPerPoint, _height * kMmPerPoint);
    lines.Append(ZAVUnicodeString(size));
  }
  void GetPageSize(float& widthMm, float& heightMm) const override {
    widthMm = static_cast<float>(_width * kMmPerPoint);
    heightMm = static_cast<float>(_height * kMmPerPoint);
  }

  HRESULT ReadModel(ZAVPrtModel** model) override {
    if (!model || !_layers) return E_FAIL;
    if (!*model) *model = new ZAVPrtModel();
    auto* page = new ZAVSvgPage(_layers, _fileName, _width, _height);
    (*model)->AddImage(page);
    page->Release();
    (*model)->SetVisibilityTree(BuildTree());
    return S_OK;
  }

private:
  std::unique_ptr<ZAVPrtVisibilityNode> BuildTree() const {
    const std::vector<ZAVSvgLayer>& layers = _layers->GetLayers();
    const size_t slash = _fileName.find_last_of('/');
    std::vector<ZAVPrtVisibilityNode*> nodes(layers.size(), nullptr);
    auto root = std::make_unique<ZAVPrtVisibilityNode>(
        ZAVUnicodeString(slash == std::string::npos ? _fileName : _fileName.substr(slash + 1)), 1);
    nodes[0] = root.get();
    // Parents come before their children in the layer list.
    for (size_t i = 1; i < layers.size(); ++i)
      nodes[i] = nodes[size_t(layers[i].parent)]->AddChild(
          std::make_unique<ZAVPrtVisibilityNode>(ZAVUnicodeString(layers[i].name), layers[i].visible));
    return root;
  }

  bool Measure(const std::string& text) {
    Handle handle = LoadSvg(text, "");
    if (!handle) return false;
    rsvg_handle_set_dpi(handle.get(), 72.0);
    double w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h)) {
      gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
      RsvgLength width{}, height{};
      RsvgRectangle viewBox{};
      rsvg_handle_get_intrinsic_dimensions(handle.get(), &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
      if (hasViewBox) w = viewBox.width, h = viewBox.height;
    }
    _width = SizeOrNone(w);
    _height = SizeOrNone(h);
    if (_width == 0 || _height == 0) _width = _height = 0;
    return true;
  }

  std::string _fileName;
  std::shared_ptr<ZAVSvgLayers> _layers;
  Counts _counts;
  double _width = 0, _height = 0;  // points
};
ZAV_IMPLEMENT_CLASS(ZAVPrintSVGInterpreter, ZAVPrintInterpreter, "Velorin")

}  // namespace

ZAV_PRINT_INTERPRETER_FACTORY(ZAVPrintSVGInterpreter, "SVG")
