#pragma once
// l_ZAVPrintDialog: the implementation object of the print dialog. A command
// child of the envelope (ZAVPrintDialog), which owns it. It builds the controls
// inside the envelope, keeps the working print parameters, drives the print
// engine's printable-object manager, and runs the OK, Apply and Cancel flows.
// Every control pointer may be null: a step that needs a control that was not
// made is skipped.
#include "ZAVCallbackManager.h"
#include "ZAVCommand.h"
#include "ZAVDlgControls.h"
#include "ZAVMathPoint2Df.h"
#include "ZAVPrintParameters.h"

class ZAVPrintDialog;
class ZAVPrinterDialog;
class ZAVPrintPageLayoutDialog;
class ZAVPrintPositionDialog;
class ZAVPrintPreviewDialog;
class ZAVPrintRangeDialog;
class ZAVPrintAreaDialog;
class ZAVPrintableObjectManager;
class ZAVPrintTileParameters;
class ZAVPrint2DRepSupportImage;
class ZAVPrintTileDialog;
class ZAVPrintPageSetupDialog;
class ZAVPrintOptionsDialog;
class ZAVPrinter;
class ZAVPrintForm;
class ZAVListPtrZAVPrint2DRepSupportImage;
class ZAVInteractiveApplication;
class ZAVViewer;
class ZAVPrintImage;
class ZAVTrace;

class ZAV_EXPORT l_ZAVPrintDialog : public ZAVCommand {
public:
  // On one object: the manager is made on it.
  l_ZAVPrintDialog(ZAVPrintDialog* envelope, const ZAVString& name, ZAVBaseUnknown* object);
  // On a list: the manager is made on its first object (a null object for an
  // empty list); a null list makes no manager (the drawing variant makes its own).
  l_ZAVPrintDialog(ZAVPrintDialog* envelope, const ZAVString& name, const ZAVListValZAVBaseUnknown_var* objects);
  ~l_ZAVPrintDialog() override;

  static int GetInstanceCount();
  // The working parameters as they stand (what a print would use).
  const ZAVPrintParameters& GetParameters() const { return _parameters; }

  void BuildWindow(int withSelection);
  void CreateControls(int withSelection);
  void CreateLayout();

  void AttachViewer(ZAVViewer* viewer);
  void SetViewer(ZAVViewer* viewer);
  void DetachViewer();
  void SetCaptureMode(int mode);
  // The print area captured in the viewer (pixels); corners sharing an x or a y
  // clear it. The placement follows (l_ZAVPrintDialogPlacement.cpp).
  void SetArea(const ZAVMathPoint2Df& corner1, const ZAVMathPoint2Df& corner2);

  void cb_OK(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_APPLY(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_CANCEL(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_Visibility(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_CloseNotify(ZAVCommand* sender, ZAVNotification* n, void* data);

  // The print request; non-zero when the images were printed. 0 when nothing was
  // printed: the user refused or cancelled, a file name was refused, or the printing
  // core reported a problem of the memory type.
  int DoPrint();
  // Shows the problems collected while a preview was built (one "PrintFailed" box)
  // and ends error collection; 1 when there was at least one, else 0.
  int ReportPrintProblems();

  void ReadTileSettings();
  // Writes the tile settings and saves them; when the save fails the user is told
  // with the warning box "SettingsNotSaved" (the settings stay in memory).
  void WriteTileSettings();
  // Checks the tile rectangle against the sheet of the working parameters (or makes
  // it from the margins, 2 mm inside them) and prints the image from its position,
  // unscaled by the fit. No tile parameters remain when the margins leave no
  // printable area.
  void InitTileParameters();
  ZAVPrintTileParameters* GetTileParameters() const { return _tileParameters; }
  // The sheet the tiles print on (mm): the current form, turned in landscape; along
  // a roll, the image's length.
  static void GetTileSheetSize(const ZAVPrintParameters& parameters, float imageWidth, float imageHeight,
                               float& width, float& height);
  // The image laid out at its printed size (scale and rotation of the parameters) on
  // a form of that size: a new sheet image the caller releases, or null without an
  // image or for a printed size that is not above 0.
  static ZAVPrint2DRepSupportImage* Build2DRepImage(ZAVPrintImage* image, ZAVPrintParameters parameters);
  // The kept cells of the sheet image's grid, in cell order, each a new tile image
  // (borrowing the sheet's representation) with its outline when asked: a new list
  // the caller deletes with its tiles released first; null without a sheet image.
  // A tile size or grid that is refused (ZAVPrintTileGrid) gives an empty list.
  static ZAVListPtrZAVPrint2DRepSupportImage* BuildTileImages(ZAVPrint2DRepSupportImage* sheetImage, int sheetIndex,
                                                              ZAVPrintTileParameters tileParameters);
  // The preview request (l_ZAVPrintDialogPreview.cpp): the print preview window, or
  // the tile preview window with tiling, on the images to print; the viewer hears a
  // publish begin, and its end when the window closes or is never shown.
  void cb_Preview(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_PreviewClosed(ZAVCommand* sender, ZAVNotification* n, void* data);

  // "Tiling" switched, or the tiling dialog's OK; the tiling dialog request.
  void cb_Tiling(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_TilingDialog(ZAVCommand* sender, ZAVNotification* n, void* data);
  // The page setup request and its OK (l_ZAVPrintDialogRequests.cpp): the page setup
  // shows the working form and margins; its OK, or its image-format check, applies
  // them when the margins leave room to print (else "MarginsError", and the page
  // setup stays open), warning with "FormSizeWarning" of a form larger than the
  // printer takes. Only the OK closes it.
  void cb_PageSetup(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_PageSetupOK(ZAVCommand* sender, ZAVNotification* n, void* data);
  // The options request: the options dialog edits the working parameters in place.
  void cb_Options(ZAVCommand* sender, ZAVNotification* n, void* data);

  // Virtual slots a variant may replace.
  virtual void CreateRangeFrame();
  virtual void CreateAreaFrame(int withSelection);
  virtual ZAVListPtr<ZAVPrintImage>* GetImagesToPrint();
  virtual void CleanImagesToPrint();
  virtual ZAVListValZAVUnicodeString* GetImagesToPrintNames();
  virtual void UpdatePrintableObjects();
  virtual void UpdateCurrentImage();
  // The stored area rectangle, in model coordinates, to the manager's selection.
  virtual void ApplyArea();
  virtual void cb_Copies(ZAVCommand* sender, ZAVNotification* n, void* data);
  // Range, area and options changes (l_ZAVPrintDialogPlacement.cpp): the manager, the
  // visualisation parameters and the placement follow them.
  virtual void cb_RangeModified(ZAVCommand* sender, ZAVNotification* n, void* data);
  virtual void cb_AreaModified(ZAVCommand* sender, ZAVNotification* n, void* data);
  virtual void cb_OptionsOK(ZAVCommand* sender, ZAVNotification* n, void* data);

  // Placement (l_ZAVPrintDialogPlacement.cpp). Lengths are millimetres.
  // The fit rule on the working parameters: orientation, rotation (best rotation
  // resolved into the parameters), and, when it refits, scale and position; the
  // position panel shows the outcome.
  void ComputePositionAndScale();
  // The paper form of the image's own size, placed without fitting.
  void ApplyImageFormat();
  // The current image's size to the position panel.
  void UpdateImageSize();
  // The paper (orientation resolved), margins, unprintable margins and the placed
  // image (position, scaled unrotated size, rotation) to the preview panel.
  void UpdatePreview();
  // The range panel's sensitivities for an area mode (0 whole document, 3 document
  // area, any other: the active sheet only).
  void ApplyAreaModeToRange(int areaMode);
  // The user moved or resized the image in the preview.
  void cb_PreviewModified(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_PositionModified(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_PrinterModified(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_Rotation(ZAVCommand* sender, ZAVNotification* n, void* data);

protected:
  // For a variant's CreateRangeFrame: the "Selection" page to make the range frame
  // in (null before the tab pages), and the frame it made there.
  ZAVDlgTabPage* GetSelectionPage() const { return _tabPages ? _tabPages[1] : nullptr; }
  void SetRangeFrame(ZAVPrintRangeDialog* frame) { _rangePanel = frame; }
  ZAVPrintRangeDialog* GetRangeFrame() const { return _rangePanel; }
  ZAVPrintAreaDialog* GetAreaFrame() const { return _areaFrame; }
  // For a variant's CreateAreaFrame: the print area frame "PrintArea" in the
  // "General" frame, with the selection line (and capture) and the document-area line
  // when their flags are at least 1.
  void MakeAreaFrame(int withSelection, int withDocumentArea);
  // For a variant's ApplyArea: the viewer attached and the stored area (viewer pixels).
  ZAVViewer* GetViewer() const { return _viewer; }
  void GetStoredArea(ZAVMathPoint2Df& corner1, ZAVMathPoint2Df& corner2) const {
    corner1 = _corner1;
    corner2 = _corner2;
  }

  ZAVPrintDialog* _envelope = nullptr;
  ZAVPrintableObjectManager* _manager = nullptr;

private:
  struct RequestEnd;
  // The print-to-file checks, each with its box; 1 when the request may go on.
  int CheckFileName(const ZAVUnicodeString& tested);
  int CheckWriteAccess(const ZAVUnicodeString& tested);
  int AskReplace(const ZAVUnicodeString& tested);
  // The captured rectangle hides in the viewer while a request prints.
  void DetachAreaRectangle();
  void AttachAreaRectangle();
  void Construct(ZAVBaseUnknown* managerObject, bool makeManager);
  // The printer chosen in the printer panel, the printer manager's own; null without one.
  ZAVPrinter* CurrentPrinter() const;
  // The support (mm) of the manager's current image, which a raster print at a
  // quality is made at: a support image's own, or its viewer's for a viewer's
  // capture. False when there is none with both sides above 0.
  bool CurrentImageSupport(float& width, float& height) const;
  // The page setup's margin rules and form size warnings, each with its box; 0 when
  // the margins are refused.
  int CheckPageSetupForm(const ZAVPrintForm& form, float left, float right, float top, float bottom);
  void ChooseInitialFormAndMargins();
  void StoreDefaultsAfterPrint();
  void TellSettingsNotSaved(const ZAVUnicodeString& path);
  // Deletes the tile parameters; an open tiling dialog, which would write into them
  // on OK, closes.
  void DropTileParameters();
  void cb_ViewerDestroyed(ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId);
  void DispatchEndPublish();
  void Trace(const char* line) const;

  ZAVDlgTabContainer* _tabContainer = nullptr;
  ZAVDlgTabPage** _tabPages = nullptr;  // "Layout" and "Selection"
  ZAVDlgFrame* _generalFrame = nullptr;
  ZAVMathPoint2Df _corner1, _corner2;  // print area in viewer pixels; equal corners: none
  ZAVViewer* _viewer = nullptr;
  ZAVPrintParameters _parameters;
  // The printer manager's default parameters while the printer that Cancel puts back
  // was the default: at the opening, then after each Apply.
  ZAVPrintParameters _defaultsForCancel;
  ZAVPrintTileParameters* _tileParameters = nullptr;
  ZAVPrintTileDialog* _tileDialog = nullptr;  // the last tiling dialog (may be gone)
  ZAVPrintPageSetupDialog* _pageSetupDialog = nullptr;  // the last page setup (may be gone)
  ZAVPrintOptionsDialog* _optionsDialog = nullptr;      // the last options dialog (may be gone)
  ZAVInteractiveApplication* _application = nullptr;
  ZAVDlgLabel* _copiesLabel = nullptr;
  ZAVDlgSpinner* _copiesSpinner = nullptr;
  ZAVDlgPushButton* _optionsButton = nullptr;
  ZAVDlgPushButton* _pageSetupButton = nullptr;
  ZAVDlgPushButton* _previewButton = nullptr;
  ZAVDlgPushButton* _tilingDialogButton = nullptr;
  ZAVDlgCheckButton* _tilingCheck = nullptr;
  ZAVDlgFrame* _copiesFrame = nullptr;
  ZAVDlgFrame* _buttonsFrame = nullptr;
  ZAVDlgFrame* _positionAndSizeFrame = nullptr;
  ZAVDlgSeparator* _separator = nullptr;
  ZAVPrinterDialog* _printerPanel = nullptr;
  ZAVPrintPageLayoutDialog* _orientationPanel = nullptr;
  ZAVPrintPositionDialog* _positionPanel = nullptr;
  ZAVPrintPreviewDialog* _previewPanel = nullptr;  // "PreviewFrame" on the "Layout" page
  // While the window is being built the refit band stays off, so that a stored
  // user placement is shown as it was stored.
  bool _building = false;
  ZAVPrintRangeDialog* _rangePanel = nullptr;  // "Range" on the "Selection" page
  ZAVPrintAreaDialog* _areaFrame = nullptr;    // "PrintArea" in the "General" frame
};

// The print dialog's interaction trace (built at load).
ZAVTrace* ZAVPrintDialogInteractionTrace();
