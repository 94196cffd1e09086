#pragma once
// ZAVPrintTileDialog: the dialog "Tile" where the user sets how the images to print
// are cut into tiles: the counts across and down, the tile rectangle on the sheet
// (by position and size, by overlaps, or centred), the tiles' outline, and, sheet by
// sheet in its tile viewer, which tiles are not printed. Every control edits a copy
// of the caller's tile parameters; OK writes the copy back with the removed tiles of
// every sheet and forwards the OK to the father; Cancel and closing change nothing.
#include "ZAVDlgDialog.h"
#include "ZAVListPtrZAVPrint2DRepSupportImage.h"
#include "ZAVPrintImage.h"
#include "ZAVPrintParameters.h"
#include "ZAVPrintTileParameters.h"

#include <vector>

class ZAVDlgCheckButton;
class ZAVDlgFrame;
class ZAVDlgRadioButton;
class ZAVDlgSpinner;
class ZAVDlgTabContainer;
class ZAVDlgTabPage;
class ZAVPrintLengthEditor;
class ZAVPrintTileViewer;

class ZAVPrintTileDialog : public ZAVDlgDialog {
public:
  ZAVPrintTileDialog(ZAVDialog* parent, const ZAVString& name, ZAVListPtrZAVPrintImage* images,
                     ZAVPrintTileParameters* tileParameters, const ZAVPrintParameters& parameters,
                     const ZAVListValZAVUnicodeString* names);
  ~ZAVPrintTileDialog() override;
  ZAVString GetResourceFilename(int level = 0) const override;

  // From a tile viewer: 16 while tiles are removed (the parameter controls go
  // insensitive), 8 when the user picks tiles again.
  void UpdateSensitivity(unsigned long sensitivity);
  // The caller's tile parameters are going: the dialog closes without writing them.
  void ForgetCallerParameters();

  void cb_OK(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_Close(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_TileMode(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_TileCount(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_TileDefinition(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_TileOutline(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_TabSelect(ZAVCommand* sender, ZAVNotification* n, void* data);

private:
  void BuildImageList(ZAVListPtrZAVPrintImage* images, const ZAVPrintParameters& parameters,
                      const ZAVListValZAVUnicodeString* names);
  void CreateControls();
  void CreateLayout();
  // Refuses a rectangle that leaves the sheet (box "TileDefinitionFailed", then the
  // caller's values), then shows the working values.
  void CheckTileDefinition();
  void UpdateSelectedViewer();
  // The position and overlap frames as the mode radio that is set asks.
  void ApplyModeSensitivity();
  // The rules of a selected page: the mode radios, the position frame for a later
  // sheet, the count frame only on the first.
  void ApplyPageSensitivity(int page);
  void Derive(void (ZAVPrintTileParameters::*first)(float, float, float, float),
              void (ZAVPrintTileParameters::*second)(float, float, float, float));

  ZAVPrintTileParameters* _callerParameters;
  ZAVPrintTileParameters _working;
  float _imageWidth = 0, _imageHeight = 0, _sheetWidth = 0, _sheetHeight = 0;
  // One slot per image to print: null where its sheet image could not be made, so
  // that viewers, names and removed flags stay with their sheets.
  std::vector<ZAVPrint2DRepSupportImage*> _sheetImages;
  std::vector<ZAVUnicodeString> _sheetNames;
  ZAVDlgFrame *_parametersFrame = nullptr, *_countFrame = nullptr, *_positionFrame = nullptr,
              *_overlapFrame = nullptr, *_tilePosFrame = nullptr;
  ZAVDlgSpinner *_hCount = nullptr, *_vCount = nullptr, *_hOverlap = nullptr, *_vOverlap = nullptr;
  ZAVPrintLengthEditor *_xPos = nullptr, *_yPos = nullptr, *_width = nullptr, *_height = nullptr;
  ZAVDlgRadioButton *_centerButton = nullptr, *_overlapButton = nullptr, *_posButton = nullptr;
  ZAVDlgCheckButton* _outline = nullptr;
  ZAVDlgTabContainer* _container = nullptr;
  std::vector<ZAVDlgTabPage*> _pages;
  std::vector<ZAVPrintTileViewer*> _viewers;
};
