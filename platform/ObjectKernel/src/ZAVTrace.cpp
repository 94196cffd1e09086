/*
 * Decides whether a named trace is on and writes its text to stdout or stderr, flushed at once.
 * Outside the development stage no trace is active; within it, a setting made by SetActive
 * outweighs the environment. Those settings and the stage are shared by the whole process until
 * the class reset clears them.
 */
#include "ZAVTrace.h"
#include "ZAVClassReset.h"
#include "ZAVEnvironment.h"

#include <cstdio>
#include <map>
#include <sstream>

namespace {

std::map<std::string, int>& Activation() {
  static auto* activation = new std::map<std::string, int>;
  return *activation;
}

// Negative means not set, so the environment is read at each call; 0 or more overrides it.
int g_stage = -1;

bool NamedInVariable(const std::string& name) {
  // Items are compared whole, blanks included: "A, B" names "A" and " B", not "B".
  std::stringstream list(ZAVGetEnv("ZAVTraceOn"));
  std::string item;
  while (std::getline(list, item, ','))
    if (item == name || item == "all") return true;
  return false;
}

}  // namespace

ZAVTrace::ZAVTrace(const char* name, const char* description, int mode, const char* output, int size)
    : _name(name ? name : ""), _description(description ? description : ""), _output(output ? output : ""),
      _mode(mode), _size(size) {}

int ZAVTrace::IsActive() const {
  if (!ZAVGetDevelopmentStage()) return 0;
  auto it = Activation().find(_name);
  if (it != Activation().end()) return it->second;
  return NamedInVariable(_name) ? 1 : 0;
}

void ZAVTrace::Print(const char* text) const {
  if (!text || !IsActive()) return;
  FILE* out = _output == "STDOUT" ? stdout : stderr;
  std::fputs(text, out);
  std::fflush(out);
}

void ZAVTrace::SetActive(const char* name, int on) {
  if (name) Activation()[name] = on ? 1 : 0;
}

void ZAVTrace::ResetActivation() { Activation().clear(); }

int ZAVGetDevelopmentStage() {
  if (g_stage >= 0) return g_stage;
  std::string v = ZAVGetEnv("ZAVDevelopmentStage");
  return !v.empty() && v != "0" ? 1 : 0;
}

void ZAVSetDevelopmentStage(int stage) { g_stage = stage; }

namespace {
const ZAVClassReset s_reset("ZAVTrace", [] {
  ZAVTrace::ResetActivation();
  ZAVSetDevelopmentStage(-1);
});
}  // namespace
