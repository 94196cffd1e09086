#pragma once
// One line of a host scenario, read into an action without acting on anything: no
// window, control, box or file is touched here, so the reader can be tested and
// fuzzed on its own. ZAVHostScenario plays the actions. The line syntax is listed
// in ZAVHostScenario.h.
//
// A scenario comes from a file or a terminal: every line is outside input. A line
// longer than ZAVHostMaxLineLength, or holding a NUL byte, is refused; numbers must
// be whole words (line numbers from 0 to ZAVHostMaxLineNumber, finite values).
#include <cstddef>
#include <string>
#include <vector>

enum class ZAVHostVerb {
  Nothing,  // a blank line or a comment
  Show, Window, Press, Check, Select, SelectLines, SelectText, Activate, ActivateCell, Cell, Menu, Split, Type, Value, Spin,
  OK, Apply, Cancel, Close, Answer, File, FileCancel, Wait, Jobs, Defaults,
  Drag, Click, Picture,
  Restart,  // end the host's session and start it again on the same settings
  Connect,  // the next connect-to-printer dialog's answer: a queue (text), or Cancel
};

enum class ZAVHostAnswer { OK, Cancel, Yes, No };

constexpr std::size_t ZAVHostMaxLineLength = 65536;
constexpr int ZAVHostMaxLineNumber = 1000000;
constexpr double ZAVHostMaxPixel = 32767;
constexpr int ZAVHostMaxClicks = 1000000;

struct ZAVHostAction {
  ZAVHostVerb verb = ZAVHostVerb::Nothing;
  // The control path (Press ... Value), the window name (Show, Window; empty: the
  // current one) or the box name (Answer, File, FileCancel).
  std::string target;
  // The text typed (Type; the lines of a multi-line editor joined by "\n"), the
  // line's text (SelectText), the file chosen (File), the picture's file (Picture),
  // the queue connected (Connect).
  std::string text;
  // Select and Activate: one line; SelectLines: two or more; Cell and ActivateCell:
  // the line and the column.
  std::vector<int> lines;
  double value = 0;        // Value: finite; Split: the sash's share, 0 to 1
  int clicks = 0;          // Spin: arrow presses, down when negative (at most ZAVHostMaxClicks)
  // Drag: from x, y to x, y; Click: x, y; pointer pixels (finite, within ZAVHostMaxPixel).
  std::vector<double> points;
  bool on = false;         // Check
  ZAVHostAnswer answer = ZAVHostAnswer::OK;  // Answer; Connect: OK or Cancel
};

// Reads one line: true and the action, or false and why the line cannot be played.
bool ZAVHostParseAction(const std::string& line, ZAVHostAction& action, std::string& error);
