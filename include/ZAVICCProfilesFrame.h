#pragma once
// ZAVICCProfilesFrame: the choice of the additional colour profile applied when SVG
// files are imported: no additional profile ("DisableAddition") or one profile
// ("EnableAddition") of the combo "AvailableProfiles"; "NewProfile" imports a
// profile file. The combo and the button are sensitive only while "EnableAddition"
// is checked.
//
// The profile folder: the first folder "ICCColorProfiles" along the folders of the
// environment variable "ZAVGraphicPath"; when there is none, the installation's
// "<root>/resources/graphic/ICCColorProfiles", the root being the first folder of
// "ZAVInstallPath". The combo lists the names in it that end in ".icc", without
// that end, in the order the folder gives them.
//
// Importing: the file box "ICC File Browser" (pattern "*.icc", starting in $HOME)
// chooses a file, which must end in ".icc" (in any case) and be a usable colour
// profile (ZAVICCProfile.h); it is copied into the profile folder (made when
// missing) under its own name with the end ".icc", after the question
// "ReplaceProfile" when a profile of that name is there; then the combo is filled
// again (the selection is kept). A refused file ("InvalidProfile"), no folder to
// copy into or a failed copy ("ProfileNotImported") is told in an error box. Texts
// come from the message catalog "ZAVICCProfilesFrame" with English defaults.
//
// Properties (ZAVPrintSVGImportProperties): the mode is whether "EnableAddition" is
// checked; the profile is the selected line followed by ".icc", or, with no line
// selected, the profile the frame was given.
#include "ZAVDlgControls.h"
#include "ZAVPrintSVGImportProperties.h"

class ZAVDlgStdFile;

class ZAV_EXPORT ZAVICCProfilesFrame : public ZAVDlgFrame {
  ZAV_DECLARE_CLASS(ZAVICCProfilesFrame)
public:
  // A frame of style | 1 with its controls and subscriptions.
  ZAVICCProfilesFrame(ZAVDialog* parent, const ZAVString& name, uint64_t style);
  ~ZAVICCProfilesFrame() override;
  ZAVICCProfilesFrame(const ZAVICCProfilesFrame&) = delete;
  ZAVICCProfilesFrame& operator=(const ZAVICCProfilesFrame&) = delete;
  ZAVString GetResourceFilename(int level = 0) const override;

  void SetProperties(const ZAVPrintSVGImportProperties& properties);
  ZAVPrintSVGImportProperties GetProperties() const;

private:
  void CreateControls();
  void CreateCallback();
  void LoadAvailableProfiles();
  void InitProperties();
  // 1 when the four controls exist, else reports the first missing one.
  int HasControls() const;
  void ImportProfile(const ZAVUnicodeString& path);

  void AdditionAvailabilityCB(ZAVCommand*, ZAVNotification*, void*);
  void NewProfileCB(ZAVCommand*, ZAVNotification*, void*);
  void cb_ImportFileDlgOK(ZAVCommand*, ZAVNotification*, void*);
  void cb_ImportFileDlgCancel(ZAVCommand*, ZAVNotification*, void*);

  ZAVDlgRadioButton* _disableAdditionRadioB = nullptr;
  ZAVDlgRadioButton* _enableAdditionRadioB = nullptr;
  ZAVDlgCombo* _availableProfiles = nullptr;
  ZAVDlgPushButton* _newProfilePushB = nullptr;
  ZAVDlgStdFile* _fileBox = nullptr;
  // mutable: GetProperties updates it from the controls, as it answers.
  mutable ZAVPrintSVGImportProperties _properties;
};
