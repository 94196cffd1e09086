/*
 * Gives each test a fresh world and checks afterwards what it left behind. SetUp makes a temporary
 * setting folder, resets the class state and starts an application; TearDown destroys the windows,
 * reports unexpected boxes and unused answers, then undoes the rest. The user actions look up a
 * control by its path in the current window and turn a refusal into a test failure. The recorder
 * listens to every notification through an observer that it installs for its own lifetime.
 */
#include "ZAVTestSupport.h"

#include "ZAVClassReset.h"
#include "ZAVDlgControls.h"
#include "ZAVDictionary.h"
#include "ZAVEnvironment.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <fstream>

namespace {

void ResetWorld() { ZAVResetClassState(); }

void DestroyWindows() {
  for (ZAVDlgDialog* w : ZAVDlgDialog::GetTopWindows())
    if (ZAVCommand::IsAlive(w)) ZAVCommandDeletion(w);
  ZAVCommand::RunDelayedDestructions();
}

bool Accepted(int result) {
  // The failure does not stop the test; the caller also gets the result as a bool.
  if (!result) ADD_FAILURE() << "refused: " << ZAVDlgUser::LastError();
  return result != 0;
}

}  // namespace

void ZAVTestFixture::SetUp() {
  // mkdtemp writes the final name over the X's, so the pattern has to be a writable array.
  char pattern[] = "/tmp/zavtest-XXXXXX";
  const char* folder = mkdtemp(pattern);
  ASSERT_NE(folder, nullptr);
  _settingFolder = folder;
  ZAVSetEnv("ZAVUserSettingPath", _settingFolder.c_str());
  ResetWorld();
  // The mark is taken after the reset, so that TearDown cuts off only the dictionary entries added
  // since.
  _dictionaryMark = ZAVDictionarySize();
  UseApplication(ZAVTestApplicationKind::Interactive);
}

void ZAVTestFixture::TearDown() {
  DestroyWindows();
  // A blocking box needs a scripted answer; a box shown without blocking must be expected.
  for (const ZAVDlgBoxRecord& box : ZAVDlgBoxes::Shown()) {
    // The two kinds of box are judged differently: a name in the expected list does not excuse a
    // blocking box that had no scripted answer.
    bool expected = box.blocking ? box.scripted : _expectedBoxes.count(box.name) > 0;
    if (!expected && !_allowUnscripted)
      ADD_FAILURE() << "unexpected box \"" << box.name << "\" title=\"" << box.title << "\" text=\"" << box.text << "\"";
  }
  for (const std::string& unused : ZAVDlgBoxes::Unused()) ADD_FAILURE() << "scripted answer never used: " << unused;
  _application.reset();
  ResetWorld();
  ZAVDictionaryTruncate(_dictionaryMark);
  // With an error code the removal does not throw, and a folder that cannot be removed does not
  // fail the test.
  std::error_code ignored;
  std::filesystem::remove_all(_settingFolder, ignored);
  ZAVSetEnv("ZAVUserSettingPath", nullptr);
}

void ZAVTestFixture::UseApplication(ZAVTestApplicationKind kind) {
  // The old application must be gone before the new one is built: assigning straight away would
  // construct the second while the first still lived. A kind that matches neither line leaves no
  // application.
  _application.reset();
  if (kind == ZAVTestApplicationKind::Plain) _application = std::make_unique<ZAVApplication>();
  if (kind == ZAVTestApplicationKind::Interactive) _application = std::make_unique<ZAVInteractiveApplication>();
}

ZAVInteractiveApplication* ZAVTestFixture::InteractiveApplication() const {
  ZAVApplication* app = ZAVApplication::MainApplication();
  // The kind is checked before the cast, so a plain application gives null, as does having none.
  return app && app->IsAKindOf(ZAVInteractiveApplication::ClassName()) ? static_cast<ZAVInteractiveApplication*>(app)
                                                                        : nullptr;
}

ZAVDialog* ZAVTestFixture::Control(const std::string& path) const {
  ZAVDialog* c = _window ? ZAVDlgUser::Find(_window, path) : nullptr;
  if (!c) ADD_FAILURE() << "no control \"" << path << "\" in\n" << Render();
  return c;
}

bool ZAVTestFixture::Press(const std::string& path) { return Accepted(ZAVDlgUser::Press(Control(path))); }
bool ZAVTestFixture::Check(const std::string& path, bool on) { return Accepted(ZAVDlgUser::Check(Control(path), on)); }
bool ZAVTestFixture::Select(const std::string& path, int line) { return Accepted(ZAVDlgUser::Select(Control(path), line)); }
bool ZAVTestFixture::SelectText(const std::string& path, const std::string& text) {
  return Accepted(ZAVDlgUser::SelectText(Control(path), text));
}
bool ZAVTestFixture::Type(const std::string& path, const std::string& text) {
  return Accepted(ZAVDlgUser::Type(Control(path), text));
}
bool ZAVTestFixture::SetValue(const std::string& path, double value) {
  return Accepted(ZAVDlgUser::SetValue(Control(path), value));
}
bool ZAVTestFixture::OK() { return Accepted(ZAVDlgUser::PressOK(_window)); }
bool ZAVTestFixture::Apply() { return Accepted(ZAVDlgUser::PressApply(_window)); }
bool ZAVTestFixture::Cancel() { return Accepted(ZAVDlgUser::PressCancel(_window)); }
bool ZAVTestFixture::CloseWindow() { return Accepted(ZAVDlgUser::CloseWindow(_window)); }

std::vector<std::string> ZAVTestFixture::BoxesShown() const {
  std::vector<std::string> names;
  for (const ZAVDlgBoxRecord& box : ZAVDlgBoxes::Shown()) names.push_back(box.name);
  return names;
}

ZAVNotificationRecorder::ZAVNotificationRecorder(std::vector<std::string> classFilter) : _filter(std::move(classFilter)) {
  // The observer captures this recorder's address, so the recorder must stay where it is until
  // destroyed. It does not pass notifications on to the previous observer, which hears nothing
  // meanwhile.
  _previous = ZAVCommand::SetNotificationObserver(
      [this](ZAVCommand::Step step, ZAVCommand* sender, ZAVCommand* command, ZAVNotification* n) {
        auto path = [](ZAVCommand* c) { return c ? std::string(c->GetPath().Str()) : std::string(); };
        switch (step) {
          case ZAVCommand::Step::Sent: {
            std::string cls = n->IsA();
            bool kept = _filter.empty() || std::find(_filter.begin(), _filter.end(), cls) != _filter.end();
            // Travels can nest, so the open ones form a stack of record indexes, with -1 for one
            // the filter drops. If a kept travel holds a dropped one, the stack is 0, -1: the
            // inner taker is ignored, its end pops the -1, and the outer taker still lands in
            // record 0.
            _open.push_back(kept ? static_cast<long>(_records.size()) : -1);
            if (kept) _records.push_back({path(sender), cls, path(command), ""});
            break;
          }
          case ZAVCommand::Step::Taken:
            // A command's AnalyseNotification called outside any travel has nothing open.
            if (!_open.empty() && _open.back() >= 0) _records[_open.back()].taker = path(command);
            break;
          case ZAVCommand::Step::Ended:
            // A travel that began before this recorder has nothing open either.
            if (!_open.empty()) _open.pop_back();
            break;
        }
      });
}

// The earlier observer is put back, so nested recorders must be destroyed in the reverse order of
// their creation.
ZAVNotificationRecorder::~ZAVNotificationRecorder() { ZAVCommand::SetNotificationObserver(std::move(_previous)); }

std::vector<std::string> ZAVNotificationRecorder::Entries() const {
  std::vector<std::string> entries;
  for (const ZAVNotificationRecord& r : _records) entries.push_back(r.sender + " " + r.notification);
  return entries;
}

std::vector<std::string> ZAVNotificationRecorder::Takers(const std::string& notificationClass) const {
  std::vector<std::string> takers;
  for (const ZAVNotificationRecord& r : _records)
    if (r.notification == notificationClass) takers.push_back(r.taker);
  return takers;
}

std::vector<std::string> ZAVTestFixture::ComboLines(const std::string& path) const {
  std::vector<std::string> lines;
  auto* combo = Control<ZAVDlgCombo>(path);
  // Without a combo at this path the loop does not run, and the list is empty.
  for (int i = 0; combo && i < combo->GetLineCount(); ++i) {
    ZAVUnicodeString text;
    combo->GetLine(text, i);
    lines.push_back(text.Str());
  }
  return lines;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ZAVReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
