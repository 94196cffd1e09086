#pragma once
// The font frames of the CGM, PDF and SVG option dialogs: per font of the driver
// record, what its text becomes in the file, with a sample of the font.
//
//   ZAVPrintFontFrame       what the three share: the controls, the lists, the font
//                           index table and the preview (not a frame of its own)
//   ZAVPrintFontsDialog     CGM: substitutes with values and labels; Not Substituted
//                           may be forbidden (AllowNotSubstituted)
//   ZAVPrintSVGFontsDialog  SVG: one substitute list for values and labels
//   ZAVPrintPDFFontsDialog  PDF: per font also its embedding, with a PDF/A mode in
//                           which every font that can be embedded is
//
// An action is a text per font: "Discretized" (the text is written as geometry),
// "Not Substituted" (the font is used unchanged) or the value of a substitute (the
// font that replaces it). A frame edits its own copies of the lists given to it:
// nothing reaches the record before the dialog's OK, which reads the frame back
// (GetListOfAction, GetListOfEmbedding).
//
// Lists are taken as pointers, each may be null; fonts and actions count only when
// both are given and of one size (otherwise the frame has no fonts), and likewise
// the CGM frame's substitute values and labels.
#include "ZAV2DGeometricTextGP.h"
#include "ZAVCollections.h"
#include "ZAVDlgBlackBox.h"
#include "ZAVDlgControls.h"
#include "ZAVUnicodeString.h"
#include "ZAVViz2DWebViewer.h"

#include <functional>
#include <memory>
#include <vector>

inline constexpr const char* ZAVPrintFontDiscretized = "Discretized";
inline constexpr const char* ZAVPrintFontNotSubstituted = "Not Substituted";

class ZAVPrintFontFrame : public ZAVDlgFrame {
public:
  ~ZAVPrintFontFrame() override;
  ZAVString GetResourceFilename(int level = 0) const override;

  // Appends the actions, in font order, to the list (nothing for null).
  void GetListOfAction(ZAVListValZAVUnicodeString* actions) const;

protected:
  ZAVPrintFontFrame(ZAVDialog* parent, const ZAVString& name, uint64_t style, const char* className);

  using Texts = std::vector<ZAVUnicodeString>;
  static Texts Copy(const ZAVListValZAVUnicodeString* list);

  // The controls, each made in the order a frame's constructor calls them.
  void MakeFontList(int selectFirst);
  void MakeRadios(int checkDiscretized);
  void MakeSubstituteList(int visibleLines);
  void MakeViewer();
  // The rows: the font list, the radios and the substitutes; then the viewer frame
  // (with what the PDF frame puts beside it).
  void LayOut(std::vector<ZAVDialog*> besideViewer = {});
  // Finds each font of the list in the platform's font table.
  void IndexFonts();
  // The CGM and SVG frames' controls, subscriptions and rows, in that order: a font
  // chosen calls showFont, a radio stores its choice, a substitute becomes the action.
  void BuildActionFrame(int selectFirst, std::function<void()> showFont);

  // The selected font (0-based), -1 when the selected line is no font's.
  int SelectedFont() const;
  // The position of the text among the substitute values, -1 when it is none.
  int SubstituteOf(const ZAVUnicodeString& text) const;
  bool HasControls() const { return _fontList && _subList && _discretized && _notSubstituted && _substituted; }
  static bool IsChecked(const ZAVDlgRadioButton* radio);
  // The sample of the font at that position, in place of the one shown; nothing
  // before the viewer exists.
  void ShowPreview(int font);

  // Subscribes an action to a notification of a control of the frame.
  void On(ZAVCommand* publisher, ZAVNotification* n, std::function<void()> action);

  // The text at a substitute line becomes the selected font's action (empty beyond
  // the values).
  void ChooseSubstitute();
  // The CGM and SVG frames' radio callback: "Discretized" or "Not Substituted" becomes
  // the selected font's action, and the substitutes are insensitive.
  void StoreRadioChoice();
  // The CGM and SVG frames: the radios and substitute line of the font's action (an
  // action the radios cannot show as it is becomes "Discretized"), then its sample.
  void ShowAction(int font);

  ZAVDlgCombo* _fontList = nullptr;
  ZAVDlgCombo* _subList = nullptr;
  ZAVDlgFrame* _radioFrame = nullptr;
  ZAVDlgRadioButton* _discretized = nullptr;
  ZAVDlgRadioButton* _notSubstituted = nullptr;
  ZAVDlgRadioButton* _substituted = nullptr;
  ZAVDlgFrame* _viewerFrame = nullptr;
  ZAVDlgBlackBox* _box = nullptr;

  Texts _fonts, _subValues, _subLabels, _actions;
  std::vector<int> _fontIndex;  // per font, its index in the font table, -1 when none

private:
  void CreateViewer();

  const char* _className;
  ZAVSmartPtr<ZAVViz2DWebViewer> _viewer;
  std::unique_ptr<ZAV2DCustomRep> _preview;
};

class ZAVPrintFontsDialog final : public ZAVPrintFontFrame {
public:
  ZAVPrintFontsDialog(ZAVDialog* parent, const ZAVString& name, const ZAVListValZAVUnicodeString* fonts,
                      const ZAVListValZAVUnicodeString* substituteValues,
                      const ZAVListValZAVUnicodeString* substituteLabels, const ZAVListValZAVUnicodeString* actions,
                      uint64_t style);
  // 1 allows the Not Substituted choice; anything else forbids it, and a shown font
  // kept Not Substituted becomes Discretized (other fonts when they are shown).
  void AllowNotSubstituted(int allowed);

private:
  void ShowFont();
  int _allowNotSubstituted = 1;
};

class ZAVPrintSVGFontsDialog final : public ZAVPrintFontFrame {
public:
  ZAVPrintSVGFontsDialog(ZAVDialog* parent, const ZAVString& name, const ZAVListValZAVUnicodeString* fonts,
                         const ZAVListValZAVUnicodeString* substitutes, const ZAVListValZAVUnicodeString* actions,
                         uint64_t style);

private:
  void ShowFont();
};

class ZAVPrintPDFFontsDialog final : public ZAVPrintFontFrame {
public:
  ZAVPrintPDFFontsDialog(ZAVDialog* parent, const ZAVString& name, const ZAVListValZAVUnicodeString* fonts,
                         const ZAVListValZAVUnicodeString* substitutes, const ZAVListValZAVUnicodeString* actions,
                         const ZAVListValZAVUnicodeString* embeddings, uint64_t style);
  // Appends "Embedded" or "NotEmbedded" per font, in font order (nothing for null).
  void GetListOfEmbedding(ZAVListValZAVUnicodeString* embeddings) const;
  // In PDF/A mode every font that can be embedded shows as embedded; the shown
  // font is refreshed.
  void SetPDFAMode(bool on);

private:
  void Refresh();
  void RadioChanged();
  void EmbeddingChanged();

  ZAVDlgCheckButton* _embedded = nullptr;
  ZAVDlgLabel* _warning = nullptr;
  Texts _embeddings, _states, _keep;
  bool _pdfa = false;
};
