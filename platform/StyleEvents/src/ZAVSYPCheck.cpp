/*
 * Turns each failed check into a place and a message and hands both to ZAVReportCheckFailure. The
 * three services differ only in the prefix they give Report.
 */
#include "ZAVSYPCheck.h"

#include "ZAVCheckFailure.h"

#include <string>

namespace {

void Report(const char* prefix, const char* text, const char* file, int line, const char* extra) {
  std::string where = std::string(file ? file : "") + ":" + std::to_string(line);
  std::string what = std::string(prefix) + (text ? text : "");
  // An empty extra counts as none, so no bare " ()" is appended.
  if (extra && *extra) what += std::string(" (") + extra + ")";
  ZAVReportCheckFailure(where, what);
}

}  // namespace

void CheckFailure__(const char* text, const char* file, int line, const char* extra) {
  Report("", text, file, line, extra);
}

void Check_Pointer_Failed__(const char* pointerName, const char* file, int line, const char* extra) {
  Report("null pointer: ", pointerName, file, line, extra);
}

void Check_TRUE_Failed__(const char* condition, const char* file, int line, const char* extra) {
  Report("condition failed: ", condition, file, line, extra);
}
