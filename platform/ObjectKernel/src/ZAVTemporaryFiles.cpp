// Temporary files named by their process: the name, its owner, and the sweep.
#include "ZAVTemporaryFiles.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

bool AllDigits(std::string_view d) { return !d.empty() && d.find_first_not_of("0123456789") == std::string_view::npos; }

// A process that cannot be signalled for want of permission exists all the same.
bool HasEnded(long pid) { return pid != getpid() && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

}  // namespace

std::string ZAVTemporaryFileName(const ZAVTemporaryFileForm& form, unsigned long n) {
  std::string name(form.prefix);
  name += std::to_string(getpid());
  name += form.separator;
  name += std::to_string(n);
  name += form.suffix;
  return name;
}

long ZAVTemporaryFileOwner(std::string_view name, const ZAVTemporaryFileForm& form) {
  if (!name.starts_with(form.prefix) || !name.ends_with(form.suffix) ||
      name.size() < form.prefix.size() + form.suffix.size())
    return 0;
  name = name.substr(form.prefix.size(), name.size() - form.prefix.size() - form.suffix.size());
  const size_t separator = name.find(form.separator);
  if (separator == std::string_view::npos || !AllDigits(name.substr(0, separator)) ||
      !AllDigits(name.substr(separator + 1)) || separator > 9)  // more digits than a process id has
    return 0;
  return std::stol(std::string(name.substr(0, separator)));
}

int ZAVSweepTemporaryFiles(const std::string& folder, const ZAVTemporaryFileForm& form, ZAVSweep which) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (dirent* e = readdir(dir)) {
    const long owner = ZAVTemporaryFileOwner(e->d_name, form);
    if (owner > 0 && (which == ZAVSweep::All || HasEnded(owner)) && unlinkat(dirfd(dir), e->d_name, 0) == 0) ++removed;
  }
  closedir(dir);
  return removed;
}
