// The SVG interpreter: the file is loaded by librsvg (which decides whether it is an
// SVG document and gives its size) from memory, without a base file, so that nothing
// outside the file is read; its elements are counted in the XML tree (pugixml, which
// expands no entity of the document type and reads nothing else).
//
// Counted, outside definitions (defs, symbol, clipPath, mask, pattern, marker and the
// like, which draw only where they are used): paths (path, line, polyline, rect,
// circle, ellipse), polygons, texts, images and uses; the layers are the top-level
// groups. Only this part of the platform's SVG interpreter is built: the statistics
// and the page size.
#include "ZAVPrintInterpreter.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>
#include <cstdio>
#include <cstring>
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

class ZAVPrintSVGInterpreter : public ZAVPrintInterpreter {
  ZAV_DECLARE_CLASS(ZAVPrintSVGInterpreter)
public:
  explicit ZAVPrintSVGInterpreter(const ZAVPrintInputFileStream& stream) {
    std::string bytes, error;
    if (FAILED(stream.ReadAll(bytes, kMaxSvgBytes, error))) return;
    // librsvg is asked only about a well-formed SVG document (its refusals leak).
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default)) return;
    const pugi::xml_node root = document.document_element();
    if (LocalName(root) != "svg" || !Load(bytes)) return;
    Count(root, _counts);
    for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling())
      if (node.type() == pugi::node_element && LocalName(node) == "g") ++_counts.layers;
    _read = true;
  }
  bool IsRead() const { return _read; }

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
    std::snprintf(size, sizeof size, "Size: %g x %g mm", _width, _height);
    lines.Append(ZAVUnicodeString(size));
  }
  void GetPageSize(float& widthMm, float& heightMm) const override {
    widthMm = static_cast<float>(_width);
    heightMm = static_cast<float>(_height);
  }

private:
  // librsvg's verdict and the size: at 72 dots per inch a pixel is a point; a file
  // with only a view box gives its user units as points.
  bool Load(const std::string& bytes) {
    GInputStream* input = g_memory_input_stream_new_from_data(bytes.data(), static_cast<gssize>(bytes.size()), nullptr);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_stream_sync(input, nullptr, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    g_object_unref(input);
    if (error) g_error_free(error);
    if (!handle) return false;
    rsvg_handle_set_dpi(handle, 72.0);
    double w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) {
      gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
      RsvgLength width{}, height{};
      RsvgRectangle viewBox{};
      rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
      if (hasViewBox) w = viewBox.width, h = viewBox.height;
    }
    g_object_unref(handle);
    _width = w * kMmPerPoint;
    _height = h * kMmPerPoint;
    return true;
  }

  Counts _counts;
  double _width = 0, _height = 0;
  bool _read = false;
};
ZAV_IMPLEMENT_CLASS(ZAVPrintSVGInterpreter, ZAVPrintInterpreter, "Velorin")

}  // namespace

ZAV_PRINT_INTERPRETER_FACTORY(ZAVPrintSVGInterpreter, "SVG")
