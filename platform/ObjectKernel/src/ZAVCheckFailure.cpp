/*
 * Prints each reported check failure to stderr and keeps it in a process-wide list, which callers
 * can read or clear and a class-state reset empties.
 */
#include "ZAVCheckFailure.h"
#include "ZAVClassReset.h"

#include <cstdio>

namespace {

std::vector<ZAVCheckFailureRecord>& Failures() {
  static auto* failures = new std::vector<ZAVCheckFailureRecord>;
  return *failures;
}

const ZAVClassReset s_reset("ZAVCheckFailure", [] { Failures().clear(); });

}  // namespace

void ZAVReportCheckFailure(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", where.c_str(), what.c_str());
  Failures().push_back({where, what});
}

// A reference to the live list: later reports show in it.
const std::vector<ZAVCheckFailureRecord>& ZAVGetCheckFailures() { return Failures(); }

void ZAVClearCheckFailures() { Failures().clear(); }
