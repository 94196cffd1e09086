#include "ZAVPrinterConfigureScripts.h"
#include "ZAVWinSpooler.h"

namespace {

const char* const kRemDefault = "rem Default:";
const char* const kCopyLine = "if exist \"%ZAVOUT%\" copy /b ";
const char* const kEchoLine = "if exist \"%ZAVOUT%\" echo \"Generated file written on %ZAVOUT%\"";
const char* const kClosingLine = "if not exist \"%ZAVOUT%\" echo \"The file %ZAVOUT% doesn't exist.\"";

bool HasBlank(const std::string& text) { return text.find_first_of(" \t") != std::string::npos; }

std::string QuotedWhenBlank(const std::string& text) { return HasBlank(text) ? "\"" + text + "\"" : text; }

}  // namespace

int ZAVPrintIsSafeScriptText(const std::string& text) {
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

std::string ZAVPrintQueueCopyTarget(const ZAVPrintQueueInfo& info, const std::string& computerName,
                                    bool computerNameSet) {
  const bool shared = info.attributes & ZAVPRINTER_ATTRIBUTE_SHARED;
  std::string target;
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
  if (!asked || !queueSafe) {
    lines.Append(ZAVUnicodeString(kEchoLine));
  } else if (answered) {
    if (target.empty()) {
      lines.Append(ZAVUnicodeString(kEchoLine));
    } else {
      const std::string zavout = HasBlank(outputFile) ? "\"%ZAVOUT%\"" : "%ZAVOUT%";
      lines.Append(ZAVUnicodeString(kCopyLine + zavout + " " + QuotedWhenBlank(target)));
    }
  }
  lines.Append(ZAVUnicodeString(kClosingLine));
  return lines;
}
