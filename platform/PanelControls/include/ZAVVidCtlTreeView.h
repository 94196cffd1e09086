#pragma once
// The item views of a styled panel, headless: they keep how they are set up and the
// model they show, and take the user's expansion of a row.
//
//   ZAVVidCtlAbstractScrollableArea     scroll-bar policies
//   ZAVVidCtlAbstractItemsView          the source model, the data template of its rows,
//                                       item sizes, scroll and selection modes; the
//                                       ExpansionChanged event
//   ZAVVidCtlTreeView                   a tree of the rows of a ZAVVidMdlStandardTree
//   ZAVVidMdlExpansionChangedEventArgs  the row expanded
//
// Modes and policies are kept as given; their numbers mean what the framework's styles
// say, nothing here.
#include "ZAVVidCtl.h"
#include "ZAVVidMdlStandardTree.h"

class ZAV_EXPORT ZAVVidMdlExpansionChangedEventArgs : public ZAVSYPEventArgs {
  ZAV_DECLARE_CLASS(ZAVVidMdlExpansionChangedEventArgs)
public:
  ZAVVidMdlExpansionChangedEventArgs(ZAVBaseUnknown* origin, ZAVSYPEvent* event, const ZAVVidMdlIndex& expanded)
      : ZAVSYPEventArgs(origin, event), _expanded(expanded) {}
  const ZAVVidMdlIndex& GetExpandedItem() const { return _expanded; }

private:
  ZAVVidMdlIndex _expanded;
};

class ZAV_EXPORT ZAVVidCtlAbstractScrollableArea : public ZAVVidCtl {
  ZAV_DECLARE_CLASS(ZAVVidCtlAbstractScrollableArea)
public:
  using ZAVVidCtl::ZAVVidCtl;
  void SetHScrollbarPolicy(int policy) { _hPolicy = policy; }
  void SetVScrollbarPolicy(int policy) { _vPolicy = policy; }
  int GetHScrollbarPolicy() const { return _hPolicy; }
  int GetVScrollbarPolicy() const { return _vPolicy; }

private:
  int _hPolicy = 0, _vPolicy = 0;
};

class ZAV_EXPORT ZAVVidCtlAbstractItemsView : public ZAVVidCtlAbstractScrollableArea {
  ZAV_DECLARE_CLASS(ZAVVidCtlAbstractItemsView)
public:
  using ZAVVidCtlAbstractScrollableArea::ZAVVidCtlAbstractScrollableArea;
  static ZAVSYPEvent* ExpansionChanged();

  void SetUniformItemSizes(int uniform) { _uniformItemSizes = uniform; }
  void SetItemsScrollMode(int mode) { _scrollMode = mode; }
  void SetSelectionMode(int mode) { _selectionMode = mode; }
  int GetUniformItemSizes() const { return _uniformItemSizes; }
  int GetItemsScrollMode() const { return _scrollMode; }
  int GetSelectionMode() const { return _selectionMode; }
  // The template of a row, by name, in a style sheet.
  void SetDataTemplate(const ZAVUnicodeString& name, const ZAVUnicodeString& sheet) { _template = name, _templateSheet = sheet; }
  const ZAVUnicodeString& GetDataTemplate() const { return _template; }
  const ZAVUnicodeString& GetDataTemplateSheet() const { return _templateSheet; }
  // The model shown (held; null: none).
  void SetSourceModel(ZAVVidMdlStandardTree* model) { _model = model; }
  ZAVVidMdlStandardTree* GetSourceModel() const { return _model.get(); }

  // The user expands a row: ExpansionChanged is raised with its index. Answers the
  // number of handlers called (0 for an invalid index or a hidden view).
  int ExpandItem(const ZAVVidMdlIndex& index);

private:
  int _uniformItemSizes = 0, _scrollMode = 0, _selectionMode = 0;
  ZAVUnicodeString _template, _templateSheet;
  ZAVSmartPtr<ZAVVidMdlStandardTree> _model;
};

class ZAV_EXPORT ZAVVidCtlTreeView : public ZAVVidCtlAbstractItemsView {
  ZAV_DECLARE_CLASS(ZAVVidCtlTreeView)
public:
  using ZAVVidCtlAbstractItemsView::ZAVVidCtlAbstractItemsView;
};
