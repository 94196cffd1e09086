#pragma once
// Environment variables, paths and file checks. Paths are joined and split here
// and nowhere else; nothing here runs a shell.
#include "ZAVUnicodeString.h"
#include <string>

// The value of a variable, empty when unset.
ZAV_EXPORT std::string ZAVGetEnv(const char* name);
ZAV_EXPORT int ZAVIsEnvSet(const char* name);
// Sets (or with null value unsets) a variable of this process.
ZAV_EXPORT void ZAVSetEnv(const char* name, const char* value);

// Replaces "$NAME" and "${NAME}" by the variables' values; a variable that is not
// set is left as written, so that the user sees what could not be expanded.
ZAV_EXPORT ZAVUnicodeString ZAVExpandString(const ZAVUnicodeString& text);
// The canonical absolute path of an existing file or folder; empty when it does not exist.
ZAV_EXPORT ZAVUnicodeString ZAVGetRealPath(const ZAVUnicodeString& path);
// Splits at the last "/": "a/b/c.txt" gives "a/b" and "c.txt"; "c.txt" gives "" and "c.txt".
ZAV_EXPORT void ZAVSplitPath(const ZAVUnicodeString& path, ZAVUnicodeString& folder, ZAVUnicodeString& name);
// Joins a folder and a name with one "/" (an empty folder gives the name alone).
ZAV_EXPORT ZAVUnicodeString ZAVMakePath(const ZAVUnicodeString& folder, const ZAVUnicodeString& name);
// The first folder of a ":"-separated list that holds the file, joined with it; empty when none.
ZAV_EXPORT ZAVUnicodeString ZAVFindPath(const ZAVUnicodeString& fileName, const ZAVUnicodeString& folderList);

// access(2) modes: 0 exists, 2 writable, 4 readable. Answers 0 when allowed, -1 when not.
ZAV_EXPORT int _ZAVFileAccess(const ZAVUnicodeString& path, int mode);
// 0 when the file exists, -1 otherwise.
ZAV_EXPORT int ZAVFileStat(const ZAVUnicodeString& path);
