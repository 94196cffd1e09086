#pragma once
// Message catalogs and resource files: texts by key, read from
// "<folder>/msgcatalog/<Name>.ZAVNls" for each folder of ZAVResourcePath (a folder list
// as ZAVSplitFolderList reads it; when unset, the one folder
// "<library folder>/../share/zavprint/resources", where an installed tree and a build
// tree both keep them). A file holds lines
//     Key = "Text";
// with \n, \" and \\ escapes and // comments. A catalog that cannot be found is
// empty; callers then use their English default. Parameters in a text are written
// /p1, /p2, ... and replaced by BuildMessage. A line whose key or text holds a NUL byte
// is no entry; a file above 8 MiB is not read (and reported).
#include "ZAVUnicodeString.h"
#include <map>
#include <string>
#include <string_view>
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
  // Replaces the markers /p1 ... /p<nParams> by params[0] ... in one pass, left to
  // right: what a parameter holds is never looked at again (a file name holding "/p2"
  // stays as it is). A marker takes the longest number that names a parameter ("/p12"
  // is parameter 12 when there are 12, else parameter 1 followed by "2"); a marker
  // naming none, or with a leading 0, is left as written. Linear in the result.
  static ZAVUnicodeString SubstituteParameters(const ZAVUnicodeString& text, const ZAVUnicodeString* params,
                                               int nParams);
  // Parses the text of a catalog file into `texts` (the first entry of a key wins);
  // answers the count of entries read.
  static int ParseCatalogText(std::string_view text, std::map<std::string, std::string>& texts);
  // Adds or overrides one entry in memory (tests, hosts).
  static void SetEntry(const char* catalog, const char* key, const ZAVUnicodeString& text);
  // Forgets loaded catalogs and entries set in memory.
  static void Reset();
  // The folders searched, in order.
  static std::vector<std::string> GetResourceFolders();
};
