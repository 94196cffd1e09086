// The CGM, PDF and SVG option dialogs and their font frames: what each shows of its
// record, what the user's choices write back at OK, the presets, the exclusive
// groups, the PDF/A warning and the per-font actions and embeddings.
#include "ZAV2DGeometricTextGP.h"
#include "ZAV2DViewer.h"
#include "ZAV2DViewpoint.h"
#include "ZAVDlgUser.h"
#include "ZAVPrintCGMDialog.h"
#include "ZAVPrintPDFDialog.h"
#include "ZAVPrintSVGDialog.h"
#include "ZAVSceneGraphTestControl.h"
#include "ZAVDriverDialogTest.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds the string lists that the records hold. The font, action and embedding lists run in
// parallel: entry i of each one speaks of font i.
ZAVListValZAVUnicodeString List(std::initializer_list<const char*> texts) {
  ZAVListValZAVUnicodeString list;
  for (const char* text : texts) list.Append(text);
  return list;
}
// Copies a record's list into plain strings, so that a whole list can be compared in one
// expectation and printed when it differs.
std::vector<std::string> Texts(const ZAVListValZAVUnicodeString& list) {
  std::vector<std::string> texts;
  for (const ZAVUnicodeString& text : list) texts.push_back(text.Str());
  return texts;
}

// The font frames draw on two sources: the lists of the record, which give the fonts and their
// actions, and the font table set up here, which decides the preview face and whether a font can
// be embedded or kept. The helpers read controls by path in the dialog opened last.
class VectorFormatDialogs : public ZAVDriverDialogTest {
protected:
  void SetUp() override {
    // The font table is filled after the base set-up and before a test opens its dialog. The PDF
    // font test relies on these rows: its "Simplex" is the row "Simplex.font", and its "Nowhere
    // Mono" must stay absent.
    ZAVDriverDialogTest::SetUp();
    // A machine's fonts, as the font table lists them: an embeddable TrueType
    // family, one whose licence refuses embedding, a Type 1 face and a stroke font.
    ZAVSceneGraphTestControl::SetFonts({
        {"DejaVu Sans", "DejaVu Sans", ZAVFontTrueType, 0, 0, "", 1},
        {"DejaVu Sans Bold", "DejaVu Sans", ZAVFontTrueType, 1, 0, "", 1},
        {"Locked Sans", "Locked Sans", ZAVFontTrueType, 0, 0, "", 0},
        {"Courier", "Courier", ZAVFontType1, 0, 0, "", -1},
        {"Simplex.font", "", ZAVFontStroke, 0, 0, "", -1},
    });
  }
  // Serves check buttons and radio buttons alike. What is not a check button is taken for a radio
  // button without a test, so the path must name one of the two.
  bool Checked(const std::string& path) {
    ZAVDialog* c = Control(path);
    if (auto* check = dynamic_cast<ZAVDlgCheckButton*>(c)) return check->GetState() == ZAVDlgCheck;
    return static_cast<ZAVDlgRadioButton*>(c)->GetState() == ZAVDlgCheck;
  }
  bool Sensitive(const std::string& path) { return Control(path)->GetSensitivity() == ZAVDlgEnable; }
  bool Shown(const std::string& path) { return Control(path)->GetVisibility() == ZAVDlgShow; }
  std::string Line(const std::string& path) { return Control<ZAVDlgEditor>(path)->GetText().Str(); }
  int Selected(const std::string& path) { return Control<ZAVDlgCombo>(path)->GetSelect(); }
  // Which of the three action radios of a font frame is checked.
  std::string Radio(const std::string& frame) {
    for (const char* radio : {"Discretized", "NotSubstituted", "Substituted"})
      if (Checked(frame + "/Frame/" + radio)) return radio;
    // This is a real state and not an error: the PDF frame opens with no font selected and no
    // radio checked.
    return "none";
  }
};

// A father that counts the OKs its option dialog sends it.
class Father : public ZAVDlgDialog {
public:
  Father() : ZAVDlgDialog(nullptr, "PrinterConfigureDialog", 0xC0E00) {}
  // Call it once the dialog is open and before its OK, because it needs the child to listen to.
  // Listening also to a dialog that gets cancelled is how a test shows that no OK was sent.
  void Listen(ZAVDialog* child) {
    AddAnalyseNotificationCB(child, "ZAVDlgDiaOKNotification",
                             Method([this](ZAVCommand*, ZAVNotification*, void*) { ++oks; }), nullptr);
  }
  int oks = 0;
};

// ---------------------------------------------------------------- CGM

constexpr const char* kDescription = "Descriptor/MetafileDescription/BPEditor";
constexpr const char* kCGMFonts = "Graphic/FontDialog";

TEST_F(VectorFormatDialogs, TheCGMDialogShowsItsRecordAndAnOKThatChangesNothingKeepsEveryValue) {
  ZAVPrintCGMProperties record;
  // The boxes stand for numbers that do not follow a common pattern. Profile 2 is ATA, bilevel
  // compression 3 is "Groupe3" while "Groupe4" is 2, and color compression 0 is RLE, so a zero
  // does not mean uncompressed there.
  record.SetCGMVersion(1);
  record.SetCGMProfile(2);
  record.SetCGMBeginMetafile("BEGMF plant");
  record.SetCGMBeginPicture("sheet 1");
  // This differs from the text that the ATA box sets, so a dialog that applied its preset while
  // opening would be noticed.
  record.SetCGMMetafileDescription("Plant layout, revision C");
  record.SetCGMVDCType(0);
  record.SetCGMScalingMode(0);
  record.SetCGMScale(2.5f);
  record.SetCGMLineWidthRuleMode(1);
  record.SetCGMCompressionType(3);
  record.SetCGMColorCompressionType(0);
  Father father;
  auto* dialog = Open<ZAVPrintCGMDialog>(&record, &father);
  father.Listen(dialog);

  EXPECT_FALSE(Checked("Level/Version3"));
  EXPECT_TRUE(Checked("Profile/ATA"));
  EXPECT_FALSE(Checked("Profile/ISO"));
  EXPECT_EQ(Line("BeginMetafile/BMEditor"), "BEGMF plant");
  EXPECT_EQ(Line("BeginPicture/BPEditor"), "sheet 1");
  // The record's own description, locked by its ATA profile.
  EXPECT_EQ(Line(kDescription), "Plant layout, revision C");
  EXPECT_FALSE(Sensitive(kDescription));
  EXPECT_TRUE(Checked("VDCType/Integer"));
  EXPECT_FALSE(Checked("VDCType/Real"));
  EXPECT_TRUE(Checked("ScalingMode/Abstract"));
  EXPECT_EQ(Line("ScalingMode/Scale"), "2.5");
  // In abstract mode the record's scale is shown but cannot be edited.
  EXPECT_FALSE(Sensitive("ScalingMode/Scale"));
  EXPECT_TRUE(Checked("LineWidthRuleMode/Scaled"));
  EXPECT_TRUE(Checked("BilevelImage/Groupe3"));
  EXPECT_TRUE(Checked("ColorImage/RLE"));

  // The snapshot goes through the record's own table of fields, so a field added to that table is
  // compared without a change here.
  std::vector<ZAVPrintOptionValue> before;
  for (const ZAVPrintOptionField& field : ZAVPrintCGMProperties::OptionFields()) before.push_back(field.get(record));
  ASSERT_TRUE(OK());
  EXPECT_EQ(record.GetCGMMetafileDescription().Str(), "Plant layout, revision C");
  // Entry i of the snapshot belongs to field i, which needs the table to keep its order between
  // the two calls. The trace names the field that changed.
  for (size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(ZAVPrintCGMProperties::OptionFields()[i].name);
    EXPECT_TRUE(ZAVPrintCGMProperties::OptionFields()[i].get(record) == before[i]);
  }
  EXPECT_EQ(father.oks, 1);
  // The dialog is gone after its OK, so only the pointer's value is asked about and nothing is
  // read through it.
  EXPECT_FALSE(ZAVCommand::IsAlive(dialog));
}

TEST_F(VectorFormatDialogs, ACGMProfileBoxIsAPresetOfTheDescriptionAndOfKeepingFontsUnsubstituted) {
  struct Case {
    const char* box;
    const char* description;
    bool open;  // the description can be edited and a font kept unsubstituted
    int profile;
  };
  const Case cases[] = {
      {"ATA", "ZORVAN CGM Driver - ATA STANDARD 100 LEVEL 1 CLASS 2", false, 2},
      {"CALS", "ZORVAN CGM Driver - MIL-D-28003/BASIC-1", false, 3},
      {"ISO", "ZORVAN CGM Driver", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    ZAVPrintCGMProperties record;
    // The record starts on another profile than the one to be checked, so that checking the box is
    // a change. ISO starts from 3, the other two from 1.
    record.SetCGMProfile(c.profile == 1 ? 3 : 1);
    record.SetCGMListOfFont(List({"DejaVu Sans"}));
    record.SetCGMListOfAction(List({"Discretized"}));
    Open<ZAVPrintCGMDialog>(&record);
    // Only a start from ISO leaves the description open for typing, so the ATA and CALS cases type
    // a text first, and the preset has to replace it. The ISO case starts from CALS, where the
    // editor is locked.
    if (Sensitive(kDescription)) {
      ASSERT_TRUE(Type(kDescription, "typed by the user"));
    }
    ASSERT_TRUE(Check(std::string("Profile/") + c.box, true));
    EXPECT_EQ(Line(kDescription), c.description);
    EXPECT_EQ(Sensitive(kDescription), c.open);
    EXPECT_EQ(Sensitive(std::string(kCGMFonts) + "/Frame/NotSubstituted"), c.open);
    for (const char* other : {"ISO", "ATA", "CALS"})
      EXPECT_EQ(Checked(std::string("Profile/") + other), other == std::string(c.box)) << other;
    ASSERT_TRUE(OK());
    EXPECT_EQ(record.GetCGMProfile(), c.profile);
    EXPECT_EQ(record.GetCGMMetafileDescription().Str(), c.description);
  }
}

TEST_F(VectorFormatDialogs, CGMGroupsStayExclusiveAndAGroupLeftEmptyWritesItsFallbackOrKeepsTheRecord) {
  ZAVPrintCGMProperties record;  // real VDC, metric scale 1, no compression
  // 4 differs from the record's own 1 and from the 0 typed below, so a kept scale can be told from
  // a default or a typed one.
  record.SetCGMScale(4.f);
  Open<ZAVPrintCGMDialog>(&record);
  ASSERT_TRUE(Check("BilevelImage/Groupe4", true));
  EXPECT_FALSE(Checked("BilevelImage/UnCompressed"));
  ASSERT_TRUE(Check("ColorImage/RLE", true));
  EXPECT_FALSE(Checked("ColorImage/UnCompressedClr"));
  ASSERT_TRUE(Check("VDCType/Integer", true));
  EXPECT_FALSE(Checked("VDCType/Real"));
  // Checking "Integer" has already cleared "Real", so clearing "Integer" leaves the group empty.
  // Its fallback is 1, real, whereas an empty line width group leaves the record's 0 alone.
  ASSERT_TRUE(Check("VDCType/Integer", false));     // none checked: real
  ASSERT_TRUE(Check("LineWidthRuleMode/Absolute", false));  // none: kept
  ASSERT_TRUE(Type("ScalingMode/Scale", "0"));      // not above 0: the scale is kept
  ASSERT_TRUE(OK());
  EXPECT_EQ(record.GetCGMCompressionType(), 2);
  EXPECT_EQ(record.GetCGMColorCompressionType(), 0);
  EXPECT_EQ(record.GetCGMVDCType(), 1);
  EXPECT_EQ(record.GetCGMLineWidthRuleMode(), 0);
  EXPECT_EQ(record.GetCGMScale(), 4.f);

  // Metric with a typed scale writes it; abstract never reads the editor; no
  // scaling box checked is metric.
  struct Case {
    const char* check;  // the box checked, or null to uncheck "Metric"
    const char* typed;
    int mode;
    float scale;
  };
  const Case cases[] = {{"Metric", "2.5", 1, 2.5f}, {"Metric", "abc", 1, 4.f}, {"Abstract", "9", 0, 4.f},
                        {nullptr, "7", 1, 4.f}};
  // "abc" gives no scale above 0, so the 4 stays. In the last case no box is checked: the mode
  // written is metric, but the typed 7 is not taken and the 4 stays too.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The cases share one record and the first of them writes 2.5, so scale and mode are set again
    // before each opening.
    record.SetCGMScale(4.f);
    record.SetCGMScalingMode(1);
    Open<ZAVPrintCGMDialog>(&record);
    // The text is typed before the box is checked, because "Abstract" makes the editor
    // insensitive.
    ASSERT_TRUE(Type("ScalingMode/Scale", c.typed));
    ASSERT_TRUE(c.check ? Check(std::string("ScalingMode/") + c.check, true) : Check("ScalingMode/Metric", false));
    EXPECT_EQ(Sensitive("ScalingMode/Scale"), c.check == nullptr || std::string(c.check) == "Metric");
    ASSERT_TRUE(OK());
    EXPECT_EQ(record.GetCGMScalingMode(), c.mode);
    EXPECT_EQ(record.GetCGMScale(), c.scale);
  }
}

// ---------------------------------------------------------------- font frames

TEST_F(VectorFormatDialogs, TheCGMFontFrameGivesEachFontOneOfTheThreeActionsAndOKWritesThem) {
  ZAVPrintCGMProperties record;
  record.SetCGMListOfFont(List({"DejaVu Sans", "Helvetica", "Times"}));
  // An action is "Discretized", "Not Substituted" or the name of the substitute font. The
  // "Courier" here means that Helvetica is replaced by Courier.
  record.SetCGMListOfAction(List({"Not Substituted", "Courier", "Discretized"}));
  record.SetCGMListOfSubFont(List({"Courier", "Times"}));
  // The combo shows these labels but OK writes the names of the list above: choosing "Times (Type
  // 1)" gives the action "Times".
  record.SetCGMListOfSubFontLabel(List({"Courier (Type 1)", "Times (Type 1)"}));
  Open<ZAVPrintCGMDialog>(&record);
  const std::string frame = kCGMFonts;
  EXPECT_EQ(ComboLines(frame + "/FontList"), (std::vector<std::string>{"DejaVu Sans", "Helvetica", "Times"}));
  EXPECT_EQ(ComboLines(frame + "/FontListSub"), (std::vector<std::string>{"Courier (Type 1)", "Times (Type 1)"}));
  // Opening shows line 0 with "Discretized", whatever its action.
  EXPECT_EQ(Selected(frame + "/FontList"), 0);
  EXPECT_EQ(Radio(frame), "Discretized");

  ASSERT_TRUE(Select(frame + "/FontList", 1));
  EXPECT_EQ(Radio(frame), "Substituted");
  EXPECT_EQ(Selected(frame + "/FontListSub"), 0);
  ASSERT_TRUE(Select(frame + "/FontListSub", 1));  // Helvetica becomes Times

  ASSERT_TRUE(Select(frame + "/FontList", 0));
  EXPECT_EQ(Radio(frame), "NotSubstituted");
  EXPECT_FALSE(Sensitive(frame + "/FontListSub"));
  ASSERT_TRUE(Check(frame + "/Frame/Discretized", true));

  // A font named like a substitute is never kept unsubstituted.
  ASSERT_TRUE(Select(frame + "/FontList", 2));
  // "Times" is also the name of a substitute, which rules out "NotSubstituted" for it. Its action
  // in the record was "Discretized" already.
  EXPECT_EQ(Radio(frame), "Discretized");
  EXPECT_FALSE(Sensitive(frame + "/Frame/NotSubstituted"));
  ASSERT_TRUE(OK());
  // The three entries come from three ways of choosing: the radio checked for DejaVu Sans, the
  // second substitute picked for Helvetica, and Times merely shown.
  EXPECT_EQ(Texts(record.GetCGMListOfAction()), (std::vector<std::string>{"Discretized", "Times", "Discretized"}));
}

// A font list and an action list that differ in length cannot be paired. The frame then shows no
// font at all rather than the part that would match, whichever list is the longer.
TEST_F(VectorFormatDialogs, FontListsOfDifferentLengthsGiveAFrameWithNoFonts) {
  ZAVPrintCGMProperties cgm;
  cgm.SetCGMListOfFont(List({"DejaVu Sans", "Courier"}));
  cgm.SetCGMListOfAction(List({"Discretized"}));
  Open<ZAVPrintCGMDialog>(&cgm);
  EXPECT_TRUE(ComboLines(std::string(kCGMFonts) + "/FontList").empty());
  ASSERT_TRUE(OK());
  // OK writes what the frame holds, so the single action that the record had is replaced by an
  // empty list.
  EXPECT_EQ(cgm.GetCGMListOfAction().Size(), 0);

  ZAVPrintPDFProperties pdf;
  pdf.SetPDFListOfFont(List({"DejaVu Sans"}));
  pdf.SetPDFListOfAction(List({"Discretized", "Discretized"}));
  Open<ZAVPrintPDFDialog>(&pdf);
  EXPECT_TRUE(ComboLines("FontFrame/PDFFontDialog/FontList").empty());
  ASSERT_TRUE(OK());
  EXPECT_EQ(pdf.GetPDFListOfAction().Size(), 0);
  EXPECT_EQ(pdf.GetPDFListOfEmbedding().Size(), 0);
}

TEST_F(VectorFormatDialogs, ForbiddingUnsubstitutedFontsConvertsOnlyTheFontShown) {
  ZAVPrintCGMProperties record;
  record.SetCGMListOfFont(List({"DejaVu Sans", "Courier"}));
  record.SetCGMListOfAction(List({"Not Substituted", "Not Substituted"}));
  Open<ZAVPrintCGMDialog>(&record);
  const std::string frame = kCGMFonts;
  // The line has to be selected although it is already the current one: the opening shows
  // "Discretized" whatever the font's action is.
  ASSERT_TRUE(Select(frame + "/FontList", 0));
  ASSERT_EQ(Radio(frame), "NotSubstituted");
  // The font on display is converted at once by the preset. Courier is not on display and keeps
  // its action, even though the CALS profile is written with it.
  ASSERT_TRUE(Check("Profile/CALS", true));
  EXPECT_EQ(Radio(frame), "Discretized");
  ASSERT_TRUE(OK());
  EXPECT_EQ(Texts(record.GetCGMListOfAction()), (std::vector<std::string>{"Discretized", "Not Substituted"}));

  // Shown under a profile that forbids it, a kept font becomes discretized.
  record.SetCGMProfile(2);
  Open<ZAVPrintCGMDialog>(&record);
  // This time the profile forbids unsubstituted fonts from the start. Showing Courier is what
  // converts it, and OK then writes the converted action.
  ASSERT_TRUE(Select(frame + "/FontList", 1));
  EXPECT_EQ(Radio(frame), "Discretized");
  ASSERT_TRUE(OK());
  EXPECT_EQ(Texts(record.GetCGMListOfAction()), (std::vector<std::string>{"Discretized", "Discretized"}));
}

TEST_F(VectorFormatDialogs, ThePreviewShowsTheSampleInTheFaceTheFontTableHasForTheFont) {
  ZAVPrintCGMProperties record;
  record.SetCGMListOfFont(List({"DejaVu Sans", "Unknown Grotesk"}));
  record.SetCGMListOfAction(List({"Discretized", "Discretized"}));
  Open<ZAVPrintCGMDialog>(&record);
  const std::string frame = kCGMFonts;
  auto* viewer = dynamic_cast<ZAV2DViewer*>(Control(frame + "/ViewerFrame/Viewer"));
  ASSERT_NE(viewer, nullptr);
  // Reads the preview anew at each call, as a choice of font may replace its content. It gives
  // null unless the view holds exactly one representation and that one is a text, so a sample left
  // over from an earlier font would also show up as null.
  auto sample = [&]() -> const ZAV2DGeometricTextGP* {
    const std::vector<ZAV2DRep*>& reps = viewer->GetMain2DViewpoint()->GetReps();
    if (reps.size() != 1) return nullptr;
    auto* rep = dynamic_cast<ZAV2DCustomRep*>(reps[0]);
    return rep ? dynamic_cast<const ZAV2DGeometricTextGP*>(rep->GetPrimitive()) : nullptr;
  };
  EXPECT_EQ(sample(), nullptr);  // nothing until a font is chosen
  ASSERT_TRUE(Select(frame + "/FontList", 0));
  ASSERT_NE(sample(), nullptr);
  EXPECT_EQ(sample()->GetText(), "AaBbCcYyZz");
  ASSERT_NE(sample()->GetFont(), nullptr);
  EXPECT_EQ(sample()->GetFont()->GetName(), "DejaVu Sans");  // the regular face, not the bold one
  ASSERT_TRUE(Select(frame + "/FontList", 1));
  // A font that is missing from the table still gets its sample, so the text and its face are
  // checked separately.
  ASSERT_NE(sample(), nullptr);
  EXPECT_EQ(sample()->GetFont(), nullptr);  // the default face
}

TEST_F(VectorFormatDialogs, ThePDFFontFrameShowsWhetherEachFontCanBeEmbedded) {
  ZAVPrintPDFProperties record;
  record.SetPDFListOfFont(List({"DejaVu Sans", "Locked Sans", "Nowhere Mono", "Simplex", "Courier"}));
  // There must be as many actions as fonts or the frame would come up empty. The embedding list is
  // allowed to be shorter, as the one below is.
  record.SetPDFListOfAction(
      List({"Not Substituted", "Not Substituted", "Not Substituted", "Not Substituted", "Not Substituted"}));
  // The last font has no embedding entry: it counts as not embedded.
  record.SetPDFListOfEmbedding(List({"Embedded", "Embedded", "Embedded", "Embedded"}));
  Open<ZAVPrintPDFDialog>(&record);
  const std::string frame = "FontFrame/PDFFontDialog";
  EXPECT_EQ(Selected(frame + "/FontList"), -1);
  EXPECT_EQ(Radio(frame), "none");

  struct Case {
    const char* font;
    bool embedded, sensitive, warning, keep;
    const char* radio;  // the action shown
  };
  // The record asks to embed the first four fonts, so an unchecked box on "Locked Sans" or
  // "Nowhere Mono" comes from the font table and not from the record. Both are insensitive, but
  // the warning appears only for the licence, not for a font that cannot be found.
  const Case cases[] = {
      {"DejaVu Sans", true, true, false, true, "NotSubstituted"},
      {"Locked Sans", false, false, true, true, "NotSubstituted"},   // its licence refuses embedding
      {"Nowhere Mono", false, false, false, false, "Discretized"},   // no such font
      {"Simplex", true, true, false, false, "Discretized"},          // a stroke font cannot be kept
      {"Courier", false, true, false, true, "NotSubstituted"},       // no entry
  };
  // i is the line in the combo as well as the case, so the cases have to stay in the order of the
  // record's font list.
  for (int i = 0; i < 5; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.font);
    ASSERT_TRUE(Select(frame + "/FontList", i));
    EXPECT_EQ(Checked(frame + "/FontFileEmbedded"), c.embedded);
    EXPECT_EQ(Sensitive(frame + "/FontFileEmbedded"), c.sensitive);
    EXPECT_EQ(Shown(frame + "/EmbeddingWarning"), c.warning);
    EXPECT_EQ(Sensitive(frame + "/Frame/NotSubstituted"), c.keep);
    EXPECT_EQ(Radio(frame), c.radio);
  }
  ASSERT_TRUE(Select(frame + "/FontList", 0));
  ASSERT_TRUE(Check(frame + "/FontFileEmbedded", false));
  ASSERT_TRUE(OK());
  // The list written is complete, one entry for each of the five fonts. DejaVu Sans was unchecked
  // by hand, the next two could not be embedded, Simplex kept its entry, and Courier received the
  // one it lacked.
  EXPECT_EQ(Texts(record.GetPDFListOfEmbedding()),
            (std::vector<std::string>{"NotEmbedded", "NotEmbedded", "NotEmbedded", "Embedded", "NotEmbedded"}));
  EXPECT_EQ(Texts(record.GetPDFListOfAction()), (std::vector<std::string>{"Not Substituted", "Not Substituted",
                                                                          "Discretized", "Discretized",
                                                                          "Not Substituted"}));
}

TEST_F(VectorFormatDialogs, PDFAShowsEveryEmbeddableFontEmbeddedWithoutChangingTheEmbeddings) {
  ZAVPrintPDFProperties record;
  record.SetPDFListOfFont(List({"DejaVu Sans", "Locked Sans"}));
  record.SetPDFListOfAction(List({"Not Substituted", "Not Substituted"}));
  // Both fonts start out not embedded, so a checked box after the switch to PDF/A can only come
  // from the format.
  record.SetPDFListOfEmbedding(List({"NotEmbedded", "NotEmbedded"}));
  record.SetPDFListOfSubFont(List({"Arial (TrueType)", "Helvetica (Type 1)"}));
  Open<ZAVPrintPDFDialog>(&record);
  const std::string frame = "FontFrame/PDFFontDialog";
  ASSERT_TRUE(Select(frame + "/FontList", 0));
  EXPECT_FALSE(Checked(frame + "/FontFileEmbedded"));
  // The answer is prepared before the choice because the warning comes up while the choice is
  // being made.
  Answer("PDFAWarningDlg", 1);
  ASSERT_TRUE(Select("PDFProperties/PDFFormatCombo", 1));
  EXPECT_TRUE(Checked(frame + "/FontFileEmbedded"));
  // PDF/A demands the embedding, so the box is shown checked and the user cannot clear it.
  EXPECT_FALSE(Sensitive(frame + "/FontFileEmbedded"));
  ASSERT_TRUE(Select(frame + "/FontList", 1));
  EXPECT_FALSE(Checked(frame + "/FontFileEmbedded"));  // refused by its licence, even now

  // A TrueType substitute is embedded in PDF/A; any other is never.
  ASSERT_TRUE(Select(frame + "/FontList", 0));
  ASSERT_TRUE(Check(frame + "/Frame/Substituted", true));
  // Checking "Substituted" takes the first substitute without a further choice, here the TrueType
  // one.
  EXPECT_EQ(Selected(frame + "/FontListSub"), 0);
  EXPECT_TRUE(Checked(frame + "/FontFileEmbedded"));
  ASSERT_TRUE(Select(frame + "/FontListSub", 1));
  EXPECT_FALSE(Checked(frame + "/FontFileEmbedded"));
  EXPECT_FALSE(Sensitive(frame + "/FontFileEmbedded"));

  // Leaving PDF/A shows the font's own embedding again.
  ASSERT_TRUE(Select(frame + "/FontListSub", 0));
  ASSERT_TRUE(Select("PDFProperties/PDFFormatCombo", 2));
  EXPECT_FALSE(Checked(frame + "/FontFileEmbedded"));
  EXPECT_TRUE(Sensitive(frame + "/FontFileEmbedded"));
  ASSERT_TRUE(OK());
  EXPECT_EQ(record.GetPDFSaveMode(), ZAVPrintPDF_1_6);
  // The first font's box was shown checked under PDF/A, yet its entry is still "NotEmbedded": the
  // format changes what is displayed and not what is stored.
  EXPECT_EQ(Texts(record.GetPDFListOfEmbedding()), (std::vector<std::string>{"NotEmbedded", "NotEmbedded"}));
  EXPECT_EQ(Texts(record.GetPDFListOfAction()), (std::vector<std::string>{"Arial (TrueType)", "Not Substituted"}));
}

// ---------------------------------------------------------------- PDF

TEST_F(VectorFormatDialogs, ThePDFDialogOpensOnTheRecordsFormatWithoutAWarningAndWarnsEachTimePDFA1bIsChosen) {
  struct Case {
    int saveMode, line, written;
  };
  // Modes 7 and -1 have no line of their own. They open on "PDF1.3", so an OK without any change
  // turns them into 0.
  for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{2, 2, 2}, Case{7, 0, 0}, Case{-1, 0, 0}}) {
    SCOPED_TRACE(c.saveMode);
    ZAVPrintPDFProperties record;
    record.SetPDFSaveMode(static_cast<ZAVPrintPDFSaveMode>(c.saveMode));
    Open<ZAVPrintPDFDialog>(&record);
    EXPECT_EQ(ComboLines("PDFProperties/PDFFormatCombo"), (std::vector<std::string>{"PDF1.3", "PDFA1b", "PDF1.6"}));
    EXPECT_EQ(Selected("PDFProperties/PDFFormatCombo"), c.line);
    ASSERT_TRUE(OK());
    EXPECT_EQ(record.GetPDFSaveMode(), c.written);
  }
  // One of the five records opened on PDF/A-1b, so this shows that opening there and pressing OK
  // brings up no warning.
  EXPECT_TRUE(BoxesShown().empty());

  ZAVPrintPDFProperties record;
  Open<ZAVPrintPDFDialog>(&record);
  Answer("PDFAWarningDlg", 1);
  Answer("PDFAWarningDlg", 1);
  for (int line : {1, 0, 2, 1}) ASSERT_TRUE(Select("PDFProperties/PDFFormatCombo", line));
  const std::vector<ZAVDlgBoxRecord>& boxes = ZAVDlgBoxes::Shown();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].style, 0x100200u);
  EXPECT_EQ(boxes[0].title, "Save as PDF/A-1b (ISO 19005-1:2005)");
  EXPECT_EQ(boxes[0].text,
            "PDF/A-1b (ISO 19005-1:2005) is format used for document archiving.\n"
            "'1b' conformance ensure the reliability of reproduction of file's appearance.\n"
            "All fonts used are embedded (Thus standard PDF fonts can't be used).\n"
            "Please note that choosing to save PDF in this format may increase PDF file size.");
  ASSERT_TRUE(OK());
  EXPECT_EQ(record.GetPDFSaveMode(), ZAVPrintPDFA_1b);
}

TEST_F(VectorFormatDialogs, SubsettingFollowsTessellationFromItsFirstChangeAndOKWritesBoth) {
  ZAVPrintPDFProperties record;
  record.SetPDFDiscretizedText(1);
  Open<ZAVPrintPDFDialog>(&record);
  EXPECT_TRUE(Checked("FontFrame/TessTextChkB"));
  // The record has the text tessellated, and still the subsetting box is open: the link between
  // the two works only once the tessellation box is changed.
  EXPECT_TRUE(Sensitive("FontFrame/AlwaysSubsetChkB"));
  // Checked while it is still sensitive. It ends up locked below, and OK must write its 1 all the
  // same.
  ASSERT_TRUE(Check("FontFrame/AlwaysSubsetChkB", true));
  ASSERT_TRUE(Check("FontFrame/TessTextChkB", false));
  EXPECT_TRUE(Sensitive("FontFrame/AlwaysSubsetChkB"));
  ASSERT_TRUE(Check("FontFrame/TessTextChkB", true));
  EXPECT_FALSE(Sensitive("FontFrame/AlwaysSubsetChkB"));
  ASSERT_TRUE(OK());
  EXPECT_EQ(record.GetPDFDiscretizedText(), 1);
  EXPECT_EQ(record.GetPDFAlwaysSubsetFont(), 1);
}

// ---------------------------------------------------------------- SVG

TEST_F(VectorFormatDialogs, TheSVGDialogsLinesStandForTheRecordsValuesAndOnlySystemFontsOpenTheFontFrame) {
  struct Case {
    int bitmapMode, tessellated;
    int imageLine, textLine;
  };
  for (const Case& c : {Case{0, 1, 0, 0}, Case{1, 0, 1, 1}, Case{5, 3, 1, 0}}) {
    SCOPED_TRACE(std::to_string(c.bitmapMode) + "/" + std::to_string(c.tessellated));
    ZAVPrintSVGProperties record;
    record.SetSVGBitmapSaveMode(static_cast<ZAVPRINTSVG_BITMAP_SAVE_MODE>(c.bitmapMode));
    record.SetSVGDiscretizedText(c.tessellated);
    Open<ZAVPrintSVGDialog>(&record);
    EXPECT_EQ(ComboLines("ImageStorageFrame/ImageStorageCombo"),
              (std::vector<std::string>{"External file", "Embed in SVG"}));
    EXPECT_EQ(ComboLines("FontFrame/TextCombo"), (std::vector<std::string>{"Tesselated Text", "Use System Font"}));
    EXPECT_EQ(Selected("ImageStorageFrame/ImageStorageCombo"), c.imageLine);
    EXPECT_EQ(Selected("FontFrame/TextCombo"), c.textLine);
    EXPECT_EQ(Sensitive("FontFrame/SVGFontDialog"), c.textLine == 1);
    // With two lines, 1 minus the current one is the other: 0 gives 1 and 1 gives 0. Both combos
    // are switched, so OK has to write the opposite of what was shown.
    ASSERT_TRUE(Select("FontFrame/TextCombo", 1 - c.textLine));
    EXPECT_EQ(Sensitive("FontFrame/SVGFontDialog"), c.textLine == 0);
    ASSERT_TRUE(Select("ImageStorageFrame/ImageStorageCombo", 1 - c.imageLine));
    ASSERT_TRUE(OK());
    EXPECT_EQ(record.GetSVGBitmapSaveMode(), c.imageLine == 0 ? 1 : 0);
    EXPECT_EQ(record.GetSVGDiscretizedText(), c.textLine == 0 ? 0 : 1);
  }
}

TEST_F(VectorFormatDialogs, TheSVGFontFrameShowsTheFirstFontsActionAndKeepsItsChoicesThroughTessellatedText) {
  ZAVPrintSVGProperties record;
  record.SetSVGListOfFont(List({"DejaVu Serif", "DejaVu Sans"}));
  record.SetSVGListOfAction(List({"Not Substituted", "Not Substituted"}));
  // "DejaVu Serif" is both a font of the record and a substitute, while "DejaVu Sans" is no
  // substitute and so can stay as it is.
  record.SetSVGListOfSubFont(List({"DejaVu Serif", "DejaVu Sans Mono"}));
  Open<ZAVPrintSVGDialog>(&record);
  const std::string frame = "FontFrame/SVGFontDialog";
  // At opening the first font shows its own action: named like a substitute, it
  // cannot stay unsubstituted.
  EXPECT_EQ(Selected(frame + "/FontList"), 0);
  EXPECT_EQ(Radio(frame), "Discretized");
  ASSERT_TRUE(Select(frame + "/FontList", 1));
  EXPECT_EQ(Radio(frame), "NotSubstituted");
  ASSERT_TRUE(Check(frame + "/Frame/Substituted", true));
  ASSERT_TRUE(Select(frame + "/FontListSub", 1));
  ASSERT_TRUE(Select("FontFrame/TextCombo", 0));
  EXPECT_FALSE(Control(frame + "/FontList")->IsReachable());  // the frame is out of reach now
  ASSERT_TRUE(OK());
  EXPECT_EQ(record.GetSVGDiscretizedText(), 1);
  // The actions are written even though the frame was out of reach at OK, so the choices made
  // before the switch to tessellated text are not lost.
  EXPECT_EQ(Texts(record.GetSVGListOfAction()), (std::vector<std::string>{"Discretized", "DejaVu Sans Mono"}));
}

// ---------------------------------------------------------------- all three

TEST_F(VectorFormatDialogs, CancelAndWindowCloseEndTheDialogLeavingTheRecordAndTellingTheFatherNothing) {
  for (bool close : {false, true}) {
    SCOPED_TRACE(close ? "window close" : "Cancel");
    // The father is new in each pass, so its count starts at 0 for both ways of ending a dialog,
    // and it outlives the three dialogs that are opened under it.
    Father father;
    std::vector<ZAVDialog*> dialogs;
    ZAVPrintCGMProperties cgm;
    father.Listen(dialogs.emplace_back(Open<ZAVPrintCGMDialog>(&cgm, &father)));
    // Something is changed before each dialog is ended, so that a change which reached the record
    // would be seen. For this one both the profile and the description preset are at stake.
    ASSERT_TRUE(Check("Profile/ATA", true));
    ASSERT_TRUE(close ? CloseWindow() : Cancel());
    EXPECT_EQ(cgm.GetCGMProfile(), 1);
    EXPECT_EQ(cgm.GetCGMMetafileDescription().Str(), "ZORVAN CGM Driver");

    ZAVPrintPDFProperties pdf;
    father.Listen(dialogs.emplace_back(Open<ZAVPrintPDFDialog>(&pdf, &father)));
    ASSERT_TRUE(Check("FontFrame/TessTextChkB", true));
    ASSERT_TRUE(close ? CloseWindow() : Cancel());
    EXPECT_EQ(pdf.GetPDFDiscretizedText(), 0);

    ZAVPrintSVGProperties svg;
    father.Listen(dialogs.emplace_back(Open<ZAVPrintSVGDialog>(&svg, &father)));
    ASSERT_TRUE(Select("ImageStorageFrame/ImageStorageCombo", 1));
    ASSERT_TRUE(close ? CloseWindow() : Cancel());
    EXPECT_EQ(svg.GetSVGBitmapSaveMode(), ZAVPRINTSVG_BITMAP_EXTERNAL);

    EXPECT_EQ(father.oks, 0);
    // The pointers were collected as the dialogs were opened. None of them is followed here: each
    // is only looked up to see that its dialog has ended.
    for (ZAVDialog* dialog : dialogs) EXPECT_FALSE(ZAVCommand::IsAlive(dialog));
  }
}

}  // namespace
