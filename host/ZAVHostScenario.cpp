/*
 * Plays scenario lines against the host's dialogs and writes what came of them. PlayAll reads the
 * lines; Play has each one parsed, keeps the window's text from before, lets Act carry the action
 * out, and then has ReportChanges write the difference. The current window is held as a pointer
 * with its name, and the pointer is asked for through Window(), which checks that it is still
 * alive. Two counters remember how many boxes and print jobs were already reported, so the
 * constructor, a restart and ReportChanges must keep them in step with the lists.
 */
#include "ZAVHostScenario.h"

#include "ZAV2DViewer.h"
#include "ZAVDlgUser.h"
#include "ZAVHostAction.h"
#include "ZAVPrinterDevice.h"
#include "ZAVPrinterManager.h"
#include "ZAVWinSpooler.h"

#include <istream>
#include <ostream>
#include <set>
#include <sstream>
#include <vector>

namespace {

// Used on scenario lines and, in the change report, to drop the indentation of rendered lines.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// A line end at the close of the text adds no empty last line: "a\nb\n" gives two lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Reads one line of at most ZAVHostMaxLineLength characters (its line end dropped),
// a character at a time, so that memory stays bounded whatever the input: a longer
// line is refused as soon as it is longer, not after it was read whole.
enum class LineRead { Line, End, TooLong };
LineRead ReadLine(std::istream& in, std::string& line) {
  line.clear();
  // Reading the buffer directly bypasses the stream's own state, which is why the end of input is
  // marked by hand below.
  std::streambuf* buffer = in.rdbuf();
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      // A last line without a line end is still played; the next call then finds nothing and
      // returns End.
      return line.empty() ? LineRead::End : LineRead::Line;
    }
    if (c == '\n') return LineRead::Line;
    // Tested after the line end and before appending, so a line of exactly the maximum length
    // passes and the next character makes it too long.
    if (line.size() == ZAVHostMaxLineLength) return LineRead::TooLong;
    line += static_cast<char>(c);
  }
}

// The 2D viewer that is the control, or the first one below it.
ZAV2DViewer* ViewerIn(ZAVDialog* control) {
  if (!control) return nullptr;
  // The type is checked before the cast. The children are searched depth first, in their order, so
  // with several viewers the first one met is used.
  if (control->IsAKindOf(ZAV2DViewer::ClassName())) return static_cast<ZAV2DViewer*>(control);
  for (ZAVDialog* child : control->GetChildren())
    if (ZAV2DViewer* viewer = ViewerIn(child)) return viewer;
  return nullptr;
}

}  // namespace

ZAVHostScenario::ZAVHostScenario(std::ostream& out, ZAVDlgDialog* window)
    : _out(out), _window(window), _windowName(window ? window->GetName().Str() : "") {
  // Boxes and jobs from before the scenario count as seen, so the first report does not list them.
  _jobsSeen = ZAVPrintDevice::GetJournal().size();
  _boxesSeen = ZAVDlgBoxes::Shown().size();
}

// The stored pointer is checked on each call, so callers get null after the window is gone and
// must test for it. _windowName stays set for the messages.
ZAVDlgDialog* ZAVHostScenario::Window() const {
  // The window may have closed itself: look it up again by name.
  return ZAVCommand::IsAlive(_window) ? _window : nullptr;
}

// Returns how many lines failed. A refused line does not stop the run, except one that is too
// long.
int ZAVHostScenario::PlayAll(std::istream& in, bool echo, bool prompt) {
  int failed = 0;
  std::string line;
  // Both branches test the output stream, so the loop also ends when nothing more can be written.
  // The end of the input is found by ReadLine.
  while (prompt ? _out << "zavprint> " << std::flush : _out) {
    const LineRead read = ReadLine(in, line);
    if (read == LineRead::End) break;
    if (read == LineRead::TooLong) {
      // What follows is no scenario either (a line that long was never typed): stop.
      _out << "  refused: the line is longer than " << ZAVHostMaxLineLength
           << " characters; the rest of the input is not played\n";
      // The line that is too long counts as one more failure, whatever follows it.
      return failed + 1;
    }
    line = Trim(line);
    // Blank lines and comments are dropped before the echo, so they leave no trace in the output.
    if (line.empty() || line[0] == '#') continue;
    if (echo) _out << "> " << line << "\n";
    if (!Play(line)) ++failed;
  }
  return failed;
}

bool ZAVHostScenario::Play(const std::string& line) {
  ZAVHostAction action;
  std::string error;
  if (!ZAVHostParseAction(line, action, error)) {
    _out << "  refused: " << error << "\n";
    return false;
  }
  if (action.verb == ZAVHostVerb::Nothing) return true;
  ZAVDlgDialog* window = Window();
  // Taken before Act, because the action may change or close the window and ReportChanges needs
  // the earlier text.
  const std::string before = window ? ZAVDlgUser::Render(window) : std::string();
  if (!Act(action)) return false;
  // The verbs listed here get no comparison. A box or job not yet reported is not lost by that:
  // the counters stay where they are until the next report, except that a restart sets them anew.
  if (action.verb != ZAVHostVerb::Show && action.verb != ZAVHostVerb::Jobs && action.verb != ZAVHostVerb::Defaults &&
      action.verb != ZAVHostVerb::Picture && action.verb != ZAVHostVerb::Restart &&
      action.verb != ZAVHostVerb::Connect)
    ReportChanges(before);
  return true;
}

ZAVDlgDialog* ZAVHostScenario::FindWindow(const std::string& name) const {
  // A top-level window, or a window opened inside the current one (a box, a sub-dialog).
  if (ZAVDlgDialog* top = ZAVDlgUser::FindWindow(name)) return top;
  // A sub-dialog may share its name with the button that opens it ("PageSetup"): a
  // window of that name is looked for first.
  ZAVDialog* inner = nullptr;
  // For "PageSetup" this tries "PageSetup:Window" first and the plain name after it. A name that
  // already holds a colon is tried only as it stands.
  if (Window() && name.find(':') == std::string::npos) inner = ZAVDlgUser::Find(Window(), name + ":Window");
  if (!inner && Window()) inner = ZAVDlgUser::Find(Window(), name);
  // The plain name may lead to a control such as a button. The type test gives null then, which
  // callers report as no window, instead of a wrong cast.
  return inner && inner->IsAKindOf(ZAVDlgDialog::ClassName()) ? static_cast<ZAVDlgDialog*>(inner) : nullptr;
}

// Works in two stages. The first switch deals with actions that need no current window or find
// their own, and returns from each of them. The other verbs leave it by default and need an open
// window, and most of those a control in it.
bool ZAVHostScenario::Act(const ZAVHostAction& action) {
  auto fail = [this](const std::string& why) {
    _out << "  refused: " << why << "\n";
    return false;
  };
  const std::string& target = action.target;
  switch (action.verb) {
    case ZAVHostVerb::Nothing:
      return true;
    case ZAVHostVerb::Show: {
      ZAVDlgDialog* w = target.empty() ? Window() : FindWindow(target);
      if (!w) return fail("no window " + (target.empty() ? _windowName : target));
      _out << ZAVDlgUser::Render(w);
      return true;
    }
    case ZAVHostVerb::Window: {
      ZAVDlgDialog* w = FindWindow(target);
      if (!w) return fail("no window " + target);
      // Changes the window later actions work on. The name is kept as typed, and later messages
      // use it.
      _window = w;
      _windowName = target;
      return true;
    }
    case ZAVHostVerb::Answer: {
      // Indexed by ZAVHostAnswer, so the codes must stand in the order of that enum: OK, Cancel,
      // Yes, No. An answer of yes has index 2 and picks ZAVDlgNotifyYes.
      constexpr int kCodes[] = {ZAVDlgNotifyOK, ZAVDlgNotifyCancel, ZAVDlgNotifyYes, ZAVDlgNotifyNo};
      ZAVDlgBoxes::Script(target, kCodes[static_cast<int>(action.answer)]);
      return true;
    }
    case ZAVHostVerb::File:
      ZAVDlgBoxes::ScriptFile(target, action.text);
      return true;
    case ZAVHostVerb::FileCancel:
      ZAVDlgBoxes::ScriptFileCancel(target);
      return true;
    case ZAVHostVerb::Wait:
      _out << "  " << ZAVDlgUser::FireTimeOuts() << " time-out(s) fired\n";
      return true;
    case ZAVHostVerb::Jobs: {
      // Lists the whole journal and leaves _jobsSeen alone, so asking for the jobs does not change
      // what the next report shows.
      const auto& journal = ZAVPrintDevice::GetJournal();
      if (journal.empty()) _out << "  no print job\n";
      for (const ZAVPrintJobRecord& job : journal) {
        _out << "  job on \"" << job.printer.Str() << "\"";
        if (!job.path.IsEmpty()) _out << " into " << job.path.Str();
        _out << ": " << job.copies << " copy(ies), " << job.images.size() << " image(s)";
        for (const auto& image : job.images) _out << " \"" << image.Str() << "\"";
        _out << "\n";
        for (const ZAVUnicodeString& file : job.files) _out << "    wrote " << file.Str() << "\n";
      }
      return true;
    }
    case ZAVHostVerb::Restart: {
      if (!_restarter) return fail("this host cannot restart");
      ZAVDlgDialog* w = _restarter();
      // A new session: its journal and boxes start empty.
      _jobsSeen = ZAVPrintDevice::GetJournal().size();
      _boxesSeen = ZAVDlgBoxes::Shown().size();
      // Stored even when it is null, before the failure is reported; otherwise _window would still
      // point into the session that ended.
      _window = w;
      _windowName = w ? w->GetName().Str() : std::string();
      if (!w) return fail("no window opened after the restart");
      _out << "  restarted: the window " << _windowName << " is open again\n";
      return true;
    }
    case ZAVHostVerb::Connect:
      if (action.answer == ZAVHostAnswer::Cancel) ZAVWinSpooler::ScriptConnectCancel();
      else ZAVWinSpooler::ScriptConnect(ZAVUnicodeString(action.text));
      return true;
    case ZAVHostVerb::Defaults: {
      const ZAVPrintForm& form = ZAVPrinterManager::GetDefaultParameters().GetCurrentForm();
      const ZAVPrinter* printer = ZAVPrinterManager::GetDefaultPrinter();
      // There may be no default printer; the quotes are then empty.
      _out << "  default printer: \"" << (printer ? printer->GetDescription().Str() : std::string()) << "\"\n"
           << "  default paper: " << form.GetUnicodeName().Str() << " " << form.GetWidth() << " x "
           << form.GetHeight() << " mm\n";
      return true;
    }
    default:
      break;
  }

  ZAVDlgDialog* window = Window();
  // Reached after an action closed the window: later control actions fail with this message until
  // a window or restart action sets another.
  if (!window) return fail("the window " + _windowName + " is closed");
  int done = 0;
  switch (action.verb) {
    case ZAVHostVerb::OK: done = ZAVDlgUser::PressOK(window); break;
    case ZAVHostVerb::Apply: done = ZAVDlgUser::PressApply(window); break;
    case ZAVHostVerb::Cancel: done = ZAVDlgUser::PressCancel(window); break;
    case ZAVHostVerb::Close: done = ZAVDlgUser::CloseWindow(window); break;
    default: {
      // The control is looked up again for each action, so no pointer to it is kept between lines.
      ZAVDialog* control = ZAVDlgUser::Find(window, target);
      if (!control) return fail("no control " + target + " in " + _windowName);
      const int line = action.lines.empty() ? -1 : action.lines.front();  // the reader gives one
      switch (action.verb) {
        case ZAVHostVerb::Press: done = ZAVDlgUser::Press(control); break;
        case ZAVHostVerb::Check: done = ZAVDlgUser::Check(control, action.on); break;
        case ZAVHostVerb::Select: done = ZAVDlgUser::Select(control, line); break;
        case ZAVHostVerb::SelectLines: done = ZAVDlgUser::SelectLines(control, action.lines); break;
        case ZAVHostVerb::SelectText: done = ZAVDlgUser::SelectText(control, action.text); break;
        case ZAVHostVerb::Activate: done = ZAVDlgUser::Activate(control, line); break;
        case ZAVHostVerb::ActivateCell: done = ZAVDlgUser::ActivateCell(control, line, action.lines.back()); break;
        case ZAVHostVerb::Cell: done = ZAVDlgUser::SelectCell(control, line, action.lines.back()); break;
        case ZAVHostVerb::Menu: done = ZAVDlgUser::ChooseMenuItem(control); break;
        case ZAVHostVerb::Split: done = ZAVDlgUser::MoveSplitter(control, action.value); break;
        case ZAVHostVerb::Type: done = ZAVDlgUser::Type(control, action.text); break;
        case ZAVHostVerb::Value: done = ZAVDlgUser::SetValue(control, action.value); break;
        case ZAVHostVerb::Spin: done = ZAVDlgUser::Spin(control, action.clicks); break;
        case ZAVHostVerb::Drag: {
          // The path may name the viewer or a control around it.
          ZAV2DViewer* viewer = ViewerIn(control);
          if (!viewer) return fail("no 2D viewer in " + target);
          const auto& p = action.points;
          // Indexes 0 to 3 are filled because the parser accepts drag only with two full pixels:
          // "40,60 70,20" goes from (40, 60) to (70, 20).
          const ZAVMathPoint2Df from(static_cast<float>(p[0]), static_cast<float>(p[1]));
          const ZAVMathPoint2Df to(static_cast<float>(p[2]), static_cast<float>(p[3]));
          if (!viewer->DragPointer(from, to, 4)) return fail("nothing to drag at " + std::to_string(p[0]) + "," + std::to_string(p[1]));
          // The viewer is called directly here and this case returns before the common end, so it
          // runs the delayed destructions itself.
          ZAVCommand::RunDelayedDestructions();
          return true;
        }
        case ZAVHostVerb::Click: {
          ZAV2DViewer* viewer = ViewerIn(control);
          if (!viewer) return fail("no 2D viewer in " + target);
          const auto& p = action.points;
          // The parser gives exactly one pixel for a click, so both indexes exist.
          if (!viewer->ClickBackground(static_cast<float>(p[0]), static_cast<float>(p[1])))
            return fail("nothing takes a click in " + target);
          ZAVCommand::RunDelayedDestructions();
          return true;
        }
        case ZAVHostVerb::Picture: {
          ZAV2DViewer* viewer = ViewerIn(control);
          if (!viewer) return fail("no 2D viewer in " + target);
          // Zero is success here, unlike the ZAVDlgUser calls, where zero is the failure.
          if (viewer->SavePicture(action.text) != 0) return fail("cannot write the picture " + action.text);
          _out << "  saved the picture of " << target << " into " << action.text << "\n";
          return true;
        }
        default: return fail("not an action on a control");
      }
    }
  }
  // A nonzero result ends the action as played. Otherwise fail writes the last error and returns
  // false, which becomes the result.
  return done || fail(ZAVDlgUser::LastError());
}

// Writes what is new since the text taken before the action, then the boxes and jobs that were
// added. Lines that vanished or merely moved are not mentioned.
void ZAVHostScenario::ReportChanges(const std::string& before) {
  ZAVDlgDialog* window = Window();
  if (!window) {
    _out << "  the window " << _windowName << " closed\n";
  } else {
    std::vector<std::string> old = Lines(before);
    // A multiset, because equal lines can occur several times: with two "Ready" lines before and
    // three after, one is reported as new.
    std::multiset<std::string> previous(old.begin(), old.end());
    for (const std::string& line : Lines(ZAVDlgUser::Render(window))) {
      auto it = previous.find(line);
      // Erasing by iterator removes a single copy; erasing by value would drop the equal lines too
      // and report them as new.
      if (it != previous.end()) previous.erase(it);
      else _out << "  now: " << Trim(line) << "\n";
    }
  }
  const auto& boxes = ZAVDlgBoxes::Shown();
  // The counter itself is the loop variable, so a box is written once, and the next report goes on
  // from where this one stopped. Boxes are reported even when the window has closed.
  for (; _boxesSeen < boxes.size(); ++_boxesSeen) {
    const ZAVDlgBoxRecord& box = boxes[_boxesSeen];
    _out << "  box \"" << box.name << "\"";
    if (!box.title.empty()) _out << " \"" << box.title << "\"";
    if (!box.text.empty()) _out << ": " << box.text;
    // Marks an answer that did not come from the scenario, which shows the reader of the output
    // where an answer line is absent.
    if (box.blocking) _out << " (answered " << box.answer << (box.scripted ? "" : ", not scripted") << ")";
    _out << "\n";
  }
  const auto& journal = ZAVPrintDevice::GetJournal();
  // Same scheme as for the boxes. This short form leaves out the image names and the target path,
  // which the jobs action prints.
  for (; _jobsSeen < journal.size(); ++_jobsSeen) {
    const ZAVPrintJobRecord& job = journal[_jobsSeen];
    _out << "  printed " << job.images.size() << " image(s) on \"" << job.printer.Str() << "\", " << job.copies
         << " copy(ies)\n";
    for (const ZAVUnicodeString& file : job.files) _out << "  wrote " << file.Str() << "\n";
  }
}
