#pragma once
// The host's scenario player: one user action per line, played on the print dialog
// (or another window chosen with "window"), with what changed printed after each.
//
//   show [window]             the window as text
//   window <name>             act on that window from now on (top-level, or opened in the current one)
//   press <path>              push a button
//   check <path> on|off       check or uncheck a check or radio button
//   select <path> <line>      select a combo or list line (from 0) or a tab page
//   select <path> <l1>,<l2>   select these lines of a multiple-selection list
//   activate <path> <line>    double-click a list line
//   cell <path> <line>,<col>  click a cell of a multi-column list
//   activate <path> <line>,<col>  double-click a cell of a multi-column list
//   menu <path>               choose an entry of a contextual menu
//   split <path> <share>      drag a splitter's sash (0 to 1)
//   lines <path> "<l1>" "<l2>" ...  type these lines into a multi-line editor
//   select <path> "<text>"    select the combo line with that text
//   type <path> <text>        type into an editor
//   value <path> <number>     set a spinner's value as if typed, or a slider's
//   spin <path> <clicks>      press a spinner's arrows: up, or down when negative
//   drag <path> <x>,<y> <x>,<y>  drag the mouse in a 2D viewer (or the one inside that
//                             control) from one pixel to another, counted from its
//                             upper-left corner: moves what is picked (the preview's image
//                             or a corner handle)
//   click <path> <x>,<y>      click in a 2D viewer (or the one inside that control) at a
//                             pixel from its upper-left corner, where no manipulator is:
//                             the tile viewers pick or remove the tile there
//   picture <path> <file.png> save what that 2D viewer shows (or the one inside that
//                             control, e.g. PreviewFrame) as a PNG picture
//   ok | apply | cancel | close
//   answer <box> ok|cancel|yes|no   answer the next box of that name
//   file <box> <path>|cancel  answer the next file box of that name
//   wait                      let the pending time-outs fire
//   jobs                      the print jobs sent so far
//   defaults                  the printer manager's default printer and paper
//   restart                   end the host as its process would end (windows closed,
//                             values not saved lost) and start it again on the same
//                             settings: its first window opens again (ZAVHostSession.h)
//   connect <queue>|cancel    the next connect-to-printer dialog connects that queue
//                             ("\\server\name"; quoted, any name) or is cancelled
//   # ...                     a comment
// The print preview, for instance: "press General/Buttons/Preview", "window
// ViewerDialog", "picture Viewer preview.png" saves the sheet as the preview shows it
// (tests/data/scenarios/print-preview.zavscenario).
// Paths are names below the window, separated by "/". The lines are read by
// ZAVHostParseAction (ZAVHostAction.h), which refuses what cannot be played.
#include <functional>
#include <iosfwd>
#include <string>

class ZAVDlgDialog;
struct ZAVHostAction;

class ZAVHostScenario {
public:
  ZAVHostScenario(std::ostream& out, ZAVDlgDialog* window);
  // Plays one line; false when it was refused or not understood (the reason is printed).
  bool Play(const std::string& line);
  // Plays every line; answers the number of lines that failed. With echo each line
  // is repeated before its result (a file); with prompt a prompt asks for each (a terminal).
  // A line longer than ZAVHostMaxLineLength is refused once that many characters are
  // read, and ends the playing: no more of the input is read.
  int PlayAll(std::istream& in, bool echo, bool prompt = false);
  ZAVDlgDialog* Window() const;
  // What "restart" does: ends the host's session and starts it again, answering the
  // new first window. Without one, "restart" is refused.
  using Restarter = std::function<ZAVDlgDialog*()>;
  void SetRestarter(Restarter restarter) { _restarter = std::move(restarter); }

private:
  bool Act(const ZAVHostAction& action);
  ZAVDlgDialog* FindWindow(const std::string& name) const;
  void ReportChanges(const std::string& before);
  std::ostream& _out;
  ZAVDlgDialog* _window;
  std::string _windowName;
  size_t _jobsSeen = 0, _boxesSeen = 0;
  Restarter _restarter;
};
