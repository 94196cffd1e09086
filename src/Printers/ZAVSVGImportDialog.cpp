/*
 * Lets the user edit the SVG import properties in a profile frame. The constructor fills the frame
 * from the stored settings when they can be read. OK, Cancel and the window close all lead to
 * cb_Close, which stores the frame's properties and saves them to disk for OK alone, then ends the
 * dialog.
 */
#include "ZAVSVGImportDialog.h"
#include "ZAVICCProfilesFrame.h"
#include "ZAVPublishingSettingsCtl.h"

#include <cstring>

namespace {
constexpr const char* kSettings = "SVG";
}

ZAVSVGImportDialog::ZAVSVGImportDialog(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDlgDialog(parent, name, 0x40E00) {
  _iccFrame = new ZAVICCProfilesFrame(this, "ICCProfiles", style);
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &ZAVSVGImportDialog::cb_Close, nullptr);
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &ZAVSVGImportDialog::cb_Close, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &ZAVSVGImportDialog::cb_Close, nullptr);
  SetDefaultButton(0);
  ZAVPrintSVGImportProperties properties;
  auto settings = ZAVSmartPtr<ZAVPublishingSettingsCtl>::Adopt(new ZAVPublishingSettingsCtl);
  if (settings->GetImportProperties(kSettings, properties) == S_OK && _iccFrame) _iccFrame->SetProperties(properties);
}

ZAVSVGImportDialog::~ZAVSVGImportDialog() { _iccFrame = nullptr; }

ZAVString ZAVSVGImportDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVSVGImportDialog") : ZAVDlgDialog::GetResourceFilename(level - 1);
}

// The class name of the notification tells OK from the other two; a null notification closes
// without saving.
void ZAVSVGImportDialog::cb_Close(ZAVCommand*, ZAVNotification* notification, void*) {
  if (notification && std::strcmp(notification->IsA(), ZAVDlgDiaOKNotification::ClassName()) == 0) {
    const ZAVPrintSVGImportProperties properties = _iccFrame ? _iccFrame->GetProperties() : ZAVPrintSVGImportProperties();
    auto settings = ZAVSmartPtr<ZAVPublishingSettingsCtl>::Adopt(new ZAVPublishingSettingsCtl);
    settings->SetImportProperties(kSettings, properties);
    settings->SaveOnDisk();
  }
  // Dropped before the window close is sent to this dialog below, or cb_Close would run again.
  RemoveAnalyseNotificationCB(this, GetWindCloseNotification());
  RequestDelayedDestruction();
  SendNotification(this, GetWindCloseNotification());
  SendNotification(GetFather(), GetWindCloseNotification());
}
