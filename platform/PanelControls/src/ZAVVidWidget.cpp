/*
 * Keeps a tree of widgets and, on each widget, a list of event handlers. A widget built with
 * another widget as parent enters that parent's child list, and name lookups walk the tree through
 * these lists. Handlers are matched by the event's name, not by its object, so two events of the
 * same name share them.
 */
#include "ZAVVidWidget.h"

#include <algorithm>

ZAV_IMPLEMENT_CLASS(ZAVVidWidget, ZAVCommand, "PanelControls")

ZAVVidWidget::ZAVVidWidget(ZAVCommand* parent, const ZAVString& name) : ZAVCommand(parent, name) {
  if (auto* owner = dynamic_cast<ZAVVidWidget*>(parent)) owner->_children.push_back(ZAVSmartPtr<ZAVVidWidget>::Adopt(this));
}

// The children go first, while this widget is still whole for them.
ZAVVidWidget::~ZAVVidWidget() {
  // Moved out, the list is already empty while the children are destroyed.
  std::vector<ZAVSmartPtr<ZAVVidWidget>> children = std::move(_children);
  children.clear();
}

HRESULT ZAVVidWidget::AddHandler(ZAVSYPEvent* event, ZAVSYPEventHandler* handler, int) {
  if (!event || !handler) return E_FAIL;
  _handlers.push_back({event->GetName().Str(), ZAVSmartPtr<ZAVSYPEventHandler>(handler)});
  return S_OK;
}

void ZAVVidWidget::RemoveHandler(ZAVSYPEvent* event, ZAVSYPEventHandler* handler) {
  if (!event) return;
  // A null handler removes every entry with this event's name.
  std::erase_if(_handlers, [&](const Handler& h) {
    return h.event == event->GetName().Str() && (!handler || h.handler.get() == handler);
  });
}

int ZAVVidWidget::CountHandlers(const ZAVSYPEvent* event) const {
  if (!event) return 0;
  return static_cast<int>(std::count_if(_handlers.begin(), _handlers.end(),
                                        [&](const Handler& h) { return h.event == event->GetName().Str(); }));
}

int ZAVVidWidget::RaiseEvent(ZAVSYPEvent* event, ZAVSYPEventArgs* args) {
  if (!event) return 0;
  // This drops dead handlers of all events, not just the raised one, so they are neither called
  // nor counted below.
  std::erase_if(_handlers, [](const Handler& h) { return h.handler->IsTargetGone() != 0; });
  ZAVSmartPtr<ZAVSYPEventArgs> own;
  if (!args) {
    own = ZAVSmartPtr<ZAVSYPEventArgs>::Adopt(new ZAVSYPEventArgs(this, event));
    args = own.get();
  }
  // A handler may change the list: the ones of this raise are called from a copy.
  std::vector<ZAVSmartPtr<ZAVSYPEventHandler>> called;
  for (const Handler& h : _handlers)
    if (h.event == event->GetName().Str()) called.push_back(h.handler);
  for (const auto& handler : called) handler->Handle(this, args);
  return static_cast<int>(called.size());
}

ZAVVidWidget* ZAVVidWidget::GetChild(int i) const {
  return i >= 0 && i < GetChildCount() ? _children[static_cast<size_t>(i)].get() : nullptr;
}

ZAVVidWidget* ZAVVidWidget::FindNamedWidget(const ZAVString& name) const {
  for (const auto& child : _children)
    if (child->GetName() == name) return child.get();
  // Direct children win over deeper ones. After that each child's whole subtree is searched in
  // turn, so a deep match under the first child beats a shallower one under the second.
  for (const auto& child : _children)
    if (ZAVVidWidget* found = child->FindNamedWidget(name)) return found;
  return nullptr;
}

int ZAVVidWidget::RemoveChild(ZAVVidWidget* child) {
  auto it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == child; });
  if (it == _children.end()) return 0;
  // Holding the reference here delays the child's release until the list has been closed up again.
  ZAVSmartPtr<ZAVVidWidget> gone = std::move(*it);
  _children.erase(it);
  return 1;
}
