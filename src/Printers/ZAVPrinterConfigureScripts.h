#pragma once
// The Windows script lines that the printer configuration dialog writes for the
// default run-time and execution scripts, as plain values.
//
// Run-time (the output file):  rem Default:<file>
//                              set ZAVOUT=<file>
// Execution (the queue):       rem Default:<queue>                      (a queue chosen)
//                              if exist "%ZAVOUT%" copy /b %ZAVOUT% <target>
//                           or if exist "%ZAVOUT%" echo "Generated file written on %ZAVOUT%"
//                              if not exist "%ZAVOUT%" echo "The file %ZAVOUT% doesn't exist."
//
// No outside text may change what a line does when the script runs: a name that
// reaches a line is safe only without ", %, &, |, <, >, ^ and control characters
// (the dialog refuses an unsafe output file at its OK; an unsafe spooler name, or
// no copy target at all, gives the echo line in place of the copy). A target or an
// output file holding a blank is quoted in the copy line; safe names without
// blanks give the lines above exactly.
#include "ZAVCollections.h"
#include "ZAVUnicodeString.h"
#include <string>

// What the spooler says of a queue: its attributes (ZAVPRINTER_ATTRIBUTE_*,
// ZAVWinSpooler.h) and names (empty when missing).
struct ZAVPrintQueueInfo {
  unsigned attributes = 0;
  std::string server, share, port;
};

// 1 when the text may stand in a generated line: no ", %, &, |, <, >, ^, no control
// character (NUL, CR and LF included).
int ZAVPrintIsSafeScriptText(const std::string& text);

// The two default run-time lines of an output file.
ZAVListValZAVUnicodeString ZAVPrintDefaultRunTimeLines(const ZAVUnicodeString& file);

// The output file that a Windows run-time script sets: the value of its last
// "set ZAVOUT=" line (also written set "ZAVOUT=...", the command compared without
// regard to case, as the command shell does); empty when no line sets it.
std::string ZAVPrintRunTimeOutputFile(const ZAVListValZAVUnicodeString& lines);

// The copy target of a queue: server\share for a shared network printer,
// \\<computer>\share for a shared local one, the port of a local one. Empty when
// there is none, or when a shared local printer's computer name is unknown (a lone
// "\share" would name a file of the current drive) or a name is unsafe.
std::string ZAVPrintQueueCopyTarget(const ZAVPrintQueueInfo& info, const std::string& computerName,
                                    bool computerNameSet);

// The lines of the default execution script on its own terms.
//   queue      the queue chosen (empty: none)
//   asked      whether the spooler was asked (not while a test run is recorded or
//              replayed, not without a queue)
//   answered   whether the spooler answered for the queue (an unknown queue or no
//              information gives neither copy nor echo line)
//   target     the copy target (ZAVPrintQueueCopyTarget)
//   outputFile the output file that the run-time script sets
//              (ZAVPrintRunTimeOutputFile): a blank in it quotes %ZAVOUT% in the
//              copy line, unless it carries quotes of its own
ZAVListValZAVUnicodeString ZAVPrintDefaultExecutionLines(const ZAVUnicodeString& queue, bool asked, bool answered,
                                                         const std::string& target, const std::string& outputFile);
