// Fuzzes the host's scenario reader: the input is a scenario file, read line by line
// as the host reads it. The reader acts on nothing, so any input may be tried; what
// it accepts must be something the player can play.
#include "../host/ZAVHostAction.cpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckAction(const ZAVHostAction& a) {
  switch (a.verb) {
    case ZAVHostVerb::Select:
    case ZAVHostVerb::Activate:
      Check(a.lines.size() == 1);
      break;
    case ZAVHostVerb::SelectLines:
      Check(a.lines.size() >= 2);
      break;
    case ZAVHostVerb::Cell:
    case ZAVHostVerb::ActivateCell:
      Check(a.lines.size() == 2);
      break;
    default:
      Check(a.lines.empty());
  }
  for (int line : a.lines) Check(line >= 0 && line <= ZAVHostMaxLineNumber);
  Check(std::isfinite(a.value));
  if (a.verb == ZAVHostVerb::Split) Check(a.value >= 0 && a.value <= 1);
  Check(a.verb == ZAVHostVerb::Spin ? std::abs(a.clicks) <= ZAVHostMaxClicks : a.clicks == 0);
  Check(a.points.size() == (a.verb == ZAVHostVerb::Drag ? 4u : a.verb == ZAVHostVerb::Click ? 2u : 0u));
  for (double p : a.points) Check(std::isfinite(p) && std::fabs(p) <= ZAVHostMaxPixel);
  if (a.verb == ZAVHostVerb::Picture) Check(a.text.size() > 4 && a.text.ends_with(".png"));
  const bool needsTarget = a.verb != ZAVHostVerb::Nothing && a.verb != ZAVHostVerb::Show &&
                           a.verb != ZAVHostVerb::OK && a.verb != ZAVHostVerb::Apply &&
                           a.verb != ZAVHostVerb::Cancel && a.verb != ZAVHostVerb::Close &&
                           a.verb != ZAVHostVerb::Wait && a.verb != ZAVHostVerb::Jobs &&
                           a.verb != ZAVHostVerb::Defaults && a.verb != ZAVHostVerb::Restart &&
                           a.verb != ZAVHostVerb::Connect;
  if (needsTarget) Check(!a.target.empty());
  // A connection names its queue, or is the user's cancel.
  if (a.verb == ZAVHostVerb::Connect) Check(a.answer == ZAVHostAnswer::Cancel ? a.text.empty() : !a.text.empty());
  Check(a.target.find('\0') == std::string::npos && a.text.find('\0') == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  while (start <= input.size()) {
    size_t end = input.find('\n', start);
    if (end == std::string::npos) end = input.size();
    const std::string line = input.substr(start, end - start);
    ZAVHostAction action, again;
    std::string error, errorAgain;
    const bool read = ZAVHostParseAction(line, action, error);
    // The same line reads the same way every time.
    Check(ZAVHostParseAction(line, again, errorAgain) == read);
    if (read) {
      CheckAction(action);
      Check(again.verb == action.verb && again.target == action.target && again.text == action.text &&
            again.lines == action.lines);
    } else {
      Check(!error.empty() && error == errorAgain);
    }
    start = end + 1;
  }
  return 0;
}
