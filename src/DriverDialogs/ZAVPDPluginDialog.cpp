/*
 * Lets the user name the shared library of a print plugin driver, by typing its path or picking it
 * in a file box. BuildControls makes the editor and the browse button, and ConnectControls then
 * wires the button to Browse, which writes the chosen path into the editor. AcceptOK reads the
 * editor and lets the dialog close with OK only for a loadable library.
 */
#include "ZAVPDPluginDialog.h"

#include "ZAVDlgHelpers.h"
#include "ZAVEntryPoint.h"
#include "ZAVEnvironment.h"

namespace {

using Row = ZAVPrintDriverRow;
// The path joins the frame's and the editor's names from BuildControls, so renaming either there
// means changing it here.
constexpr Row kRows[] = {Row::Text("K7DialogDriverFrame/K7DialoglibnameEditor", "PluginLibrary")};

constexpr const char* kAnyFile = "*.*";

// The file names a shared library this machine could load. The entry-point service
// only reads the file's header for a library asked alone: the user's file is never run.
bool IsLoadableLibrary(const ZAVUnicodeString& path) {
  if (path.IsEmpty() || _ZAVFileAccess(path, 0) < 0) return false;
  return ZAVGetEntryPoint(path.Str().c_str(), nullptr, nullptr, 0, 1, 0).library != nullptr;
}

}  // namespace

ZAVPDPluginDialog::ZAVPDPluginDialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::PDPlugin, block) {}

ZAVPDPluginDialog::~ZAVPDPluginDialog() = default;

std::span<const ZAVPrintDriverRow> ZAVPDPluginDialog::Rows() const { return kRows; }

int ZAVPDPluginDialog::BuildControls() {
  SetTitle("K7 Print Plugin Driver");
  auto* frame = new ZAVDlgFrame(this, "K7DialogDriverFrame", 0x40000);
  frame->SetTitle("Plugin Driver selection");
  _editor = new ZAVDlgEditor(frame, "K7DialoglibnameEditor");
  _editor->SetGridConstraints(0, 0);
  _editor->SetVisibleTextWidth(30);
  _browse = new ZAVDlgPushButton(frame, "K7DialoglibpathFileName");
  _browse->SetGridConstraints(0, 1);
  _browse->SetTitle("Plugin ...");
  // Disabled until ConnectControls subscribes to it, so no press goes unanswered.
  _browse->SetSensitivity(ZAVDlgDisable);
  return 1;
}

void ZAVPDPluginDialog::ConnectControls() {
  _editor->SetShortHelp(_editor->GetText());
  _browse->SetSensitivity(ZAVDlgEnable);
  Subscribe(_browse, _browse->GetPushBActivateNotification(), [this] { Browse(); });
}

void ZAVPDPluginDialog::Browse() {
  // A box per press; each answers for itself.
  auto* box = new ZAVDlgFile(this, "K7DialogFileDialog", 0x200);
  box->SetTitle("Select K7 Print plugin driver ...");
  const ZAVUnicodeString description("Shared library file (DLL, .so or .a)"), pattern(kAnyFile);
  box->SetFilterStrings(&description, &pattern, 1);
  // The box opens on the path typed so far, or on any file.
  const ZAVUnicodeString line = _editor->GetText();
  box->SetFilterPattern(line.IsEmpty() ? ZAVUnicodeString(kAnyFile) : line);
  // The box outlives this call, so its pointer is captured by value; a reference to the local
  // variable would dangle.
  Subscribe(box, box->GetDiaOKNotification(), [this, box] {
    const ZAVUnicodeString chosen = box->GetSelection();
    _editor->SetText(chosen, 0);
    _editor->SetShortHelp(chosen);
    // The handler runs inside the box's own notification, so the destruction is delayed rather
    // than done under the sender's feet.
    box->RequestDelayedDestruction();
  });
  // Cancelling leaves the editor's text and its help as they were.
  Subscribe(box, box->GetDiaCANCELNotification(), [box] { box->RequestDelayedDestruction(); });
  box->SetVisibility(ZAVDlgShow);
}

int ZAVPDPluginDialog::AcceptOK() {
  // Without a record even a good library is refused, and the file is not looked at. The user gets
  // the same warning either way, and the typed path stays for correction.
  if (GetRecord() && IsLoadableLibrary(_editor->GetText())) return 1;
  ZAVDlgHelpers::ShowBox(this, "BadLibrary", 0x10140200, "Inconsistent Plugin Driver", "Warning");
  return 0;
}

void* fctCreateZAVPDPluginDialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPDPluginDialog>(block); }
