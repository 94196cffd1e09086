// The Windows script lines of a printer's configuration, from names the spooler and
// the store give. The input is NUL-separated: a byte of queue attributes and flags,
// the queue, the server, the share, the port, the computer name, then the stored
// run-time script, one line per LF. Whatever the names, every generated line is one
// of the fixed lines or a fixed line around names that cannot change the command.
#include "ZAVPrinterConfigureScripts.h"
#include "ZAVWinSpooler.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
void Check(bool ok) {
  if (!ok) std::abort();
}

const std::string kRem = "rem Default:";
const std::string kCopy = "if exist \"%ZAVOUT%\" copy /b ";
const std::string kEcho = "if exist \"%ZAVOUT%\" echo \"Generated file written on %ZAVOUT%\"";
const std::string kClosing = "if not exist \"%ZAVOUT%\" echo \"The file %ZAVOUT% doesn't exist.\"";

bool StartsWith(const std::string& text, const std::string& head) { return text.compare(0, head.size(), head) == 0; }

// A name as a copy line holds it: safe, quoted only around a blank.
bool IsWrittenName(const std::string& text) {
  std::string name = text;
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
  return !name.empty() && ZAVPrintIsSafeScriptText(name);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 4096) return 0;
  const unsigned flags = data[0];
  std::vector<std::string> parts;
  std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  for (size_t start = 0;;) {
    const size_t nul = input.find('\0', start);
    parts.push_back(input.substr(start, nul == std::string::npos ? std::string::npos : nul - start));
    if (nul == std::string::npos || parts.size() == 7) break;
    start = nul + 1;
  }
  parts.resize(7);
  const std::string &queue = parts[0], &computer = parts[5];

  ZAVPrintQueueInfo info;
  info.attributes = flags & (ZAVPRINTER_ATTRIBUTE_SHARED | ZAVPRINTER_ATTRIBUTE_NETWORK | ZAVPRINTER_ATTRIBUTE_LOCAL);
  info.server = parts[1], info.share = parts[2], info.port = parts[3];
  const std::string target = ZAVPrintQueueCopyTarget(info, computer, flags & 1);
  Check(target.empty() || ZAVPrintIsSafeScriptText(target));

  ZAVListValZAVUnicodeString runTime;
  for (size_t start = 0; start <= parts[6].size();) {
    const size_t lf = parts[6].find('\n', start);
    runTime.Append(ZAVUnicodeString(parts[6].substr(start, lf == std::string::npos ? std::string::npos : lf - start)));
    if (lf == std::string::npos) break;
    start = lf + 1;
  }
  const std::string outputFile = ZAVPrintRunTimeOutputFile(runTime);

  const ZAVListValZAVUnicodeString lines =
      ZAVPrintDefaultExecutionLines(ZAVUnicodeString(queue), flags & 2, flags & 4, target, outputFile);
  Check(lines.Size() >= 1 && lines.Size() <= 3);
  Check(lines[lines.Size()].Str() == kClosing);
  for (int i = 1; i < lines.Size(); ++i) {
    const std::string& line = lines[i].Str();
    if (line == kEcho) continue;
    if (StartsWith(line, kRem)) {
      Check(i == 1 && line.size() > kRem.size() && ZAVPrintIsSafeScriptText(line.substr(kRem.size())));
      Check(line.substr(kRem.size()) == queue);
      continue;
    }
    Check(StartsWith(line, kCopy));
    const std::string rest = line.substr(kCopy.size());
    const bool quoted = StartsWith(rest, "\"%ZAVOUT%\" ");
    Check(quoted || StartsWith(rest, "%ZAVOUT% "));
    Check(IsWrittenName(rest.substr(quoted ? 11 : 9)));
  }

  // The run-time lines of a name the dialog lets through are two lines, no more.
  if (ZAVPrintIsSafeScriptText(outputFile) && !outputFile.empty()) {
    const ZAVListValZAVUnicodeString file = ZAVPrintDefaultRunTimeLines(ZAVUnicodeString(outputFile));
    Check(file.Size() == 2 && file[2].Str() == "set ZAVOUT=" + outputFile);
  }
  return 0;
}
