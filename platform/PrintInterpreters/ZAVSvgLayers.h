#pragma once
// The layers of an SVG document, and the document as it draws with some of them
// hidden. The SVG interpreter (ZAVPrintSVGInterpreter.cpp) hands the edited text to
// librsvg, which has no notion of layers.
//
// Layers are groups: every <g> child of the root <svg> element is a layer, and every
// <g> child of a layer is a sub-layer, down to kMaxSvgLayerDepth levels (deeper groups
// are plain content); at most kMaxSvgLayers layers are taken, the groups beyond
// are content of their parent. A layer is named by its id, or "Layer <n>" when it
// has none (n counting the layers of its parent from 1). A layer hidden in the file
// (display none, as attribute or style) starts hidden. Layer 0 is the drawing
// itself: what lies outside every layer.
//
// The document is outside input. It is parsed by pugixml, which reads no document
// type: no entity is declared or expanded and no DTD or other file is loaded; an
// entity reference stays the text it is, and is written out escaped. What librsvg
// is given therefore has no document type at all.
#include <pugixml.hpp>
#include <string>
#include <vector>

inline constexpr int kMaxSvgLayerDepth = 32;
inline constexpr size_t kMaxSvgLayers = 4096;

struct ZAVSvgLayer {
  std::string name;
  int parent = -1;  // the parent layer, -1 for the drawing
  unsigned char visible = 1;
  pugi::xml_node node;  // the group (the root element for the drawing)
};

class ZAVSvgLayers {
public:
  // Parses the bytes; false when they are no well-formed XML with an <svg> root.
  bool Load(const std::string& bytes);
  const std::vector<ZAVSvgLayer>& GetLayers() const { return _layers; }

  // The document as it draws when only the layers with shown[i] non-zero show
  // (layer 0: the content outside every layer). A shown layer is displayed even if
  // the file hid it; a hidden one is not displayed, or only made invisible when one
  // of its sub-layers shows, since those must still draw. An empty list, or one of
  // another length, gives the document as the file has it.
  std::string Write(const std::vector<unsigned char>& shown);

private:
  void Collect(pugi::xml_node parent, int parentLayer, int depth);
  pugi::xml_document _document;
  std::vector<ZAVSvgLayer> _layers;
};
