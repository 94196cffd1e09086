/*
 * Parses an SVG text, lists its nested groups as layers and writes the text back with a chosen set
 * of them showing. Load fills _layers through Collect, depth first, so a parent's index is always
 * lower than its children's, and Write depends on that order. The layers hold handles into
 * _document and are valid only until the next Load. Write edits the document in place and
 * StyleEdits undoes this on return, so two writes on one object must not overlap.
 */
#include "ZAVSvgLayers.h"

#include <cctype>
#include <sstream>
#include <string_view>
#include <unordered_set>

namespace {

std::string_view LocalName(const pugi::xml_node& node) {
  std::string_view name = node.name();
  // Drops a namespace prefix, so that "svg:g" counts as "g".
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Whether a style text sets display to none (the last declaration counts).
bool StyleHides(std::string_view style) {
  bool hides = false;
  size_t at = 0;
  while (at < style.size()) {
    size_t end = style.find(';', at);
    // The last declaration may lack its semicolon.
    if (end == std::string_view::npos) end = style.size();
    std::string_view decl = style.substr(at, end - at);
    const size_t colon = decl.find(':');
    if (colon != std::string_view::npos) {
      auto trim = [](std::string_view s) {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
        return s;
      };
      // Each display declaration overwrites the one before: "display:none; display:inline" ends as
      // not hidden.
      if (trim(decl.substr(0, colon)) == "display") hides = trim(decl.substr(colon + 1)) == "none";
    }
    at = end + 1;
  }
  return hides;
}

// Elements that draw nothing where they stand. Write leaves them alone when it hides the loose
// content, since shown layers may refer to them.
bool IsDefinition(std::string_view n) {
  static constexpr std::string_view kNames[] = {"defs",    "symbol",   "clipPath",       "mask",
                                                "pattern", "marker",   "metadata",       "title",
                                                "desc",    "style",    "linearGradient", "radialGradient",
                                                "filter",  "script"};
  for (std::string_view k : kNames)
    if (n == k) return true;
  return false;
}

// Appends declarations to an element's style for one write, and puts it back after.
class StyleEdits {
public:
  void Append(pugi::xml_node node, const char* declarations) {
    pugi::xml_attribute style = node.attribute("style");
    const bool had = static_cast<bool>(style);
    std::string was = had ? style.value() : "";
    if (!had) style = node.append_attribute("style");
    // Added at the end, because a later declaration of the same property wins over an earlier one
    // of equal weight: "fill:red" becomes "fill:red;display:none".
    style.set_value((was + (was.empty() ? "" : ";") + declarations).c_str());
    _edits.push_back({node, had, std::move(was)});
  }
  ~StyleEdits() {
    // Edits are undone in the order they were made, so a node may be appended to only once per
    // StyleEdits; a second edit would put back the text of the first.
    for (Edit& e : _edits) {
      if (e.had) e.node.attribute("style").set_value(e.was.c_str());
      else e.node.remove_attribute("style");
    }
  }

private:
  struct Edit {
    pugi::xml_node node;
    bool had;
    std::string was;
  };
  std::vector<Edit> _edits;
};

}  // namespace

bool ZAVSvgLayers::Load(const std::string& bytes) {
  // Cleared before parsing, as the old handles point into the tree that is about to be replaced.
  // After a failed Load there is not even a layer 0.
  _layers.clear();
  // parse_default reads no document type declaration (parse_doctype is off).
  if (!_document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default)) return false;
  const pugi::xml_node root = _document.document_element();
  if (LocalName(root) != "svg") return false;
  _layers.push_back({"", -1, 1, root});
  Collect(root, 0, 1);
  return true;
}

void ZAVSvgLayers::Collect(pugi::xml_node parent, int parentLayer, int depth) {
  if (depth > kMaxSvgLayerDepth) return;
  int count = 0;
  for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
    // Only direct children are looked at, so a group inside another kind of element is plain
    // content.
    if (node.type() != pugi::node_element || LocalName(node) != "g") continue;
    if (_layers.size() >= kMaxSvgLayers) return;
    // Named groups count too: an unnamed group after one with an id becomes "Layer 2".
    ++count;
    std::string name = node.attribute("id").value();
    if (name.empty()) name = "Layer " + std::to_string(count);
    const bool hidden = std::string_view(node.attribute("display").value()) == "none" ||
                        StyleHides(node.attribute("style").value());
    _layers.push_back({std::move(name), parentLayer, static_cast<unsigned char>(hidden ? 0 : 1), node});
    Collect(node, static_cast<int>(_layers.size()) - 1, depth + 1);
  }
}

std::string ZAVSvgLayers::Write(const std::vector<unsigned char>& shown) {
  StyleEdits edits;
  // Any other length, such as the empty list the interpreter passes for measuring, skips the
  // edits.
  if (shown.size() == _layers.size() && !_layers.empty()) {
    // A hidden layer with a shown sub-layer is made invisible instead of not displayed.
    std::vector<char> showsBelow(_layers.size(), 0);
    // Walking backwards settles children before their parent. With layer 1 under 0, layer 2 under
    // 1 and shown 1, 0, 1, layer 2 marks layer 1, which is then made invisible but still
    // displayed. Layer 0 has no parent, so the loop stops before it.
    for (size_t i = _layers.size(); i-- > 1;)
      if (shown[i] || showsBelow[i]) showsBelow[size_t(_layers[i].parent)] = 1;
    for (size_t i = 1; i < _layers.size(); ++i) {
      // A child can override an inherited visibility but can't escape a parent's display:none,
      // hence the three cases.
      if (shown[i]) edits.Append(_layers[i].node, "display:inline;visibility:visible");
      else if (showsBelow[i]) edits.Append(_layers[i].node, "display:inline;visibility:hidden");
      else edits.Append(_layers[i].node, "display:none");
    }
    if (!shown[0]) {
      std::unordered_set<pugi::xml_node_struct*> layers;
      // Layer groups already have their style from the loop above; the set keeps them out of this
      // one.
      for (const ZAVSvgLayer& layer : _layers) layers.insert(layer.node.internal_object());
      for (pugi::xml_node node = _layers[0].node.first_child(); node; node = node.next_sibling())
        if (node.type() == pugi::node_element && !layers.count(node.internal_object()) &&
            !IsDefinition(LocalName(node)))
          edits.Append(node, "display:none");
    }
  }
  std::ostringstream out;
  // Saved while the edits are in force; they are undone when edits goes out of scope.
  _document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}
