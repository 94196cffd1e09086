#pragma once
// Acting as the user, for the host and the tests: find controls by their path of
// names, act on them as a user would, answer boxes from a script, and see a dialog
// as text. Every action is refused (answers 0, with the reason in LastError) when
// the control cannot be reached: insensitive or hidden, itself or a parent. An
// action raises the control's notification, then the pending delayed destructions run.
#include "ZAVDlgControls.h"
#include "ZAVDlgNotify.h"
#include <functional>
#include <string>
#include <vector>

// Boxes shown, and the answers given to them.
struct ZAV_EXPORT ZAVDlgBoxRecord {
  std::string name;      // the box's name ("NoPrinter")
  std::string kind;      // "notify" or "file"
  uint64_t style = 0;
  std::string title, text;  // a file box's text: what it was opened with, as rendered
  int answer = 0;        // the button given (1 OK, 2 Cancel, 3 Yes, 4 No)
  bool blocking = false; // waits for its answer: DisplayBlocked, and every file box
  bool scripted = false; // false: nobody had scripted an answer for it (the answerer's
                         // and the safe answers are unscripted)
};

class ZAV_EXPORT ZAVDlgBoxes {
public:
  // Queues the answer for the next blocking box of that name (1 OK, 2 Cancel, 3 Yes, 4 No).
  // An answer the box does not offer (ZAVDlgNotify::StyleOffers), scripted or given
  // by the answerer, is refused and reported: the box gets its safe answer and is
  // recorded unscripted.
  static void Script(const std::string& boxName, int answer);
  // Queues a file box answer: OK with the path.
  static void ScriptFile(const std::string& boxName, const std::string& path);
  static void ScriptFileCancel(const std::string& boxName);
  // Who answers a box nobody scripted (the host asks its user); without one, the
  // box gets the safe answer of its style (Cancel, No, or OK for an OK-only box)
  // and stays marked unscripted in the record.
  using Answerer = std::function<int(const ZAVDlgBoxRecord&)>;
  static void SetAnswerer(Answerer answerer);

  static const std::vector<ZAVDlgBoxRecord>& Shown();
  // The boxes shown with no scripted answer.
  static std::vector<ZAVDlgBoxRecord> Unexpected();
  // Scripted answers nobody used.
  static std::vector<std::string> Unused();
  // Forgets records, scripts and the answerer.
  static void Reset();

  // Used by the boxes themselves.
  static int AnswerNotify(ZAVDlgBoxRecord record);
  static void RecordShown(ZAVDlgBoxRecord record);
  static bool TakeFileAnswer(const std::string& boxName, bool& ok, std::string& path);
};

namespace ZAVDlgUser {

// The reason the last refused action was refused.
ZAV_EXPORT const std::string& LastError();

// The control at a path of names below root: each "/"-separated step is the first
// descendant with that name (depth first) below the previous one; "Name:Kind"
// narrows a step to a kind ("Dpi:Label"). Null when there is none.
ZAV_EXPORT ZAVDialog* Find(ZAVDialog* root, const std::string& path);
// The top-level window with that name (the newest when several), or null.
ZAV_EXPORT ZAVDlgDialog* FindWindow(const std::string& name);

ZAV_EXPORT int Press(ZAVDialog* control);                    // push button
ZAV_EXPORT int Check(ZAVDialog* control, int on);            // check or radio button
ZAV_EXPORT int Select(ZAVDialog* control, int line);         // combo or list line, tab page by index
ZAV_EXPORT int SelectLines(ZAVDialog* control, const std::vector<int>& lines);  // a list's whole selection
ZAV_EXPORT int Activate(ZAVDialog* control, int line);       // double click on a list line
ZAV_EXPORT int SelectText(ZAVDialog* control, const ZAVUnicodeString& text);  // combo line by text
// Typing into an editor or a spinner: the text is cut at the editor's maximum
// length; a real-valued editor or a spinner takes only a number in the form it
// shows (ZAVDlgEditor / ZAVDlgSpinner::TakeTypedText), a spinner rounding it as it
// shows it, within its range. Anything else is refused and the old value kept.
ZAV_EXPORT int Type(ZAVDialog* control, const ZAVUnicodeString& text);
// A value for a spinner (as typed: ZAVDlgSpinner::TypedValue), a slider (snapped
// to its nearest step, within its range) or a real-valued editor (as it is, in
// metres for a length unit); a non-finite value is refused.
ZAV_EXPORT int SetValue(ZAVDialog* control, double value);
// The spinner's arrows, pressed `clicks` times (down when negative): the value
// moves by its step, within its range. Refused for a spinner without a step.
ZAV_EXPORT int Spin(ZAVDialog* control, int clicks);
ZAV_EXPORT int PressOK(ZAVDialog* window);
ZAV_EXPORT int PressApply(ZAVDialog* window);
ZAV_EXPORT int PressCancel(ZAVDialog* window);               // also a file box's Cancel
// The window-close box; a notify box has one only when it offers Cancel.
ZAV_EXPORT int CloseWindow(ZAVDialog* window);
ZAV_EXPORT int ChooseFile(ZAVDialog* fileBox, const ZAVUnicodeString& path);
// Lets time pass: fires the application's pending time-outs; answers how many.
ZAV_EXPORT int FireTimeOuts();

// The multi-column list: a click on a cell selects its line and makes its column
// the selected one; a double click does the same, then activates the line.
ZAV_EXPORT int SelectCell(ZAVDialog* list, int line, int column);
ZAV_EXPORT int ActivateCell(ZAVDialog* list, int line, int column);
// Chooses an entry of a contextual menu (the menu and the control it belongs to
// must be reachable too).
ZAV_EXPORT int ChooseMenuItem(ZAVDialog* item);
// Drags a splitter's sash to a share (0..1) of the splitter.
ZAV_EXPORT int MoveSplitter(ZAVDialog* splitter, double position);

// The dialog as text: one line per control, indented by depth, with its kind, name,
// title, state, how it lays out its children when told (" orientation=0",
// " resizable rows=0 columns=0"), and "(insensitive)" / "(hidden)" marks.
ZAV_EXPORT std::string Render(const ZAVDialog* root);
// Its layout as text: one line per control, indented by depth, with its kind, name,
// its cell in the parent's grid (" row=1 column=0", then " rows=2" / " columns=2"
// for a span above one and " justification=30" when set; nothing without a cell)
// and how it lays out its children, as Render says it.
ZAV_EXPORT std::string RenderLayout(const ZAVDialog* root);

}  // namespace ZAVDlgUser
