/*
 * Shows a set of text lines in a list inside a frame. The constructor keeps the lines, hands each
 * one to the list and subscribes cb_Close to both OK and the window close, so either ends the
 * dialog.
 */
#include "ZAVVectorImageBrowseDialog.h"

ZAVVectorImageBrowseDialog::ZAVVectorImageBrowseDialog(ZAVDialog* parent, const ZAVString& name,
                                                       std::vector<ZAVUnicodeString> lines)
    : ZAVDlgDialog(parent, name, 0x600), _lines(std::move(lines)) {
  SetTitle("Browse");
  _mainFrame = new ZAVDlgFrame(this, "MainFrame", 0xC0000);
  _mainFrame->SetGridConstraints(0, 0);  // fills its parent
  _list = new ZAVDlgSelectorList(_mainFrame, "List", 0);
  _list->SetGridConstraints(0, 0);  // fills its parent
  for (const ZAVUnicodeString& line : _lines) _list->SetLine(line);
  _list->SetVisibleTextWidth(20);
  _list->SetVisibleLineCount(20);
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &ZAVVectorImageBrowseDialog::cb_Close, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &ZAVVectorImageBrowseDialog::cb_Close, nullptr);
}

ZAVVectorImageBrowseDialog::~ZAVVectorImageBrowseDialog() = default;

void ZAVVectorImageBrowseDialog::cb_Close(ZAVCommand*, ZAVNotification*, void*) {
  _lines.clear();
  // Must come before the window close is sent below, which would otherwise call cb_Close a second
  // time.
  RemoveAnalyseNotificationCB(this, GetWindCloseNotification());
  RequestDelayedDestruction();
  SendNotification(this, GetWindCloseNotification());
}
