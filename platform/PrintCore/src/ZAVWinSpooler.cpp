/*
 * Plays a print spooler in memory: it answers the calls that open, close, query and set up
 * printers from a table of queues, which the ZAVWinSpooler functions fill and adjust. One Spooler
 * object, reached through TheSpooler, holds the queues, open handles, scripted answers and call
 * counters. OpenPrinterW yields the handle that the properties and info calls look up, and
 * ClosePrinter ends it. ConnectToPrinterDlg also registers a printer with the printer manager and
 * stores the queue name, so the queue is there again after a reset.
 */
#include "ZAVWinSpooler.h"
#include "ZAVClassReset.h"
#include "ZAVPrinter.h"
#include "ZAVPrinterManager.h"
#include "ZAVSettingRepository.h"
#include <deque>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <memory>
#include <optional>
#include <set>

namespace {

// refused makes OpenPrinterW fail for this queue, and noInfo makes GetPrinterW fail; the rest is
// what a successful query reports.
struct Queue {
  ZAVDevMode devMode;
  bool refused = false;
  bool noInfo = false;
  uint32_t attributes = ZAVPRINTER_ATTRIBUTE_LOCAL;
  std::string server, share, port;
};

struct Spooler {
  std::map<ZAVUnicodeString, Queue> queues;
  // Handles are the addresses of these tokens, one per open call.
  std::map<ZAVPrinterHandle, std::unique_ptr<ZAVUnicodeString>> open;
  // opens and closes count successful calls, properties counts calls that had an open handle and
  // an output, and connects and infos count every call, failed ones included.
  int opens = 0, closes = 0, properties = 0, connects = 0, infos = 0;
  std::deque<std::optional<ZAVUnicodeString>> connectAnswers;  // nullopt: cancel
  bool loaded = false;  // the connected queues read
  int answer = 1;
  int16_t copies = 1;
};

// The queues the user connected stay known to the system between sessions: the
// spooler keeps them in its own repository, read when the spooler is first used.
constexpr const char* kConnectedStore = "ZAVWinSpoolerQueues";
constexpr std::string_view kConnectedPrefix = "Connected.";

ZAVSmartPtr<ZAVSettingRepository> ConnectedStore() {
  return ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository(kConnectedStore));
}

Spooler& TheSpooler() {
  static Spooler s;
  if (!s.loaded) {
    // The flag is part of the object, so the class reset, which assigns a fresh Spooler, makes the
    // next use read the store again.
    s.loaded = true;
    // The queue name is the part of the key after the prefix: "Connected.Office" makes a default
    // queue "Office". The stored value is not looked at.
    if (auto repo = ConnectedStore())
      for (const auto& [key, value] : repo->GetValues())
        if (key.compare(0, kConnectedPrefix.size(), kConnectedPrefix) == 0 && key.size() > kConnectedPrefix.size())
          s.queues[ZAVUnicodeString(key.substr(kConnectedPrefix.size()))];
  }
  return s;
}

// The reset also destroys the tokens of open handles, so handles given out before it no longer
// work.
const ZAVClassReset s_reset("ZAVWinSpooler", [] { TheSpooler() = Spooler(); });

}  // namespace

int OpenPrinterW(const ZAVUnicodeString& deviceName, ZAVPrinterHandle* handle, const ZAVPrinterDefaults*) {
  if (!handle) return 0;
  *handle = nullptr;
  // The caller's handle is already null here, so every refusal below leaves it null.
  Spooler& s = TheSpooler();
  auto it = s.queues.find(deviceName);
  if (it == s.queues.end() || it->second.refused) return 0;
  // The token holds the device name, which GetPrinterW reads back through the handle. Opening one
  // queue twice gives two tokens, and so two handles that are closed separately.
  auto token = std::make_unique<ZAVUnicodeString>(deviceName);
  *handle = token.get();
  s.open.emplace(*handle, std::move(token));
  ++s.opens;
  return 1;
}

int ClosePrinter(ZAVPrinterHandle handle) {
  Spooler& s = TheSpooler();
  // Erasing the entry frees the token. An unknown handle answers 0 and is not counted.
  if (!s.open.erase(handle)) return 0;
  ++s.closes;
  return 1;
}

// Answers -1 for an unknown handle or a null output, 0 when the scripted answer is not 1, with the
// output untouched, and 1 otherwise.
long AdvancedDocumentPropertiesW(void*, ZAVPrinterHandle handle, const ZAVUnicodeString&, ZAVDevMode* output,
                                 const ZAVDevMode* input) {
  Spooler& s = TheSpooler();
  if (!s.open.count(handle) || !output) return -1;
  ++s.properties;
  if (s.answer != 1) return 0;
  // The input is copied first so that the scripted copies below override its own. Without an input
  // the output keeps what the caller put there, apart from the copies.
  if (input && input != output) *output = *input;
  output->dmCopies = s.copies;
  output->dmFields |= ZAVDM_COPIES;
  return 1;
}

// Meant to be called twice: a first call without a buffer answers 0 but sets needed, and a second
// one passes a buffer of that size. When the handle, level or queue is the reason for failing,
// needed stays 0, which tells the two cases apart.
int GetPrinterW(ZAVPrinterHandle handle, uint32_t level, void* buffer, uint32_t size, uint32_t* needed) {
  Spooler& s = TheSpooler();
  ++s.infos;
  if (needed) *needed = 0;
  auto open = s.open.find(handle);
  if (open == s.open.end() || level != 2) return 0;
  auto it = s.queues.find(*open->second);
  if (it == s.queues.end() || it->second.noInfo) return 0;
  const Queue& q = it->second;
  const std::string& name = open->second->Str();
  // The block, then each name with its terminating NUL.
  const std::string* names[] = {&q.server, &name, &q.share, &q.port};
  size_t total = sizeof(ZAVPrinterInfo2);
  // With no server or share, name "Office" and port "LPT1", the texts take 1 + 7 + 1 + 5 = 14
  // bytes on top of the block.
  for (const std::string* n : names) total += n->size() + 1;
  if (total > UINT32_MAX) return 0;
  if (needed) *needed = static_cast<uint32_t>(total);
  // The alignment matters because the block is constructed in place in the caller's buffer.
  if (!buffer || size < total || reinterpret_cast<uintptr_t>(buffer) % alignof(ZAVPrinterInfo2) != 0) return 0;
  auto* bytes = static_cast<char*>(buffer);
  char* text = bytes + sizeof(ZAVPrinterInfo2);
  const char* pointers[4] = {};
  for (int i = 0; i < 4; ++i) {
    std::memcpy(text, names[i]->c_str(), names[i]->size() + 1);
    // An empty name is reported as null, though its NUL still takes a byte. The other pointers
    // lead into the caller's buffer and last as long as it does.
    pointers[i] = names[i]->empty() ? nullptr : text;
    text += names[i]->size() + 1;
  }
  auto* info = new (buffer) ZAVPrinterInfo2;
  info->pServerName = pointers[0];
  info->pPrinterName = pointers[1];
  info->pShareName = pointers[2];
  info->pPortName = pointers[3];
  info->Attributes = q.attributes;
  return 1;
}

ZAVDevMode* ZAVGetPrinterDevMode(const ZAVPrinter& printer) { return ZAVWinSpooler::GetDevMode(printer.GetDeviceName()); }

void ZAVWinSpooler::AddQueue(const ZAVUnicodeString& deviceName, const ZAVDevMode& devMode) {
  // For a queue that already exists this replaces the device mode and leaves its other settings
  // alone.
  TheSpooler().queues[deviceName].devMode = devMode;
}

// The pointer leads into the queue table itself, so changes through it change the queue. Adding
// other queues does not move it; the class reset ends its life.
ZAVDevMode* ZAVWinSpooler::GetDevMode(const ZAVUnicodeString& deviceName) {
  auto& queues = TheSpooler().queues;
  auto it = queues.find(deviceName);
  return it == queues.end() ? nullptr : &it->second.devMode;
}

// An unknown name is ignored. Handles already open keep working, since the flag is tested on
// opening.
void ZAVWinSpooler::SetOpenRefused(const ZAVUnicodeString& deviceName, int refused) {
  auto& queues = TheSpooler().queues;
  auto it = queues.find(deviceName);
  if (it != queues.end()) it->second.refused = refused != 0;
}

void ZAVWinSpooler::SetPropertiesAnswer(int answer, int16_t copies) {
  TheSpooler().answer = answer;
  TheSpooler().copies = copies;
}

void ZAVWinSpooler::SetPrinterInfo(const ZAVUnicodeString& deviceName, uint32_t attributes,
                                   const ZAVUnicodeString& server, const ZAVUnicodeString& share,
                                   const ZAVUnicodeString& port) {
  // Unlike the two switches for refusal and missing info, this creates the queue when it is
  // unknown. It also lifts an earlier SetNoPrinterInfo.
  Queue& q = TheSpooler().queues[deviceName];
  q.attributes = attributes;
  q.server = server.Str();
  q.share = share.Str();
  q.port = port.Str();
  q.noInfo = false;
}

void ZAVWinSpooler::SetNoPrinterInfo(const ZAVUnicodeString& deviceName, int none) {
  auto& queues = TheSpooler().queues;
  auto it = queues.find(deviceName);
  if (it != queues.end()) it->second.noInfo = none != 0;
}

ZAVListValZAVUnicodeString ZAVWinSpooler::GetQueueNames() {
  ZAVListValZAVUnicodeString names;
  // The names come in the sort order of the map, not in the order the queues were added.
  for (const auto& [name, queue] : TheSpooler().queues) names.Append(name);
  return names;
}

int ZAVWinSpooler::GetPrinterInfoCount() { return TheSpooler().infos; }
int ZAVWinSpooler::GetOpenCount() { return TheSpooler().opens; }
int ZAVWinSpooler::GetCloseCount() { return TheSpooler().closes; }
int ZAVWinSpooler::GetOpenHandleCount() { return static_cast<int>(TheSpooler().open.size()); }
int ZAVWinSpooler::GetPropertiesCount() { return TheSpooler().properties; }


// Each call uses up one scripted answer, oldest first; with none left it behaves like a cancel.
int ConnectToPrinterDlg(void*, uint32_t) {
  Spooler& s = TheSpooler();
  ++s.connects;
  if (s.connectAnswers.empty()) return 0;
  // Copied, because pop_front destroys the element.
  const std::optional<ZAVUnicodeString> answer = s.connectAnswers.front();
  s.connectAnswers.pop_front();
  if (!answer) return 0;
  const std::string& text = answer->Str();
  // Blank names and names with a NUL or line break are refused. The explicit length 3 is needed
  // because the literal starts with a NUL and would otherwise make an empty string.
  if (text.find_first_not_of(" \t") == std::string::npos || text.find_first_of(std::string("\0\r\n", 3)) != std::string::npos)
    return 0;
  auto printer = ZAVPrinter_var::Adopt(new ZAVPrinter(*answer, *answer, ZAVUnicodeString(), 0));
  const int index = ZAVPrinterManager::CreatePrinter(printer.get());
  if (index < 0) return 0;
  if (FAILED(ZAVPrinterManager::SavePrinterList())) {
    // Taken back so that the manager does not list a printer its saved list lacks.
    ZAVPrinterManager::RemovePrinter(index);
    return 0;
  }
  // A queue already known keeps its device mode and printer info.
  if (!s.queues.count(*answer)) s.queues[*answer] = Queue();
  if (auto repo = ConnectedStore()) {
    // The name travels in the key, where TheSpooler looks for it; the value 1 is just a filler.
    repo->WriteSetting((std::string(kConnectedPrefix) + text).c_str(), 1);
    repo->SaveRepository();
  }
  return 1;
}

void ZAVWinSpooler::ScriptConnect(const ZAVUnicodeString& queueName) { TheSpooler().connectAnswers.emplace_back(queueName); }
void ZAVWinSpooler::ScriptConnectCancel() { TheSpooler().connectAnswers.emplace_back(std::nullopt); }
int ZAVWinSpooler::GetConnectCount() { return TheSpooler().connects; }
