#pragma once
// Setting repositories: named sets of typed values kept for the user between
// sessions, one file per repository "<name>.ZAVSettings" in the user's setting folder
// (ZAVUserSettingPath; default $XDG_CONFIG_HOME/zavprint, else $HOME/.config/zavprint).
//
// A repository is opened once per process and shared: a value written and not yet
// saved is seen by every later GetRepository in the same process, and is lost
// at exit unless SaveRepository runs.
//
// Saving is safe against other processes saving the same repository: under a lock
// (flock on "<file>.lock") the save reads the file again, applies only the keys this
// process wrote or removed since it last read or saved, writes a new temporary file
// (created exclusively, never through a symbolic link) and renames it over the file,
// so a crash never leaves half a file and no process loses another's keys. Leftover
// temporary files of a killed save are swept by the next save.
//
// A damaged file is reported once on standard error and read as empty; each save
// that finds it damaged first keeps a numbered copy "<file>.damaged.<n>" (an existing
// copy is never overwritten). An existing file that cannot be read at all (a folder,
// no permission, a read error) is reported, and no save replaces it: SaveRepository
// answers E_FAIL until it can be read. A file above 16 MiB is damaged. Lines may end
// in CRLF. Reads ask the file-access hook (ZAVEnvironment.h) with mode 4, saves with 2.
#include "ZAVBaseUnknown.h"
#include "ZAVUnicodeString.h"
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class ZAV_EXPORT ZAVSettingRepository : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVSettingRepository)
public:
  using Value = std::variant<int, double, std::string>;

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

  // Writes one value (an empty or null key is ignored). A non-finite number is refused
  // (reported as a check failure) and the key keeps its value.
  void WriteSetting(const char* key, int value);
  void WriteSetting(const char* key, float value);
  void WriteSetting(const char* key, double value);
  void WriteSetting(const char* key, const ZAVUnicodeString& value);
  // Removes the key, here and at the next save from the file too.
  void RemoveSetting(const char* key);
  // Removes every key, including those another process saved: the next save writes
  // only what is written after this call. For stores that are rewritten whole.
  void RemoveAllSettings();
  int HasSetting(const char* key) const;
  std::vector<std::string> GetKeys() const;
  // Every key with its value, in key order, without copies: for readers that walk a
  // whole repository (the printers store). Valid until the repository changes.
  const std::map<std::string, Value>& GetValues() const { return _values; }

  // Saves as described above; S_OK, or E_FAIL with a message on standard error that
  // gives the real reason (also kept for GetLastSaveError).
  HRESULT SaveRepository();
  // The reason the last save failed ("Permission denied", ...), empty after a success.
  const std::string& GetLastSaveError() const { return _lastSaveError; }
  // The reason the existing file could not be read when the repository was opened (or
  // last saved), empty when it was read, damaged or absent. Saves refuse while it is set.
  const std::string& GetReadError() const { return _readError; }

  // The text of a setting file: 1 and the values when `text` is a whole valid file,
  // else 0 and `values` emptied. FormatText writes what ParseText reads back equal.
  static int ParseText(std::string_view text, std::map<std::string, Value>& values);
  static std::string FormatText(const std::map<std::string, Value>& values);

  explicit ZAVSettingRepository(std::string name);

private:
  void Load();
  void Changed(const char* key);
  std::string _name;
  std::map<std::string, Value> _values;
  std::set<std::string> _changed;  // written or removed since the file was last read or saved
  bool _removeAll = false;
  std::string _readError;
  std::string _lastSaveError;
};
