// Text operations that run on user texts of any length: replacing every occurrence and
// substituting message parameters are linear in the text (BigO reported as N).
#include "ZAVMsgCatalog.h"
#include "ZAVUnicodeString.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// A path pattern with a sheet marker every 4 bytes: "a*b*c*...".
std::string Pattern(size_t bytes) {
  std::string s;
  s.reserve(bytes);
  while (s.size() < bytes) s += "ab*/";
  return s;
}

void ReplaceEveryOccurrence(benchmark::State& state) {
  const std::string text = Pattern(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    ZAVUnicodeString s(text);
    benchmark::DoNotOptimize(s.ReplaceSubString("*", "${ZAVPRT_DOC_SHEETS_NUM}"));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ReplaceEveryOccurrence)->RangeMultiplier(8)->Range(1 << 10, 1 << 19)->Complexity();

void SubstituteParameters(benchmark::State& state) {
  std::string text;
  while (text.size() < static_cast<size_t>(state.range(0))) text += "/p1 and /p2 ";
  const ZAVUnicodeString params[] = {"/tmp/plot_/p2.pdf", "denied"};
  for (auto _ : state)
    benchmark::DoNotOptimize(ZAVMsgCatalog::SubstituteParameters(ZAVUnicodeString(text), params, 2));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(SubstituteParameters)->RangeMultiplier(8)->Range(1 << 10, 1 << 19)->Complexity();

}  // namespace
