// ZAVDlgBoxes: the record of the boxes shown and the script of their answers.
#include "ZAVDlgNotify.h"
#include "ZAVCheckFailure.h"
#include "ZAVClassReset.h"
#include "ZAVDlgUser.h"

#include <cstdio>
#include <deque>
#include <map>

namespace {

// Keeps one process-wide store of scripted answers and of the boxes shown. Answers wait in queues
// by box name, first in, first out. AnswerNotify takes the next queued answer, else asks the
// answerer, else falls back on SafeAnswer, and then records the box with the answer it got. File
// boxes have queues of their own, and taking from them records nothing: that is left to
// RecordShown. Reset empties the queues, the answerer and the record together.
struct FileAnswer {
  bool ok;
  std::string path;
};

struct BoxScript {
  std::map<std::string, std::deque<int>> notify;
  std::map<std::string, std::deque<FileAnswer>> file;
  ZAVDlgBoxes::Answerer answerer;
  std::vector<ZAVDlgBoxRecord> shown;
};

// Built on first use and never deleted, so it works whatever the order in which static objects are
// constructed and destroyed.
BoxScript& Boxes() {
  static auto* script = new BoxScript;
  return *script;
}

// The answer that does no harm: No to a question, Cancel when offered, else OK.
int SafeAnswer(uint64_t style) {
  // Tested first, so a style with both bits gets No, not Cancel.
  if (style & ZAVDlgNfyQuestion) return ZAVDlgNotifyNo;
  if (style & ZAVDlgNfyOKCancel) return ZAVDlgNotifyCancel;
  return ZAVDlgNotifyOK;
}

template <class Answer>
bool TakeFirst(std::map<std::string, std::deque<Answer>>& answers, const std::string& name, Answer& answer) {
  // A name in the map must have at least one answer, since front() on an empty deque is undefined.
  // The script methods push as they create the entry, and the erase below drops it with its last
  // answer.
  auto it = answers.find(name);
  if (it == answers.end()) return false;
  answer = it->second.front();
  it->second.pop_front();
  if (it->second.empty()) answers.erase(it);
  return true;
}

}  // namespace

void ZAVDlgBoxes::Script(const std::string& boxName, int answer) { Boxes().notify[boxName].push_back(answer); }

void ZAVDlgBoxes::ScriptFile(const std::string& boxName, const std::string& path) {
  Boxes().file[boxName].push_back({true, path});
}

void ZAVDlgBoxes::ScriptFileCancel(const std::string& boxName) { Boxes().file[boxName].push_back({false, {}}); }

void ZAVDlgBoxes::SetAnswerer(Answerer answerer) { Boxes().answerer = std::move(answerer); }

const std::vector<ZAVDlgBoxRecord>& ZAVDlgBoxes::Shown() { return Boxes().shown; }

std::vector<ZAVDlgBoxRecord> ZAVDlgBoxes::Unexpected() {
  std::vector<ZAVDlgBoxRecord> unexpected;
  for (const ZAVDlgBoxRecord& r : Boxes().shown)
    if (!r.scripted) unexpected.push_back(r);
  return unexpected;
}

std::vector<std::string> ZAVDlgBoxes::Unused() {
  std::vector<std::string> unused;
  // A name appears once for each answer left: two unused answers for one box list it twice.
  for (const auto& [name, answers] : Boxes().notify) unused.insert(unused.end(), answers.size(), name);
  for (const auto& [name, answers] : Boxes().file) unused.insert(unused.end(), answers.size(), name);
  return unused;
}

void ZAVDlgBoxes::Reset() {
  BoxScript& s = Boxes();
  s.notify.clear();
  s.file.clear();
  s.answerer = nullptr;
  s.shown.clear();
}

int ZAVDlgBoxes::AnswerNotify(ZAVDlgBoxRecord record) {
  BoxScript& s = Boxes();
  bool given = TakeFirst(s.notify, record.name, record.answer);
  record.scripted = given;
  // The answerer's reply leaves scripted false, so the box still counts as unexpected.
  if (!given && s.answerer) {
    record.answer = s.answerer(record);
    given = true;
  }
  // Nobody can press a button the box does not show: such an answer is refused and
  // the box gets its safe answer, unscripted, so that the test sees it.
  if (given && !ZAVDlgNotify::StyleOffers(record.style, record.answer)) {
    char style[32];
    std::snprintf(style, sizeof style, "%#llx", static_cast<unsigned long long>(record.style));
    ZAVReportCheckFailure("ZAVDlgBoxes", "answer " + std::to_string(record.answer) + " refused: the box \"" + record.name +
                                             "\" of style " + style + " has no such button");
    record.scripted = given = false;
  }
  if (!given) record.answer = SafeAnswer(record.style);
  s.shown.push_back(record);
  return record.answer;
}

void ZAVDlgBoxes::RecordShown(ZAVDlgBoxRecord record) { Boxes().shown.push_back(std::move(record)); }

// False means that nothing was queued and leaves ok and path untouched; a scripted cancel returns
// true with ok false.
bool ZAVDlgBoxes::TakeFileAnswer(const std::string& boxName, bool& ok, std::string& path) {
  FileAnswer answer{false, {}};
  if (!TakeFirst(Boxes().file, boxName, answer)) return false;
  ok = answer.ok;
  path = answer.path;
  return true;
}

namespace {
const ZAVClassReset s_reset("ZAVDlgBoxes", [] { ZAVDlgBoxes::Reset(); });
}  // namespace
