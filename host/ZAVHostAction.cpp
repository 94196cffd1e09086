/*
 * Turns the text of one scenario line into a verb and its arguments. The line is checked for
 * length and NUL, trimmed, and split at its first blank; the first word is then looked up among
 * the window actions, the few words with a syntax of their own, and last the control actions,
 * whose remainder is split again into a path and an argument. The small parsers report plain
 * success or failure, and ZAVHostParseAction turns a failure into the message for the user. After
 * a refusal the action may be partly filled, so it is meaningful only when the result is true.
 */
#include "ZAVHostAction.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace {

// Dropping '\r' makes a line with a CR LF end read like one with LF. For a text of blanks alone b
// is npos and the result is empty, before e - b is computed.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Splits "word rest" at the first blank.
std::pair<std::string, std::string> Split(const std::string& s) {
  // The callers pass trimmed text, so the first word is empty only when the whole text is. "select
  // Forms 0,2" gives "select" and "Forms 0,2"; a second call on the rest gives "Forms" and "0,2".
  size_t blank = s.find_first_of(" \t");
  if (blank == std::string::npos) return {s, ""};
  return {s.substr(0, blank), Trim(s.substr(blank + 1))};
}

// Strips one outer pair of quotes and tells whether there was one, which lets select distinguish
// "2" as text from 2 as a line number. The size test keeps a single quote from counting as both
// ends; quotes inside the text stay.
bool Unquote(std::string& s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
    s = s.substr(1, s.size() - 2);
    return true;
  }
  return false;
}

// "2" or "0,2,3": line numbers from 0, each a whole number in range.
bool ParseLines(const std::string& text, std::vector<int>& lines) {
  // On failure the numbers read so far stay in the list, so callers use it only after true.
  lines.clear();
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    int line = -1;
    auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), line);
    // Comparing end with the item's end refuses "2x", and from_chars skips no blanks, so "1, 2" is
    // refused as well. A number too big for an int comes back as an error code, not as a wrapped
    // value.
    if (item.empty() || ec != std::errc() || end != item.data() + item.size() || line < 0 ||
        line > ZAVHostMaxLineNumber)
      return false;
    lines.push_back(line);
    // Tested after the item was accepted: in "2," the second item is empty and refuses the whole
    // text.
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

// A whole word that is a finite number ("2", "-1.5", "+3", "1e2").
bool ParseValue(std::string text, double& value) {
  // from_chars takes no leading plus, so one is removed here; the next line refuses a second, as
  // in "++3".
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  if (text.empty() || text[0] == '+') return false;
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars also reads words such as "inf" and "nan", so the finite test is needed besides the
  // check that the whole text was used. The caller's value is written only on success.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
  value = v;
  return true;
}

// "\"a\" \"\" \"b\"": quoted texts separated by blanks (no quote inside a text).
bool ParseQuotedTexts(const std::string& text, std::vector<std::string>& texts) {
  size_t at = 0;
  // Each round starts at the next text that is not a blank. With "a" "" the first text closes at
  // 2, the search goes on from 3, and the second text is empty but still counted. Blank input
  // succeeds with no texts.
  while ((at = text.find_first_not_of(" \t", at)) != std::string::npos) {
    if (text[at] != '"') return false;
    const size_t close = text.find('"', at + 1);
    if (close == std::string::npos) return false;
    texts.push_back(text.substr(at + 1, close - at - 1));
    at = close + 1;
  }
  return true;
}

// "x,y": a pointer pixel, two finite numbers within ZAVHostMaxPixel of the origin.
bool ParsePixel(const std::string& text, std::vector<double>& points) {
  // Both numbers are checked before either is appended, so a refused pixel adds nothing. Appending
  // lets drag call this twice and get four values in order. A second comma, as in "1,2,3", fails
  // in ParseValue.
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  double x = 0, y = 0;
  if (!ParseValue(text.substr(0, comma), x) || !ParseValue(text.substr(comma + 1), y)) return false;
  if (std::fabs(x) > ZAVHostMaxPixel || std::fabs(y) > ZAVHostMaxPixel) return false;
  points.push_back(x);
  points.push_back(y);
  return true;
}

struct Word {
  const char* word;
  ZAVHostVerb verb;
};

// Actions on the window itself: whatever follows the word is not read.
constexpr Word kWindowActions[] = {{"ok", ZAVHostVerb::OK},          {"apply", ZAVHostVerb::Apply},
                                   {"cancel", ZAVHostVerb::Cancel},  {"close", ZAVHostVerb::Close},
                                   {"wait", ZAVHostVerb::Wait},      {"jobs", ZAVHostVerb::Jobs},
                                   {"defaults", ZAVHostVerb::Defaults}, {"restart", ZAVHostVerb::Restart}};

// The words are matched exactly, in lower case, and none of them is a default: other words make
// the answer action fail.
const std::pair<const char*, ZAVHostAnswer> kAnswers[] = {
    {"ok", ZAVHostAnswer::OK}, {"cancel", ZAVHostAnswer::Cancel}, {"yes", ZAVHostAnswer::Yes}, {"no", ZAVHostAnswer::No}};

}  // namespace

bool ZAVHostParseAction(const std::string& input, ZAVHostAction& action, std::string& error) {
  // Starts from a fresh action, so nothing of an earlier line survives when the caller reuses the
  // object, and the cases below may append to its text and points.
  action = ZAVHostAction();
  auto fail = [&error](std::string why) {
    error = std::move(why);
    return false;
  };
  // Measured before trimming, so blanks count too; a line of exactly ZAVHostMaxLineLength
  // characters passes.
  if (input.size() > ZAVHostMaxLineLength)
    return fail("the line is longer than " + std::to_string(ZAVHostMaxLineLength) + " characters");
  if (input.find('\0') != std::string::npos) return fail("the line holds a NUL byte");
  const std::string line = Trim(input);
  // Succeeds with the verb still Nothing, which the player takes as nothing to do.
  if (line.empty() || line[0] == '#') return true;

  auto [verb, rest] = Split(line);
  for (const Word& w : kWindowActions)
    if (verb == w.word) {
      action.verb = w.verb;
      return true;
    }
  if (verb == "show") {
    action.verb = ZAVHostVerb::Show;
    action.target = rest;
    return true;
  }
  if (verb == "window") {
    if (rest.empty()) return fail("usage: window <name>");
    action.verb = ZAVHostVerb::Window;
    action.target = rest;
    return true;
  }
  if (verb == "connect") {
    if (rest.empty()) return fail("usage: connect <queue>|cancel");
    action.verb = ZAVHostVerb::Connect;
    // Compared before the quotes come off; the other way round, a quoted "cancel" could not be
    // told from the bare word.
    if (rest == "cancel") {
      action.answer = ZAVHostAnswer::Cancel;
      return true;
    }
    action.text = rest;
    Unquote(action.text);  // "cancel", quoted, is a queue of that name
    if (action.text.empty()) return fail("connect takes a queue's name");
    return true;
  }
  if (verb == "answer" || verb == "file") {
    // The box is one word and the answer is the whole remainder, so a file name may hold blanks:
    // "file Save my plot.pdf" gives the box Save and the text "my plot.pdf". Quotes around a file
    // name are kept.
    auto [box, answer] = Split(rest);
    if (box.empty() || answer.empty()) return fail("usage: " + verb + " <box> <answer>");
    action.target = box;
    if (verb == "file") {
      action.verb = answer == "cancel" ? ZAVHostVerb::FileCancel : ZAVHostVerb::File;
      if (action.verb == ZAVHostVerb::File) action.text = answer;
      return true;
    }
    for (auto& [word, code] : kAnswers)
      if (answer == word) {
        action.verb = ZAVHostVerb::Answer;
        action.answer = code;
        return true;
      }
    return fail("answer must be ok, cancel, yes or no");
  }

  // Actions on a control: "<verb> <path> [argument]".
  static constexpr Word kControlActions[] = {{"press", ZAVHostVerb::Press},       {"check", ZAVHostVerb::Check},
                                             {"select", ZAVHostVerb::Select},     {"activate", ZAVHostVerb::Activate},
                                             {"type", ZAVHostVerb::Type},         {"value", ZAVHostVerb::Value},
                                             {"cell", ZAVHostVerb::Cell},         {"menu", ZAVHostVerb::Menu},
                                             {"split", ZAVHostVerb::Split},       {"lines", ZAVHostVerb::Type},
                                             {"drag", ZAVHostVerb::Drag},         {"click", ZAVHostVerb::Click},
                                             {"picture", ZAVHostVerb::Picture},
                                             {"spin", ZAVHostVerb::Spin}};
  // The words type and lines share the verb Type, so the Type case below looks at the word again
  // to choose the syntax.
  const Word* found = nullptr;
  for (const Word& w : kControlActions)
    if (verb == w.word) found = &w;
  if (!found) return fail("unknown action " + verb);
  auto [path, argument] = Split(rest);
  if (path.empty()) return fail("usage: " + verb + " <path> ...");
  action.target = path;
  // The verb from the table is a first choice; select and activate replace it below once their
  // argument is known.
  action.verb = found->verb;
  switch (found->verb) {
    case ZAVHostVerb::Press:
      return true;
    case ZAVHostVerb::Check:
      if (argument != "on" && argument != "off") return fail("check takes on or off");
      action.on = argument == "on";
      return true;
    case ZAVHostVerb::Select: {
      // Unquote works on a copy, so the argument is unchanged if it has to be read as line numbers
      // instead.
      std::string text = argument;
      if (Unquote(text)) {
        action.verb = ZAVHostVerb::SelectText;
        action.text = text;
        return true;
      }
      if (!ParseLines(argument, action.lines))
        return fail("select takes a line number, lines like 0,2,3, or a \"text\"");
      // "4" stays Select with one line, "0,2,3" becomes SelectLines.
      if (action.lines.size() > 1) action.verb = ZAVHostVerb::SelectLines;
      return true;
    }
    case ZAVHostVerb::Activate:
      if (!ParseLines(argument, action.lines) || action.lines.size() > 2)
        return fail("activate takes a line number, or a line and a column like 2,1");
      if (action.lines.size() == 2) action.verb = ZAVHostVerb::ActivateCell;
      return true;
    case ZAVHostVerb::Cell:
      if (!ParseLines(argument, action.lines) || action.lines.size() != 2)
        return fail("cell takes a line and a column like 2,1");
      return true;
    case ZAVHostVerb::Menu:
      return true;
    case ZAVHostVerb::Split:
      if (!ParseValue(argument, action.value) || action.value < 0 || action.value > 1)
        return fail("split takes a number from 0 to 1");
      return true;
    case ZAVHostVerb::Type: {
      if (verb == "type") {
        action.text = argument;
        Unquote(action.text);
        return true;
      }
      std::vector<std::string> texts;
      if (!ParseQuotedTexts(argument, texts)) return fail("lines takes quoted texts: \"line 1\" \"line 2\"");
      // The texts "a", "" and "b" give "a\n\nb": the break goes before each text but the first, so
      // an empty text keeps its line.
      for (size_t i = 0; i < texts.size(); ++i) action.text += (i ? "\n" : "") + texts[i];
      return true;
    }
    case ZAVHostVerb::Value:
      if (!ParseValue(argument, action.value)) return fail("value takes a finite number");
      return true;
    case ZAVHostVerb::Spin: {
      // Unlike the value action, this takes no leading plus. The whole argument must be used, so
      // "1.5" is refused.
      auto [end, ec] = std::from_chars(argument.data(), argument.data() + argument.size(), action.clicks);
      if (argument.empty() || ec != std::errc() || end != argument.data() + argument.size() ||
          action.clicks < -ZAVHostMaxClicks || action.clicks > ZAVHostMaxClicks)
        return fail("spin takes a whole number of arrow presses, negative for down");
      return true;
    }
    case ZAVHostVerb::Drag: {
      auto [from, to] = Split(argument);
      // "40,60 70,20" leaves 40, 60, 70, 20 in points; the player reads them by index and relies
      // on there being four.
      if (!ParsePixel(from, action.points) || !ParsePixel(to, action.points) || to.find_first_of(" \t") != std::string::npos)
        return fail("drag takes two pixels like 40,60 70,20");
      return true;
    }
    case ZAVHostVerb::Click:
      if (!ParsePixel(argument, action.points) || argument.find_first_of(" \t") != std::string::npos)
        return fail("click takes one pixel like 40,60");
      return true;
    case ZAVHostVerb::Picture:
      action.text = argument;
      Unquote(action.text);
      // The size test refuses a bare ".png" and also keeps size() - 4 from wrapping around. The
      // ending is compared in lower case.
      if (action.text.size() <= 4 || action.text.compare(action.text.size() - 4, 4, ".png") != 0)
        return fail("picture takes a file name ending in .png");
      return true;
    // Each verb in the table has a case above; a word added to the table without one ends here as
    // a refusal.
    default:
      return fail("unknown action " + verb);
  }
}
