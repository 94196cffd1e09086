#pragma once
// ZAVPrinterManagerFrame: the frame "PrinterManagerFrame" of the printer manager
// (ZAVPrinterManagerDialog.h). It lists every printer of the printer manager, one
// line per printer in index order, with its lock, its description and icon, and its
// driver; a context menu on the list configures, sets as default, removes, tests,
// locks or unlocks and exports the selected printer; the buttons below the list add
// a printer (ZAVAddPrinterDialog.h) and import printers from description files.
//
// Kinds of printers: own-driver printers (ZAVPrinter::IsDriverUnix) are stored in
// the printers store and are the only ones that can be locked, removed or exported;
// external printers are served by the external printer manager; every other printer
// is a system printer.
//
// The frame keeps its own default index (the line drawn as default), taken from the
// printer manager when it is made; Set as default changes both at once, and the
// dialog's OK sets the manager's from the frame again. Removing a printer keeps the
// frame's default on its printer.
//
// The selection is the first selected line of the list, -1 when none; every action
// that needs one does nothing without a valid one.
//
// Every change the frame makes is saved at once; a save that fails is said in a box
// ("LockNotSaved" for a lock, "PrinterNotSaved" for the rest, "ImportFailed" for
// an import, which is then undone). An imported printer is always an own-driver
// printer of the store, whatever its file says; a refused import says why.
//
// Boxes ("Error", "UpdatePrinterConfiguration", "ConfirmPrinterRemove",
// "ReplaceFileDialog", "PrinterNotCreated", "ExportFailed", "ImportFailed",
// "LockNotSaved", "PrinterNotSaved", "TestPageMissing", "TestPageUnreadable",
// "TestPrintFailed") are parented on the parent dialog and given to delayed
// destruction after they close; their texts come from the message catalog
// "ZAVPrinterManagerFrame" with English defaults.
#include "ZAVDlgControls.h"
#include "ZAVPrinter.h"

class ZAVDlgDialog;
class ZAVDlgFile;
class ZAVDlgSettingsMultiList;
class ZAVDlgContextualMenu;
class ZAVDlgMenuItem;
class ZAVAddPrinterDialog;

class ZAV_EXPORT ZAVPrinterManagerFrame : public ZAVDlgFrame {
  ZAV_DECLARE_CLASS(ZAVPrinterManagerFrame)
public:
  // What the next OK of the configuration dialog means.
  enum eMODE : int {
    eIdle = 0,          // between operations
    eAddingPrinter = 1, // the pending printer is new: OK adds it to the manager
    eConfiguring = 2,   // the pending printer is the selected one: OK rewrites its line
    eRereadAll = 3,     // OK saves the printer and reads the whole list again
  };

  // The frame is made with style | 1. Without a parent dialog it has no controls.
  ZAVPrinterManagerFrame(ZAVDialog* parent, const ZAVString& name, uint64_t style);
  // Releases the pending printer.
  ~ZAVPrinterManagerFrame() override;
  ZAVPrinterManagerFrame(const ZAVPrinterManagerFrame&) = delete;
  ZAVPrinterManagerFrame& operator=(const ZAVPrinterManagerFrame&) = delete;
  ZAVString GetResourceFilename(int level = 0) const override;

  // Refills the list from the printer manager; with reread 1 the printers are read
  // again first (ReadPrinterList), and the frame's default follows its printer by
  // description. The selection is kept (silently) when its line still exists.
  void UpdatePrinterList(int reread);
  // The line drawn as default (-1 when there are no printers).
  int GetDefaultPrinterIndex() const { return _defaultPrinterIndex; }
  void SetMode(eMODE mode) { _mode = mode; }
  eMODE GetMode() const { return _mode; }
  // The selected line when it names a printer, else -1.
  int GetSelectedPrinterIndex() const;

  // The three ways of adding a printer, called by the add-printer dialog.
  // An own-driver printer: a new printer with a free name goes to the configuration
  // dialog, whose OK adds it. Nothing while a configuration dialog is open.
  void DisplayZAVEXDriver();
  // A system printer: the connect-to-printer dialog, then the list is read again.
  void DisplayConnectToPrinterWindows();
  // An external printer: the external manager's setup dialog (when there is one);
  // its window close reads the list again.
  void DisplayExternalPrinterSetup();
  // Adds the pending printer to the manager as an own-driver printer and saves it;
  // its index, or -1 (nothing added, a "PrinterNotCreated" box shown).
  int AddZAVEXDriver();

  // The pending printer (being added or configured), borrowed; null when none.
  ZAVPrinter* GetPendingPrinter() const { return _pendingPrinter.get(); }
  // The open configuration dialog, null when none.
  ZAVDlgDialog* GetConfigureDialog() const;

  // Callbacks of the list, the menu, the buttons, the file boxes and the dialogs
  // the frame opens.
  void cb_PrinterSelect(ZAVCommand*, ZAVNotification*, void*);
  void cb_Activate(ZAVCommand*, ZAVNotification*, void*);
  void cb_Remove(ZAVCommand*, ZAVNotification*, void*);
  void cb_Test(ZAVCommand*, ZAVNotification*, void*);
  void cb_Configure(ZAVCommand*, ZAVNotification*, void*);
  void cb_SetAsDefault(ZAVCommand*, ZAVNotification*, void*);
  void cb_ChangeLockStatus(ZAVCommand*, ZAVNotification*, void*);
  void cb_Export(ZAVCommand*, ZAVNotification*, void*);
  void cb_ExportFileDlgOK(ZAVCommand*, ZAVNotification*, void*);
  void cb_ExportFileDlgCancel(ZAVCommand*, ZAVNotification*, void*);
  void cb_PrinterToImport(ZAVCommand*, ZAVNotification*, void*);
  void cb_ImportFileDlgOK(ZAVCommand*, ZAVNotification*, void*);
  void cb_ImportFileDlgCancel(ZAVCommand*, ZAVNotification*, void*);
  void cb_PrinterToAdd(ZAVCommand*, ZAVNotification*, void*);
  void cb_AddPrinter(ZAVCommand*, ZAVNotification*, void*);
  void cb_AddPrinterDialogClosed(ZAVCommand*, ZAVNotification*, void*);
  void cb_OKConfigureDlg(ZAVCommand*, ZAVNotification*, void*);
  void cb_CancelConfigureDlg(ZAVCommand*, ZAVNotification*, void*);
  void cb_CloseConfigure(ZAVCommand*, ZAVNotification*, void*);
  // The subscriptions of the constructor (made again; not called by the frame).
  void CreateCallback();

private:
  ZAVPrinter_var CreatePrinterToAdd();
  void OpenConfigureDialog(ZAVPrinter* printer);
  void ConfigureCtxMenu();
  void NoteDefaultPrinter();
  // Column texts of a line: the description with its icon (the default format on
  // the default line), and the driver.
  void SetPrinterLine(int line, const ZAVPrinter& printer);
  void SetDescriptionCell(int line, const ZAVPrinter& printer);
  ZAVUnicodeString DriverText(const ZAVPrinter& printer) const;
  // What the lock of printer `index`'s line allows: 1 when the line is bound to
  // its setting, else 0 (and both 0).
  int LineLockFlags(int index, int& removalAllowed, int& lockChangeAllowed) const;
  void ToggleLock(int index);
  // Boxes: a blocking box of that name, style, text and title; answers its button.
  int AskBox(const char* name, uint64_t style, const ZAVUnicodeString& text, const ZAVUnicodeString& title);
  // The box "PrinterNotSaved" naming the printer when the save failed.
  void ReportNotSaved(HRESULT saved, const ZAVUnicodeString& printer);
  void OpenImportFileBox();
  ZAVUnicodeString StartFolder() const;

  ZAVDlgSettingsMultiList* _list = nullptr;  // "PrinterListDlg" on the printers store
  ZAVDlgPushButton *_addButton = nullptr, *_importButton = nullptr;
  ZAVDlgContextualMenu* _menu = nullptr;
  ZAVDlgMenuItem *_removeItem = nullptr, *_testItem = nullptr, *_configureItem = nullptr,
                 *_setAsDefaultItem = nullptr, *_changeLockItem = nullptr, *_exportItem = nullptr;
  ZAVDlgSeparator* _separator = nullptr;
  eMODE _mode = eIdle;
  int _defaultPrinterIndex = -1;
  // The printer of the default line: the line follows it when the list changes
  // under the frame (a configuration that replaced a printer, a re-read).
  ZAVPrinter_var _defaultPrinter;
  ZAVPrinter_var _pendingPrinter;
  ZAVDialog* _parentDialog = nullptr;
  ZAVDlgDialog* _configureDialog = nullptr;
  ZAVAddPrinterDialog* _addPrinterDialog = nullptr;
  ZAVDlgFile *_exportFileBox = nullptr, *_importFileBox = nullptr;
  ZAVPrinter_var _exportPrinter;  // the printer the open export box writes
};
