// The tile settings of the print dialog, kept in the setting repository "Print"
// between sessions. Below version 8 the stored values are not trusted: the tile
// parameters are then made afresh for the current paper.
#include "l_ZAVPrintDialog.h"

#include "ZAVDlgHelpers.h"
#include "ZAVPrintDialog.h"
#include "ZAVPrintTileParameters.h"
#include "ZAVSettingRepository.h"

namespace {
constexpr int kTileSettingsVersion = 8;
constexpr const char* kNotSavedDefault =
    "The print settings could not be saved in /p1.\nThey are kept until the application ends.";
}  // namespace

void l_ZAVPrintDialog::ReadTileSettings() {
  ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print", 0, 1, nullptr);
  if (!repo) return;
  int version = repo->ReadInt("Version", 0);
  delete _tileParameters;
  _tileParameters = nullptr;
  if (version >= kTileSettingsVersion) {
    _tileParameters = new ZAVPrintTileParameters;
    _tileParameters->SetTileMode(repo->ReadInt("TileMode", 0));
    _tileParameters->SetPosition(repo->ReadFloat("TileXPos", 0.f), repo->ReadFloat("TileYPos", 0.f));
    _tileParameters->SetSize(repo->ReadFloat("TileWidth", 0.f), repo->ReadFloat("TileHeight", 0.f));
    _tileParameters->SetTileCount(repo->ReadInt("TileHCount", 0), repo->ReadInt("TileVCount", 0));
    _tileParameters->SetOverlap(repo->ReadInt("TileHOverlap", 0), repo->ReadInt("TileVOverlap", 0));
    _tileParameters->SetTileOutline(repo->ReadInt("TileOutline", 0));
  }
  repo->Release();
}

void l_ZAVPrintDialog::WriteTileSettings() {
  if (!_tileParameters) return;
  ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print", 0, 1, nullptr);
  if (!repo) return;
  float x, y, w, h;
  int hCount, vCount, hOverlap, vOverlap;
  _tileParameters->GetPosition(x, y);
  _tileParameters->GetSize(w, h);
  _tileParameters->GetTileCount(hCount, vCount);
  _tileParameters->GetOverlap(hOverlap, vOverlap);
  repo->WriteSetting("Version", kTileSettingsVersion);
  repo->WriteSetting("TileMode", _tileParameters->GetTileMode());
  repo->WriteSetting("TileXPos", x);
  repo->WriteSetting("TileYPos", y);
  repo->WriteSetting("TileWidth", w);
  repo->WriteSetting("TileHeight", h);
  repo->WriteSetting("TileHCount", hCount);
  repo->WriteSetting("TileVCount", vCount);
  repo->WriteSetting("TileHOverlap", hOverlap);
  repo->WriteSetting("TileVOverlap", vOverlap);
  repo->WriteSetting("TileOutline", _tileParameters->GetTileOutline());
  const bool saved = SUCCEEDED(repo->SaveRepository());
  const ZAVUnicodeString path(repo->GetFilePath());
  repo->Release();
  if (!saved) TellSettingsNotSaved(path);
}

void l_ZAVPrintDialog::TellSettingsNotSaved(const ZAVUnicodeString& path) {
  if (!_envelope) return;
  ZAVDlgHelpers::ShowBox(_envelope, "SettingsNotSaved", 0x8140200,
                         ZAVDlgHelpers::Text(_envelope, "SettingsNotSaved.Message", kNotSavedDefault, &path),
                         ZAVDlgHelpers::Text(_envelope, "SettingsNotSaved.Title", "Print"));
}
