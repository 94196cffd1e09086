#pragma once
// Test support: a fixture that gives every test a fresh world (its own setting
// folder, no open repositories, catalogs, boxes, printers or print jobs left over,
// an interactive application) and lets the test act as the user on a window.
// An unexpected box, or a scripted answer nobody used, fails the test.
#include "ZAVApplication.h"
#include "ZAVDlgUser.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

enum class ZAVTestApplicationKind { None, Plain, Interactive };

class ZAVTestFixture : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the main application (Interactive by default).
  void UseApplication(ZAVTestApplicationKind kind);
  ZAVInteractiveApplication* InteractiveApplication() const;
  const std::string& SettingFolder() const { return _settingFolder; }

  // The window the user acts on.
  void SetWindow(ZAVDialog* window) { _window = window; }
  ZAVDialog* Window() const { return _window; }

  // The control at a path below the window (a failure when absent).
  ZAVDialog* Control(const std::string& path) const;
  template <class T>
  T* Control(const std::string& path) const {
    ZAVDialog* c = Control(path);
    if (c && !c->IsAKindOf(T::ClassName())) {
      ADD_FAILURE() << path << " is a " << c->IsA() << ", not a " << T::ClassName();
      return nullptr;
    }
    return static_cast<T*>(c);
  }
  // The lines of the combo at a path, in order (none when it is absent).
  std::vector<std::string> ComboLines(const std::string& path) const;

  // The user's actions; each answers whether it was accepted.
  bool Press(const std::string& path);
  bool Check(const std::string& path, bool on);
  bool Select(const std::string& path, int line);
  bool SelectText(const std::string& path, const std::string& text);
  bool Type(const std::string& path, const std::string& text);
  bool SetValue(const std::string& path, double value);
  bool OK();
  bool Apply();
  bool Cancel();
  bool CloseWindow();

  // Answers the next box of that name.
  void Answer(const std::string& boxName, int answer) { ZAVDlgBoxes::Script(boxName, answer); }
  // A box shown without blocking (an information the user closes) that the test expects.
  void ExpectBox(const std::string& boxName) { _expectedBoxes.insert(boxName); }
  // The names of the boxes shown so far.
  std::vector<std::string> BoxesShown() const;
  // Accept that boxes nobody scripted were shown (the test checks them itself).
  void AllowUnscriptedBoxes() { _allowUnscripted = true; }

  std::string Render() const { return ZAVDlgUser::Render(_window); }

private:
  std::string _settingFolder;
  std::unique_ptr<ZAVApplication> _application;
  ZAVDialog* _window = nullptr;
  size_t _dictionaryMark = 0;
  bool _allowUnscripted = false;
  std::set<std::string> _expectedBoxes;
};

// One notification sent: who sent it, its class, where it was sent, and who took it
// (command paths; taker empty when nobody took it).
struct ZAVNotificationRecord {
  std::string sender, notification, destination, taker;
};

// Records every notification sent while it lives, in the order sent.
class ZAVNotificationRecorder {
public:
  // Only notifications of classes in the filter (all when empty).
  explicit ZAVNotificationRecorder(std::vector<std::string> classFilter = {});
  ~ZAVNotificationRecorder();
  ZAVNotificationRecorder(const ZAVNotificationRecorder&) = delete;
  ZAVNotificationRecorder& operator=(const ZAVNotificationRecorder&) = delete;

  // "<sender path> <class>" per notification.
  std::vector<std::string> Entries() const;
  const std::vector<ZAVNotificationRecord>& Records() const { return _records; }
  // The paths of the commands that took a notification of that class, in order
  // (an empty path for each one nobody took).
  std::vector<std::string> Takers(const std::string& notificationClass) const;
  void Clear() { _records.clear(); }

private:
  std::vector<std::string> _filter;
  std::vector<ZAVNotificationRecord> _records;
  std::vector<long> _open;  // the record of each travel under way (-1: filtered out)
  ZAVCommand::Observer _previous;
};

// The whole content of a file (empty when it cannot be read).
std::string ZAVReadFile(const std::string& path);
