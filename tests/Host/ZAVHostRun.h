#pragma once
// The host zavprint started from a test as its user starts it: in the setting
// folder, with ZAVUserSettingPath naming that folder, and no shell in between.
#include <fstream>
#include <string>
#include <vector>

#include "ZAVTestProgram.h"

// Runs the host on `settings` with `args` as they are. A scenario text, when given,
// is written to input.zavscenario of the folder and played from the standard input
// ("-" is added to `args`); otherwise the standard input is /dev/null. The status is
// the host's exit status, -1 when it did not start or did not exit.
inline ZAVProgramRun ZAVRunHost(const std::string& settings, std::vector<std::string> args = {},
                                const std::string& scenario = "") {
  std::string input;
  if (!scenario.empty()) {
    input = settings + "/input.zavscenario";
    std::ofstream file(input, std::ios::binary);
    if (!(file << scenario) || !file.flush()) return {.status = -1, .out = "", .err = "cannot write " + input};
    args.push_back("-");
  }
  args.insert(args.begin(), ZAV_HOST_BINARY);
  return ZAVRunProgram(settings, std::move(args), input, {settings, {{"ZAVUserSettingPath", settings}}});
}
