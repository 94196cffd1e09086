// ZAVVidCtl and the building of its content from a style sheet (the format is in
// ZAVVidCtl.h): one builder per element kind, in one table.
#include "ZAVVidCtl.h"

#include "ZAVDictionary.h"
#include "ZAVEnvironment.h"
#include "ZAVExtension.h"
#include "ZAVFileServices.h"
#include "ZAVMsgCatalog.h"
#include "ZAVSYPReflectableAdapter.h"
#include "ZAVSYPMetaClass.h"
#include "ZAVVidCtlCheckBox.h"
#include "ZAVVidCtlGroupBox.h"
#include "ZAVVidGPLabel.h"
#include "ZAVVidGPSquare.h"
#include "ZAVVidLayGrid.h"

#include <pugixml.hpp>

#include <cstring>
#include <iostream>

// Turns a named style of an XML sheet into child widgets of a control. SetCustomStyle finds and
// reads the file, then hands its text to SetCustomStyleFromText, which picks the style, removes
// the earlier style's widgets and builds the new ones. BuildElement looks each element up in a
// table, and the container kinds call it again for what they hold. Failures are detected before
// anything is removed, so a call that answers 0 leaves the control's content unchanged. Buttons
// built this way can raise a reflection event on the control.
ZAV_IMPLEMENT_CLASS(ZAVVidCtl, ZAVVidGP, "PanelControls")

// Every control answers the reflection interface through this adapter, which reaches
// the properties of the control's own class (its reflection meta-class) and receives
// the control's announcements. Entered once, when the library is loaded.
class ZAVVidCtlSYPIntro final : public ZAVSYPReflectableAdapter {
  ZAV_DECLARE_CLASS(ZAVVidCtlSYPIntro)
public:
  static ZAVBaseUnknown* Make() { return new ZAVVidCtlSYPIntro; }
};
ZAV_IMPLEMENT_EXTENSION(ZAVVidCtlSYPIntro, ZAVSYPReflectableAdapter, ZAVVidCtl, "PanelControls")

namespace {

// Initialising this constant is what makes the dictionary entry; its value is not used. The
// entry's function passes Make to ToCreateBOA as the way to create the adapter for an object.
[[maybe_unused]] const int s_reflectionEntered = ZAVFillDictionary(
    ZAVVidCtlSYPIntro::MetaObject(), ZAVISYPReflectable::MetaObject(),
    [](ZAVBaseUnknown* obj, ZAVBaseUnknown* second) -> void* {
      return ToCreateBOA(obj, second, ZAVVidCtlSYPIntro::MetaObject(), IID_ZAVISYPReflectable, &ZAVVidCtlSYPIntro::Make);
    },
    nullptr, 1);

// A style button's click raises the named event on the control whose style made it;
// the control is referred to weakly, so a style never keeps its control alive.
class ZAVVidStyleEventRaiser : public ZAVSYPEventHandler {
public:
  // The event name is copied because the attribute text it comes from goes away with the parsed
  // document.
  ZAVVidStyleEventRaiser(ZAVVidCtl* control, std::string event) : _control(control), _event(std::move(event)) {}
  void Handle(ZAVBaseUnknown*, ZAVSYPEventArgs*) override {
    // The lock holds the control until the event has been raised, even if a handler releases it
    // meanwhile. If the control is gone, nothing happens.
    if (ZAVBaseUnknown_var control = _control.Lock()) ZAVSYPRaiseEvent(control.get(), _event.c_str());
  }
  const ZAVMetaClass* GetHandledArgumentsMetaObject() const override { return ZAVSYPEventArgs::MetaObject(); }
  int IsTargetGone() const override { return _control.IsNull(); }

private:
  ZAVBaseUnknown_WR _control;
  std::string _event;
};

// Passed down the recursion: each nested level gets a fresh value with the same control and a
// depth one greater.
struct ZAVVidStyleBuild {
  ZAVVidCtl* control;  // the control whose style is built
  int depth;           // of the element being built, 0 for the style's own elements
};

// Declared ahead of the table because the GroupBox and Grid builders call it for their contents.
ZAVVidWidget* BuildElement(const pugi::xml_node& node, ZAVVidWidget* parent, const ZAVVidStyleBuild& build);

void BuildButton(ZAVVidCtlButton* button, const pugi::xml_node& node, const ZAVVidStyleBuild& build) {
  button->SetLabel(ZAVUnicodeString(node.attribute("label").as_string()));
  button->SetCheckState(node.attribute("check").as_int(0));
  // A missing attribute reads as an empty string, so such a button gets no handler. The event goes
  // to build.control, not to the button's parent, so a button inside a grid still reaches the
  // control. AddHandler keeps its own reference; the temporary gives up the first one when the
  // statement ends.
  if (const char* event = node.attribute("raise").as_string(); *event)
    button->AddHandler(ZAVVidCtlButton::Click(),
                       ZAVSmartPtr<ZAVSYPEventHandler>::Adopt(new ZAVVidStyleEventRaiser(build.control, event)).get());
}

using ElementBuilder = ZAVVidWidget* (*)(const pugi::xml_node&, ZAVVidWidget* parent, const ZAVString& name,
                                         const ZAVVidStyleBuild&);
struct ElementKind {
  const char* element;
  ElementBuilder build;
};
// A new element kind needs only a row here. Each builder makes its widget with the given parent,
// which owns it from then on, so the pointer it answers must not be released.
constexpr ElementKind kElementKinds[] = {
    {"Label",
     [](const pugi::xml_node& node, ZAVVidWidget* parent, const ZAVString& name, const ZAVVidStyleBuild&) -> ZAVVidWidget* {
       auto* label = new ZAVVidGPLabel(parent, name);
       label->SetText(ZAVUnicodeString(node.attribute("text").as_string()));
       return label;
     }},
    {"Button",
     [](const pugi::xml_node& node, ZAVVidWidget* parent, const ZAVString& name, const ZAVVidStyleBuild& build) -> ZAVVidWidget* {
       auto* button = new ZAVVidCtlButton(parent, name);
       BuildButton(button, node, build);
       return button;
     }},
    {"CheckBox",
     [](const pugi::xml_node& node, ZAVVidWidget* parent, const ZAVString& name, const ZAVVidStyleBuild& build) -> ZAVVidWidget* {
       auto* box = new ZAVVidCtlCheckBox(parent, name);
       BuildButton(box, node, build);
       return box;
     }},
    {"Square",
     [](const pugi::xml_node&, ZAVVidWidget* parent, const ZAVString& name, const ZAVVidStyleBuild&) -> ZAVVidWidget* {
       return new ZAVVidGPSquare(parent, name, 0);
     }},
    {"GroupBox",
     [](const pugi::xml_node& node, ZAVVidWidget* parent, const ZAVString& name, const ZAVVidStyleBuild& build) -> ZAVVidWidget* {
       auto* group = new ZAVVidCtlGroupBox(parent, name);
       // Only the first child element becomes the content; text and comments before it are
       // skipped, and later elements are ignored.
       if (pugi::xml_node content = node.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; }))
         group->SetContent(BuildElement(content, group, {build.control, build.depth + 1}));
       return group;
     }},
    {"Grid",
     [](const pugi::xml_node& node, ZAVVidWidget* parent, const ZAVString& name, const ZAVVidStyleBuild& build) -> ZAVVidWidget* {
       auto* grid = new ZAVVidLayGrid(parent, name);
       // Text, comments and unknown elements give null and take no cell. A cell without attributes
       // goes to column 0, row 0, spanning one by one, and fills its cell both ways without taking
       // extra room. If SetConstraints refuses the numbers, the widget remains the grid's child
       // but is not placed.
       for (const pugi::xml_node& cell : node.children())
         if (ZAVVidWidget* child = BuildElement(cell, grid, {build.control, build.depth + 1}))
           grid->SetConstraints(child, ZAVVidLayGridConstraints(cell.attribute("column").as_int(0), cell.attribute("row").as_int(0),
                                                               cell.attribute("columns").as_int(1), cell.attribute("rows").as_int(1),
                                                               1, 1, 0, 0));
       return grid;
     }},
};

// The widget of one element, made in parent (null for an unknown element, or one nested
// deeper than kMaxStyleDepth).
ZAVVidWidget* BuildElement(const pugi::xml_node& node, ZAVVidWidget* parent, const ZAVVidStyleBuild& build) {
  // Depth counts from 0, so a limit of 2, for example, would allow the style's own elements and
  // one level inside them. The test also bounds the recursion.
  if (node.type() != pugi::node_element || build.depth >= ZAVVidCtl::kMaxStyleDepth) return nullptr;
  for (const ElementKind& kind : kElementKinds) {
    // Element names must match exactly, including case.
    if (std::strcmp(node.name(), kind.element) != 0) continue;
    ZAVVidWidget* widget = kind.build(node, parent, ZAVString(node.attribute("name").as_string()), build);
    // Set for every kind in one place; an element without the attribute is shown.
    widget->SetVisibleFlag(node.attribute("visible").as_int(1));
    return widget;
  }
  return nullptr;
}

}  // namespace

ZAVVidCtl::ZAVVidCtl(ZAVCommand* parent, const ZAVString& name) : ZAVVidGP(parent, name) {}
ZAVVidCtl::ZAVVidCtl() : ZAVVidGP(nullptr, ZAVString()) {}
ZAVVidCtl::~ZAVVidCtl() = default;

ZAVString ZAVVidCtl::GetResourceFilename(int) const { return ZAVString(); }

ZAVUnicodeString ZAVVidCtl::FindStyleSheet(const ZAVUnicodeString& sheet) {
  // Tested before any path is put together, so a refused name never reaches the file system.
  if (!ZAVIsPlainFileName(sheet.Str())) return ZAVUnicodeString();
  // Folders are tried in the order given, and the first with the sheet in its styles folder wins.
  for (const std::string& folder : ZAVMsgCatalog::GetResourceFolders()) {
    ZAVUnicodeString path = ZAVMakePath(ZAVMakePath(ZAVUnicodeString(folder), ZAVUnicodeString("styles")), sheet);
    if (!path.IsEmpty() && ZAVFileStat(path) == 0) return path;
  }
  return ZAVUnicodeString();
}

int ZAVVidCtl::SetCustomStyle(const ZAVUnicodeString& sheet, const ZAVUnicodeString& style, const ZAVUnicodeString&) {
  ZAVUnicodeString path = FindStyleSheet(sheet);
  std::string bytes;
  // One byte more than the limit is asked for, so that a sheet of exactly the limit can be told
  // from a larger one.
  if (path.IsEmpty() || ZAVReadFileHead(path, kMaxStyleSheetBytes + 1, bytes) != 0) return 0;
  if (bytes.size() > kMaxStyleSheetBytes) {
    std::cerr << "Style sheet " << path.Str() << " is larger than " << kMaxStyleSheetBytes << " bytes: not read\n";
    return 0;
  }
  // The sheet's name is recorded only after its style has been built.
  if (!SetCustomStyleFromText(bytes, style)) return 0;
  _sheet = sheet;
  return 1;
}

int ZAVVidCtl::SetCustomStyleFromText(std::string_view sheetText, const ZAVUnicodeString& style) {
  // Repeated here because text can also be passed in directly, without the file check.
  if (sheetText.size() > kMaxStyleSheetBytes) return 0;
  pugi::xml_document doc;
  // The flag mask keeps document type declarations out of the parsed tree.
  if (!doc.load_buffer(sheetText.data(), sheetText.size(), pugi::parse_default & ~pugi::parse_doctype)) return 0;
  pugi::xml_node chosen;
  // An empty style name takes the first style; among styles of the same name, the first wins.
  for (const pugi::xml_node& s : doc.child("StyleSheet").children("Style"))
    if (style.IsEmpty() || style.Str() == s.attribute("name").as_string()) {
      chosen = s;
      break;
    }
  if (!chosen) return 0;

  // The earlier style's content goes; what the control made itself stays.
  for (int i = GetChildCount() - 1; i >= 0; --i)
    if (ZAVVidWidget* child = GetChild(i); child && child->IsStyleContent()) RemoveChild(child);
  const ZAVVidStyleBuild build{this, 0};
  // Only the outermost widgets are marked. A grid with two buttons gets one mark, and removing the
  // grid later takes the buttons along. Elements that build nothing are passed over and the call
  // still succeeds.
  for (const pugi::xml_node& node : chosen.children())
    if (ZAVVidWidget* widget = BuildElement(node, this, build)) widget->MarkStyleContent();
  // Taken from the chosen element rather than the argument, so an empty request records the name
  // of the style actually used.
  _style = ZAVUnicodeString(chosen.attribute("name").as_string());
  return 1;
}

ZAVBaseUnknown* ZAVVidCtl::RetrieveSypNamedObject(const ZAVString& name) const {
  return name.IsNull() ? nullptr : FindNamedWidget(name);
}
