/*
 * Builds the default Windows script lines and reads the output file back out of a run-time script.
 * The file found by ZAVPrintRunTimeOutputFile and the target made by ZAVPrintQueueCopyTarget both
 * feed ZAVPrintDefaultExecutionLines, which picks the copy or echo line. The functions share only
 * constant texts, so each result depends on its arguments alone.
 */
#include "ZAVPrinterConfigureScripts.h"
#include "ZAVWinSpooler.h"

#include <cctype>
#include <string_view>

namespace {

const char* const kRemDefault = "rem Default:";
const char* const kCopyLine = "if exist \"%ZAVOUT%\" copy /b ";
const char* const kEchoLine = "if exist \"%ZAVOUT%\" echo \"Generated file written on %ZAVOUT%\"";
const char* const kClosingLine = "if not exist \"%ZAVOUT%\" echo \"The file %ZAVOUT% doesn't exist.\"";

bool HasBlank(const std::string& text) { return text.find_first_of(" \t") != std::string::npos; }

std::string QuotedWhenBlank(const std::string& text) { return HasBlank(text) ? "\"" + text + "\"" : text; }

// Whether `text` at `pos` starts with `word`, letters compared without regard to case.
bool StartsWithNoCase(const std::string& text, size_t pos, std::string_view word) {
  // pos must not exceed the text's size, or this unsigned subtraction wraps. A line ending in a
  // lone quote gives pos equal to the size, so 0 characters remain and the word does not match.
  if (text.size() - pos < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[pos + i])) != std::tolower(static_cast<unsigned char>(word[i])))
      return false;
  return true;
}

}  // namespace

int ZAVPrintIsSafeScriptText(const std::string& text) {
  // Read as unsigned, bytes from 0x80 up pass; as negative signed values they would count as
  // control characters.
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) return 0;
    switch (c) {
      case '"': case '%': case '&': case '|': case '<': case '>': case '^':
        return 0;
      default:
        break;
    }
  }
  return 1;
}

ZAVListValZAVUnicodeString ZAVPrintDefaultRunTimeLines(const ZAVUnicodeString& file) {
  ZAVListValZAVUnicodeString lines;
  lines.Append(ZAVUnicodeString(kRemDefault + file.Str()));
  lines.Append(ZAVUnicodeString("set ZAVOUT=" + file.Str()));
  return lines;
}

std::string ZAVPrintRunTimeOutputFile(const ZAVListValZAVUnicodeString& lines) {
  std::string file;
  for (int i = 1; i <= lines.Size(); ++i) {
    const std::string& line = lines[i].Str();
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || !StartsWithNoCase(line, start, "set")) continue;
    size_t pos = line.find_first_not_of(" \t", start + 3);
    if (pos == std::string::npos || pos == start + 3) continue;  // no blank after "set": "setx", "set=..."
    const bool quoted = line[pos] == '"';
    if (quoted) ++pos;
    if (!StartsWithNoCase(line, pos, "ZAVOUT=")) continue;
    // For SET "zavout=C:\a b.ps" pos is 5 here, so the value starts at 12 and the closing quote is
    // then dropped. Quotes placed after the equals sign stay in the value. Each match overwrites
    // the one before, so the last line wins, even with an empty value.
    file = line.substr(pos + 7);
    if (quoted && !file.empty() && file.back() == '"') file.pop_back();
  }
  return file;
}

std::string ZAVPrintQueueCopyTarget(const ZAVPrintQueueInfo& info, const std::string& computerName,
                                    bool computerNameSet) {
  const bool shared = info.attributes & ZAVPRINTER_ATTRIBUTE_SHARED;
  std::string target;
  // The shared network case is tested first, so it wins when a queue is also marked local. No
  // backslashes are added before the server, while a shared local queue on PC1 with share Laser
  // becomes \\PC1\Laser.
  if ((info.attributes & ZAVPRINTER_ATTRIBUTE_NETWORK) && shared) {
    target = info.server + "\\" + info.share;
  } else if ((info.attributes & ZAVPRINTER_ATTRIBUTE_LOCAL) && shared) {
    if (!computerNameSet || computerName.empty() || !ZAVPrintIsSafeScriptText(computerName)) return {};
    target = "\\\\" + computerName + "\\" + info.share;
  } else if (info.attributes & ZAVPRINTER_ATTRIBUTE_LOCAL) {
    target = info.port;
  }
  return ZAVPrintIsSafeScriptText(target) ? target : std::string();
}

ZAVListValZAVUnicodeString ZAVPrintDefaultExecutionLines(const ZAVUnicodeString& queue, bool asked, bool answered,
                                                         const std::string& target, const std::string& outputFile) {
  ZAVListValZAVUnicodeString lines;
  const bool queueSafe = ZAVPrintIsSafeScriptText(queue.Str());
  // A queue that would break the line is not written: the remark would run as a command.
  if (!queue.IsEmpty() && queueSafe) lines.Append(ZAVUnicodeString(kRemDefault + queue.Str()));
  // Without a usable answer to copy by, the script just reports the file. A queue that was asked
  // for but not answered matches neither branch and gets only the remark and the closing line.
  if (!asked || !queueSafe) {
    lines.Append(ZAVUnicodeString(kEchoLine));
  } else if (answered) {
    if (target.empty()) {
      lines.Append(ZAVUnicodeString(kEchoLine));
    } else {
      // A name that carries its own quotes is not quoted again.
      const bool quote = HasBlank(outputFile) && outputFile.find('"') == std::string::npos;
      // The script expands %ZAVOUT% when it runs, so the quotes depend on the file's value, not on
      // this text. C:\my out.ps gives copy /b "%ZAVOUT%" and then the target.
      const std::string zavout = quote ? "\"%ZAVOUT%\"" : "%ZAVOUT%";
      lines.Append(ZAVUnicodeString(kCopyLine + zavout + " " + QuotedWhenBlank(target)));
    }
  }
  lines.Append(ZAVUnicodeString(kClosingLine));
  return lines;
}
