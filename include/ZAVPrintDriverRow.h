#pragma once
// ZAVPrintDriverRow: one binding of a driver option dialog between a control and a
// field of the dialog's record. A dialog lists its rows once; its base
// (ZAVPrintDriverDialog) fills every control from the record when the dialog is
// built, and writes every field back at OK, in row order.
//
// A row names its control by a path of names below the dialog ("/" between steps,
// each step the first descendant of that name, depth first); the last step is
// taken of the kind the mapping reads (a check or radio button, a combo, a slider
// or spinner, an editor), so a label that shares the name is passed over. A row
// whose control is not there is skipped both ways. The field is a name of the
// record's field table (ZAVPrintOptionRecord.h).
//
// What the record holds and what the control shows, by mapping:
//   Check          checked when the field is not 0; writes 1 / 0
//   CheckPositive  checked when the field is above 0; writes 1 / 0
//   CheckEquals    checked when the field is `on`; writes on / off (exactly 1 is
//                  on 1, off 0; the inverted check is on 0, off 1)
//   Line           the combo line is the field + offset; writes the line - offset
//   LineTimes      the line is the field / step, truncated; writes the line x step
//   LineCodes      line i stands for codes[i]; a value no line stands for selects
//                  the fallback line (none when -1)
//   Group          exclusive boxes below the control path: box i is checked when
//                  the field is codes[i]; writes the code of the first checked box,
//                  or `none` when no box is checked and the row has one
//   Value          a slider or spinner shows the field; an int field takes its value
//                  truncated toward zero
//   Text           an editor's line is the field
//   Constant       no control: writes `on`
// For every combo mapping a value whose line does not exist selects nothing, and a
// combo with nothing selected (or a line that stands for no code) writes nothing:
// the record keeps its value.
#include <optional>
#include <span>

enum class ZAVPrintDriverMapping : int {
  Check, CheckPositive, CheckEquals, Line, LineTimes, LineCodes, Group, Value, Text, Constant
};

struct ZAVPrintDriverRow {
  const char* control = "";  // the path below the dialog; for a group, of the boxes' frame ("" the dialog)
  const char* field = "";
  ZAVPrintDriverMapping mapping = ZAVPrintDriverMapping::Check;
  int on = 1, off = 0;       // CheckEquals; Constant: on. Line: on is the offset; LineTimes: the step
  std::span<const int> codes = {};          // LineCodes, Group
  std::span<const char* const> boxes = {};  // Group: the boxes' names, one per code
  int fallback = -1;                        // LineCodes
  std::optional<int> none = {};             // Group: written when no box is checked

  using M = ZAVPrintDriverMapping;
  static constexpr ZAVPrintDriverRow Check(const char* control, const char* field) {
    return {control, field, M::Check};
  }
  static constexpr ZAVPrintDriverRow CheckPositive(const char* control, const char* field) {
    return {control, field, M::CheckPositive};
  }
  static constexpr ZAVPrintDriverRow CheckEquals(const char* control, const char* field, int on, int off) {
    return {control, field, M::CheckEquals, on, off};
  }
  static constexpr ZAVPrintDriverRow Line(const char* control, const char* field, int offset = 0) {
    return {control, field, M::Line, offset};
  }
  static constexpr ZAVPrintDriverRow LineTimes(const char* control, const char* field, int step) {
    return {control, field, M::LineTimes, step};
  }
  static constexpr ZAVPrintDriverRow LineCodes(const char* control, const char* field, std::span<const int> codes,
                                               int fallback = -1) {
    return {control, field, M::LineCodes, 1, 0, codes, {}, fallback};
  }
  static constexpr ZAVPrintDriverRow Group(const char* frame, const char* field, std::span<const char* const> boxes,
                                           std::span<const int> codes, std::optional<int> none = {}) {
    return {frame, field, M::Group, 1, 0, codes, boxes, -1, none};
  }
  static constexpr ZAVPrintDriverRow Value(const char* control, const char* field) {
    return {control, field, M::Value};
  }
  static constexpr ZAVPrintDriverRow Text(const char* control, const char* field) {
    return {control, field, M::Text};
  }
  static constexpr ZAVPrintDriverRow Constant(const char* field, int value) { return {"", field, M::Constant, value}; }
};
