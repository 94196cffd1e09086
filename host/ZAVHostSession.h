#pragma once
// The host's session: what the host does when it starts, and what ends with it. A
// scenario's "restart" ends the session as the end of the host's process would (its
// windows closed, every value not saved lost, every class-wide value forgotten) and
// starts it again on the same settings, so that what the user saved can be seen
// read back within one scenario.
//
// Starting: the external print service described in the settings is installed
// (ZAVHostExternalService.h), "ZAVGraphicPath" names the resource folders when it is
// not set (the test page "PrintTest.cgm" is found there), and the host's window is
// opened by the opening the host gave.
#include <functional>

class ZAVDlgDialog;

struct ZAVHostOpening {
  std::function<ZAVDlgDialog*()> open;  // the host's first window, shown
  std::function<void()> close;          // releases what open made besides the window (may be empty)
};

class ZAVHostSession {
public:
  explicit ZAVHostSession(ZAVHostOpening opening);
  ~ZAVHostSession();
  ZAVHostSession(const ZAVHostSession&) = delete;
  ZAVHostSession& operator=(const ZAVHostSession&) = delete;

  // Starts the session and answers its window (null when none could be opened).
  ZAVDlgDialog* Start();
  // Destroys every top-level window and what the opening made.
  void End();
  // End, every class-wide value forgotten, then Start.
  ZAVDlgDialog* Restart();
  // How many times the session started.
  int GetStartCount() const { return _starts; }

private:
  ZAVHostOpening _opening;
  bool _started = false;
  int _starts = 0;
};
