/*
 * Keeps track of the main application, the pending time-outs of an interactive one, and the test
 * recorder. Each application constructed becomes the main one and hooks the command destructor, so
 * a destroyed command takes its pending time-outs with it. Time passes only when FireTimeOuts is
 * called.
 */
#include "ZAVApplication.h"
#include "ZAVClassReset.h"
#include "ZAVRecord.h"

#include <algorithm>

ZAV_IMPLEMENT_CLASS(ZAVApplication, ZAVCommand, "CommandKernel")
ZAV_IMPLEMENT_CLASS(ZAVInteractiveApplication, ZAVApplication, "CommandKernel")

namespace {

ZAVApplication* g_main = nullptr;

void DropTimeOuts(ZAVCommand* client) {
  // The cast needs this check: a batch application, or none, has no time-outs to drop.
  if (g_main && g_main->IsAKindOf(ZAVInteractiveApplication::ClassName()))
    static_cast<ZAVInteractiveApplication*>(g_main)->DropTimeOutsOf(client);
}

}  // namespace

ZAVApplication::ZAVApplication(const ZAVString& name) : ZAVCommand(nullptr, name) {
  // The latest application is the main one.
  g_main = this;
  ZAVCommand::SetDestructionHook(&DropTimeOuts);
}

ZAVApplication::~ZAVApplication() {
  // Runs before ~ZAVCommand calls the destruction hook, so the hook no longer reaches an
  // application whose time-out list is already destroyed.
  if (g_main == this) g_main = nullptr;
}

ZAVApplication* ZAVApplication::MainApplication() { return g_main; }

ZAVInteractiveApplication::ZAVInteractiveApplication(const ZAVString& name) : ZAVApplication(name) {}
ZAVInteractiveApplication::~ZAVInteractiveApplication() = default;

void ZAVInteractiveApplication::EndUserAction() { _busy = 0; }

void ZAVInteractiveApplication::AddTimeOut(int milliseconds, ZAVCommand* client, void* data, TimeOutCallback callback) {
  if (!callback) return;
  _timeOuts.push_back({milliseconds, client, data, callback});
}

void ZAVInteractiveApplication::RemoveTimeOut(int milliseconds, ZAVCommand* client) {
  std::erase_if(_timeOuts, [&](const TimeOut& t) { return t.milliseconds == milliseconds && t.client == client; });
}

void ZAVInteractiveApplication::DropTimeOutsOf(ZAVCommand* client) {
  std::erase_if(_timeOuts, [client](const TimeOut& t) { return t.client == client; });
}

int ZAVInteractiveApplication::FireTimeOuts() {
  std::vector<TimeOut> due;
  // The round works on its own list, so callbacks can add time-outs without disturbing the loop.
  // With three pending, if the first callback destroys the second's client, two run and the answer
  // is 2.
  due.swap(_timeOuts);
  int fired = 0;
  for (const TimeOut& t : due) {
    // A callback of this round may have destroyed the client of a later one.
    if (t.client && !ZAVCommand::IsAlive(t.client)) continue;
    t.callback(t.client, t.milliseconds, t.data);
    ++fired;
  }
  return fired;
}

namespace {
ZAVRecord* g_record = nullptr;
}

ZAVRecord* ZAVRecord::GetMain() { return g_record; }

void ZAVRecord::SetMain(int replay, int capture) {
  // Pointers obtained earlier from GetMain end here, even when a new recorder follows.
  delete g_record;
  g_record = nullptr;
  if (!replay && !capture) return;
  g_record = new ZAVRecord;
  g_record->_replay = replay;
  g_record->_capture = capture;
}

namespace {
const ZAVClassReset s_recordReset("ZAVRecord", [] { ZAVRecord::SetMain(0, 0); });
}  // namespace
