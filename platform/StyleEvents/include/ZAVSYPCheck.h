#pragma once
// The styled-panel framework's checks: a caller that finds a broken contract (a null
// pointer, a false condition, an object of the wrong class) reports it here and skips
// the step; the report goes to the platform's check-failure service
// (ZAVCheckFailure.h), so it is written on standard error and kept for tests.
//
//   service                  recorded where            recorded what
//   CheckFailure__           "<file>:<line>"           text [" (" extra ")"]
//   Check_Pointer_Failed__   "<file>:<line>"           "null pointer: " text [...]
//   Check_TRUE_Failed__      "<file>:<line>"           "condition failed: " text [...]
//
// Null texts are taken as empty. Every service returns; none stops the program.
#include "ZAVExport.h"

ZAV_EXPORT void CheckFailure__(const char* text, const char* file, int line, const char* extra);
ZAV_EXPORT void Check_Pointer_Failed__(const char* pointerName, const char* file, int line, const char* extra);
ZAV_EXPORT void Check_TRUE_Failed__(const char* condition, const char* file, int line, const char* extra);
