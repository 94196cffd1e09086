#pragma once
// ZAVPrinterDialog: the printer panel "Printer" at the top of the print dialog.
// The user picks a printer group and a printer, narrows the offered printers with
// the filter dialog (ZAVPrinterFilterDialog.h), opens the printer's properties,
// chooses printing to a file (the output path, all sheets into one file) and, for
// an external printer, sees its status and scheduling text, refreshed every
// 30000 ms by one time-out that belongs to this panel.
//
// It keeps no printer of its own: every choice becomes the printer manager's
// default printer at once, and the default before the first change is remembered
// so that the print dialog's Cancel can restore it. What survives from one opening
// of the print dialog to the next lives in the class-wide values below. Every
// printer change is reported with the panel's modify notification.
//
// The offered printers are the chosen group's printers that the filter kept, in
// group order; line p-1 of "PrinterList" is position p of that list, and every
// mapping from a line to a printer goes through it (no line: printer 0).
//
// Output paths are handed on with the sheet number as "${ZAVPRT_DOC_SHEETS_NUM}";
// the "Editor" shows it as "*".
#include "ZAVCallbackManager.h"
#include "ZAVCollections.h"
#include "ZAVDialogPrintParameters.h"
#include "ZAVDlgControls.h"
#include "ZAVPrinter.h"
#include <optional>

class ZAVDlgFile;
class ZAVPrintFilesNamesSelect;

class ZAV_EXPORT ZAVPrinterDialog : public ZAVDlgFrame {
  ZAV_DECLARE_CLASS(ZAVPrinterDialog)
public:
  // style 1 leaves out the print-to-file controls ("PrintToFile", "PrintToOneFile",
  // "Editor", "FileName"); wideCombo gives the printer list 20 characters, else 5.
  ZAVPrinterDialog(ZAVDialog* parent, const ZAVString& name, uint64_t style, int wideCombo);
  // Removes its time-out (whatever its state) and its printer manager callbacks.
  ~ZAVPrinterDialog() override;
  ZAVPrinterDialog(const ZAVPrinterDialog&) = delete;
  ZAVPrinterDialog& operator=(const ZAVPrinterDialog&) = delete;
  ZAVString GetResourceFilename(int level = 0) const override;

  // The number of copies, kept for the next dialog. SetCopies also sets the copies
  // of a system printer's device-mode block (brought into 1..32767).
  int GetCopies() const;
  void SetCopies(int copies);
  // The printer of the line chosen (a copy); printer 0 when no line is chosen; an
  // empty printer without printers or list.
  ZAVPrinter GetCurrentPrinter() const;
  static ZAVNotification* GetModifyNotification();
  // S_OK and the default printer index remembered before the first change;
  // E_FAIL (negative) when nothing is remembered.
  HRESULT GetPreviousDefaultPrinterIndex(int& index) const;
  void SetPreviousDefaultPrinterIndexToNULL();

  // The output path with "*" written "${ZAVPRT_DOC_SHEETS_NUM}" (taken from the
  // "Editor" when there is one), and the way back.
  void GetPrintToFilePath(ZAVUnicodeString& path) const;
  void SetPrintToFilePath(const ZAVUnicodeString& path);
  // The check state of "PrintToFile" (0x40000 / 0x80000), the remembered one without it.
  unsigned long GetPrintToFileState() const;
  void SetPrintToFileState(unsigned long state);
  void SetPrintToFileSensitivity(unsigned long sensitivity);
  int GetPrintToOneFile() const;  // 0 or 1
  void SetPrintToOneFileState(unsigned long state);
  void SetPrintToOneFileSensitivity(unsigned long sensitivity);

  // Offers only these printers (indices of the manager, copied); a null array, a
  // count below 1 or any index that names no printer changes nothing.
  void SetPrinterFilter(const int* indices, int count);
  // Selects the line of the printer of that description and makes it the default;
  // nothing changes when that printer is not offered.
  void SetOutputPrinter(const ZAVUnicodeString& name);
  // The time-out callback: refreshes the status of the panel that armed it.
  static void RefreshStatus(ZAVCommand* panel, int milliseconds, void* data);

  // Callbacks of the controls, the boxes and the printer manager.
  void cb_Filter(ZAVCommand*, ZAVNotification*, void*);
  void cb_GroupChange(ZAVCommand*, ZAVNotification*, void*);
  void cb_Change(ZAVCommand*, ZAVNotification*, void*);
  void cb_Configure(ZAVCommand*, ZAVNotification*, void*);
  void cb_OKConfigureDlg(ZAVCommand*, ZAVNotification*, void*);
  void cb_PrintToFile(ZAVCommand*, ZAVNotification*, void*);
  void cb_PrintToOneFile(ZAVCommand*, ZAVNotification*, void*);
  void cb_FileName(ZAVCommand*, ZAVNotification*, void*);
  void cb_FileNameOK(ZAVCommand*, ZAVNotification*, void*);
  void cb_FileNameCANCEL(ZAVCommand*, ZAVNotification*, void*);
  void cb_FilesNames(ZAVCommand*, ZAVNotification*, void*);
  void cb_FilesNamesOK(ZAVCommand*, ZAVNotification*, void*);
  void cb_Status(ZAVCommand*, ZAVNotification*, void*);
  void cb_Schedule(ZAVCommand*, ZAVNotification*, void*);
  void cb_ReadPrinterList(ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId);
  void cb_SchedulingChanged(ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId);

  // 1 while this panel's status time-out is pending.
  int IsStatusRefreshArmed() const { return _timeoutArmed ? 1 : 0; }
  // ".prn" for a system or external printer, else "." and the extension of the
  // current printer's language (its raster format for "RASTER").
  ZAVUnicodeString GetExtentionFromCurrentPrinter() const;

  // Class-wide values, kept between openings (each goes back to its load-time value
  // with the class reset).
  static ZAVDialogPrintParameters* _DlgParameters;        // the copies
  static ZAVListValZAVUnicodeString _filteredPrinterNameList;  // device names the filter kept
  static int _isPrintersFiltred;  // 1 when the filter kept some but not all printers
  static int _groupIndex;         // last group line (0: all printers)
  static ZAVUnicodeString _oldPrintToFileName;
  static unsigned long _oldPrintToFileState;
  static unsigned long _oldPrintToOneFileState;  // written only
  static ZAVUnicodeString _printToFileDefaultDir;
  static int _printToOneFile;
  // 1 while the last panel that armed or disarmed its time-out left it armed; each
  // panel decides by its own state (IsStatusRefreshArmed).
  static int _timeout;

private:
  void CreateControls(uint64_t style);
  void CreateExternalControls();
  void Layout();
  void InitDialog();
  void UpdatePrinterDialog();
  void UpdateFilteredPrinterIndexTab();
  void UpdateSelectedPrinterIndexList();
  // No filter: every printer, by its device name (also for a remembered filter
  // none of whose printers is left).
  void ResetFilterToAllPrinters();
  // The printer index at the combo's selection (0 outside the offered list).
  int OfferedIndexAtSelection() const;
  // Makes the printer the default, remembering the one before on the first change.
  // Nothing when the offered list is empty. 1 when the default changed.
  int MoveDefaultTo(int index);
  void RememberPreviousDefault();
  void FollowExternalDefault();
  void ArmTimeOut();
  void DisarmTimeOut();
  void SetFatherOKApply(unsigned long sensitivity);
  int ExternalManagerListsPrinters() const;
  ZAVUnicodeString ExternalText(bool schedule) const;

  ZAVCallbackId _printerChangedCookie = 0;
  ZAVCallbackId _extendedOptionsCookie = 0;
  ZAVDlgLabel *_status = nullptr, *_status1 = nullptr;
  ZAVDlgCombo *_groupList = nullptr, *_printerList = nullptr;
  ZAVDlgPushButton *_printerName = nullptr, *_properties = nullptr, *_fileName = nullptr;
  ZAVDlgPushButton *_statusMore = nullptr, *_scheduling = nullptr;
  ZAVDlgLabel *_schedule = nullptr, *_schedule1 = nullptr;
  ZAVDlgCheckButton *_printToFileButton = nullptr, *_printToOneFileButton = nullptr;
  ZAVDlgEditor* _editor = nullptr;
  ZAVDlgFile* _fileBox = nullptr;                     // while open
  ZAVPrintFilesNamesSelect* _namesDialog = nullptr;  // while open
  ZAVRawCollint _filterTable;  // the printers the filter kept, in filter order
  ZAVRawCollint _groupPrinters;   // the chosen group's printers
  ZAVRawCollint _offered;      // group ∩ filter, in group order
  int _wideCombo;
  std::optional<int> _previousDefaultPrinter;
  bool _timeoutArmed = false;
};
