/*
 * Pairs each opening of the host's windows with one teardown through a started flag, so a repeated
 * End does nothing and Start first ends a running session.
 */
#include "ZAVHostSession.h"
#include "ZAVClassReset.h"
#include "ZAVDlgDialog.h"
#include "ZAVEnvironment.h"
#include "ZAVHostExternalService.h"
#include "ZAVMsgCatalog.h"

ZAVHostSession::ZAVHostSession(ZAVHostOpening opening) : _opening(std::move(opening)) {}

ZAVHostSession::~ZAVHostSession() { End(); }

ZAVDlgDialog* ZAVHostSession::Start() {
  End();
  if (ZAVGetEnv("ZAVGraphicPath").empty()) {
    std::string folders;
    for (const std::string& folder : ZAVMsgCatalog::GetResourceFolders()) folders += (folders.empty() ? "" : ";") + folder;
    ZAVSetEnv("ZAVGraphicPath", folders.c_str());
  }
  ZAVHostInstallExternalService();
  _started = true;
  ++_starts;
  ZAVDlgDialog* window = _opening.open ? _opening.open() : nullptr;
  ZAVCommand::RunDelayedDestructions();
  return window;
}

void ZAVHostSession::End() {
  if (!_started) return;
  _started = false;
  for (ZAVDlgDialog* w : ZAVDlgDialog::GetTopWindows())
    if (ZAVCommand::IsAlive(w)) ZAVCommandDeletion(w);
  // Pending destructions run before close, which may release the document and sheets the windows
  // were given.
  ZAVCommand::RunDelayedDestructions();
  if (_opening.close) _opening.close();
}

ZAVDlgDialog* ZAVHostSession::Restart() {
  End();
  ZAVResetClassState();
  return Start();
}
