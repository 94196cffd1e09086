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
// (flock on "<file>.lock") the save reads the file again, applies only the keys (and
// locks) this process wrote or removed since it last read or saved, writes a new
// temporary file (created exclusively, never through a symbolic link) and renames it
// over the file, so a crash never leaves half a file and no process loses another's
// keys. Leftover temporary files of a killed save are swept by the next save.
//
// A damaged file keeps what can be read of it: each line the reader refuses (a type,
// key, escape or number it cannot read, a lock that is no lock character, a last line
// cut short of its line end) is left out and named once on standard error (file, line
// number, why), and every other line is read. A file whose first line is no header,
// or that is larger than GetMaxFileBytes(), is read as empty. Each save that finds
// the file damaged first keeps a numbered copy "<file>.damaged.<n>" (an existing
// copy is never overwritten), then writes the settings read and changed. An existing
// file that cannot be read at all (a folder, no permission, a read error) is reported,
// and no save replaces it: SaveRepository answers E_FAIL until it can be read. What a
// save writes, the reader reads: a save whose file would be larger than
// GetMaxFileBytes() is refused (E_FAIL, the file unchanged). Lines may end in CRLF.
// Reads ask the file-access hook (ZAVEnvironment.h) with mode 4, saves with 2.
//
// Locks. A setting is a key, or an entry: the keys "<name>.<field>" taken together,
// the field being what follows the key's last "." (the printers store names one entry
// per printer, and a printer's name may hold dots). Each setting may carry a lock
// character, at two levels:
//   - the user's level, in the user's file, written by SetLock;
//   - the administrator's reference level: the file of the same name in the folder
//     named by ZAVReferenceSettingPath (when set and not empty), read when the
//     repository is opened and never written by the platform. Its values are the
//     user's defaults: a key the user's file lacks reads from it.
// The lock character GetInfo answers for a setting (ZAVSettingInfo::GetLock):
//   'R'  the reference locks it ('R' or 'r' there) and the user's file holds it too;
//   'r'  the reference locks it and only the reference holds it. Either way the
//        reference's values win over the user's and SetLock is refused: read-only;
//   'O', 'V'  the user's own lock: locked, unlocked (any other character found in
//        the user's file is answered as it is);
//   'o', 'v'  no lock of the user's own; the reference proposes locked ('O' or 'o'
//        there) or unlocked ('V' or 'v'): a state the user inherits and does not own;
//   'V'  a known setting with no lock at either level.
// A setting neither level knows has no info (GetInfo fails). The printers store maps
// these to its lock states (ZAVPrintersSettingsCtl.h).
//
// File format: the line "ZAVSettingRepository 1" or "ZAVSettingRepository 2", then
// one line per value "type<TAB>key<TAB>value" (type i, f or s; texts escaped), and in
// version 2 also one line per lock "l<TAB>name<TAB><character>" (one printable,
// non-blank ASCII character). A save writes version 1 when the repository holds no
// lock, so that files without locks stay readable by the older reader.
#include "ZAVBaseUnknown.h"
#include "ZAVSettingValues.h"
#include "ZAVUnicodeString.h"
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The lines a reader of a setting text left out: the first ones with their number
// (from 1) and why, and how many there were in all.
struct ZAV_EXPORT ZAVSettingTextErrors {
  struct Line {
    size_t number;
    std::string reason;
  };
  static constexpr size_t MaxNamedLines = 100;
  std::vector<Line> lines;  // at most MaxNamedLines
  size_t count = 0;
};

// What GetInfo tells of one setting.
class ZAV_EXPORT ZAVSettingInfo {
public:
  const std::string& GetName() const { return _name; }
  // The setting's lock character (see the header comment); 0 before GetInfo filled it.
  char GetLock() const { return _lock; }
  // 1 when a lock is recorded for it at either level, 0 for the default 'V'.
  int HasLock() const { return _hasLock ? 1 : 0; }
  // 1 when the reference level holds the setting or its lock.
  int IsFromReference() const { return _fromReference ? 1 : 0; }

private:
  friend class ZAVSettingRepository;
  std::string _name;
  char _lock = 0;
  bool _hasLock = false, _fromReference = false;
};

class ZAV_EXPORT ZAVSettingRepository : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVSettingRepository)
public:
  using Value = ZAVSettingValues::Value;
  using Values = ZAVSettingValues;
  using Locks = std::map<std::string, char>;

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
  // Removes the key, here and at the next save from the file too. A value the
  // reference level has for the key reads again (the user's level is what changes).
  void RemoveSetting(const char* key);
  // Removes every key, including those another process saved: the next save writes
  // only what is written after this call. For stores that are rewritten whole.
  void RemoveAllSettings();
  int HasSetting(const char* key) const;
  // Every key, in GetValues' order (a copy of each: walk GetValues where the keys
  // are many, and count them with its size).
  std::vector<std::string> GetKeys() const;
  // Every key with its value, in the order the keys were first written (the file's
  // order; the reference's keys first, the user's values over them), without copies:
  // for readers that walk a whole repository (the printers store). Valid until the
  // repository changes.
  const Values& GetValues() const;

  // The setting's info (its lock character, see above): S_OK, or E_FAIL when neither
  // level knows the setting (no key, no entry, no lock of that name) and info is left.
  // flags is accepted for the callers' sake.
  HRESULT GetInfo(const char* name, ZAVSettingInfo& info, int flags = 0) const;
  // Records the user's lock of the setting (a key or an entry, known or not yet):
  // 'O' locked, 'V' unlocked, or any printable non-blank ASCII character. E_FAIL (and
  // nothing changes) for an empty name, a name holding NUL, another character, or a
  // setting the reference locks. Saved with the values.
  HRESULT SetLock(const char* name, char lock);
  // Forgets the user's lock of the setting (the reference's stays).
  void RemoveLock(const char* name);
  // The user's own locks, in name order.
  const Locks& GetLocks() const { return _locks; }
  // The folder of the reference level; empty when there is none.
  static std::string GetReferenceFolder();

  // Saves as described above; S_OK, or E_FAIL with a message on standard error that
  // gives the real reason (also kept for GetLastSaveError).
  HRESULT SaveRepository();
  // The reason the last save failed ("Permission denied", ...), empty after a success.
  const std::string& GetLastSaveError() const { return _lastSaveError; }
  // The reason the existing file could not be read when the repository was opened (or
  // last saved), empty when it was read, damaged or absent. Saves refuse while it is set.
  const std::string& GetReadError() const { return _readError; }

  // The text of a setting file: the values (and locks) of every line read, and 1 when
  // `text` is a whole valid file of either version; 0 when a line was refused (each
  // is added to `errors`, the header as line 1: then nothing is read). A key read
  // twice keeps its last value. FormatText writes what ParseText reads back equal
  // (version 1 when there is no lock), in the values' order.
  static int ParseText(std::string_view text, Values& values, Locks& locks, ZAVSettingTextErrors* errors = nullptr);
  static std::string FormatText(const Values& values, const Locks& locks = Locks());
  // The largest setting file, in bytes, that is read and that a save writes (256 MiB:
  // about 380,000 printers of the printers store).
  static size_t GetMaxFileBytes();
  // 1 for a character a lock may be: printable, non-blank ASCII.
  static int IsLockCharacter(char lock) { return lock > ' ' && lock < 127 ? 1 : 0; }

  explicit ZAVSettingRepository(std::string name);

private:
  void Load();
  void LoadReference();
  void Changed();
  // The value a read sees: the reference's for a key it locks, else the user's, else
  // the reference's; null when there is none.
  const Value* Find(const char* key) const;
  // The reference's lock character of the setting holding that key ('R' or 'r'), or 0.
  char ReferenceLockOf(const std::string& key) const;
  std::string _name;
  // The user's level; its marks are the keys written or removed since the file was
  // last read or saved.
  Values _values;
  Locks _locks;  // the user's level
  std::set<std::string> _changedLocks;
  Values _refValues;
  Locks _refLocks;
  mutable Values _view;  // GetValues with a reference level
  mutable bool _viewStale = true;
  bool _removeAll = false;
  std::string _readError;
  std::string _lastSaveError;
};

// The name the dialogs know the repositories by.
using ZAVSysSettingRepository = ZAVSettingRepository;
