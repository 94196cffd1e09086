/*
 * Keeps two sets of process-wide print state: a log that is created on demand and records begin
 * and end events, and the settings and messages of the print in progress. The log sits behind a
 * plain pointer that may be null, while the static accessors of ZAVPrintPropertiesManager all
 * reach one shared Problems object. Two ZAVClassReset objects at the end hold the callbacks that
 * put each set back to its starting state.
 */
#include "ZAVPrintLogManager.h"
#include "ZAVClassReset.h"
#include "ZAVPrintPropertiesManager.h"

#include "ZAVEnvironment.h"

#include <map>
#include <memory>
#include <vector>

// --- Print log ---

namespace {
ZAVPrintLogManager* g_log = nullptr;
}  // namespace

ZAVPrintLogManager* ZAVPrintLogManager::GetInstance() {
  if (!g_log) g_log = new ZAVPrintLogManager;
  return g_log;
}

// Unlike GetInstance, this never creates the log: it answers null before the first use and after
// DestroyInstance.
ZAVPrintLogManager* ZAVPrintLogManager::FindInstance() { return g_log; }

// Clearing the pointer lets the next GetInstance build a fresh log; pointers handed out earlier
// are dangling from here on.
void ZAVPrintLogManager::DestroyInstance() {
  delete g_log;
  g_log = nullptr;
}

void ZAVPrintLogManager::SetEnvironment() {
  ZAVSetEnv("ZAVPRT_DOC_SHEETS_NUM", std::to_string(_sheetNumber).c_str());
}

void ZAVPrintLogManager::BeginPrintout(const ZAVUnicodeString& description, ZAVPrintDevice*,
                                       const ZAVPrintParameters&) {
  _events.push_back("begin " + description.Str());
}

void ZAVPrintLogManager::EndPrintout(int result) { _events.push_back("end " + std::to_string(result)); }

// --- Problems of the print in progress ---

namespace {

struct Problems {
  int collect = 0;
  std::vector<std::pair<int, ZAVUnicodeString>> infos;
  int tiling = 0;
  double strokeFontRatio = 0.;
  int application = 0;
};

Problems& ThePrintProblems() {
  // Made on the first call and never deleted, so it still exists for code that runs during static
  // destruction.
  static auto* problems = new Problems;
  return *problems;
}

}  // namespace

void ZAVPrintPropertiesManager::SetOnErrorAction(int collect) { ThePrintProblems().collect = collect; }
int ZAVPrintPropertiesManager::GetOnErrorAction() { return ThePrintProblems().collect; }

void ZAVPrintPropertiesManager::AddInfo(int type, const ZAVUnicodeString& message) {
  // Messages are kept only while the action is exactly 1; changing the action leaves those already
  // collected in place.
  if (ThePrintProblems().collect == 1) ThePrintProblems().infos.emplace_back(type, message);
}

void ZAVPrintPropertiesManager::ClearInfo() { ThePrintProblems().infos.clear(); }
int ZAVPrintPropertiesManager::GetNbInfo() { return static_cast<int>(ThePrintProblems().infos.size()); }

int ZAVPrintPropertiesManager::GetInfoType(int position) {
  // Positions count from 1: with two messages, position 2 reads infos[1], while 0 and 3 answer 0.
  return position >= 1 && position <= GetNbInfo() ? ThePrintProblems().infos[position - 1].first : 0;
}

ZAVUnicodeString ZAVPrintPropertiesManager::GetInfoMsg(int position) {
  return position >= 1 && position <= GetNbInfo() ? ThePrintProblems().infos[position - 1].second : ZAVUnicodeString();
}

void ZAVPrintPropertiesManager::SetTilingEnable(int on) { ThePrintProblems().tiling = on; }
int ZAVPrintPropertiesManager::GetTilingEnable() { return ThePrintProblems().tiling; }
void ZAVPrintPropertiesManager::SetStrokeFontPrintRatio(double ratio) { ThePrintProblems().strokeFontRatio = ratio; }
double ZAVPrintPropertiesManager::GetStrokeFontPrintRatio() { return ThePrintProblems().strokeFontRatio; }
void ZAVPrintPropertiesManager::SetCurrentPrintingApplication(int application) {
  ThePrintProblems().application = application;
}
int ZAVPrintPropertiesManager::GetCurrentPrintingApplication() { return ThePrintProblems().application; }
// Also drops the collected messages and sets the action back to 0, so AddInfo ignores messages
// until SetOnErrorAction(1).
void ZAVPrintPropertiesManager::Reset() { ThePrintProblems() = Problems(); }

namespace {
const ZAVClassReset s_logReset("ZAVPrintLogManager", [] {
  ZAVPrintLogManager::DestroyInstance();
  ZAVSetEnv("ZAVPRT_DOC_SHEETS_NUM", nullptr);
});
const ZAVClassReset s_propertiesReset("ZAVPrintPropertiesManager", [] { ZAVPrintPropertiesManager::Reset(); });
}  // namespace
