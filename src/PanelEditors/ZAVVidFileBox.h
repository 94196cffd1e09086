#pragma once
// The file box of the path editors: shown modally over the current viewer, the busy
// cursor on first when a user sits at the application. The box is made, set up by the
// caller, shown, read and given to delayed destruction once, whatever the answer.
#include "ZAVDlgHelpers.h"
#include "ZAVDlgNotify.h"
#include "ZAVViewer.h"

#include <new>
#include <optional>

// The chosen path, or nothing (cancelled, or no box could be made).
template <class Configure>
std::optional<ZAVUnicodeString> ZAVVidChooseFile(const char* boxName, uint64_t style, Configure configure) {
  ZAVDlgHelpers::SetBusyCursor();
  auto* box = new (std::nothrow) ZAVDlgFile(ZAVViewer::GetCurrentViewer(), boxName, style);
  if (!box) return std::nullopt;
  configure(*box);
  box->SetVisibility(2);
  std::optional<ZAVUnicodeString> chosen;
  if (box->DisplayBlocked() == 1) chosen = box->GetSelection();
  box->RequestDelayedDestruction();
  return chosen;
}
