/*
 * Checks the services around printing: the log, the list of collected problems, the generators of
 * own-driver printers and the printer groups. The log feeds its sheet number into variable
 * expansion, while the problem list fills only after collecting is switched on. Groups hold
 * printer names and are turned into printer indices when asked for, so the printers must be known
 * to the manager before a group's list is meaningful. The services keep class-wide state, so the
 * tests set the values they need first.
 */
#include "ZAVEnvironment.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintersStore.h"
#include "ZAVPrintLogManager.h"
#include "ZAVPrintPropertiesManager.h"
#include "ZAVPrinterManager.h"
#include "ZAVSettingRepository.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

class PrintServices : public ZAVTestFixture {};

TEST_F(PrintServices, TheLogMakesTheSheetNumberTheValueOfTheSheetVariable) {
  ZAVPrintLogManager* log = ZAVPrintLogManager::GetInstance();
  EXPECT_EQ(log, ZAVPrintLogManager::GetInstance());
  log->SetDocumentSheetsCount(3);
  log->SetDocumentSheetNumber(2);
  // Setting the number alone publishes nothing: the placeholder stays in the text until
  // SetEnvironment has run, and then becomes the sheet number 2, not the count 3.
  EXPECT_EQ(ZAVExpandString("/out/plan_${ZAVPRT_DOC_SHEETS_NUM}.pdf").Str(), "/out/plan_${ZAVPRT_DOC_SHEETS_NUM}.pdf");
  log->SetEnvironment();
  EXPECT_EQ(ZAVExpandString("/out/plan_${ZAVPRT_DOC_SHEETS_NUM}.pdf").Str(), "/out/plan_2.pdf");
  log->BeginPrintout("Drawing", nullptr, ZAVPrintParameters());
  log->EndPrintout(1);
  EXPECT_THAT(log->GetEvents(), ElementsAre("begin Drawing", "end 1"));
}

TEST_F(PrintServices, ProblemsAreCollectedOnlyWhileAskedFor) {
  ZAVPrintPropertiesManager::AddInfo(1, "ignored");
  EXPECT_EQ(ZAVPrintPropertiesManager::GetNbInfo(), 0);
  ZAVPrintPropertiesManager::SetOnErrorAction(1);
  ZAVPrintPropertiesManager::AddInfo(1, "Font substituted");
  ZAVPrintPropertiesManager::AddInfo(2, "Raster too large");
  ASSERT_EQ(ZAVPrintPropertiesManager::GetNbInfo(), 2);
  // Positions run from 1. Outside the list, as at 3 or 0 below, the type is 0 and the message is
  // empty instead of an error.
  EXPECT_EQ(ZAVPrintPropertiesManager::GetInfoType(2), 2);
  EXPECT_EQ(ZAVPrintPropertiesManager::GetInfoMsg(1).Str(), "Font substituted");
  EXPECT_EQ(ZAVPrintPropertiesManager::GetInfoType(3), 0);
  EXPECT_EQ(ZAVPrintPropertiesManager::GetInfoMsg(0).Str(), "");
  ZAVPrintPropertiesManager::ClearInfo();
  EXPECT_EQ(ZAVPrintPropertiesManager::GetNbInfo(), 0);
}

TEST_F(PrintServices, OwnDriverPrintersBorrowTheGeneratorOfTheirLanguage) {
  struct Row { const char* language; bool known; int oneFile; };
  // EMF is the language without a generator, and the flag in the last column tells whether the
  // generator can put several sheets in one file.
  for (Row r : {Row{"PDF", true, 1}, Row{"SVG", true, 0}, Row{"RASTER", true, 0}, Row{"EMF", false, 0}}) {
    SCOPED_TRACE(r.language);
    ZAVPrinter own("Own", "Setting : 1", r.language, 1);
    ZAVPrintFileGenerator* generator = own.GetGenerator();
    EXPECT_EQ(generator != nullptr, r.known);
    if (generator) {
      EXPECT_EQ(generator->GetLanguage().Str(), r.language);
      EXPECT_EQ(generator->CanSaveInOneFile(), r.oneFile);
      // Another printer of the same language gets the same pointer, so the generator is shared and
      // a caller must not treat it as belonging to one printer.
      EXPECT_EQ(generator, ZAVPrinter("Other", "Setting : 2", r.language, 1).GetGenerator());
    }
    // With the last argument 0 the printer is a system one, and even a known language gives it no
    // generator.
    EXPECT_EQ(ZAVPrinter("System", "LPT1", r.language, 0).GetGenerator(), nullptr);
  }
}

TEST_F(PrintServices, GroupsAreReadFromTheStoreAndSkipPrintersThatAreGone) {
  ZAVSettingRepository* store = ZAVSettingRepository::GetRepository("ZAVPrintersSettings");
  store->WriteSetting("Group.Count", 2);
  store->WriteSetting("Group.0.Name", ZAVUnicodeString("Documents"));
  store->WriteSetting("Group.0.Printers", ZAVUnicodeString("SVG file,Gone printer,PDF file"));
  store->WriteSetting("Group.1.Name", ZAVUnicodeString("Empty"));
  // GetRepository hands out a reference the caller owns, so it is given back here once the
  // settings are written.
  store->Release();
  ZAVPrinterManager::ReadGroupList();
  ASSERT_EQ(ZAVPrinterManager::GetPrinterGroupCount(), 2);
  EXPECT_EQ(ZAVPrinterManager::GetPrinterGroupNameFromIndex(0).Str(), "Documents");
  ZAVRawCollint list;
  // A leftover item in the list shows that the call replaces the contents: 99 must be gone from
  // the result.
  list.Append(99);
  // The result follows the group's order, SVG before PDF, and drops "Gone printer" without a gap.
  ASSERT_EQ(ZAVPrinterManager::GetPrinterGroupListFromIndex(0, list), 1);
  EXPECT_THAT(list.Items(), ElementsAre(ZAVPrinterManager::GetPrinterIndex("SVG file"),
                                        ZAVPrinterManager::GetPrinterIndex("PDF file")));
  // A group without members still answers 1 with an empty list; the 0 for index 2 below means that
  // there is no such group.
  ASSERT_EQ(ZAVPrinterManager::GetPrinterGroupListFromIndex(1, list), 1);
  EXPECT_EQ(list.Size(), 0);
  EXPECT_EQ(ZAVPrinterManager::GetPrinterGroupListFromIndex(2, list), 0);
  EXPECT_EQ(ZAVPrinterManager::GetPrinterGroupNameFromIndex(-1).Str(), "");
}

TEST_F(PrintServices, AGroupOfManyPrintersListsThemInGroupOrder) {
  std::vector<ZAVPrinter> printers;
  for (int i = 0; i < 300; ++i) {
    const std::string name = "P" + std::to_string(i);
    printers.emplace_back(name, ZAVPrinterSettingName(name), "PDF", 1);
  }
  ZAVPrintCoreTestControl::SetPrinters(printers);
  std::vector<ZAVUnicodeString> members;
  std::vector<int> expected;
  // Runs 299, 296 and so on down to 2, which gives 100 real names, each followed by one that no
  // printer has. With the repeat after the loop, 101 indices are expected. Printer "P" plus i
  // stands at index i, so the number itself is the expected index.
  for (int i = 299; i >= 0; i -= 3) {
    members.emplace_back("P" + std::to_string(i));
    members.emplace_back("Gone " + std::to_string(i));
    expected.push_back(i);
  }
  members.emplace_back("P299");  // named twice: listed twice, as the group says
  expected.push_back(299);
  ZAVPrinterManager::SetGroups({{"Many", members}});
  ZAVRawCollint list;
  ASSERT_EQ(ZAVPrinterManager::GetPrinterGroupListFromIndex(0, list), 1);
  EXPECT_EQ(list.Items(), expected);
}
