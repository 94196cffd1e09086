#pragma once
// Message catalogs and resource files: texts by key, read from
// "<folder>/msgcatalog/<Name>.ZAVNls" for each folder of ZAVResourcePath (":"-separated;
// when unset, the one folder "<library folder>/../share/zavprint/resources", where an
// installed tree and a build tree both keep them). A file holds lines
//     Key = "Text";
// with \n, \" and \\ escapes and // comments. A catalog that cannot be found is
// empty; callers then use their English default. Parameters in a text are written
// /p1, /p2, ... and replaced by BuildMessage.
#include "ZAVUnicodeString.h"
#include <string>
#include <vector>

class ZAV_EXPORT ZAVMsgCatalog {
public:
  // 1 when the catalog has a file (or entries set by SetEntry).
  static int LoadCatalog(const char* catalog);
  // 1 and the text when the key is found, else 0 and the text untouched.
  static int GetText(const char* catalog, const char* key, ZAVUnicodeString& text);
  // The catalog's text with its parameters replaced, or the default (parameters
  // replaced too) when the key is missing.
  static ZAVUnicodeString BuildMessage(const char* catalog, const char* key, const ZAVUnicodeString* params = nullptr,
                                       int nParams = 0, const ZAVUnicodeString& defaultText = ZAVUnicodeString());
  // Adds or overrides one entry in memory (tests, hosts).
  static void SetEntry(const char* catalog, const char* key, const ZAVUnicodeString& text);
  // Forgets loaded catalogs and entries set in memory.
  static void Reset();
  // The folders searched, in order.
  static std::vector<std::string> GetResourceFolders();
};
