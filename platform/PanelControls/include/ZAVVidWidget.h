#pragma once
// ZAVVidWidget: the base of every object of a styled panel (controls, graphic
// primitives, layouts). Headless: a widget keeps its name, its dimensions, its visible
// flag, its children and the handlers of its named events.
//
//   ZAVVidWidget            named events, dimensions, visible flag, named children
//   ZAVVidGP                a graphic primitive: pickable, the Drop event
//   ZAVVidCtl               a control: builds its content from a style (ZAVVidCtl.h)
//
// Ownership: a widget made with a parent widget belongs to that parent, which holds
// the widget's first reference and releases it when the parent goes; the maker must
// not release it. A widget made without parent belongs to its maker (one reference).
//
// Named events: an event is a class-wide ZAVSYPEvent (ZAVVidCtlButton::Click(),
// ZAVVidGP::Drop(), ...), told apart by its name. AddHandler keeps a handler for an
// event; RaiseEvent hands every handler of that event, in the order added, this
// widget as sender and the arguments (made with this widget as origin when none are
// given). ZAVVidEventHandler.h makes handlers that call a member of an object.
#include "ZAVCommand.h"
#include "ZAVMathPoint2Df.h"
#include "ZAVSYPEvents.h"

#include <string>
#include <vector>

class ZAV_EXPORT ZAVVidWidget : public ZAVCommand {
  ZAV_DECLARE_CLASS(ZAVVidWidget)
public:
  // Belongs to parent when parent is a widget (see the header comment); a parent that
  // is a command of another kind is only the father in the command tree.
  explicit ZAVVidWidget(ZAVCommand* parent = nullptr, const ZAVString& name = ZAVString());
  ~ZAVVidWidget() override;

  // Keeps the handler (one reference of its own) for the event. flags: 0 (no other
  // mode). Answers 0; E_FAIL, keeping nothing, for a null event or handler.
  HRESULT AddHandler(ZAVSYPEvent* event, ZAVSYPEventHandler* handler, int flags = 0);
  // Removes every handler of the event that is handler (null: every handler of it).
  void RemoveHandler(ZAVSYPEvent* event, ZAVSYPEventHandler* handler = nullptr);
  int CountHandlers(const ZAVSYPEvent* event) const;
  // Raises the event on this widget; answers the number of handlers called. Handlers
  // whose target is gone are skipped and dropped. A handler may add or remove handlers,
  // or destroy the widget's children; the widget itself must outlive the call.
  int RaiseEvent(ZAVSYPEvent* event, ZAVSYPEventArgs* args = nullptr);

  // Sizes in pixels. The dimension is the size the widget is given, the minimum
  // dimension the least it accepts, the requested minimum dimension what it asks of its
  // layout at least.
  void SetDimension(const ZAVMathPoint2Df& size) { _dimension = size; }
  const ZAVMathPoint2Df& GetDimension() const { return _dimension; }
  void SetMinimumDimension(const ZAVMathPoint2Df& size) { _minimumDimension = size; }
  const ZAVMathPoint2Df& GetMinimumDimension() const { return _minimumDimension; }
  void SetRequestedMinimumDimension(const ZAVMathPoint2Df& size) { _requestedMinimumDimension = size; }
  const ZAVMathPoint2Df& GetRequestedMinimumDimension() const { return _requestedMinimumDimension; }

  // 1 shown (the default), 0 hidden.
  void SetVisibleFlag(int visible) { _visible = visible ? 1 : 0; }
  int GetVisibleFlag() const { return _visible; }

  // The widgets that belong to this one, in the order made.
  int GetChildCount() const { return static_cast<int>(_children.size()); }
  ZAVVidWidget* GetChild(int i) const;
  // The first child of that name, else the first found below each child in turn (in
  // the order made); null when none. No reference is added.
  ZAVVidWidget* FindNamedWidget(const ZAVString& name) const;
  // Destroys the child (it releases what it owns in turn); 0 when it is no child.
  int RemoveChild(ZAVVidWidget* child);

  // Whether a style made the widget (ZAVVidCtl::SetCustomStyle replaces only those).
  int IsStyleContent() const { return _styleContent; }
  void MarkStyleContent() { _styleContent = 1; }

private:
  struct Handler {
    std::string event;
    ZAVSmartPtr<ZAVSYPEventHandler> handler;
  };
  ZAVMathPoint2Df _dimension, _minimumDimension, _requestedMinimumDimension;
  int _visible = 1;
  int _styleContent = 0;
  std::vector<ZAVSmartPtr<ZAVVidWidget>> _children;
  std::vector<Handler> _handlers;
};
