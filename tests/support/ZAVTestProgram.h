#pragma once
// Runs a program from a test, as the readers of written files (pdfinfo, gs, hp2xx,
// ...) and the host are run: found on the PATH, given its arguments as they are (no
// shell), its standard input from a file or /dev/null, its output and error caught.
#include <string>
#include <utility>
#include <vector>

struct ZAVProgramRun {
  int status = -1;  // the exit status; -1 when it could not be started or did not exit
  std::string out, err;
};

// Where the program runs: its working folder (the test's own when empty), and
// variables set in its environment over the test's own (a name given twice takes
// the last value). Names are plain words: one holding '=' or NUL is not run.
struct ZAVProgramPlace {
  std::string workingFolder;
  std::vector<std::pair<std::string, std::string>> environment;
};

// The output and error pass through two files of `folder`, removed afterwards.
// `input` and `folder` are read from the test's working folder, whatever the
// program's own is.
ZAVProgramRun ZAVRunProgram(const std::string& folder, std::vector<std::string> args, const std::string& input = "",
                            const ZAVProgramPlace& place = {});
