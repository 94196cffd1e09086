/*
 * Starts a child process with its three standard streams redirected to files, waits for it, and
 * returns its exit status with what it wrote. The environment is assembled first, and a bad one
 * stops the run before anything is opened. Both output files have fixed names, so two runs at the
 * same time need different folders.
 */
#include "ZAVTestProgram.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>

extern char** environ;

namespace {

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The test's environment with the place's variables set over it; none when a name
// is not a plain word or a value holds a NUL.
std::optional<std::vector<std::string>> Environment(const ZAVProgramPlace& place) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  for (const auto& [name, value] : place.environment) {
    if (name.empty() || name.find_first_of(std::string("=\0", 2)) != std::string::npos ||
        value.find('\0') != std::string::npos)
      return std::nullopt;
    const std::string prefix = name + "=";
    // The inherited entry goes first, so a name appears once. The prefix includes the equals sign,
    // so setting PATH does not remove PATHS.
    std::erase_if(env, [&prefix](const std::string& v) { return v.compare(0, prefix.size(), prefix) == 0; });
    env.push_back(prefix + value);
  }
  return env;
}

}  // namespace

ZAVProgramRun ZAVRunProgram(const std::string& folder, std::vector<std::string> args, const std::string& input,
                            const ZAVProgramPlace& place) {
  ZAVProgramRun run;
  std::optional<std::vector<std::string>> env = Environment(place);
  // The result keeps status -1 and empty output.
  if (args.empty() || !env) return run;
  const std::string outPath = folder + "/program.out", errPath = folder + "/program.err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.empty() ? "/dev/null" : input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // After the opens, so that their paths are the test's.
  if (!place.workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, place.workingFolder.c_str());
  // The pointers lead into the strings of args and env, which must stay unchanged until the spawn;
  // both lists end with a null pointer.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& v : *env) envp.push_back(v.data());
  envp.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    pid_t waited;
    // A signal can interrupt the wait, which is then simply repeated.
    while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    // A child killed by a signal leaves -1.
    if (waited == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = ReadWhole(outPath);
  run.err = ReadWhole(errPath);
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return run;
}
