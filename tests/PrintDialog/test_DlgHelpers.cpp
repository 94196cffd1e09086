// The dialogs' shared helpers: texts with their English defaults (an empty text is a
// missing one), blocking boxes released after their answer, the interactive
// application, and combo lines from a table.
#include "ZAVDlgHelpers.h"
#include "ZAVMsgCatalog.h"
#include "ZAVTestSupport.h"

namespace {

// The catalog entries are stored under the name that HelperDialog returns as its resource file.
// Sharing the constant keeps the two the same, without which each lookup would fall back to its
// default.
constexpr const char* kFile = "HelperTestDialog";

class HelperDialog : public ZAVDlgDialog {
public:
  using ZAVDlgDialog::ZAVDlgDialog;
  // Only level 0 has a name; the empty one at deeper levels leaves no base class file to search,
  // so a missing key is really missing.
  ZAVString GetResourceFilename(int level) const override { return level <= 0 ? ZAVString(kFile) : ZAVString(); }
};

class DlgHelpersTest : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    dialog = new HelperDialog(nullptr, "Helper");
  }
  void TearDown() override {
    // The dialog goes before the base fixture is torn down.
    ZAVCommandDeletion(dialog);
    ZAVTestFixture::TearDown();
  }
  HelperDialog* dialog = nullptr;
};

TEST_F(DlgHelpersTest, ResourceTextFallsBackToItsDefaultWhenMissingOrEmpty) {
  ZAVMsgCatalog::SetEntry(kFile, "Found", "Cannot open /p1 now");
  ZAVMsgCatalog::SetEntry(kFile, "Empty", "");
  const ZAVUnicodeString path("/tmp/p1/st-/p2.svg");  // markers in a parameter stay as written
  // A null parameter means none is given, and the /p1 marker then stays in the text. A null dialog
  // has no resource file, so even a key that exists gives the default.
  const struct {
    const char* name;
    const ZAVDialog* dialog;
    const char* key;
    const ZAVUnicodeString* parameter;
    const char* expected;
  } rows[] = {
      {"found, with its parameter", dialog, "Found", &path, "Cannot open /tmp/p1/st-/p2.svg now"},
      {"found, no parameter", dialog, "Found", nullptr, "Cannot open /p1 now"},
      {"empty text", dialog, "Empty", &path, "No file /tmp/p1/st-/p2.svg"},
      {"missing key", dialog, "Missing", &path, "No file /tmp/p1/st-/p2.svg"},
      {"no dialog", nullptr, "Found", &path, "No file /tmp/p1/st-/p2.svg"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The default text gets its parameter filled in just as a found text does.
    EXPECT_EQ(ZAVDlgHelpers::Text(row.dialog, row.key, "No file /p1", row.parameter).Str(), row.expected);
  }
  EXPECT_EQ(ZAVDlgHelpers::Text(dialog, "Empty", ZAVUnicodeString()).Str(), "");  // no default: nothing
}

TEST_F(DlgHelpersTest, CatalogTextFallsBackToItsDefaultWhenMissingOrEmpty) {
  ZAVMsgCatalog::SetEntry("HelperCatalog", "Two", "/p2 on /p1");
  ZAVMsgCatalog::SetEntry("HelperCatalog", "Empty", "");
  // The first value fills /p1 and the second /p2. The second contains a marker itself: filling /p2
  // first and then scanning the result for /p1 would give "page Plotter on Plotter", so inserted
  // text must not be scanned again.
  const ZAVUnicodeString params[] = {"Plotter", "page /p1"};
  EXPECT_EQ(ZAVDlgHelpers::CatalogText("HelperCatalog", "Two", "default", params, 2).Str(), "page /p1 on Plotter");
  EXPECT_EQ(ZAVDlgHelpers::CatalogText("HelperCatalog", "Empty", "/p1 failed", params, 2).Str(), "Plotter failed");
  EXPECT_EQ(ZAVDlgHelpers::CatalogText("HelperCatalog", "Missing", "/p1 failed", params, 2).Str(), "Plotter failed");
  EXPECT_EQ(ZAVDlgHelpers::CatalogText("NoSuchCatalog", "Two", "NONE").Str(), "NONE");
}

TEST_F(DlgHelpersTest, ShowBoxAnswersAndIsReleasedAfterwards) {
  // The answer is set up beforehand because the box is blocking: ShowBox returns only once it has
  // one.
  Answer("Replace", ZAVDlgNotifyYes);
  EXPECT_EQ(ZAVDlgHelpers::ShowBox(dialog, "Replace", 0x840000, "Replace it?", "Print to File"), ZAVDlgNotifyYes);
  // Stops the test before element 0 is read from an empty list.
  ASSERT_EQ(ZAVDlgBoxes::Shown().size(), 1u);
  const ZAVDlgBoxRecord& box = ZAVDlgBoxes::Shown()[0];
  EXPECT_EQ(box.style, 0x840000u);
  EXPECT_EQ(box.text, "Replace it?");
  EXPECT_EQ(box.title, "Print to File");
  EXPECT_TRUE(box.blocking);
  // The box is not deleted inside ShowBox but queued. It leaves the dialog's children only when
  // the delayed destructions run.
  EXPECT_EQ(ZAVCommand::CountDelayedDestructions(), 1);
  ZAVCommand::RunDelayedDestructions();
  EXPECT_TRUE(dialog->GetChildren().empty());

  // On the application, as the feedback's warning is.
  Answer("Warn", ZAVDlgNotifyOK);
  EXPECT_EQ(ZAVDlgHelpers::ShowBox(InteractiveApplication(), "Warn", 0x8140200, "text", "title"), ZAVDlgNotifyOK);
}

TEST_F(DlgHelpersTest, InteractiveApplicationOnlyWhenTheMainOneIsInteractive) {
  EXPECT_EQ(ZAVDlgHelpers::InteractiveApplication(), InteractiveApplication());
  // The cursor is set while an interactive application exists, so the calls in the loop below are
  // known to differ only by the application.
  ZAVDlgHelpers::SetBusyCursor();
  EXPECT_NE(InteractiveApplication()->GetBusyCursor(), 0);
  for (ZAVTestApplicationKind kind : {ZAVTestApplicationKind::Plain, ZAVTestApplicationKind::None}) {
    UseApplication(kind);
    EXPECT_EQ(ZAVDlgHelpers::InteractiveApplication(), nullptr);
    ZAVDlgHelpers::SetBusyCursor();  // nobody to show it to: nothing happens
  }
}

TEST_F(DlgHelpersTest, ComboLinesComeFromTheTable) {
  // The three lines cover three cases: Flat has a text, Round has an empty one and Square has
  // none, so the last two show their defaults.
  ZAVMsgCatalog::SetEntry(kFile, "Flat", "Plat");
  ZAVMsgCatalog::SetEntry(kFile, "Round", "");
  // Each line holds a key, a default text and a value. Round's value 7 differs from its index 2,
  // so mixing up values and positions shows in the checks below.
  constexpr ZAVDlgHelpers::ComboLine lines[] = {{"Flat", "Flat", 0}, {"Square", "Square", 1}, {"Round", "Round", 7}};

  auto* looked = new ZAVDlgCombo(dialog, "Looked");
  ZAVDlgHelpers::AppendLines(dialog, looked, lines);
  auto* fixed = new ZAVDlgCombo(dialog, "Fixed");
  // With the last argument false the catalog is not consulted, so the first line reads Flat and
  // not Plat.
  ZAVDlgHelpers::AppendLines(dialog, fixed, lines, 0x40, false);  // a recorded run: the defaults
  SetWindow(dialog);
  EXPECT_EQ(ComboLines("Looked"), (std::vector<std::string>{"Plat", "Square", "Round"}));
  EXPECT_EQ(ComboLines("Fixed"), (std::vector<std::string>{"Flat", "Square", "Round"}));

  EXPECT_EQ(ZAVDlgHelpers::LineOf(lines, 7), 2);
  // 2 is a valid index but no line's value, so nothing is found.
  EXPECT_EQ(ZAVDlgHelpers::LineOf(lines, 2), -1);
  EXPECT_EQ(ZAVDlgHelpers::SelectedValue(looked, lines, 42), 42);  // no selection keeps the value
  looked->SetSelect(2, 0);
  EXPECT_EQ(ZAVDlgHelpers::SelectedValue(looked, lines, 42), 7);
  // This adds a fourth line, index 3, which the three-line table does not cover. Selecting it must
  // give the fallback 42 and not read past the table's end.
  looked->SetLine("beyond the table");
  looked->SetSelect(3, 0);
  EXPECT_EQ(ZAVDlgHelpers::SelectedValue(looked, lines, 42), 42);
  // A null combo is accepted and also gives the fallback.
  EXPECT_EQ(ZAVDlgHelpers::SelectedValue(nullptr, lines, 42), 42);
}

}  // namespace
