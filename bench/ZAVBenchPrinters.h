// Benchmarks that open a window on many stored printers share their setting folder:
// a fresh folder holding n printers in the printers store, and its removal; and the
// new session each opening runs in, and the runs they are reported from.
#pragma once

#include "ZAVClassReset.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrintersStore.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs `work` in a new process made from this one, as a new session starts: nothing
// of an earlier session is in memory, only the files. `work` answers up to three
// figures (the first is usually the seconds its timed part took); the process's end
// is not waited for in them. All are -1 when the process failed.
inline std::array<double, 3> ZAVBenchInNewSession(const std::function<std::array<double, 3>()>& work) {
  std::array<double, 3> figures = {-1, -1, -1};
  int pipe_[2];
  if (pipe(pipe_) != 0) return figures;
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_[0]);
    const std::array<double, 3> mine = work();
    const ssize_t written = write(pipe_[1], mine.data(), sizeof mine);
    _exit(written == static_cast<ssize_t>(sizeof mine) ? 0 : 1);
  }
  close(pipe_[1]);
  if (child > 0 && read(pipe_[0], figures.data(), sizeof figures) != static_cast<ssize_t>(sizeof figures))
    figures = {-1, -1, -1};
  close(pipe_[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return figures;
}

// The seconds since `start`.
inline double ZAVBenchSeconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A fresh setting folder holding the n printers `make` gives (its argument runs from
// 0 to n - 1), saved by a process of its own, so that this one holds none of them.
inline std::string ZAVBenchStorePrinters(int n, const std::function<ZAVPrinter(int)>& make) {
  char pattern[] = "/tmp/zavbench-XXXXXX";
  std::string folder = mkdtemp(pattern);
  ZAVSetEnv("ZAVUserSettingPath", folder.c_str());
  ZAVResetClassState();
  ZAVBenchInNewSession([&] {
    std::vector<ZAVPrinter> printers;
    printers.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) printers.push_back(make(i));
    ZAVPrintCoreTestControl::SetPrinters(printers);
    ZAVPrinterManager::SavePrinterList();
    return std::array<double, 3>{};
  });
  return folder;
}

inline void ZAVBenchForget(const std::string& folder) {
  ZAVResetClassState();
  ZAVSetEnv("ZAVUserSettingPath", nullptr);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

// The runs of a benchmark of new sessions: 1,000, 10,000 and 100,000 printers, five
// repetitions of each, reported by their mean, median and least time. On a shared
// machine the least is the run disturbed least: the ratios between sizes compare it.
inline void ZAVBenchSessionRuns(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)
      ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->ReportAggregatesOnly(true);
}
