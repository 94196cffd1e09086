#pragma once
// The platform's check-failure service: where a call breaks its contract (a refused
// value, an impossible state) the callee reports it here instead of printing on its
// own. Every failure is written on standard error and kept, so that tests can read
// what was reported and a refusal is never silent.
#include "ZAVExport.h"
#include <string>
#include <vector>

struct ZAV_EXPORT ZAVCheckFailureRecord {
  std::string where;  // who refused: a class, a control path
  std::string what;   // what was refused
};

// Reports one failure: "<where>: <what>" on standard error, and keeps it.
ZAV_EXPORT void ZAVReportCheckFailure(const std::string& where, const std::string& what);
// The failures reported since the last clear.
ZAV_EXPORT const std::vector<ZAVCheckFailureRecord>& ZAVGetCheckFailures();
ZAV_EXPORT void ZAVClearCheckFailures();
