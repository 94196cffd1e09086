#pragma once
// ZAVSVGImportDialog: the window in which the user chooses the additional colour
// profile of SVG import: the frame "ICCProfiles" (ZAVICCProfilesFrame.h), filled
// from the publishing settings "SVG" (ZAVPublishingSettingsCtl.h) when they are
// stored. OK stores the frame's choice there and saves it; Cancel and the window
// close store nothing. All three end the window: its window close goes to itself
// and to its father, then it is destroyed after the current action. The caller
// shows it.
#include "ZAVDlgDialog.h"

class ZAVICCProfilesFrame;

class ZAV_EXPORT ZAVSVGImportDialog : public ZAVDlgDialog {
public:
  // A window of style 0x40E00; style goes to the frame.
  ZAVSVGImportDialog(ZAVDialog* parent, const ZAVString& name, uint64_t style);
  ~ZAVSVGImportDialog() override;
  ZAVSVGImportDialog(const ZAVSVGImportDialog&) = delete;
  ZAVSVGImportDialog& operator=(const ZAVSVGImportDialog&) = delete;
  ZAVString GetResourceFilename(int level = 0) const override;

  void SetVisibility(unsigned long visibility) { ZAVDlgDialog::SetVisibility(visibility); }

  void cb_Close(ZAVCommand*, ZAVNotification*, void*);

private:
  ZAVICCProfilesFrame* _iccFrame = nullptr;
};
