// The driver option dialogs' shared base and the table of the eleven kinds, the one
// source of their names, styles, rules and registration order.
#include "ZAVPrintDriverDialog.h"

#include "ZAVDlgHelpers.h"
#include "ZAVPDPluginDialog.h"
#include "ZAVPrintCGMDialog.h"
#include "ZAVPrintEPSDialog.h"
#include "ZAVPrintHP1055CDialog.h"
#include "ZAVPrintHP4000Dialog.h"
#include "ZAVPrintHPGL2Dialog.h"
#include "ZAVPrintHPGLDialog.h"
#include "ZAVPrintHPGLImportDialog.h"
#include "ZAVPrintPDFDialog.h"
#include "ZAVPrintPageSetupDialog.h"
#include "ZAVPrintRastDialog.h"
#include "ZAVPrintSVGDialog.h"
#include "ZAVPrintOptionRecord.h"

#include <iterator>

namespace {

using Id = ZAVPrintDriverDialogId;
using OK = ZAVPrintDriverDialogKind::OK;
using Close = ZAVPrintDriverDialogKind::Close;

// The HP-GL import dialog tells its father through an import notification of its
// own (its OK is not the common one); the raster dialog sends its OK on whether it
// has a record or not, after writing it.
constexpr ZAVPrintDriverDialogKind kKinds[] = {
    {Id::PDPlugin, "ZAVPDPluginDialog", "ZAVPDPluginProperties", 0, "PrintK7Properties", 0xC0E00, 0, OK::NoForward,
     Close::Quiet, &fctCreateZAVPDPluginDialog},
    {Id::CGM, "ZAVPrintCGMDialog", "ZAVPrintCGMProperties", 1, "PrintProperties", 0x10C0E00, 1, OK::Forward,
     Close::Quiet, &fctCreateZAVPrintCGMDialog},
    {Id::EPS, "ZAVPrintEPSDialog", "ZAVPrintEPSProperties", 0, "PrintProperties", 0xC0E00, 1, OK::ForwardAlways,
     Close::Quiet, &fctCreateZAVPrintEPSDialog},
    {Id::HP1055C, "ZAVPrintHP1055CDialog", "ZAVPrintHP1055CProperties", 1, "PrintProperties", 0xC0E00, 1,
     OK::NoForward, Close::Quiet, &fctCreateZAVPrintHP1055CDialog},
    {Id::HP4000, "ZAVPrintHP4000Dialog", "ZAVPrintHP4000Properties", 1, "PrintProperties", 0xC0E00, 1, OK::NoForward,
     Close::Quiet, &fctCreateZAVPrintHP4000Dialog},
    {Id::HPGL2, "ZAVPrintHPGL2Dialog", "ZAVPrintHPGL2Properties", 1, "PrintProperties", 0xC0E00, 1, OK::Forward,
     Close::Quiet, &fctCreateZAVPrintHPGL2Dialog},
    {Id::HPGL, "ZAVPrintHPGLDialog", "ZAVPrintHPGLProperties", 1, "PrintProperties", 0xC0E00, 1, OK::Forward,
     Close::ForwardReceived, &fctCreateZAVPrintHPGLDialog},
    {Id::HPGLImport, "ZAVPrintHPGLImportDialog", "ZAVPrintHPGLProperties", 0, "PrintProperties", 0xC0E00, 1,
     OK::NoForward, Close::Quiet, &fctCreateZAVPrintHPGLImportDialog},
    {Id::PDF, "ZAVPrintPDFDialog", "ZAVPrintPDFProperties", 1, "PrintProperties", 0xC0E00, 1, OK::Forward,
     Close::Quiet, &fctCreateZAVPrintPDFDialog},
    {Id::Rast, "ZAVPrintRastDialog", "ZAVPrintRastProperties", 0, "PrintProperties", 0xC0E00, 1, OK::ForwardAlways,
     Close::ForwardWindowClose, &fctCreateZAVPrintRastDialog},
    {Id::SVG, "ZAVPrintSVGDialog", "ZAVPrintSVGProperties", 1, "PrintProperties", 0x10C0E00, 1, OK::Forward,
     Close::Quiet, &fctCreateZAVPrintSVGDialog},
};
static_assert(std::size(kKinds) == static_cast<size_t>(Id::Count));

constexpr bool RowsFollowTheIds() {
  for (size_t i = 0; i < std::size(kKinds); ++i)
    if (kKinds[i].id != static_cast<Id>(i)) return false;
  return true;
}
static_assert(RowsFollowTheIds(), "a kind's row is found by its id");

}  // namespace

const ZAVPrintDriverDialogKind* ZAVPrintDriverDialogKinds(int* count) {
  if (count) *count = static_cast<int>(std::size(kKinds));
  return kKinds;
}

const ZAVPrintDriverDialogKind& ZAVPrintDriverDialogKindOf(ZAVPrintDriverDialogId id) {
  return kKinds[static_cast<size_t>(id)];
}

ZAVPrintDriverDialog::ZAVPrintDriverDialog(ZAVPrintDriverDialogId id, const ZAVPrintDriverDialogBlock* block)
    : ZAVDlgDialog(block ? block->parent : nullptr, ZAVPrintDriverDialogKindOf(id).dialogName,
                   ZAVPrintDriverDialogKindOf(id).style),
      _kind(ZAVPrintDriverDialogKindOf(id)) {
  if (!block) return;
  TakeRecord(block->record);
  _customPens = block->customPens;
  _singleFormat = block->singleFormat;
}

ZAVPrintDriverDialog::ZAVPrintDriverDialog(ZAVPrintDriverDialogId id, ZAVDialog* parent, ZAVBaseUnknown* record)
    : ZAVDlgDialog(parent, ZAVPrintDriverDialogKindOf(id).dialogName, ZAVPrintDriverDialogKindOf(id).style),
      _kind(ZAVPrintDriverDialogKindOf(id)) {
  TakeRecord(record);
}

ZAVPrintDriverDialog::~ZAVPrintDriverDialog() = default;

void ZAVPrintDriverDialog::TakeRecord(ZAVBaseUnknown* record) {
  // The dialogs read and write the record as their own kind: anything else would be
  // written over as something it is not.
  _record = record && record->IsAKindOf(_kind.recordClass) ? record : nullptr;
}

ZAVString ZAVPrintDriverDialog::GetResourceFilename(int level) const {
  if (!_kind.ownResourceFile) return ZAVDlgDialog::GetResourceFilename(level);
  return level <= 0 ? ZAVString(_kind.lateType) : ZAVDlgDialog::GetResourceFilename(level - 1);
}

void ZAVPrintDriverDialog::Build() {
  if (!_record && _kind.makesDefaultRecord) {
    if (const ZAVPrintOptionRecordInfo* info = ZAVFindPrintOptionRecord(_kind.recordClass)) {
      _ownRecord = ZAVSmartPtr<ZAVBaseUnknown>::Adopt(info->make());
      _record = _ownRecord.get();
    }
  }
  // Opened from a driver dialog that cannot be accepted (a locked printer's), it
  // cannot be accepted either: the pen table it opens edits that printer's pens.
  const auto* opener = dynamic_cast<const ZAVPrintDriverDialog*>(GetFather());
  if (opener && opener->GetOKSensitivity() != ZAVDlgEnable) SetOKSensitivity(ZAVDlgDisable);
  if (!BuildControls()) return;
  FillRows();
  ConnectControls();
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &ZAVPrintDriverDialog::cb_OK, nullptr);
  if (_kind.close == ZAVPrintDriverDialogKind::Close::Quiet) {
    ZAVPrintPageSetupDialog::CloseOnCancel(this);
  } else {
    AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &ZAVPrintDriverDialog::cb_Close, nullptr);
    AddAnalyseNotificationCB(this, GetWindCloseNotification(), &ZAVPrintDriverDialog::cb_Close, nullptr);
  }
}

void ZAVPrintDriverDialog::Subscribe(ZAVCommand* publisher, ZAVNotification* n, std::function<void()> action) {
  AddAnalyseNotificationCB(publisher, n->IsA(), Method([action](ZAVCommand*, ZAVNotification*, void*) { action(); }),
                           nullptr);
}

void ZAVPrintDriverDialog::cb_OK(ZAVCommand*, ZAVNotification* n, void*) {
  if (!AcceptOK()) return;
  const int written = _record ? WriteRecord() : 0;
  TellFather(n, written);
  RequestDelayedDestruction();
}

void ZAVPrintDriverDialog::TellFather(ZAVNotification* ok, int written) {
  bool tell = false;
  switch (_kind.ok) {
    case ZAVPrintDriverDialogKind::OK::Forward: tell = _record && written; break;
    case ZAVPrintDriverDialogKind::OK::ForwardAlways: tell = !_record || written; break;
    case ZAVPrintDriverDialogKind::OK::NoForward: break;
  }
  if (tell && GetFather()) SendNotification(GetFather(), ok);
}

void ZAVPrintDriverDialog::cb_Close(ZAVCommand*, ZAVNotification* n, void*) {
  // Sent straight to the father: a window close sent to the dialog itself would come
  // back to this callback.
  if (GetFather()) {
    if (_kind.close == ZAVPrintDriverDialogKind::Close::ForwardReceived)
      SendNotification(GetFather(), n);
    else if (_kind.close == ZAVPrintDriverDialogKind::Close::ForwardWindowClose)
      SendNotification(GetFather(), GetWindCloseNotification());
  }
  RequestDelayedDestruction();
}
