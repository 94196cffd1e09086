#pragma once
// Temporary files that are renamed over their final file once whole. Each is named
// after the process that makes it, "<prefix><pid><separator><n><suffix>", so that one
// a killed process left behind can be told from one still being written, and swept
// by the next writer into the same folder.
#include "ZAVExport.h"

#include <string>
#include <string_view>

struct ZAVTemporaryFileForm {
  std::string_view prefix;
  char separator;
  std::string_view suffix;
};

// The name of this process's temporary file number n of that form.
ZAV_EXPORT std::string ZAVTemporaryFileName(const ZAVTemporaryFileForm& form, unsigned long n);
// The id of the process named by a file name of that form (digits, then the
// separator, digits and the suffix, exactly), or 0 for any other name.
ZAV_EXPORT long ZAVTemporaryFileOwner(std::string_view name, const ZAVTemporaryFileForm& form);

enum class ZAVSweep {
  All,              // every one: the caller holds the lock under which each is made
  OfEndedProcesses  // those whose process has ended (not this process's own)
};
// Removes the folder's files of that form (a link is removed, never followed).
// Answers how many were removed.
ZAV_EXPORT int ZAVSweepTemporaryFiles(const std::string& folder, const ZAVTemporaryFileForm& form, ZAVSweep which);
