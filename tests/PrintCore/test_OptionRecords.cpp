// The option records of the own drivers: one table walk for every field's default
// and round trip, the HP-GL pens, and the generator of each language with its record.
#include "ZAVClassReset.h"
#include "ZAVPrintCGMProperties.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrintDriverManager.h"
#include "ZAVPrintEPSProperties.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintHP4000Properties.h"
#include "ZAVPrintRastProperties.h"
#include "ZAVPrinterManager.h"
#include "ZAVTestSupport.h"

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace {

using OptionRecords = ZAVTestFixture;

// A value of the field's kind that differs from v.
ZAVPrintOptionValue Other(ZAVPrintOptionKind kind, const ZAVPrintOptionValue& v) {
  // Each result is built from v, so it differs from whatever default the table gives. A Float
  // default of 1 becomes 3.5, and an Int default of 50 becomes 57.
  switch (kind) {
    case ZAVPrintOptionKind::Int: return std::get<int>(v) + 7;
    // A Byte travels as an int inside the value. Toggling between 0 and 1 keeps the result within
    // a byte, where adding 7 as for Int could leave the range for a large default.
    case ZAVPrintOptionKind::Byte: return std::get<int>(v) == 1 ? 0 : 1;
    case ZAVPrintOptionKind::Float: return std::get<float>(v) + 2.5f;
    // The prefix makes the text longer than v, so it differs even from an empty default, and it
    // carries a slash, a non-ASCII letter and a space through the round trip.
    case ZAVPrintOptionKind::Text: return ZAVUnicodeString("x/é ") + std::get<ZAVUnicodeString>(v);
    case ZAVPrintOptionKind::TextList: {
      // The list is copied out before the two appends, so v keeps its own entries and the result
      // is two longer.
      ZAVListValZAVUnicodeString l = std::get<ZAVListValZAVUnicodeString>(v);
      l.Append("Discretized");
      l.Append("Courier");
      return l;
    }
  }
  // Reached only by a kind the switch does not list. The value then comes back unchanged, so a new
  // kind needs a case above to get a differing value.
  return v;
}

// Every field of every record, in the order of its record's table, with the value a
// default-made record holds.
using V = ZAVPrintOptionValue;
ZAVListValZAVUnicodeString NoLines() { return ZAVListValZAVUnicodeString(); }
// One record's class name with its expected fields. Their order matters, because the test compares
// them with the table by index.
struct DefaultRow {
  const char* record;
  std::vector<std::pair<std::string, V>> fields;
};
std::vector<DefaultRow> Defaults() {
  // These four fields open two records, HP-GL/2 and HP 4000, so they are written once and copied.
  // The HP 4000 list then adds seven of its own, eleven in all.
  const std::vector<std::pair<std::string, V>> hpgl2 = {
      {"CutterState", 0}, {"MediaType", -1}, {"Quality", 50}, {"HPGLDriver", 0}};
  std::vector<std::pair<std::string, V>> hp4000 = hpgl2;
  for (auto f : std::vector<std::pair<std::string, V>>{{"MediaSource", 1}, {"PrintQuality", 1}, {"Resolution", 1},
                                                       {"Ret", 0}, {"InkedArea", 0}, {"AutoRotate", 0}, {"MaxDetail", 0}})
    hp4000.push_back(f);
  // The literal's type matters as much as its number: a value holding the int 1 does not equal one
  // holding the float 1, so float fields are written as 1.f or 75.f.
  return {
      {"ZAVPDPluginProperties", {{"PluginLibrary", ZAVUnicodeString("")}}},
      {"ZAVPrintCGMProperties",
       {{"CGMVersion", 3}, {"CGMProfile", 1}, {"CGMBeginMetafile", ZAVUnicodeString("")},
        {"CGMBeginPicture", ZAVUnicodeString("")}, {"CGMMetafileDescription", ZAVUnicodeString("ZORVAN CGM Driver")},
        {"CGMVDCType", 1}, {"CGMScalingMode", 1}, {"CGMScale", 1.f}, {"CGMLineWidthRuleMode", 0},
        {"CGMCompressionType", 5}, {"CGMColorCompressionType", 1}, {"CGMListOfFont", NoLines()},
        {"CGMListOfSubFont", NoLines()}, {"CGMListOfSubFontLabel", NoLines()}, {"CGMListOfAction", NoLines()}}},
      {"ZAVPrintEPSProperties", {{"Level", 2}, {"EPSF", 0}}},
      {"ZAVPrintHP1055CProperties",
       {{"MultiRollFeeder", 0}, {"MediaSource", 0}, {"MediaType", -1}, {"Quality", 50}, {"Ret", 0},
        {"CutterState", 0}, {"InkedArea", 0}, {"AutoRotate", 0}}},
      {"ZAVPrintHP4000Properties", hp4000},
      {"ZAVPrintHPGL2Properties", hpgl2},
      {"ZAVPrintHPGLProperties", {{"OriginLocation", 0}, {"RelativeMoveState", 0}, {"PrintThicknessState", 0}}},
      {"ZAVPrintPDFProperties",
       {{"PDFSaveMode", 0}, {"PDFDiscretizedText", 0}, {"PDFAlwaysSubsetFont", 0}, {"PDFListOfFont", NoLines()},
        {"PDFListOfSubFont", NoLines()}, {"PDFListOfAction", NoLines()}, {"PDFListOfEmbedding", NoLines()}}},
      {"ZAVPrintRastProperties", {{"Format", 34}, {"Dpi", 150}, {"Compression", 0}, {"Quality", 75.f}}},
      {"ZAVPrintSVGProperties",
       {{"SVGBitmapSaveMode", 0}, {"SVGDiscretizedText", 0}, {"SVGListOfFont", NoLines()},
        {"SVGListOfSubFont", NoLines()}, {"SVGListOfAction", NoLines()}}},
      {"ZAVPrintSVGImportProperties", {{"AdditionalICCProfileMode", 0}, {"AdditionalICCProfile", ZAVUnicodeString("")}}},
  };
}

// Compares three sources for each field: the literals above, the value a newly made record
// returns, and the default stored in the table.
TEST_F(OptionRecords, ADefaultMadeRecordHoldsTheDefaultOfEveryField) {
  const std::vector<DefaultRow> expected = Defaults();
  // Ties the two lists together: a record entered in the table without a row in Defaults() fails
  // here instead of going untested.
  ASSERT_EQ(ZAVPrintOptionRecords().size(), expected.size());
  for (const DefaultRow& row : expected) {
    SCOPED_TRACE(row.record);
    const ZAVPrintOptionRecordInfo* info = ZAVFindPrintOptionRecord(row.record);
    ASSERT_NE(info, nullptr);
    ZAVSmartPtr<ZAVBaseUnknown> record = ZAVSmartPtr<ZAVBaseUnknown>::Adopt(info->make());
    ASSERT_TRUE(record);
    // Stops the test on a differing count, since the loop below indexes the table's fields with
    // the row's positions.
    ASSERT_EQ(info->fields->size(), row.fields.size());
    for (size_t i = 0; i < row.fields.size(); ++i) {
      const ZAVPrintOptionField& f = (*info->fields)[i];
      SCOPED_TRACE(row.fields[i].first);
      EXPECT_EQ(f.name, row.fields[i].first);
      EXPECT_EQ(f.get(*record.get()), row.fields[i].second);
      EXPECT_EQ(f.defaultValue, row.fields[i].second);  // the table says the same
    }
  }
}

// Walks the table and, for each field, first stores a differing value and then tries values it
// must refuse. The differing value stays in place, so after each refusal it must still read back.
TEST_F(OptionRecords, EveryFieldKeepsWhatIsSetAndRefusesWhatItCannotHold) {
  const std::vector<ZAVPrintOptionRecordInfo>& records = ZAVPrintOptionRecords();
  // The literal count keeps the walk from passing on an empty or shortened table. A new record
  // needs this number raised and a row added to Defaults().
  ASSERT_EQ(records.size(), 11u);
  std::set<std::string> names;
  for (const ZAVPrintOptionRecordInfo& info : records) {
    SCOPED_TRACE(info.className);
    names.insert(info.className);
    ZAVSmartPtr<ZAVBaseUnknown> record = ZAVSmartPtr<ZAVBaseUnknown>::Adopt(info.make());
    ASSERT_TRUE(record);
    EXPECT_STREQ(record->IsA(), info.className);
    // Compares addresses: the lookup must return the entry in this same table, not an equal copy
    // of it.
    EXPECT_EQ(ZAVFindPrintOptionRecord(info.className), &info);
    // An empty field list would skip the inner loop without a failure, and front() further down
    // needs at least one field.
    ASSERT_FALSE(info.fields->empty());
    std::set<std::string> fields;
    for (const ZAVPrintOptionField& f : *info.fields) {
      SCOPED_TRACE(f.name);
      EXPECT_TRUE(fields.insert(f.name).second) << "a field listed twice";
      // Derived from the default, so the read after the set cannot pass by finding the value the
      // record started with.
      const ZAVPrintOptionValue other = Other(f.kind, f.defaultValue);
      f.set(*record.get(), other);
      EXPECT_EQ(f.get(*record.get()), other);
      // A value of another kind is ignored.
      f.set(*record.get(), f.kind == ZAVPrintOptionKind::Text ? ZAVPrintOptionValue(3) : ZAVPrintOptionValue("3"));
      EXPECT_EQ(f.get(*record.get()), other);
      // Refused: values the field cannot hold as given.
      if (f.kind == ZAVPrintOptionKind::Byte) {
        // These lie just outside 0 to 255. A store that merely cut them to a byte would turn 256
        // into 0 and -1 into 255, and the last of these is neither 0 nor 1, the only values other
        // can have here.
        for (int bad : {256, -1}) f.set(*record.get(), bad);
        EXPECT_EQ(f.get(*record.get()), other);
      }
      if (f.kind == ZAVPrintOptionKind::Text) {
        // The explicit length of 11 keeps the null character and the text after it. Without it the
        // string would end at "lib" and be an ordinary value that the field accepts.
        f.set(*record.get(), ZAVUnicodeString(std::string("lib\0evil.so", 11)));
        EXPECT_EQ(f.get(*record.get()), other);
      }
      if (f.kind == ZAVPrintOptionKind::TextList) {
        ZAVListValZAVUnicodeString withNul;
        // The null character sits inside a single entry, so one bad entry is enough for the whole
        // list to be refused and the earlier list to stay.
        withNul.Append(std::string("a\0b", 3));
        f.set(*record.get(), withNul);
        EXPECT_EQ(f.get(*record.get()), other);
      }
      if (f.kind == ZAVPrintOptionKind::Float) {
        // Both are checked one at a time. A stored NaN would show up too, because it compares
        // unequal to everything, itself included.
        for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
          f.set(*record.get(), bad);
          EXPECT_EQ(f.get(*record.get()), other);
        }
      }
    }
    // Every field set, none leaked into another: each reads back its own value.
    for (const ZAVPrintOptionField& f : *info.fields) EXPECT_EQ(f.get(*record.get()), Other(f.kind, f.defaultValue)) << f.name;
    // A record of another class is not touched through this table.
    ZAVPrintRastProperties stranger;
    // The raster record is left out because its own table is meant to change it. For the other
    // records, the set must notice that the object is of another class.
    if (std::string(info.className) != ZAVPrintRastProperties::ClassName()) {
      info.fields->front().set(stranger, Other(info.fields->front().kind, info.fields->front().defaultValue));
      EXPECT_EQ(stranger.GetFormat(), ZAVPrintRastProperties::kPng);
    }
  }
  // A set drops duplicates, so equal sizes mean that no class name occurs twice in the table.
  EXPECT_EQ(names.size(), records.size());
  EXPECT_EQ(ZAVFindPrintOptionRecord("ZAVPrintNothing"), nullptr);
  // A null name gives the same answer as an unknown one, so callers need only the one null check.
  EXPECT_EQ(ZAVFindPrintOptionRecord(nullptr), nullptr);
}

// The table and the typed accessors are one: a few fields through both.
TEST_F(OptionRecords, TheTypedAccessorsAreTheTablesFields) {
  // Writes through the typed setters and reads through the table, to show that both reach the same
  // stored value.
  ZAVPrintCGMProperties cgm;
  EXPECT_EQ(cgm.GetCGMVersion(), 3);
  EXPECT_EQ(cgm.GetCGMMetafileDescription(), ZAVUnicodeString("ZORVAN CGM Driver"));
  // The typed setter refuses NaN just as the table does, so the scale remains at its default of 1.
  cgm.SetCGMScale(NAN);
  EXPECT_EQ(cgm.GetCGMScale(), 1.f);
  cgm.SetCGMScale(0.5f);
  const ZAVPrintOptionRecordInfo* info = ZAVFindPrintOptionRecord("ZAVPrintCGMProperties");
  ASSERT_NE(info, nullptr);
  for (const ZAVPrintOptionField& f : *info->fields)
    if (std::string(f.name) == "CGMScale") {
      // Reads the 0.5 that SetCGMScale stored, so the table's getter looks at the same member as
      // the accessor.
      EXPECT_EQ(f.get(cgm), ZAVPrintOptionValue(0.5f));
    }
  // The substitutes are two parallel lists, the values stored as actions and the
  // labels offered, which the font frame takes together.
  ZAVListValZAVUnicodeString values, labels, gotValues, gotLabels;
  values.Append("Helvetica");
  labels.Append("Helvetica (Type 1)");
  // Each list has its own setter, but the two-argument getter returns both, values first and
  // labels second. The differing texts would expose swapped arguments.
  cgm.SetCGMListOfSubFont(values);
  cgm.SetCGMListOfSubFontLabel(labels);
  cgm.GetCGMListOfSubFont(gotValues, gotLabels);
  EXPECT_EQ(gotValues, values);
  EXPECT_EQ(gotLabels, labels);

  // The HP 4000 record is an HP-GL/2 record: its table lists those fields first.
  ZAVPrintHP4000Properties hp;
  EXPECT_TRUE(hp.IsAKindOf(ZAVPrintHPGL2Properties::ClassName()));
  const auto& fields = *ZAVFindPrintOptionRecord("ZAVPrintHP4000Properties")->fields;
  const auto& base = ZAVPrintHPGL2Properties::OptionFields();
  // Keeps the loop below within the longer list. Defaults() has eleven fields for this record
  // against four for HP-GL/2.
  ASSERT_GT(fields.size(), base.size());
  for (size_t i = 0; i < base.size(); ++i) EXPECT_STREQ(fields[i].name, base[i].name);
  // The 1 that Defaults() gives for Resolution reads through the typed accessor as this constant.
  EXPECT_EQ(hp.GetResolution(), ZAVPrintHP4000Dpi600);
  hp.SetQuality(-1);  // the HP 4000 dialog always writes -1
  EXPECT_EQ(hp.GetQuality(), -1);
  EXPECT_EQ(hp.GetHPGLProperties()->GetNbPen(), ZAVPrintHPGLProperties::kDefaultPenCount);
}

// Exercises the one call that replaces the pens. It takes a count and five parallel arrays, and
// either stores them all and returns 1, or returns 0 and leaves the record equal to what it was.
TEST_F(OptionRecords, PensAreReplacedWholeOrNotAtAll) {
  ZAVPrintHPGLProperties pens;
  constexpr int kMax = ZAVPrintHPGLProperties::kMaxPens;
  // The getters take no array length, so the buffers are sized for the largest number of pens a
  // record can hold.
  float r[kMax], g[kMax], b[kMax], w[kMax];
  int a[kMax];
  ASSERT_EQ(pens.GetNbPen(), 8);
  // The arrays start uninitialised, so the checks below read only indexes under the pen count of
  // 8.
  pens.GetPenColor(r, g, b);
  pens.GetPenWidth(w);
  pens.GetPenActivation(a);
  // Array index 0 is the first pen: white, 0.25 wide and inactive. Index 2 is red and 0.35 wide.
  EXPECT_EQ((std::vector<float>{r[0], g[0], b[0], w[0]}), (std::vector<float>{255, 255, 255, 0.25f}));
  EXPECT_EQ(a[0], 0);  // the paper
  EXPECT_EQ((std::vector<float>{r[2], g[2], b[2], w[2]}), (std::vector<float>{255, 0, 0, 0.35f}));
  EXPECT_EQ(a[7], 1);

  // Gives each pen its own red and width, with activation alternating between 0 and 1. The green
  // of 254.6 shows that fractions are accepted below the limit of 255.
  for (int i = 0; i < kMax; ++i) {
    r[i] = static_cast<float>(i);
    g[i] = 254.6f;
    b[i] = 0;
    w[i] = 0.1f * static_cast<float>(i);
    a[i] = i % 2;
  }
  ASSERT_EQ(pens.SetPenProperties(kMax, r, g, b, w, a), 1);
  // A copy of the full set serves as the reference: after each refused call the record must still
  // equal it as a whole.
  ZAVPrintHPGLProperties full = pens;
  EXPECT_EQ(full.GetNbPen(), kMax);

  // One call to refuse: the count to pass, and the red and width to place in the third pen.
  struct Refused {
    const char* name;
    int count;
    float red, width;
  };
  // Where the count is 3, the bad value sits in the last pen passed. The two pens before it are
  // valid, so checking while storing would already have overwritten them and the comparison with
  // full would fail.
  const Refused refused[] = {
      {"one pen more than the arrays hold", kMax + 1, 1, 1},
      {"a negative count", -1, 1, 1},
      {"a colour above 255", 3, 255.5f, 1},
      {"a negative colour", 3, -1, 1},
      {"a colour that is not a number", 3, NAN, 1},
      {"a negative width", 3, 1, -0.1f},
      {"an infinite width", 3, 1, INFINITY},
  };
  for (const Refused& row : refused) {
    SCOPED_TRACE(row.name);
    // One element longer than the limit, so that the row with kMax + 1 pens describes arrays that
    // really have that many. The zeros are valid colours and widths, leaving the row's own value
    // as the only reason to refuse.
    float red[kMax + 1] = {}, green[kMax + 1] = {}, blue[kMax + 1] = {}, width[kMax + 1] = {};
    int act[kMax + 1] = {};
    red[2] = row.red;
    width[2] = row.width;
    EXPECT_EQ(pens.SetPenProperties(row.count, red, green, blue, width, act), 0);
    EXPECT_TRUE(pens == full);
  }
  // The count of 2 is valid and the other arrays are good, so the missing red array alone causes
  // the refusal.
  EXPECT_EQ(pens.SetPenProperties(2, nullptr, g, b, w, a), 0);
  EXPECT_TRUE(pens == full);

  // With a count of 0 there is nothing to read, so null arrays are accepted and the record ends up
  // with no pens.
  ASSERT_EQ(pens.SetPenProperties(0, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(pens.GetNbPen(), 0);
  // The 4 differs from the default of 0, so the last check can tell a kept value from a reset one.
  pens.SetOriginLocation(4);
  pens.SetDefaultPens();
  EXPECT_EQ(pens.GetNbPen(), 8);
  EXPECT_EQ(pens.GetOriginLocation(), 4);  // the plotter fields stay
}

TEST_F(OptionRecords, EachLanguagesGeneratorOwnsARecordOfItsKindThatTheResetRenews) {
  // The rows follow the order in which the manager lists its languages, because they are matched
  // by position.
  const struct {
    const char *language, *record, *dialog;
  } rows[] = {
      {"PDF", "ZAVPrintPDFProperties", "ZAVPrintPDFDialog"},
      {"EPS", "ZAVPrintEPSProperties", "ZAVPrintEPSDialog"},
      {"SVG", "ZAVPrintSVGProperties", "ZAVPrintSVGDialog"},
      {"CGM", "ZAVPrintCGMProperties", "ZAVPrintCGMDialog"},
      {"HPGL", "ZAVPrintHPGLProperties", "ZAVPrintHPGLDialog"},
      {"HPGL2", "ZAVPrintHPGL2Properties", "ZAVPrintHPGL2Dialog"},
      {"HP1000GL2", "ZAVPrintHP1055CProperties", "ZAVPrintHP1055CDialog"},
      {"HP4000GL2", "ZAVPrintHP4000Properties", "ZAVPrintHP4000Dialog"},
      {"RASTER", "ZAVPrintRastProperties", "ZAVPrintRastDialog"},
  };
  const ZAVListValZAVUnicodeString languages = ZAVPrintDriverManager::GetAvailableLanguages();
  // Must stop the test on a mismatch, since the list's size bounds the index into rows. The list
  // counts from 1 and the array from 0, hence rows[i - 1].
  ASSERT_EQ(languages.Size(), static_cast<int>(std::size(rows)));
  for (int i = 1; i <= languages.Size(); ++i) {
    const auto& row = rows[i - 1];
    SCOPED_TRACE(row.language);
    EXPECT_EQ(languages[i], ZAVUnicodeString(row.language));
    ZAVPrintFileGenerator* generator = ZAVPrintFileGenerator::GetGenerator(row.language);
    ASSERT_NE(generator, nullptr);
    // This kind check is what the static_cast on the next line relies on.
    EXPECT_TRUE(generator->IsAKindOf(ZAVPrintGenerator::ClassName()));
    EXPECT_EQ(static_cast<ZAVPrintGenerator*>(generator)->GetLanguage(), ZAVUnicodeString(row.language));
    // The record belongs to the generator, so the pointer is only borrowed here and not released.
    ZAVBaseUnknown* record = generator->GetDriverProperties();
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->IsA(), row.record);
    // The generator knows its dialog by name only. The name is available even while no dialog is
    // entered under it, in which case creating one gives null.
    EXPECT_STREQ(generator->GetOptionsDialogLateType(), row.dialog);
    // The platform alone has no dialogs entered: the library enters them at load.
    EXPECT_EQ(generator->CreateOptionsDialog(nullptr), nullptr);
  }

  // What a test leaves in a shared record is gone for the next one.
  auto* raster = static_cast<ZAVPrintRastProperties*>(ZAVPrintFileGenerator::GetGenerator("RASTER")->GetDriverProperties());
  // Any value other than the default of 150 would do: it has to be gone after the reset.
  raster->SetDpi(600);
  ZAVResetClassState();
  // Fetched again because the reset renews the record. A pointer taken before it must not be used
  // afterwards.
  raster = static_cast<ZAVPrintRastProperties*>(ZAVPrintFileGenerator::GetGenerator("RASTER")->GetDriverProperties());
  EXPECT_EQ(raster->GetDpi(), 150);
}

// The two PostScript printers of the default set share their language but each
// has its options: "PostScript file" writes PostScript, "Encapsulated PostScript
// file" EPS, and what the user sets on one leaves the other alone, whichever copy of
// the printer the manager reads next. Any other PostScript printer has the
// language's options.
TEST_F(OptionRecords, EachPostScriptPrinterOfTheDefaultSetHasOptionsOfItsOwn) {
  // Goes from a printer's name through its generator to its options. An unknown printer gives
  // null, which the assertion below turns into a failure before the pointers are used.
  auto record = [](const char* name) {
    ZAVPrinter* printer = ZAVPrinterManager::GetPrinterFromName(name);
    return printer ? static_cast<ZAVPrintEPSProperties*>(printer->GetGenerator()->GetDriverProperties()) : nullptr;
  };
  ZAVPrintEPSProperties* ps = record("PostScript file");
  ZAVPrintEPSProperties* eps = record("Encapsulated PostScript file");
  ASSERT_TRUE(ps && eps);
  // Different addresses show two separate records, not one record whose EPSF field is switched
  // between printers.
  EXPECT_NE(ps, eps);
  EXPECT_EQ(ps->GetEPSF(), 0);
  EXPECT_EQ(eps->GetEPSF(), 1);
  EXPECT_EQ(ZAVPrinterManager::GetPrinterFromName("PostScript file")->GetGenerator()->CanSaveInOneFile(), 1);
  EXPECT_EQ(ZAVPrinterManager::GetPrinterFromName("Encapsulated PostScript file")->GetGenerator()->CanSaveInOneFile(), 0);
  // Level starts at 2 in both records, so a shared one would show the 1 through ps as well.
  eps->SetLevel(1);
  EXPECT_EQ(ps->GetLevel(), 2);

  // Renews the manager alone. The same address and the kept level of 1 show that the options
  // outlive the manager's printers, unlike in the full reset further down.
  ZAVPrintCoreTestControl::ResetPrinterManager();
  EXPECT_EQ(record("Encapsulated PostScript file"), eps);
  EXPECT_EQ(eps->GetLevel(), 1);
  // Built directly with the language "EPS" and a name outside the default set, this printer gets
  // the very generator that the language lookup returns.
  ZAVPrinter other("My PostScript", "Setting : My PostScript", "EPS", 1);
  EXPECT_EQ(other.GetGenerator(), ZAVPrintFileGenerator::GetGenerator("EPS"));

  ZAVResetClassState();
  // Looked up again after the full reset. Level is back at 2, but EPSF is 1, where a default-made
  // record has 0, so the printer's own setting is applied anew.
  eps = record("Encapsulated PostScript file");
  EXPECT_EQ(eps->GetLevel(), 2);
  EXPECT_EQ(eps->GetEPSF(), 1);
}

}  // namespace
