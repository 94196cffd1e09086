// The simple widgets of a styled panel:
//   ZAVVidGP, ZAVVidGPSquare, ZAVVidGPLabel          graphic primitives
//   ZAVVidCtlButton, ZAVVidCtlCheckBox               buttons and their Click event
//   ZAVVidCtlGroupBox                                a group showing one widget
//   ZAVVidLayGrid                                    the grid layout
//   ZAVVidMouseEventArgs                             mouse event arguments
#include "ZAVVidCtlCheckBox.h"
#include "ZAVVidCtlGroupBox.h"
#include "ZAVVidGPLabel.h"
#include "ZAVVidGPSquare.h"
#include "ZAVVidLayGrid.h"
#include "ZAVVidMouseEventArgs.h"

#include <algorithm>

// Gives the simple widgets their class entries, constructors and behaviour. A press on a visible
// button or check box goes through RaiseEvent with the shared Click event, so code that adds a
// handler and code that raises must both get the event from the same static accessor. The grid
// only records weights and constraints here; it computes no positions. Its entries are matched by
// widget pointer, and those of destroyed widgets are cleared out when a widget is next placed.
ZAV_IMPLEMENT_CLASS(ZAVVidGP, ZAVVidWidget, "PanelControls")
ZAV_IMPLEMENT_CLASS(ZAVVidGPSquare, ZAVVidGPTexturedWidget, "PanelControls")
ZAV_IMPLEMENT_CLASS(ZAVVidGPLabel, ZAVVidGP, "PanelControls")
ZAV_IMPLEMENT_CLASS(ZAVVidCtlButton, ZAVVidCtl, "PanelControls")
ZAV_IMPLEMENT_CLASS(ZAVVidCtlCheckBox, ZAVVidCtlButton, "PanelControls")
ZAV_IMPLEMENT_CLASS(ZAVVidCtlGroupBox, ZAVVidCtl, "PanelControls")
ZAV_IMPLEMENT_CLASS(ZAVVidLayGrid, ZAVVidWidget, "PanelControls")
ZAV_IMPLEMENT_CLASS(ZAVVidMouseEventArgs, ZAVSYPEventArgs, "PanelControls")

namespace {
// Events are class-wide and live for the process, like meta-classes.
ZAVSYPEvent* MakeEvent(const char* name) { return new ZAVSYPEvent(ZAVUnicodeString(name)); }
}  // namespace

ZAVVidGP::ZAVVidGP(ZAVCommand* parent, const ZAVString& name) : ZAVVidWidget(parent, name) {}
ZAVSYPEvent* ZAVVidGP::Drop() {
  // Made on the first call and kept in a static, so later calls answer the same event.
  static ZAVSYPEvent* event = MakeEvent("Drop");
  return event;
}

ZAVVidGPSquare::ZAVVidGPSquare(ZAVCommand* parent, const ZAVString& name, int style)
    : ZAVVidGPTexturedWidget(parent, name), _style(style) {}

ZAVVidGPLabel::ZAVVidGPLabel(ZAVCommand* parent, const ZAVString& name) : ZAVVidGP(parent, name) {}

ZAVVidCtlButton::ZAVVidCtlButton(ZAVCommand* parent, const ZAVString& name) : ZAVVidCtl(parent, name) {}
ZAVSYPEvent* ZAVVidCtlButton::Click() {
  static ZAVSYPEvent* event = MakeEvent("Click");
  return event;
}
// A hidden button raises nothing. The answer 0 therefore means either hidden or that no handler
// was called.
int ZAVVidCtlButton::Press() { return GetVisibleFlag() ? RaiseEvent(Click()) : 0; }

ZAVVidCtlCheckBox::ZAVVidCtlCheckBox(ZAVCommand* parent, const ZAVString& name) : ZAVVidCtlButton(parent, name) {}
ZAVVidCtlCheckBox* ZAVVidCtlCheckBox::CreateCheckBox(ZAVCommand* parent, const ZAVString& name) {
  // The cast also fails for a null parent. A widget parent is required because it takes the new
  // box's first reference.
  if (!dynamic_cast<ZAVVidWidget*>(parent)) return nullptr;
  return new ZAVVidCtlCheckBox(parent, name);
}
int ZAVVidCtlCheckBox::Press() {
  if (!GetVisibleFlag()) return 0;
  // The state changes before the event is raised, so a Click handler reads the new one. State 1
  // becomes 0 and any other value becomes 1.
  SetCheckState(GetCheckState() == 1 ? 0 : 1);
  return RaiseEvent(Click());
}

ZAVVidCtlGroupBox::ZAVVidCtlGroupBox(ZAVCommand* parent, const ZAVString& name) : ZAVVidCtl(parent, name) {}
// The static cast relies on _content referring to nothing but widgets.
ZAVVidWidget* ZAVVidCtlGroupBox::GetContent() const { return static_cast<ZAVVidWidget*>(_content.Get()); }

ZAVVidLayGrid::ZAVVidLayGrid(ZAVCommand* parent, const ZAVString& name) : ZAVVidWidget(parent, name) {}

void ZAVVidLayGrid::SetRowWeight(int row, float weight) {
  if (row >= 0) _rowWeights[row] = weight;
}
void ZAVVidLayGrid::SetColumnWeight(int column, float weight) {
  if (column >= 0) _columnWeights[column] = weight;
}
float ZAVVidLayGrid::GetRowWeight(int row) const {
  auto it = _rowWeights.find(row);
  // A row never given a weight answers 0, and looking it up adds no entry to the map.
  return it == _rowWeights.end() ? 0.f : it->second;
}
float ZAVVidLayGrid::GetColumnWeight(int column) const {
  auto it = _columnWeights.find(column);
  return it == _columnWeights.end() ? 0.f : it->second;
}

HRESULT ZAVVidLayGrid::SetConstraints(ZAVVidWidget* child, const ZAVVidLayGridConstraints& c) {
  // Everything is tested before the list is touched, so a refused call leaves earlier constraints
  // as they were. Column 0 with a column span of 0 is refused; column 0 with span 1 passes.
  if (!child || c.column < 0 || c.row < 0 || c.columnSpan < 1 || c.rowSpan < 1) return E_FAIL;
  std::erase_if(_placed, [](const Placed& p) { return p.widget.IsNull(); });
  // A widget has at most one entry: placing it again overwrites the constraints and keeps its
  // position in the list.
  for (Placed& p : _placed)
    if (p.widget.Get() == child) {
      p.constraints = c;
      return S_OK;
    }
  _placed.push_back({ZAVBaseUnknown_WR(child), c});
  return S_OK;
}

int ZAVVidLayGrid::GetConstraints(const ZAVVidWidget* child, ZAVVidLayGridConstraints& constraints) const {
  // Without this test a null child could match an entry whose widget is gone.
  if (!child) return 0;
  for (const Placed& p : _placed)
    if (p.widget.Get() == child) {
      constraints = p.constraints;
      return 1;
    }
  return 0;
}
