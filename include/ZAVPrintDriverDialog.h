#pragma once
// ZAVPrintDriverDialog: what the eleven driver option dialogs share. Nothing in the
// library makes them by class (except the HP-GL pen table, which the HP-GL/2 and
// HP-GL import dialogs open directly): the printing core makes them through their
// late types, entered at load in a fixed order, with the argument block of
// ZAVPrintDriverDialogBlock.h (ZAVPrintFileGenerator::CreateOptionsDialog).
//
// The shared contract:
//   - the dialog's father is the block's parent (none without a block);
//   - it edits the block's record in place, borrowed (never deleted). A record of
//     another kind than the dialog's is not used: it counts as no record. Without a
//     record, the seven dialogs that make a default record edit one of their own
//     (default-made, released with the dialog); the four others edit none;
//   - the record is written only at OK. Cancel and window close leave it as it was
//     and end the dialog (ZAVPrintPageSetupDialog::cb_CANCEL), except where a
//     dialog's kind says it tells its father (the HP-GL pen table and the raster
//     dialog);
//   - OK writes the record (WriteRecord), tells the father as the kind says, then
//     ends the dialog (delayed destruction);
//   - IsA answers "ZAVDlgDialog": the dialogs have no meta-class of their own, which
//     the printer configuration relies on to make their OK insensitive when the
//     printer is locked. A dialog opened from a driver dialog whose OK is insensitive
//     (the pen table of the HP-GL/2 dialog) opens with its OK insensitive too.
//
// A dialog class derives from this base, names its row of the kinds table, lists
// the controls bound to record fields (Rows, ZAVPrintDriverRow.h) and overrides:
//   - BuildControls: make the controls, their lines and their layout; 0 when a
//     control could not be made, and then no callback is subscribed;
//   - ConnectControls: runs once the rows have filled the controls from the record
//     (with no notification): what follows from their states (icons,
//     sensitivities) and the dialog's own callbacks;
//   - WriteRecord: at OK, with a record; by default the rows' fields in row order
//     (WriteRows). A dialog whose OK writes more calls WriteRows among its own
//     steps; 0 skips telling the father.
// Two more steps of the OK can be overridden where a dialog's OK is its own:
// AcceptOK (runs first, with or without a record; 0 keeps the dialog open) and
// TellFather (what the father hears once the record is written).
#include "ZAVDlgControls.h"
#include "ZAVDlgDialog.h"
#include "ZAVPrintDriverDialogBlock.h"
#include "ZAVPrintDriverRow.h"
#include <functional>
#include <new>
#include <span>
#include <utility>

// The rows of the kinds table, in the order their late types are entered.
enum class ZAVPrintDriverDialogId : int {
  PDPlugin, CGM, EPS, HP1055C, HP4000, HPGL2, HPGL, HPGLImport, PDF, Rast, SVG, Count
};

// One dialog's fixed data.
struct ZAVPrintDriverDialogKind {
  // What the OK tells the father after writing the record.
  enum class OK {
    Forward,        // sends the OK on to the father when there is a record
    ForwardAlways,  // sends it on even without a record
    NoForward,      // tells the father nothing through the OK (the HP-GL import dialog
                    // sends its own import notification instead, from TellFather)
  };
  // What Cancel and window close do beside ending the dialog.
  enum class Close {
    Quiet,              // nothing (ZAVPrintPageSetupDialog::cb_CANCEL)
    ForwardReceived,    // sends the received notification on to the father
    ForwardWindowClose, // sends a window close to the father, never an OK
  };
  ZAVPrintDriverDialogId id;
  const char* lateType;     // also the class name
  const char* recordClass;  // the record's class (ZAVPrintOptionRecord.h)
  int makesDefaultRecord;   // 1: makes its own record when the block gives none
  const char* dialogName;
  uint64_t style;
  int ownResourceFile;      // 1: the class name at level 0; 0: the base's files
  OK ok;
  Close close;
  void* (*factory)(void* block);
};

// The eleven kinds, in registration order.
ZAV_EXPORT const ZAVPrintDriverDialogKind* ZAVPrintDriverDialogKinds(int* count = nullptr);
ZAV_EXPORT const ZAVPrintDriverDialogKind& ZAVPrintDriverDialogKindOf(ZAVPrintDriverDialogId id);

class ZAV_EXPORT ZAVPrintDriverDialog : public ZAVDlgDialog {
public:
  ~ZAVPrintDriverDialog() override;

  // The level-0 file is the class name for the dialogs that have one, the base's
  // answer for level - 1 below it.
  ZAVString GetResourceFilename(int level = 0) const override;

  const ZAVPrintDriverDialogKind& GetKind() const { return _kind; }
  // The record edited: the block's, or the dialog's own default record; null when
  // none. Of the kind's record class.
  ZAVBaseUnknown* GetRecord() const { return _record; }
  // 1 when the record is the dialog's own default record.
  int OwnsRecord() const { return _ownRecord ? 1 : 0; }
  // The block's two flags as the dialog was made with them.
  int GetCustomPensFlag() const { return _customPens; }
  int GetSingleFormatFlag() const { return _singleFormat; }

  // Makes a dialog through its constructor and builds it; null when it cannot be
  // allocated. The factories and the direct openers use it.
  template <class Dialog, class... Args>
  static Dialog* Make(Args&&... args) {
    Dialog* dialog = new (std::nothrow) Dialog(std::forward<Args>(args)...);
    if (dialog) dialog->Build();
    return dialog;
  }
  // The late-type factory of a dialog class: its block is read as the layout says.
  template <class Dialog>
  static void* Factory(void* block) {
    return static_cast<ZAVDialog*>(Make<Dialog>(static_cast<const ZAVPrintDriverDialogBlock*>(block)));
  }

  // Runs action when publisher sends a notification of the class of n.
  void Subscribe(ZAVCommand* publisher, ZAVNotification* n, std::function<void()> action);

  // The callbacks the build subscribes to the dialog's own OK, Cancel and window close.
  void cb_OK(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_Close(ZAVCommand* sender, ZAVNotification* n, void* data);

protected:
  // parent and record as the block gives them (block may be null).
  ZAVPrintDriverDialog(ZAVPrintDriverDialogId id, const ZAVPrintDriverDialogBlock* block);
  // The HP-GL pen table opened directly on a parent and a record.
  ZAVPrintDriverDialog(ZAVPrintDriverDialogId id, ZAVDialog* parent, ZAVBaseUnknown* record);

  virtual int BuildControls() { return 1; }
  virtual std::span<const ZAVPrintDriverRow> Rows() const { return {}; }
  virtual void ConnectControls() {}
  virtual int WriteRecord() { return WriteRows(); }

  // The control of a path below the dialog, as a row names it (the first
  // descendant of each name; the last one of class kind when given), or null.
  ZAVDialog* FindControl(const char* path, const char* kind = nullptr) const;
  // The rows' controls from the record (none without a record), with no
  // notification; the build step runs it between BuildControls and ConnectControls.
  void FillRows();
  // The rows' fields from their controls, in row order (nothing without a record).
  int WriteRows();
  // Runs first at every OK, with or without a record. 0 refuses the OK: nothing is
  // written, the father is not told and the dialog stays open (the plug-in dialog's
  // check of its library, which warns the user).
  virtual int AcceptOK() { return 1; }
  // Tells the father of the accepted OK, after WriteRecord (written: its answer, 0
  // when there is no record). By default the kind's OK rule: the received OK is sent
  // on to the father, or nothing is. The HP-GL import dialog sends its own
  // notification instead.
  virtual void TellFather(ZAVNotification* ok, int written);

private:
  // The build step: the default record, the controls, then the subscriptions.
  void Build();
  void TakeRecord(ZAVBaseUnknown* record);

  ZAVBaseUnknown* _record = nullptr;
  ZAVSmartPtr<ZAVBaseUnknown> _ownRecord;
  const ZAVPrintDriverDialogKind& _kind;
  int _customPens = 0, _singleFormat = 0;
};

// The typed record of a dialog class.
template <class Record>
class ZAVPrintDriverDialogOf : public ZAVPrintDriverDialog {
public:
  Record* GetRecord() const { return static_cast<Record*>(ZAVPrintDriverDialog::GetRecord()); }

protected:
  using ZAVPrintDriverDialog::ZAVPrintDriverDialog;
};
