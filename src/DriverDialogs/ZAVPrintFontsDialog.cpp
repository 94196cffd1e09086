// The font frames (map in ZAVPrintFontsDialog.h): the shared controls and preview
// first, then the CGM, SVG and PDF frames.
#include "ZAVPrintFontsDialog.h"

#include "ZAVDlgHelpers.h"
#include "ZAVFont.h"
#include "ZAVPrintGetFontFromName.h"

namespace {

constexpr const char* kSample = "AaBbCcYyZz";
constexpr const char* kEmbedded = "Embedded";
constexpr const char* kNotEmbedded = "NotEmbedded";
// The PDF frame's embedding states: the check follows the font's embedding; cannot
// be embedded (no font, or a font that cannot be kept); may not be embedded (its
// licence refuses it), which the warning says.
constexpr const char* kEnable = "ENABLE";
constexpr const char* kDisable = "DISABLE";
constexpr const char* kBlocked = "BLOCKED";

bool Is(const ZAVUnicodeString& text, const char* value) { return text.Str() == value; }

// With notify at 1 the callbacks attached to the radio run as if the user had clicked; with 0 only
// the display changes.
void Check(ZAVDlgRadioButton* radio, int notify) { radio->SetState(ZAVDlgCheck, notify); }
unsigned long Sensitivity(bool on) { return on ? ZAVDlgEnable : ZAVDlgDisable; }

}  // namespace

// ---------------------------------------------------------------- shared

ZAVPrintFontFrame::ZAVPrintFontFrame(ZAVDialog* parent, const ZAVString& name, uint64_t style, const char* className)
    : ZAVDlgFrame(parent, name, style), _className(className) {}

// The viewer was given the preview as a raw pointer, so it must let go before the member frees the
// object.
ZAVPrintFontFrame::~ZAVPrintFontFrame() {
  if (_viewer && _preview) _viewer->RemoveRepresentation(_preview.get());
}

ZAVString ZAVPrintFontFrame::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString(_className) : ZAVDlgFrame::GetResourceFilename(level - 1);
}

ZAVPrintFontFrame::Texts ZAVPrintFontFrame::Copy(const ZAVListValZAVUnicodeString* list) {
  return list ? list->Items() : Texts();
}

// Appends one action per font, in font order, and does not clear the caller's list first.
void ZAVPrintFontFrame::GetListOfAction(ZAVListValZAVUnicodeString* actions) const {
  if (!actions) return;
  for (const ZAVUnicodeString& action : _actions) actions->Append(action);
}

void ZAVPrintFontFrame::On(ZAVCommand* publisher, ZAVNotification* n, std::function<void()> action) {
  AddAnalyseNotificationCB(publisher, n->IsA(),
                           Method([action](ZAVCommand*, ZAVNotification*, void*) { action(); }), nullptr);
}

// The lines follow _fonts one for one, so a selected line is directly an index into _fonts and the
// lists parallel to it. _fonts must therefore be filled before this runs.
void ZAVPrintFontFrame::MakeFontList(int selectFirst) {
  _fontList = new ZAVDlgCombo(this, "FontList");
  for (const ZAVUnicodeString& font : _fonts) _fontList->SetLine(font);
  _fontList->SetVisibleLineCount(5);
  _fontList->SetVisibleTextWidth(15);
  if (selectFirst && !_fonts.empty()) _fontList->SetSelect(0, 1);
}

void ZAVPrintFontFrame::MakeRadios(int checkDiscretized) {
  _radioFrame = new ZAVDlgFrame(this, "Frame", 0xC0000);
  _discretized = new ZAVDlgRadioButton(_radioFrame, "Discretized");
  if (checkDiscretized) Check(_discretized, 1);
  _notSubstituted = new ZAVDlgRadioButton(_radioFrame, "NotSubstituted");
  _substituted = new ZAVDlgRadioButton(_radioFrame, "Substituted");
  _discretized->SetGridConstraints(0, 0);
  _notSubstituted->SetGridConstraints(1, 0);
  _substituted->SetGridConstraints(2, 0);
}

// Shows the labels while the choice is stored from _subValues at the same index, so both lists
// must have the same length and order.
void ZAVPrintFontFrame::MakeSubstituteList(int visibleLines) {
  _subList = new ZAVDlgCombo(this, "FontListSub");
  for (const ZAVUnicodeString& label : _subLabels) _subList->SetLine(label);
  _subList->SetVisibleLineCount(visibleLines);
  _subList->SetVisibleTextWidth(12);
}

void ZAVPrintFontFrame::MakeViewer() {
  _viewerFrame = new ZAVDlgFrame(this, "ViewerFrame", 0xC0000);
  _box = new ZAVDlgBlackBox(_viewerFrame, "WinMotifFrame");
  _box->SetRectangleDimensions(1, 1, 30, 230);
  // Creation waits for the box's own notification, because the viewer is attached to the box's
  // native parent widget. Until then _viewer is null and ShowPreview does nothing.
  On(_box, _box->GetBlackBoxCreateNotification(), [this] { CreateViewer(); });
}

// Needs the combos and frames to be made already. The extra controls share row 1 with the viewer,
// from column 1 on: the PDF frame's embedding check lands in column 1 and its warning in column 2.
void ZAVPrintFontFrame::LayOut(std::vector<ZAVDialog*> besideViewer) {
  _fontList->SetGridConstraints(0, 0);
  _radioFrame->SetGridConstraints(0, 1);
  _subList->SetGridConstraints(0, 2);
  _viewerFrame->SetGridConstraints(1, 0);
  for (size_t i = 0; i < besideViewer.size(); ++i) besideViewer[i]->SetGridConstraints(1, static_cast<int>(i) + 1);
}

void ZAVPrintFontFrame::CreateViewer() {
  if (_viewer) return;  // once, at the first realization
  _box->SetVisibility(ZAVDlgHide);
  _viewer = ZAVSmartPtr<ZAVViz2DWebViewer>::Adopt(new ZAVViz2DWebViewer("Viewer", 150, 30, 0));
  if (_box->GetNativeWidget()) _viewer->Create(_box->GetNativeParentWidget());
  _viewer->SetGraduatedBackground(0);
  _viewer->SetBackgroundColor(1.f, 1.f, 1.f, 1.f);
  _viewer->Reframe();
  _viewer->Draw();
}

void ZAVPrintFontFrame::IndexFonts() {
  // Holds, for each font of the frame, its index in the ZAVFont table, or -1 while no entry
  // matches. ShowPreview takes the face from here.
  _fontIndex.assign(_fonts.size(), -1);
  // The count is read again after each font: the table may grow while it is read.
  for (int i = 0; i < ZAVFont::sGetFontCount(); ++i) {
    std::string name, second;
    int outline = 0;
    if (!ZAVFont::sGetFontGeneralInformation(i, name, outline, second)) continue;
    std::string candidate;
    // Fonts that are not outlines are matched by name without the ".font" ending, so "abc.font" is
    // compared as "abc".
    if (!outline) {
      constexpr std::string_view kSuffix = ".font";
      candidate = name.ends_with(kSuffix) ? name.substr(0, name.size() - kSuffix.size()) : name;
    } else {
      int bold = 1, italic = 1;
      // An outline family counts by its regular upright face.
      if (!ZAVOutlineFont::sGetFontOtherGeneralInformation(i, candidate, bold, italic) || bold || italic) continue;
    }
    for (size_t f = 0; f < _fonts.size(); ++f)
      if (_fonts[f].Str() == candidate) {
        // A later table entry with the same name overwrites the index, so the last match wins. The
        // break means that a name listed twice in _fonts is indexed at its first place only.
        _fontIndex[f] = i;
        break;
      }
  }
}

// A result of 0 or more is a valid index into both _fonts and _actions, which lets callers use it
// after one test. No combo, no selection or a line past either list gives -1.
int ZAVPrintFontFrame::SelectedFont() const {
  const int line = _fontList ? _fontList->GetSelect() : -1;
  return line >= 0 && line < static_cast<int>(_fonts.size()) && line < static_cast<int>(_actions.size()) ? line : -1;
}

// Serves two questions: which line an action's text stands for, and whether a font is itself one
// of the substitutes.
int ZAVPrintFontFrame::SubstituteOf(const ZAVUnicodeString& text) const {
  for (size_t i = 0; i < _subValues.size(); ++i)
    if (_subValues[i] == text) return static_cast<int>(i);
  return -1;
}

bool ZAVPrintFontFrame::IsChecked(const ZAVDlgRadioButton* radio) { return ZAVDlgHelpers::IsChecked(radio); }

void ZAVPrintFontFrame::ShowPreview(int font) {
  if (!_viewer) return;
  // The old preview leaves the viewer before it is destroyed, since the viewer works with a raw
  // pointer to it.
  if (_preview) {
    _viewer->RemoveRepresentation(_preview.get());
    _preview.reset();
  }
  const ZAVFont* face = nullptr;
  if (font >= 0 && font < static_cast<int>(_fontIndex.size()) && _fontIndex[static_cast<size_t>(font)] != -1) {
    // The stored index counts from 0 but the name is asked for with index + 1, so entry 4 is
    // requested as 5. An unindexed font, or one whose lookup fails, leaves face null for the
    // sample text.
    const std::string name = ZAVFont::sGetFontName(_fontIndex[static_cast<size_t>(font)] + 1);
    if (ZAVFontGetFontForVersion(name, face, 0) < 0) face = nullptr;
  }
  auto text = std::make_unique<ZAV2DGeometricTextGP>(ZAVMathPoint2Df{0.f, 0.f}, kSample, 10.f, face);
  ZAV2DBoundingBox box;
  // The box has to be measured here, because text is null once release() has handed the primitive
  // to the representation.
  text->Get(box);
  _preview = std::make_unique<ZAV2DCustomRep>(ZAVGraphicPrimitivePtr(text.release()));
  _preview->SetGraphicAttributeSet(0, 255);
  _preview->SetBoundingElement(box);
  _viewer->AddRepresentation(_preview.get());
  _viewer->Draw();
  _viewer->Reframe();
}

void ZAVPrintFontFrame::ChooseSubstitute() {
  const int font = SelectedFont();
  if (font < 0) return;
  const int line = _subList->GetSelect();
  // A line outside the substitute list stores an empty text as the action.
  _actions[static_cast<size_t>(font)] =
      line >= 0 && line < static_cast<int>(_subValues.size()) ? _subValues[static_cast<size_t>(line)] : ZAVUnicodeString();
}

void ZAVPrintFontFrame::StoreRadioChoice() {
  const int font = SelectedFont();
  // Two radios share this callback, so it looks at which one is checked now and not at which one
  // sent the notification.
  if (font >= 0 && IsChecked(_discretized)) _actions[static_cast<size_t>(font)] = ZAVPrintFontDiscretized;
  else if (font >= 0 && IsChecked(_notSubstituted)) _actions[static_cast<size_t>(font)] = ZAVPrintFontNotSubstituted;
  // Checking "Substituted" changes no action: choosing a substitute line does.
  _subList->SetSensitivity(ZAVDlgDisable);
}

// The Not Substituted radio is checked silently: its callback would store "Not
// Substituted" over a substitute that the list does not offer, which stays the
// font's action.
void ZAVPrintFontFrame::ShowAction(int font) {
  ZAVUnicodeString& action = _actions[static_cast<size_t>(font)];
  // Read from the radio itself, so ShowFont must set its sensitivity for the new font before
  // calling this. Otherwise the previously shown font would decide whether this one may be kept.
  const bool keepAllowed = _notSubstituted->GetSensitivity() == ZAVDlgEnable;
  auto discretize = [&] {
    Check(_discretized, 1);
    action = ZAVPrintFontDiscretized;
  };
  if (Is(action, ZAVPrintFontDiscretized)) {
    Check(_discretized, 1);
  } else if (Is(action, ZAVPrintFontNotSubstituted)) {
    if (keepAllowed) Check(_notSubstituted, 0);
    else discretize();
  } else {
    // Text that is neither of the two keywords is taken for a substitute. If the list offers it,
    // its line is selected with notification, and ChooseSubstitute stores the same value again. If
    // not, the action survives only where the font may be kept; elsewhere it is replaced by
    // discretized.
    Check(_substituted, 1);
    if (const int line = SubstituteOf(action); line >= 0) _subList->SetSelect(line, 1);
    else if (keepAllowed) Check(_notSubstituted, 0);
    else discretize();
  }
  _subList->SetSensitivity(Sensitivity(IsChecked(_substituted)));
  ShowPreview(font);
}

// The constructors must fill the lists first, since the combos are loaded from them here.
// Callbacks are attached after the controls are made, so the initial selection and the initial
// radio check change no action.
void ZAVPrintFontFrame::BuildActionFrame(int selectFirst, std::function<void()> showFont) {
  MakeFontList(selectFirst);
  MakeRadios(1);
  MakeSubstituteList(3);
  MakeViewer();
  On(_fontList, _fontList->GetComboSelectNotification(), std::move(showFont));
  On(_subList, _subList->GetComboSelectNotification(), [this] { ChooseSubstitute(); });
  On(_discretized, _discretized->GetRadBModifyNotification(), [this] { StoreRadioChoice(); });
  On(_notSubstituted, _notSubstituted->GetRadBModifyNotification(), [this] { StoreRadioChoice(); });
  On(_substituted, _substituted->GetRadBModifyNotification(), [this] { _subList->SetSensitivity(ZAVDlgEnable); });
  LayOut();
  IndexFonts();
}

// ---------------------------------------------------------------- CGM

ZAVPrintFontsDialog::ZAVPrintFontsDialog(ZAVDialog* parent, const ZAVString& name,
                                         const ZAVListValZAVUnicodeString* fonts,
                                         const ZAVListValZAVUnicodeString* substituteValues,
                                         const ZAVListValZAVUnicodeString* substituteLabels,
                                         const ZAVListValZAVUnicodeString* actions, uint64_t style)
    : ZAVPrintFontFrame(parent, name, style, "ZAVPrintFontsDialog") {
  // Fonts and actions are paired by position. Lists of unequal length cannot be paired, so neither
  // is taken and the frame stays without fonts.
  if (fonts && actions && fonts->Size() == actions->Size()) {
    _fonts = Copy(fonts);
    _actions = Copy(actions);
  }
  if (substituteValues && substituteLabels && substituteValues->Size() == substituteLabels->Size()) {
    _subValues = Copy(substituteValues);
    _subLabels = Copy(substituteLabels);
  }
  BuildActionFrame(1, [this] { ShowFont(); });
}

void ZAVPrintFontsDialog::ShowFont() {
  const int font = SelectedFont();
  if (!HasControls() || _fonts.empty() || _actions.empty() || font < 0) return;
  const bool isSubstitute = SubstituteOf(_fonts[static_cast<size_t>(font)]) >= 0;
  // A font that is itself a substitute cannot be kept as it is, even when the profile would allow
  // it. This must precede ShowAction, which reads the radio's sensitivity.
  _notSubstituted->SetSensitivity(Sensitivity(!isSubstitute && _allowNotSubstituted == 1));
  ShowAction(font);
}

void ZAVPrintFontsDialog::AllowNotSubstituted(int allowed) {
  if (!HasControls()) return;
  // Remembered for the fonts selected later, because ShowFont reads it each time. Only 1 means
  // allowed; a 2 counts as 0.
  _allowNotSubstituted = allowed == 1 ? 1 : 0;
  if (_allowNotSubstituted) {
    _notSubstituted->SetSensitivity(ZAVDlgEnable);
    return;
  }
  _notSubstituted->SetSensitivity(ZAVDlgDisable);
  // Only the selected font changes at once. Another font stored as not substituted is turned to
  // discretized by ShowAction when it is selected.
  if (IsChecked(_notSubstituted)) {
    Check(_discretized, 1);
    if (const int font = SelectedFont(); font >= 0) _actions[static_cast<size_t>(font)] = ZAVPrintFontDiscretized;
  }
}

// ---------------------------------------------------------------- SVG

ZAVPrintSVGFontsDialog::ZAVPrintSVGFontsDialog(ZAVDialog* parent, const ZAVString& name,
                                               const ZAVListValZAVUnicodeString* fonts,
                                               const ZAVListValZAVUnicodeString* substitutes,
                                               const ZAVListValZAVUnicodeString* actions, uint64_t style)
    : ZAVPrintFontFrame(parent, name, style, "ZAVPrintSVGFontsDialog") {
  if (fonts && actions && fonts->Size() == actions->Size()) {
    _fonts = Copy(fonts);
    _actions = Copy(actions);
  }
  // One list serves as both values and labels, so the text the user reads is the text that is
  // stored.
  _subValues = _subLabels = Copy(substitutes);
  BuildActionFrame(0, [this] { ShowFont(); });
  // Last, with the callbacks in place: the first font shows its own action.
  if (!_fonts.empty()) _fontList->SetSelect(0, 1);
}

void ZAVPrintSVGFontsDialog::ShowFont() {
  const int font = SelectedFont();
  if (!HasControls() || _fonts.empty() || _actions.empty() || font < 0) return;
  // No profile enters here, unlike in the CGM frame: only a font that is itself a substitute loses
  // this choice.
  _notSubstituted->SetSensitivity(Sensitivity(SubstituteOf(_fonts[static_cast<size_t>(font)]) < 0));
  ShowAction(font);
}

// ---------------------------------------------------------------- PDF

ZAVPrintPDFFontsDialog::ZAVPrintPDFFontsDialog(ZAVDialog* parent, const ZAVString& name,
                                               const ZAVListValZAVUnicodeString* fonts,
                                               const ZAVListValZAVUnicodeString* substitutes,
                                               const ZAVListValZAVUnicodeString* actions,
                                               const ZAVListValZAVUnicodeString* embeddings, uint64_t style)
    : ZAVPrintFontFrame(parent, name, style, "ZAVPrintPDFFontsDialog") {
  if (fonts && actions && fonts->Size() == actions->Size()) {
    // The ZAV lists are read from 1 up to and including Size(), while the vectors filled below
    // count from 0.
    for (int i = 1; i <= fonts->Size(); ++i) {
      const ZAVUnicodeString& fontName = (*fonts)[i];
      // A font the record lists no embedding for is not embedded.
      ZAVUnicodeString embedding = embeddings && i <= embeddings->Size() ? (*embeddings)[i] : kNotEmbedded;
      // Starts from a font that can be embedded and kept; the branches below take these away as
      // the font requires.
      const char* state = kEnable;
      const char* keep = "YES";
      const ZAVFont* font = ZAVPrintGetFontFromName(fontName.Str());
      if (!font) {
        keep = "NO";
        state = kDisable;
        embedding = kNotEmbedded;
      } else if (font->GetType() == ZAVFontStroke || font->GetType() == ZAVFontBitmap) {
        keep = "NO";
        // A stroke or bitmap font already recorded as embedded stays in the enabled state, so its
        // check can still be changed.
        if (Is(embedding, kNotEmbedded)) state = kDisable;
      } else if ((font->GetType() == ZAVFontTrueType || font->GetType() == ZAVFontOpenTypeCFF) &&
                 !font->IsEmbeddingAllowed()) {
        state = kBlocked;
        embedding = kNotEmbedded;
      }
      // The five vectors grow together, so one font index is valid for all of them.
      _fonts.push_back(fontName);
      _actions.push_back((*actions)[i]);
      _embeddings.push_back(embedding);
      _states.push_back(state);
      _keep.push_back(keep);
    }
  }
  _subValues = _subLabels = Copy(substitutes);
  MakeFontList(0);
  MakeRadios(0);
  _warning = new ZAVDlgLabel(this, "EmbeddingWarning");
  _warning->SetIconName("I_QualityWarning");
  _embedded = new ZAVDlgCheckButton(this, "FontFileEmbedded");
  MakeSubstituteList(5);
  MakeViewer();
  LayOut({_embedded, _warning});
  On(_fontList, _fontList->GetComboSelectNotification(), [this] { Refresh(); });
  On(_subList, _subList->GetComboSelectNotification(), [this] {
    // Without this test ChooseSubstitute would blank the action when no valid line is selected.
    // Here the action is kept, and Refresh shows it again.
    if (SelectedFont() >= 0 && _subList->GetSelect() >= 0 && _subList->GetSelect() < static_cast<int>(_subValues.size()))
      ChooseSubstitute();
    Refresh();
  });
  for (ZAVDlgRadioButton* radio : {_discretized, _notSubstituted, _substituted})
    On(radio, radio->GetRadBModifyNotification(), [this] { RadioChanged(); });
  On(_embedded, _embedded->GetChkBModifyNotification(), [this] { EmbeddingChanged(); });
  IndexFonts();
}

void ZAVPrintPDFFontsDialog::GetListOfEmbedding(ZAVListValZAVUnicodeString* embeddings) const {
  if (!embeddings) return;
  for (const ZAVUnicodeString& embedding : _embeddings) embeddings->Append(embedding);
}

// The mode affects only what is shown: the stored embeddings are not touched, so turning it off
// brings the font's own choice back.
void ZAVPrintPDFFontsDialog::SetPDFAMode(bool on) {
  _pdfa = on;
  Refresh();
}

// Redraws the controls from the selected font's stored values: the embedding first, then the
// action, which can overrule it. States and selections are set without notification; otherwise the
// callbacks would call Refresh again from within.
void ZAVPrintPDFFontsDialog::Refresh() {
  const int font = SelectedFont();
  if (!HasControls() || !_embedded || !_warning || _fonts.empty() || _actions.empty() || _embeddings.empty() ||
      font < 0)
    return;
  const size_t f = static_cast<size_t>(font);
  const bool keep = _keep[f].Str() == "YES";
  auto embeddedCheck = [this](bool checked, bool sensitive) {
    _embedded->SetState(ZAVDlgHelpers::CheckState(checked), 0);
    _embedded->SetSensitivity(Sensitivity(sensitive));
  };
  if (Is(_embeddings[f], kNotEmbedded)) _embedded->SetState(ZAVDlgUncheck, 0);
  else if (Is(_embeddings[f], kEmbedded)) _embedded->SetState(ZAVDlgCheck, 0);

  if (Is(_states[f], kDisable)) {
    embeddedCheck(false, false);
    _warning->SetVisibility(ZAVDlgHide);
  } else if (Is(_states[f], kBlocked)) {
    embeddedCheck(false, false);
    _warning->SetVisibility(ZAVDlgShow);
  } else {
    _warning->SetVisibility(ZAVDlgHide);
    // In PDF/A mode the font file is shown as embedded and the user cannot change it.
    if (_pdfa) embeddedCheck(true, false);
    else _embedded->SetSensitivity(ZAVDlgEnable);
  }
  _notSubstituted->SetSensitivity(Sensitivity(keep));

  ZAVUnicodeString& action = _actions[f];
  if (Is(action, ZAVPrintFontDiscretized)) {
    Check(_discretized, 0);
    _subList->SetSensitivity(ZAVDlgDisable);
    // A discretized font is shown with no font file, whatever the embedding state set above, so
    // the check is cleared and locked and the warning hidden.
    embeddedCheck(false, false);
    _warning->SetVisibility(ZAVDlgHide);
  } else if (Is(action, ZAVPrintFontNotSubstituted)) {
    _subList->SetSensitivity(ZAVDlgDisable);
    if (keep) {
      Check(_notSubstituted, 0);
    } else {
      Check(_discretized, 0);
      // The font cannot be kept, so the stored action is corrected along with the radio, and OK
      // will deliver what the frame shows.
      action = ZAVPrintFontDiscretized;
    }
  } else {
    _subList->SetSensitivity(ZAVDlgEnable);
    Check(_substituted, 0);
    if (const int line = SubstituteOf(action); line >= 0) {
      _subList->SetSelect(line, 0);
      // A substitute is written as a font file only when it is an outline face.
      const bool trueType = _subLabels[static_cast<size_t>(line)].Str().find("(TrueType)") != std::string::npos;
      if (trueType && _pdfa) embeddedCheck(true, false);
      else if (trueType) _embedded->SetSensitivity(ZAVDlgEnable);
      else embeddedCheck(false, false);
    } else if (keep) {
      // The list does not offer the action's text. The radio shows the font as kept, but the
      // stored text stays as it was.
      Check(_notSubstituted, 0);
    } else {
      Check(_discretized, 0);
      action = ZAVPrintFontDiscretized;
    }
  }
  ShowPreview(font);
}

void ZAVPrintPDFFontsDialog::RadioChanged() {
  const int font = SelectedFont();
  if (font < 0) return;
  ZAVUnicodeString& action = _actions[static_cast<size_t>(font)];
  // Follows the radio that is checked now, as all three share this callback. With no substitutes
  // at all, checking "Substituted" stores nothing, and Refresh puts the radio back to the stored
  // action.
  if (IsChecked(_discretized)) {
    action = ZAVPrintFontDiscretized;
  } else if (IsChecked(_notSubstituted)) {
    action = ZAVPrintFontNotSubstituted;
  } else if (IsChecked(_substituted) && !_subValues.empty()) {
    // With no substitute line chosen yet the first one stands: the list is
    // insensitive until a substitute is the action, so the user could not choose one.
    const int line = _subList->GetSelect();
    action = _subValues[line >= 0 && line < static_cast<int>(_subValues.size()) ? static_cast<size_t>(line) : 0];
  }
  Refresh();
}

// Refresh sets the check without notification, so a state it forces or locks does not end up in
// the stored embeddings.
void ZAVPrintPDFFontsDialog::EmbeddingChanged() {
  if (const int font = SelectedFont(); font >= 0)
    _embeddings[static_cast<size_t>(font)] = ZAVDlgHelpers::IsChecked(_embedded) ? kEmbedded : kNotEmbedded;
}
