#pragma once
// Traces: named channels of diagnostic lines. A trace prints only when the
// development stage is on (ZAVGetDevelopmentStage non-zero) and the trace is
// switched on, by ZAVTrace::SetActive or by naming it in the variable ZAVTraceOn
// (a ","-separated list of trace names, or "all"). Output "STDERR" is standard error.
#include "ZAVExport.h"
#include <string>

class ZAV_EXPORT ZAVTrace {
public:
  ZAVTrace(const char* name, const char* description, int mode, const char* output, int size);
  ZAVTrace(const ZAVTrace&) = delete;
  ZAVTrace& operator=(const ZAVTrace&) = delete;

  const std::string& GetName() const { return _name; }
  const std::string& GetDescription() const { return _description; }
  int GetMode() const { return _mode; }
  const std::string& GetOutput() const { return _output; }
  int GetSize() const { return _size; }

  // 1 when a line would be printed now.
  int IsActive() const;
  // Prints the text as given (callers put their own line breaks).
  void Print(const char* text) const;

  // Switches every trace of that name on or off, overriding ZAVTraceOn.
  static void SetActive(const char* name, int on);
  static void ResetActivation();

private:
  std::string _name, _description, _output;
  int _mode, _size;
};

// The platform's development-stage query: the variable ZAVDevelopmentStage
// ("1" or any non-empty value other than "0"), unless set by ZAVSetDevelopmentStage.
ZAV_EXPORT int ZAVGetDevelopmentStage();
// stage < 0 goes back to the variable.
ZAV_EXPORT void ZAVSetDevelopmentStage(int stage);
