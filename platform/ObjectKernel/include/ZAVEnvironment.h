#pragma once
// Environment variables, paths and file checks. Paths are joined and split here
// and nowhere else; nothing here runs a shell.
#include "ZAVUnicodeString.h"
#include <functional>
#include <string>
#include <vector>

// The value of a variable, empty when unset.
ZAV_EXPORT std::string ZAVGetEnv(const char* name);
ZAV_EXPORT int ZAVIsEnvSet(const char* name);
// Sets (or with null value unsets) a variable of this process.
ZAV_EXPORT void ZAVSetEnv(const char* name, const char* value);

// Replaces "$NAME" and "${NAME}" by the variables' values; a variable that is not
// set is left as written, so that the user sees what could not be expanded.
ZAV_EXPORT ZAVUnicodeString ZAVExpandString(const ZAVUnicodeString& text);
// A path is valid when it is not empty and holds no NUL byte: the system would read
// only up to the NUL, so "a.pdf\0/../x" would name another file than the one checked.
// Every helper below answers "not found" (or an empty path) for an invalid path.
ZAV_EXPORT int ZAVIsValidPath(const ZAVUnicodeString& path);
// 1 when `name` can name a file inside a folder: valid, no "/", and not "." or "..".
ZAV_EXPORT int ZAVIsPlainFileName(std::string_view name);

// The canonical absolute path of an existing file or folder; empty when it does not exist.
ZAV_EXPORT ZAVUnicodeString ZAVGetRealPath(const ZAVUnicodeString& path);
// Splits at the last "/": "a/b/c.txt" gives "a/b" and "c.txt"; "c.txt" gives "" and "c.txt".
ZAV_EXPORT void ZAVSplitPath(const ZAVUnicodeString& path, ZAVUnicodeString& folder, ZAVUnicodeString& name);
// Joins a folder and a name with one "/" (an empty folder gives the name alone); empty
// when either holds a NUL byte.
ZAV_EXPORT ZAVUnicodeString ZAVMakePath(const ZAVUnicodeString& folder, const ZAVUnicodeString& name);
// The folders of a list, in order, split at ";" and at ":" (lists are written either
// way); empty entries are dropped.
ZAV_EXPORT std::vector<std::string> ZAVSplitFolderList(std::string_view folderList);
// The first folder of the list (as ZAVSplitFolderList reads it) that holds the file,
// joined with it; empty when none does.
ZAV_EXPORT ZAVUnicodeString ZAVFindPath(const ZAVUnicodeString& fileName, const ZAVUnicodeString& folderList);

// access(2) modes: 0 exists, 2 writable, 4 readable. Answers 0 when allowed, -1 when not
// (an invalid path is never allowed).
ZAV_EXPORT int _ZAVFileAccess(const ZAVUnicodeString& path, int mode);
// 0 when the file exists, -1 otherwise.
ZAV_EXPORT int ZAVFileStat(const ZAVUnicodeString& path);

// The file-access test hook. When set, every access check (_ZAVFileAccess), every
// file the platform opens for writing (mode 2) and every setting file it reads (mode 4)
// asks it first: it answers 0 to let the call go
// on, or an errno value (EACCES, ENOSPC, ...) to refuse it as the system would. Tests
// run as root, where access(2) allows everything, so a refused write is made here.
// Reset with the class state.
using ZAVFileAccessHook = std::function<int(const std::string& path, int mode)>;
ZAV_EXPORT void ZAVSetFileAccessHook(ZAVFileAccessHook hook);
// 0 when the access may go on (no hook, or the hook allows it), else the errno to report.
ZAV_EXPORT int ZAVCheckFileAccessHook(const std::string& path, int mode);

// The folder that holds the platform's shared libraries (the real path of the folder of
// the object kernel's own library), found at run time: "<prefix>/lib" once installed,
// "<build>/lib" in a build tree. Resources and external objects are looked up from it.
ZAV_EXPORT std::string ZAVGetLibraryFolder();
