#pragma once
// ZAVDlgNotify: a message box. Styles (values fixed by the toolkit):
//   0x10140200 error, 0x8140200 warning, 0x4140200 information (OK);
//   0x8240200 warning with OK and Cancel; 0x840000 question with Yes and No.
// DisplayBlocked shows it modally and answers the button: 1 OK, 2 Cancel, 3 Yes, 4 No.
// A box offers exactly the buttons of its style: Yes and No with ZAVDlgNfyQuestion,
// else OK and Cancel with ZAVDlgNfyOKCancel, else OK alone. Its window-close box
// cancels, so only a box with Cancel has one.
// Here nobody sits at a screen: the answer comes from the box script (ZAVDlgBoxes),
// and every box shown is recorded.
#include "ZAVDlgDialog.h"

struct ZAVDlgBoxRecord;

constexpr int ZAVDlgNotifyOK = 1, ZAVDlgNotifyCancel = 2, ZAVDlgNotifyYes = 3, ZAVDlgNotifyNo = 4;
constexpr uint64_t ZAVDlgNfyError = 0x10000000, ZAVDlgNfyWarning = 0x8000000, ZAVDlgNfyInformation = 0x4000000,
                   ZAVDlgNfyQuestion = 0x800000, ZAVDlgNfyOKCancel = 0x200000, ZAVDlgNfyOK = 0x100000;

class ZAV_EXPORT ZAVDlgNotify : public ZAVDlgDialog {
  ZAV_DECLARE_CLASS(ZAVDlgNotify)
public:
  ZAVDlgNotify(ZAVDialog* parent, const ZAVString& name, uint64_t style);
  ZAVDlgNotify(ZAVInteractiveApplication* application, const ZAVString& name, uint64_t style);
  ZAVDlgNotify(std::nullptr_t, const ZAVString& name, uint64_t style)
      : ZAVDlgNotify(static_cast<ZAVDialog*>(nullptr), name, style) {}
  const char* GetKindName() const override { return "NotifyBox"; }
  std::string DescribeState() const override;

  // 1 when a box of that style offers the button of that answer (1 OK, 2 Cancel,
  // 3 Yes, 4 No), else 0.
  static int StyleOffers(uint64_t style, int answer);
  int Offers(int answer) const { return StyleOffers(GetStyle(), answer); }

  void SetText(const ZAVUnicodeString& text) { _text = text; }
  const ZAVUnicodeString& GetText() const { return _text; }
  // What the box shows: the text set, else "<Name>.Message" looked up like its title.
  ZAVUnicodeString GetShownText() const;
  // Shows the box with that text and title and answers the button pressed.
  int DisplayBlocked(const ZAVUnicodeString& text, const ZAVUnicodeString& title);

protected:
  void OnShown() override;  // a box shown without blocking is recorded too

private:
  ZAVDlgBoxRecord MakeRecord(bool blocking) const;
  ZAVUnicodeString _text;
};

// ZAVDlgFile: a file box. Shown with SetVisibility(2); a scripted answer for its name
// (ZAVDlgBoxes::ScriptFile) is given at once, else it waits for the user
// (ZAVDlgUser::ChooseFile / PressCancel). OK sends its OK notification, Cancel its
// Cancel notification; subscribe to them before showing the box.
// DisplayBlocked shows it modally instead (or after SetVisibility(2): one showing
// takes one scripted answer) and answers 1 OK or 2 Cancel. While it blocks nobody
// can act, so a box that has no answer by then is cancelled (and stays recorded as
// unscripted).
class ZAV_EXPORT ZAVDlgFile : public ZAVDlgDialog {
  ZAV_DECLARE_CLASS(ZAVDlgFile)
public:
  ZAVDlgFile(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  const char* GetKindName() const override { return "FileBox"; }
  std::string DescribeState() const override;

  void SetFilterStrings(const ZAVUnicodeString* descriptions, const ZAVUnicodeString* patterns, int count);
  void SetFilterPattern(const ZAVUnicodeString& pattern) { _pattern = pattern; }
  void SetDirectory(const ZAVUnicodeString& folder) { _directory = folder; }
  void SetFileName(const ZAVUnicodeString& name) { _fileName = name; }
  // After OK: the chosen path and its folder.
  void GetSelection(ZAVUnicodeString& path) const { path = _selection; }
  ZAVUnicodeString GetSelection() const { return _selection; }
  void GetDirectory(ZAVUnicodeString& folder) const { folder = _directory; }
  ZAVUnicodeString GetDirectory() const { return _directory; }
  const ZAVUnicodeString& GetFilterPattern() const { return _pattern; }
  const ZAVUnicodeString& GetFileName() const { return _fileName; }
  const std::vector<std::pair<ZAVUnicodeString, ZAVUnicodeString>>& GetFilters() const { return _filters; }

  // The user's choice: OK with a path (its folder becomes the directory), or Cancel.
  void Choose(const ZAVUnicodeString& path);
  void Cancel();
  // Shows the box modally: 1 OK (the selection is set), 2 Cancel.
  int DisplayBlocked();
  // The answer given since the box was last shown: 0 none yet, 1 OK, 2 Cancel.
  int GetAnswer() const { return _answer; }

protected:
  void OnShown() override;

private:
  std::vector<std::pair<ZAVUnicodeString, ZAVUnicodeString>> _filters;
  ZAVUnicodeString _pattern, _directory, _fileName, _selection;
  int _answer = 0;
};
