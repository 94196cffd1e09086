#pragma once
// Setting repositories: named sets of typed values kept for the user between
// sessions, one file per repository "<name>.ZAVSettings" in the user's setting folder
// (ZAVUserSettingPath; default $XDG_CONFIG_HOME/zavprint, else $HOME/.config/zavprint).
//
// A repository is opened once per process and shared: a value written and not yet
// saved is seen by every later GetRepository in the same process, and is lost
// at exit unless SaveRepository runs. Saving writes a temporary file and renames
// it, so a crash never leaves half a file. A damaged file is reported once on
// standard error and read as empty; the first save keeps it as "<file>.damaged".
#include "ZAVBaseUnknown.h"
#include "ZAVUnicodeString.h"
#include <map>
#include <string>
#include <variant>
#include <vector>

class ZAV_EXPORT ZAVSettingRepository : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVSettingRepository)
public:
  // The repository of that name with one reference for the caller (Release it), or
  // null when the name is not a plain file name. mode and create are accepted for
  // the callers' sake: every repository can be read and written here.
  static ZAVSettingRepository* GetRepository(const char* name, int mode = 0, int create = 1,
                                             void* controller = nullptr);
  // Forgets every open repository (unsaved values are lost); for tests.
  static void ResetAll();
  // The folder the files live in.
  static std::string GetSettingFolder();

  const std::string& GetName() const { return _name; }
  std::string GetFilePath() const;

  // Reads answer 1 and fill the value when the key holds a value of that type,
  // else 0 and leave it unchanged.
  int ReadSetting(const char* key, int& value) const;
  int ReadSetting(const char* key, float& value) const;
  int ReadSetting(const char* key, double& value) const;
  int ReadSetting(const char* key, ZAVUnicodeString& value) const;
  // Convenience: the value, or the default when missing.
  int ReadInt(const char* key, int defaultValue) const { int v = defaultValue; ReadSetting(key, v); return v; }
  float ReadFloat(const char* key, float defaultValue) const { float v = defaultValue; ReadSetting(key, v); return v; }

  void WriteSetting(const char* key, int value);
  void WriteSetting(const char* key, float value);
  void WriteSetting(const char* key, double value);
  void WriteSetting(const char* key, const ZAVUnicodeString& value);
  void RemoveSetting(const char* key);
  int HasSetting(const char* key) const;
  std::vector<std::string> GetKeys() const;

  // Writes the file; S_OK, or E_FAIL (with a message on standard error) when it cannot.
  HRESULT SaveRepository();

  explicit ZAVSettingRepository(std::string name);

private:
  using Value = std::variant<int, double, std::string>;
  void Load();
  std::string _name;
  std::map<std::string, Value> _values;
  bool _damaged = false;  // read from a damaged file, which the next save keeps as "<file>.damaged"
};
