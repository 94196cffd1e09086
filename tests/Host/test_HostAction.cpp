// The scenario reader: every line becomes one action or one reason, and touches nothing.
#include "ZAVHostAction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {
// Parses a line that must be accepted. The check is an EXPECT because a function returning a value
// cannot use ASSERT, so after an unexpected refusal the caller still compares whatever the action
// then holds. The line and the parser's reason are printed with the failure.
ZAVHostAction Read(const std::string& line) {
  ZAVHostAction action;
  std::string error;
  EXPECT_TRUE(ZAVHostParseAction(line, action, error)) << line << ": " << error;
  return action;
}

// The counterpart of Read for lines that must be refused. It hands back the reason so that the
// caller can match its wording, and ignores what the parser left in the action.
std::string Refusal(const std::string& line) {
  ZAVHostAction action;
  std::string error;
  EXPECT_FALSE(ZAVHostParseAction(line, action, error)) << line;
  return error;
}
}  // namespace

TEST(HostAction, EachVerbReadsItsTargetAndArgument) {
  struct Row { const char* line; ZAVHostVerb verb; const char* target; const char* text; };
  // A target before an argument ends at the first blank, while "window" takes its whole rest, so
  // "Page Setup" stays one name. Quotes are stripped and keep the blanks between them, and a
  // trailing carriage return is dropped. Quoting also tells a queue named "cancel" from the bare
  // word cancel, which leaves the text empty.
  const Row rows[] = {
      {"", ZAVHostVerb::Nothing, "", ""},
      {"   # a comment", ZAVHostVerb::Nothing, "", ""},
      {"show", ZAVHostVerb::Show, "", ""},
      {"show PrintDialog", ZAVHostVerb::Show, "PrintDialog", ""},
      {"window Page Setup", ZAVHostVerb::Window, "Page Setup", ""},
      {"press General/Buttons/Preview", ZAVHostVerb::Press, "General/Buttons/Preview", ""},
      {"select Printer/PrinterList \"PDF file\"", ZAVHostVerb::SelectText, "Printer/PrinterList", "PDF file"},
      {"type Name  \"two  blanks\" ", ZAVHostVerb::Type, "Name", "two  blanks"},
      {"type Name plain words", ZAVHostVerb::Type, "Name", "plain words"},
      {"file Export /tmp/out.xml", ZAVHostVerb::File, "Export", "/tmp/out.xml"},
      {"file Export cancel", ZAVHostVerb::FileCancel, "Export", ""},
      {"ok", ZAVHostVerb::OK, "", ""},
      {"apply now", ZAVHostVerb::Apply, "", ""},  // the rest of a window action is not read
      {"cancel", ZAVHostVerb::Cancel, "", ""},
      {"close\r", ZAVHostVerb::Close, "", ""},
      {"wait", ZAVHostVerb::Wait, "", ""},
      {"jobs", ZAVHostVerb::Jobs, "", ""},
      {"defaults", ZAVHostVerb::Defaults, "", ""},
      {"restart", ZAVHostVerb::Restart, "", ""},
      {"connect \\\\server\\Laser 5", ZAVHostVerb::Connect, "", "\\\\server\\Laser 5"},
      {"connect \"cancel\"", ZAVHostVerb::Connect, "", "cancel"},
      {"connect cancel", ZAVHostVerb::Connect, "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    ZAVHostAction a = Read(row.line);
    EXPECT_EQ(a.verb, row.verb);
    EXPECT_EQ(a.target, row.target);
    EXPECT_EQ(a.text, row.text);
  }
}

TEST(HostAction, NumbersAnswersAndStatesAreReadWhole) {
  // A single number also arrives in the list, as one element, so one line and several are read
  // from the same field.
  EXPECT_THAT(Read("select List 2").lines, ElementsAre(2));
  ZAVHostAction several = Read("select List 0,2,3");
  EXPECT_EQ(several.verb, ZAVHostVerb::SelectLines);
  EXPECT_THAT(several.lines, ElementsAre(0, 2, 3));
  // 1000000 is the largest line number accepted; the refusals below include 1000001.
  EXPECT_THAT(Read("activate List 1000000").lines, ElementsAre(1000000));
  EXPECT_DOUBLE_EQ(Read("value Spinner -1.5").value, -1.5);
  // One leading plus sign is allowed, whereas "++1" is refused below.
  EXPECT_DOUBLE_EQ(Read("value Spinner +3").value, 3.);
  EXPECT_DOUBLE_EQ(Read("value Spinner 1e2").value, 100.);
  EXPECT_EQ(Read("spin Spinner -2").clicks, -2);
  EXPECT_EQ(Read("spin Spinner 1000000").clicks, 1000000);
  EXPECT_TRUE(Read("check Tiling on").on);
  EXPECT_FALSE(Read("check Tiling off").on);
  EXPECT_EQ(Read("answer ReplaceFile yes").answer, ZAVHostAnswer::Yes);
  EXPECT_EQ(Read("answer NoPrinter ok").answer, ZAVHostAnswer::OK);
  // "connect" sets an answer as well as a text: the bare word cancel gives Cancel, and a queue
  // name gives OK.
  EXPECT_EQ(Read("connect cancel").answer, ZAVHostAnswer::Cancel);
  EXPECT_EQ(Read("connect Laser").answer, ZAVHostAnswer::OK);
}

TEST(HostAction, WhatCannotBePlayedIsRefusedWithItsReason) {
  // The line is a std::string, not a const char*, so that it can hold a NUL byte in its middle.
  struct Row { std::string line; const char* reason; };
  // The twenty-digit numbers do not fit in 64 bits and 1e999 overflows a double, so overflow has
  // to end in a refusal and not in a wrapped or infinite value. The length 12 keeps "press Gen",
  // the NUL and "er". The last row is ten characters over the limit, since "type Name " counts
  // towards it.
  const Row rows[] = {
      {"frobnicate Printer", "unknown action frobnicate"},
      {"press", "usage: press <path>"},
      {"window", "usage: window <name>"},
      {"connect", "usage: connect <queue>|cancel"},
      {"connect \"\"", "connect takes a queue's name"},
      {"answer NoPrinter", "usage: answer <box> <answer>"},
      {"answer NoPrinter maybe", "answer must be ok, cancel, yes or no"},
      {"check Tiling yes", "check takes on or off"},
      {"select List", "select takes"},
      {"select List -1", "select takes"},
      {"select List 1000001", "select takes"},
      {"select List 99999999999999999999", "select takes"},
      {"select List 1,", "select takes"},
      {"select List 1,,2", "select takes"},
      {"select List 0x10", "select takes"},
      {"activate List 1,2,3", "activate takes a line number, or a line and a column"},
      {"value Spinner x", "value takes a finite number"},
      {"value Spinner nan", "value takes a finite number"},
      {"value Spinner inf", "value takes a finite number"},
      {"value Spinner -infinity", "value takes a finite number"},
      {"value Spinner 1e999", "value takes a finite number"},
      {"value Spinner ++1", "value takes a finite number"},
      {"value Spinner 2 copies", "value takes a finite number"},
      {"spin Spinner", "spin takes a whole number"},
      {"spin Spinner 1.5", "spin takes a whole number"},
      {"spin Spinner 1000001", "spin takes a whole number"},
      {"spin Spinner 99999999999999999999", "spin takes a whole number"},
      {std::string("press Gen\0eral", 12), "NUL byte"},
      {"type Name " + std::string(ZAVHostMaxLineLength, 'x'), "longer than"},
  };
  for (const Row& row : rows) {
    // The trace is cut to 40 characters because the last row is longer than the line limit and
    // would flood the output.
    SCOPED_TRACE(row.line.substr(0, 40));
    EXPECT_THAT(Refusal(row.line), HasSubstr(row.reason));
  }
}

TEST(HostAction, ADragTakesTwoPixelsAClickOneAndAPictureAPngFile) {
  ZAVHostAction drag = Read("drag PreviewFrame 40,60.5 -3,20");
  EXPECT_EQ(drag.verb, ZAVHostVerb::Drag);
  EXPECT_EQ(drag.target, "PreviewFrame");
  // The two pixels are stored flat as x, y, x, y, from the start of the drag to its end. Fractions
  // and negative coordinates are accepted.
  EXPECT_THAT(drag.points, ElementsAre(40, 60.5, -3, 20));
  ZAVHostAction picture = Read("picture PreviewFrame \"out/preview.png\"");
  EXPECT_EQ(picture.verb, ZAVHostVerb::Picture);
  EXPECT_EQ(picture.text, "out/preview.png");
  // These have too few or too many pixels, a wrong separator, a value that is not a number, or a
  // missing last coordinate. 1e6 is finite and still refused, so pixel coordinates have a bound of
  // their own.
  for (const char* line : {"drag PreviewFrame 40,60", "drag PreviewFrame 40,60 1,2 3,4", "drag PreviewFrame 40;60 1,2",
                           "drag PreviewFrame nan,1 1,2", "drag PreviewFrame 1e6,1 1,2", "drag PreviewFrame 1,2 3,"}) {
    SCOPED_TRACE(line);
    EXPECT_THAT(Refusal(line), HasSubstr("drag takes two pixels"));
  }
  ZAVHostAction click = Read("click Tile/Viewer 225,200.5");
  EXPECT_EQ(click.verb, ZAVHostVerb::Click);
  EXPECT_EQ(click.target, "Tile/Viewer");
  // A click fills the same list as a drag, with one x, y pair.
  EXPECT_THAT(click.points, ElementsAre(225, 200.5));
  for (const char* line : {"click Viewer", "click Viewer 1,2 3,4", "click Viewer nan,1", "click Viewer 1e6,1"})
    EXPECT_THAT(Refusal(line), HasSubstr("click takes one pixel")) << line;
  // The name must be present, end in .png and have something before that ending, so ".png" alone
  // is refused too.
  for (const char* line : {"picture PreviewFrame", "picture PreviewFrame preview.svg", "picture PreviewFrame .png"})
    EXPECT_THAT(Refusal(line), HasSubstr("picture takes a file name ending in .png")) << line;
}
