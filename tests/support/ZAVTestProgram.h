#pragma once
// Runs a program from a test, as the readers of written files (pdfinfo, gs, hp2xx,
// ...) and the host are run: found on the PATH, given its arguments as they are (no
// shell), its standard input from a file or /dev/null, its output and error caught.
#include <string>
#include <vector>

struct ZAVProgramRun {
  int status = -1;  // the exit status; -1 when it could not be started or did not exit
  std::string out, err;
};

// The output and error pass through two files of `folder`, removed afterwards.
ZAVProgramRun ZAVRunProgram(const std::string& folder, std::vector<std::string> args, const std::string& input = "");
