#pragma once
// The classic dialog toolkit, headless. Every control is an object that keeps its
// title, state, lines, value, sensitivity and visibility; notifications and
// callbacks run synchronously. A control is owned by its parent (deleted with it)
// and its father (where its notifications travel) is its parent unless SetFather
// says otherwise.
//
// Codes shared by every control:
//   sensitivity  ZAVDlgEnable 8, ZAVDlgDisable 16
//   visibility   ZAVDlgShow 2, ZAVDlgHide 4
//   check states ZAVDlgCheck 0x40000, ZAVDlgUncheck 0x80000
// Setters that take a notify flag raise the control's own notification when it is 1,
// exactly as the user's action would; 0 changes the control silently.
#include "ZAVCommand.h"
#include "ZAVUnicodeString.h"
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ZAVInteractiveApplication;

constexpr unsigned long ZAVDlgEnable = 8, ZAVDlgDisable = 16;
constexpr unsigned long ZAVDlgShow = 2, ZAVDlgHide = 4;
constexpr unsigned long ZAVDlgCheck = 0x40000, ZAVDlgUncheck = 0x80000;

// The toolkit's notifications, one class each, no payload.
#define ZAV_DLG_NOTIFICATIONS(X)                                                                  \
  X(ZAVDlgDiaOKNotification) X(ZAVDlgDiaAPPLYNotification) X(ZAVDlgDiaCANCELNotification)        \
  X(ZAVDlgWindCloseNotification) X(ZAVDlgVisibilityNotification) X(ZAVDlgPushBActivateNotification) \
  X(ZAVDlgChkBModifyNotification) X(ZAVDlgRadBModifyNotification) X(ZAVDlgComboSelectNotification) \
  X(ZAVDlgEditModifyNotification) X(ZAVDlgSpinnerModifyNotification) X(ZAVDlgTabSelectNotification) \
  X(ZAVDlgSliderModifyNotification) X(ZAVDlgListSelectNotification) X(ZAVDlgListActivateNotification)
#define ZAV_DLG_DECLARE_NOTIFICATION(Class) ZAV_DECLARE_NOTIFICATION(ZAV_EXPORT, Class)
ZAV_DLG_NOTIFICATIONS(ZAV_DLG_DECLARE_NOTIFICATION)
#undef ZAV_DLG_DECLARE_NOTIFICATION

class ZAV_EXPORT ZAVDialog : public ZAVCommand {
  ZAV_DECLARE_CLASS(ZAVDialog)
public:
  // A control or frame in a parent dialog (null parent: a free-standing object).
  ZAVDialog(ZAVDialog* parent, const ZAVString& name, uint64_t style);
  // A top-level window of the application (which becomes its father).
  ZAVDialog(ZAVInteractiveApplication* application, const ZAVString& name, uint64_t style);
  // A literal null parent would match both of the above.
  ZAVDialog(std::nullptr_t, const ZAVString& name, uint64_t style)
      : ZAVDialog(static_cast<ZAVDialog*>(nullptr), name, style) {}
  ~ZAVDialog() override;  // destroys the children first

  ZAVDialog* GetDialogParent() const { return _parent; }
  const std::vector<ZAVDialog*>& GetChildren() const { return _children; }
  // The window (ZAVDlgDialog) that holds this control, itself for a window.
  ZAVDialog* GetFatherWindow() const;
  uint64_t GetStyle() const { return _style; }

  // The title: the one set, else "<Name>.Title" from the resource files of the
  // control itself and of the enclosing dialogs and panels (nearest first, each
  // one's levels in order; below the control's own, the dotted path of names
  // "Frame.Control.Title" is tried before the plain name), else the name.
  ZAVUnicodeString GetTitle() const;
  void SetTitle(const ZAVUnicodeString& title);
  const ZAVUnicodeString& GetShortHelp() const { return _shortHelp; }
  void SetShortHelp(const ZAVUnicodeString& help) { _shortHelp = help; }
  const ZAVString& GetIconName() const { return _iconName; }
  void SetIconName(const ZAVString& icon, const ZAVString& = "", const ZAVString& = "", const ZAVString& = "") { _iconName = icon; }

  // Any other value than 8 / 16, 2 / 4 is refused and reported (ZAVReportCheckFailure).
  void SetSensitivity(unsigned long sensitivity);
  unsigned long GetSensitivity() const { return _sensitivity; }
  void SetVisibility(unsigned long visibility);
  unsigned long GetVisibility() const { return _visibility; }
  // Sensitive and shown, and so are all its parents up to its window: the user can
  // reach it. A window is reached on its own, whatever the window it was opened from.
  int IsReachable() const;

  // Layout: the cell of this control in its parent's grid.
  void SetGridConstraints(int row, int column, int columnSpan = 1, int rowSpan = 1, unsigned justification = 0);
  struct Grid { int row = -1, column = -1, columnSpan = 1, rowSpan = 1; unsigned justification = 0; };
  const Grid& GetGridConstraints() const { return _grid; }
  // The grid this control lays its children out on. The default orientation places
  // the children in the order made when they have no cell: 0 one under the other,
  // 1 side by side; -1 (at start) leaves it to the toolkit. A resizable row or
  // column takes the room the window gains; the others keep their size.
  void SetDefaultOrientation(int orientation) { _orientation = orientation; }
  int GetDefaultOrientation() const { return _orientation; }
  void SetGridRowResizable(int row, int resizable = 1);
  void SetGridColumnResizable(int column, int resizable = 1);
  // The resizable rows and columns, ascending.
  const std::vector<int>& GetResizableRows() const { return _resizableRows; }
  const std::vector<int>& GetResizableColumns() const { return _resizableColumns; }

  // The resource file of a level: the class's own at level 0; a derived dialog
  // answers its own name at level 0 and its base's for level - 1. Empty: no more.
  virtual ZAVString GetResourceFilename(int level = 0) const;
  // Looks the key up in the resource files of this dialog's levels: non-zero and
  // the text (with /p1 replaced by the parameter) when found, else 0.
  int GetResourceValueFromKey(const ZAVString& key, ZAVUnicodeString& text,
                              const ZAVUnicodeString* parameter = nullptr) const;

  // What the text rendering shows: the kind ("Frame", "CheckButton", ...) and the
  // control's own state after it ("checked", "value=3", ...).
  virtual const char* GetKindName() const { return "Dialog"; }
  virtual std::string DescribeState() const { return {}; }

  // Called by the base destructor of a child.
  void ForgetChild(ZAVDialog* child);

private:
  ZAVDialog* _parent = nullptr;
  std::vector<ZAVDialog*> _children;
  uint64_t _style;
  ZAVUnicodeString _title, _shortHelp;
  bool _titleSet = false;
  ZAVString _iconName;
  unsigned long _sensitivity = ZAVDlgEnable;
  unsigned long _visibility = ZAVDlgShow;
  Grid _grid;
  int _orientation = -1;
  std::vector<int> _resizableRows, _resizableColumns;

protected:
  // Windows start hidden; called by ZAVDlgDialog's constructor.
  void SetInitialVisibility(unsigned long visibility) { _visibility = visibility; }
  // Raised by SetVisibility when the control goes from hidden to shown.
  virtual void OnShown() {}
};
