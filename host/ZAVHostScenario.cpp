#include "ZAVHostScenario.h"

#include "ZAVDlgUser.h"
#include "ZAVPrinterDevice.h"
#include "ZAVPrinterManager.h"

#include <cstdlib>
#include <istream>
#include <ostream>
#include <set>
#include <sstream>
#include <vector>

namespace {

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Splits "word rest" at the first blank.
std::pair<std::string, std::string> Split(const std::string& s) {
  size_t blank = s.find_first_of(" \t");
  if (blank == std::string::npos) return {s, ""};
  return {s.substr(0, blank), Trim(s.substr(blank + 1))};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

bool Unquote(std::string& s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
    s = s.substr(1, s.size() - 2);
    return true;
  }
  return false;
}

// "2" or "0,2,3": line numbers from 0.
bool ParseLines(const std::string& text, std::vector<int>& lines) {
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    char* end = nullptr;
    long line = std::strtol(item.c_str(), &end, 10);
    if (item.empty() || *end || line < 0 || line > 1000000) return false;
    lines.push_back(static_cast<int>(line));
  }
  return !lines.empty();
}

const std::pair<const char*, int> kAnswers[] = {
    {"ok", ZAVDlgNotifyOK}, {"cancel", ZAVDlgNotifyCancel}, {"yes", ZAVDlgNotifyYes}, {"no", ZAVDlgNotifyNo}};

}  // namespace

ZAVHostScenario::ZAVHostScenario(std::ostream& out, ZAVDlgDialog* window)
    : _out(out), _window(window), _windowName(window ? window->GetName().Str() : "") {
  _jobsSeen = ZAVPrintDevice::GetJournal().size();
  _boxesSeen = ZAVDlgBoxes::Shown().size();
}

ZAVDlgDialog* ZAVHostScenario::Window() const {
  // The window may have closed itself: look it up again by name.
  return ZAVCommand::IsAlive(_window) ? _window : nullptr;
}

int ZAVHostScenario::PlayAll(std::istream& in, bool echo, bool prompt) {
  int failed = 0;
  std::string line;
  while ((prompt ? _out << "zavprint> " << std::flush : _out) && std::getline(in, line)) {
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    if (echo) _out << "> " << line << "\n";
    if (!Play(line)) ++failed;
  }
  return failed;
}

bool ZAVHostScenario::Play(const std::string& line) {
  auto [verb, rest] = Split(Trim(line));
  ZAVDlgDialog* window = Window();
  const std::string before = window ? ZAVDlgUser::Render(window) : std::string();
  bool ok = Act(verb, rest);
  if (!ok) return false;
  if (verb != "show" && verb != "jobs" && verb != "defaults") ReportChanges(before);
  return true;
}

ZAVDlgDialog* ZAVHostScenario::FindWindow(const std::string& name) const {
  // A top-level window, or a window opened inside the current one (a box, a sub-dialog).
  if (ZAVDlgDialog* top = ZAVDlgUser::FindWindow(name)) return top;
  ZAVDialog* inner = Window() ? ZAVDlgUser::Find(Window(), name) : nullptr;
  return inner && inner->IsAKindOf(ZAVDlgDialog::ClassName()) ? static_cast<ZAVDlgDialog*>(inner) : nullptr;
}

bool ZAVHostScenario::Act(const std::string& verb, const std::string& rest) {
  auto fail = [this](const std::string& why) {
    _out << "  refused: " << why << "\n";
    return false;
  };
  if (verb == "show") {
    ZAVDlgDialog* w = rest.empty() ? Window() : FindWindow(rest);
    if (!w) return fail("no window " + (rest.empty() ? _windowName : rest));
    _out << ZAVDlgUser::Render(w);
    return true;
  }
  if (verb == "window") {
    ZAVDlgDialog* w = FindWindow(rest);
    if (!w) return fail("no window " + rest);
    _window = w;
    _windowName = rest;
    return true;
  }
  if (verb == "answer" || verb == "file") {
    auto [box, answer] = Split(rest);
    if (box.empty() || answer.empty()) return fail("usage: " + verb + " <box> <answer>");
    if (verb == "file") {
      if (answer == "cancel") ZAVDlgBoxes::ScriptFileCancel(box);
      else ZAVDlgBoxes::ScriptFile(box, answer);
      return true;
    }
    for (auto& [word, code] : kAnswers)
      if (answer == word) {
        ZAVDlgBoxes::Script(box, code);
        return true;
      }
    return fail("answer must be ok, cancel, yes or no");
  }
  if (verb == "wait") {
    _out << "  " << ZAVDlgUser::FireTimeOuts() << " time-out(s) fired\n";
    return true;
  }
  if (verb == "jobs") {
    const auto& journal = ZAVPrintDevice::GetJournal();
    if (journal.empty()) _out << "  no print job\n";
    for (const ZAVPrintJobRecord& job : journal) {
      _out << "  job on \"" << job.printer.Str() << "\"";
      if (!job.path.IsEmpty()) _out << " into " << job.path.Str();
      _out << ": " << job.copies << " copy(ies), " << job.images.size() << " image(s)";
      for (const auto& image : job.images) _out << " \"" << image.Str() << "\"";
      _out << "\n";
    }
    return true;
  }
  if (verb == "defaults") {
    const ZAVPrintForm& form = ZAVPrinterManager::GetDefaultParameters().GetCurrentForm();
    const ZAVPrinter* printer = ZAVPrinterManager::GetDefaultPrinter();
    _out << "  default printer: \"" << (printer ? printer->GetDescription().Str() : std::string()) << "\"\n"
         << "  default paper: " << form.GetUnicodeName().Str() << " " << form.GetWidth() << " x " << form.GetHeight()
         << " mm\n";
    return true;
  }

  ZAVDlgDialog* window = Window();
  if (!window) return fail("the window " + _windowName + " is closed");
  if (verb == "ok") return ZAVDlgUser::PressOK(window) || fail(ZAVDlgUser::LastError());
  if (verb == "apply") return ZAVDlgUser::PressApply(window) || fail(ZAVDlgUser::LastError());
  if (verb == "cancel") return ZAVDlgUser::PressCancel(window) || fail(ZAVDlgUser::LastError());
  if (verb == "close") return ZAVDlgUser::CloseWindow(window) || fail(ZAVDlgUser::LastError());

  auto [path, argument] = Split(rest);
  if (path.empty()) return fail("usage: " + verb + " <path> ...");
  ZAVDialog* control = ZAVDlgUser::Find(window, path);
  if (!control) return fail("no control " + path + " in " + _windowName);
  int done = 0;
  if (verb == "press") done = ZAVDlgUser::Press(control);
  else if (verb == "check") {
    if (argument != "on" && argument != "off") return fail("check takes on or off");
    done = ZAVDlgUser::Check(control, argument == "on");
  } else if (verb == "select") {
    std::string text = argument;
    if (Unquote(text)) done = ZAVDlgUser::SelectText(control, text);
    else {
      std::vector<int> lines;
      if (!ParseLines(argument, lines)) return fail("select takes a line number, lines like 0,2,3, or a \"text\"");
      done = lines.size() == 1 ? ZAVDlgUser::Select(control, lines[0]) : ZAVDlgUser::SelectLines(control, lines);
    }
  } else if (verb == "activate") {
    std::vector<int> lines;
    if (!ParseLines(argument, lines) || lines.size() != 1) return fail("activate takes one line number");
    done = ZAVDlgUser::Activate(control, lines[0]);
  } else if (verb == "type") {
    std::string text = argument;
    Unquote(text);
    done = ZAVDlgUser::Type(control, text);
  } else if (verb == "value") {
    ZAVUnicodeString number(argument);
    double v = 0;
    if (!number.ConvertToNum(&v, "%le")) return fail("value takes a number");
    done = ZAVDlgUser::SetValue(control, v);
  } else {
    return fail("unknown action " + verb);
  }
  return done || fail(ZAVDlgUser::LastError());
}

void ZAVHostScenario::ReportChanges(const std::string& before) {
  ZAVDlgDialog* window = Window();
  if (!window) {
    _out << "  the window " << _windowName << " closed\n";
  } else {
    std::vector<std::string> old = Lines(before);
    std::multiset<std::string> previous(old.begin(), old.end());
    for (const std::string& line : Lines(ZAVDlgUser::Render(window))) {
      auto it = previous.find(line);
      if (it != previous.end()) previous.erase(it);
      else _out << "  now: " << Trim(line) << "\n";
    }
  }
  const auto& boxes = ZAVDlgBoxes::Shown();
  for (; _boxesSeen < boxes.size(); ++_boxesSeen) {
    const ZAVDlgBoxRecord& box = boxes[_boxesSeen];
    _out << "  box \"" << box.name << "\"";
    if (!box.title.empty()) _out << " \"" << box.title << "\"";
    if (!box.text.empty()) _out << ": " << box.text;
    if (box.blocking) _out << " (answered " << box.answer << (box.scripted ? "" : ", not scripted") << ")";
    _out << "\n";
  }
  const auto& journal = ZAVPrintDevice::GetJournal();
  for (; _jobsSeen < journal.size(); ++_jobsSeen) {
    const ZAVPrintJobRecord& job = journal[_jobsSeen];
    _out << "  printed " << job.images.size() << " image(s) on \"" << job.printer.Str() << "\", " << job.copies
         << " copy(ies)\n";
  }
}
