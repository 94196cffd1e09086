// The toolkit's own boxes: notify boxes and file boxes. Nobody sits at a screen:
// what they show is recorded and their answers come from ZAVDlgBoxes.
#include "ZAVDlgNotify.h"
#include "ZAVDlgInternal.h"
#include "ZAVDlgUser.h"
#include "ZAVEnvironment.h"

ZAV_IMPLEMENT_CLASS(ZAVDlgNotify, ZAVDlgDialog, "ClassicDialogs")
ZAV_IMPLEMENT_CLASS(ZAVDlgFile, ZAVDlgDialog, "ClassicDialogs")

// --- Notify box ---

ZAVDlgNotify::ZAVDlgNotify(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDlgDialog(parent, name, style) {}

ZAVDlgNotify::ZAVDlgNotify(ZAVInteractiveApplication* application, const ZAVString& name, uint64_t style)
    : ZAVDlgDialog(application, name, style) {}

// The question bit is tested first and wins: a style with both bits offers Yes and No, not OK and
// Cancel. A style with neither bit offers OK alone.
int ZAVDlgNotify::StyleOffers(uint64_t style, int answer) {
  if (style & ZAVDlgNfyQuestion) return answer == ZAVDlgNotifyYes || answer == ZAVDlgNotifyNo;
  if (style & ZAVDlgNfyOKCancel) return answer == ZAVDlgNotifyOK || answer == ZAVDlgNotifyCancel;
  return answer == ZAVDlgNotifyOK;
}

// A text set on the box takes precedence; the "Message" resource is looked up when that text is
// empty. The result is not stored in _text, so a later call looks it up again.
ZAVUnicodeString ZAVDlgNotify::GetShownText() const {
  ZAVUnicodeString text = _text;
  if (text.IsEmpty()) ZAVDlgLookUpResource(this, "Message", text);
  return text;
}

// Takes a snapshot of the box for ZAVDlgBoxes. DisplayBlocked passes true because its caller waits
// for the answer, OnShown passes false.
ZAVDlgBoxRecord ZAVDlgNotify::MakeRecord(bool blocking) const {
  ZAVDlgBoxRecord record;
  record.name = GetName().Str();
  record.kind = "notify";
  record.style = GetStyle();
  record.title = GetTitle().Str();
  record.text = GetShownText().Str();
  record.blocking = blocking;
  return record;
}

// Text and title have to be set before MakeRecord reads them, and both stay on the box afterwards.
// An empty text still falls back to the resource. The answer comes straight from ZAVDlgBoxes; this
// path does not change the visibility itself.
int ZAVDlgNotify::DisplayBlocked(const ZAVUnicodeString& text, const ZAVUnicodeString& title) {
  _text = text;
  SetTitle(title);
  return ZAVDlgBoxes::AnswerNotify(MakeRecord(true));
}

void ZAVDlgNotify::OnShown() {
  ZAVDlgBoxes::RecordShown(MakeRecord(false));
  ZAVDlgDialog::OnShown();
}

// A question box with the text Save? gives: question [Yes] [No] text="Save?". The kind bits are
// tested one by one, so a style with several of them lists several names.
std::string ZAVDlgNotify::DescribeState() const {
  struct Kind {
    uint64_t bit;
    const char* name;
  };
  static constexpr Kind kKinds[] = {{ZAVDlgNfyError, "error"},
                                    {ZAVDlgNfyWarning, "warning"},
                                    {ZAVDlgNfyInformation, "information"},
                                    {ZAVDlgNfyQuestion, "question"}};
  const uint64_t style = GetStyle();
  std::string state;
  for (const Kind& k : kKinds)
    if (style & k.bit) state += std::string(k.name) + " ";
  // The buttons in the order they are shown.
  struct Button {
    int answer;
    const char* label;
  };
  static constexpr Button kButtons[] = {
      {ZAVDlgNotifyYes, "[Yes]"}, {ZAVDlgNotifyNo, "[No]"}, {ZAVDlgNotifyOK, "[OK]"}, {ZAVDlgNotifyCancel, "[Cancel]"}};
  std::string buttons;
  for (const Button& b : kButtons)
    if (Offers(b.answer)) buttons += (buttons.empty() ? "" : " ") + std::string(b.label);
  return state + buttons + " text=" + ZAVDlgQuote(GetShownText());
}

// --- File box ---

ZAVDlgFile::ZAVDlgFile(ZAVDialog* parent, const ZAVString& name, uint64_t style) : ZAVDlgDialog(parent, name, style) {}

void ZAVDlgFile::SetFilterStrings(const ZAVUnicodeString* descriptions, const ZAVUnicodeString* patterns, int count) {
  // Cleared before the check, so null arrays or a count of 0 remove the earlier filters. Otherwise
  // both arrays must hold count entries.
  _filters.clear();
  if (!descriptions || !patterns) return;
  for (int i = 0; i < count; ++i) _filters.emplace_back(descriptions[i], patterns[i]);
}

// The selection keeps the full path, while ZAVSplitPath refills the directory and file name from
// it. The answer is stored before the OK notification goes out, so callbacks find all of it in
// place.
void ZAVDlgFile::Choose(const ZAVUnicodeString& path) {
  _selection = path;
  ZAVSplitPath(path, _directory, _fileName);
  _answer = ZAVDlgNotifyOK;
  SendNotification(this, GetDiaOKNotification());
}

// The answer is set before callbacks run. Selection, directory and file name keep their values, so
// after a cancel they are no sign of a choice; the answer is.
void ZAVDlgFile::Cancel() {
  _answer = ZAVDlgNotifyCancel;
  SendNotification(this, GetDiaCANCELNotification());
}

// Shows the box if needed and returns the answer it has by then. An answer still 0 means nobody
// chose, and nobody will during this call, so it is turned into a cancel, with its notification.
int ZAVDlgFile::DisplayBlocked() {
  if (GetVisibility() != ZAVDlgShow) SetVisibility(ZAVDlgShow);
  if (_answer == 0) Cancel();
  return _answer;
}

void ZAVDlgFile::OnShown() {
  // Forgets the answer of an earlier showing, which DisplayBlocked would otherwise return for this
  // one.
  _answer = 0;
  ZAVDlgBoxRecord record;
  record.name = GetName().Str();
  record.kind = "file";
  record.style = GetStyle();
  record.title = GetTitle().Str();
  // What it was opened with (start folder, file name, pattern, filters): the
  // answer changes the folder and the selection.
  record.text = DescribeState();
  record.blocking = true;  // modal: nothing goes on until it is answered
  bool ok = false;
  std::string path;
  // A scripted answer is taken now but carried out at the end, so that the record can state it in
  // advance.
  record.scripted = ZAVDlgBoxes::TakeFileAnswer(record.name, ok, path);
  if (record.scripted) record.answer = ok ? ZAVDlgNotifyOK : ZAVDlgNotifyCancel;
  // Recorded before the answer is acted on, so this box comes ahead of boxes that the answer's
  // callbacks may show.
  ZAVDlgBoxes::RecordShown(record);
  ZAVDlgDialog::OnShown();
  if (!record.scripted) return;  // the user answers with ZAVDlgUser::ChooseFile or PressCancel
  // Runs after the base class has handled the showing, because both calls send notifications whose
  // callbacks may act on the box.
  if (ok)
    Choose(ZAVUnicodeString(path));
  else
    Cancel();
}

// Empty fields are left out. A box with just a directory and one filter gives: [OK] [Cancel]
// directory="/tmp" filter="All":"*".
std::string ZAVDlgFile::DescribeState() const {
  struct Field {
    const char* name;
    const ZAVUnicodeString& value;
  };
  const Field fields[] = {
      {"directory", _directory}, {"file", _fileName}, {"pattern", _pattern}, {"selection", _selection}};
  std::string state = "[OK] [Cancel]";
  for (const Field& f : fields)
    if (!f.value.IsEmpty()) state += std::string(" ") + f.name + "=" + ZAVDlgQuote(f.value);
  for (const auto& [description, pattern] : _filters)
    state += " filter=" + ZAVDlgQuote(description) + ":" + ZAVDlgQuote(pattern);
  return state;
}
