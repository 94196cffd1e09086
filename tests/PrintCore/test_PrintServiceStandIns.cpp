// The stand-ins of the services outside the platform: the system spooler's calls
// and the external printer manager, as the print dialogs rely on them.
#include "ZAVClassReset.h"
#include "ZAVIPrinterManager.h"
#include "ZAVPrintDriverManager.h"
#include "ZAVPrintRastProperties.h"
#include "ZAVPrinterManager.h"
#include "ZAVTestSupport.h"
#include "ZAVWinSpooler.h"

#include <cmath>

namespace {

using PrintServiceStandIns = ZAVTestFixture;

TEST_F(PrintServiceStandIns, TheSpoolerOpensOnlyItsQueuesAndKeepsTheirBlocks) {
  ZAVWinSpooler::AddQueue("Laser");
  ZAVPrinterDefaults defaults;
  defaults.DesiredAccess = ZAVPRINTER_ACCESS_USE;
  ZAVPrinterHandle handle = reinterpret_cast<ZAVPrinterHandle>(1);
  EXPECT_EQ(OpenPrinterW("Nobody", &handle, &defaults), 0);
  EXPECT_EQ(handle, nullptr);
  EXPECT_EQ(OpenPrinterW("Laser", nullptr, &defaults), 0);

  ASSERT_EQ(OpenPrinterW("Laser", &handle, &defaults), 1);
  ZAVDevMode* block = ZAVWinSpooler::GetDevMode("Laser");
  ZAVWinSpooler::SetPropertiesAnswer(1, 5);
  EXPECT_EQ(AdvancedDocumentPropertiesW(nullptr, handle, "Laser", block, block), 1);
  EXPECT_EQ(block->dmCopies, 5);
  EXPECT_EQ(AdvancedDocumentPropertiesW(nullptr, handle, "Laser", nullptr, block), -1);
  EXPECT_EQ(ClosePrinter(handle), 1);
  EXPECT_EQ(ClosePrinter(handle), 0);  // closed once
  EXPECT_EQ(AdvancedDocumentPropertiesW(nullptr, handle, "Laser", block, block), -1);
  EXPECT_EQ(ZAVWinSpooler::GetOpenHandleCount(), 0);

  ZAVPrinter printer("Laser", "Laser", "", 0);
  EXPECT_EQ(ZAVGetPrinterDevMode(printer), block);
  ZAVWinSpooler::SetOpenRefused("Laser", 1);
  EXPECT_EQ(OpenPrinterW("Laser", &handle, &defaults), 0);
}

TEST_F(PrintServiceStandIns, TheClassResetForgetsTheQueuesAndTheExternalManager) {
  ZAVWinSpooler::AddQueue("Laser");
  ZAVPrinterManager::SetIPrinterManager(ZAVSmartPtr<ZAVIPrinterManager>::Adopt(new ZAVIPrinterManager).get());
  ASSERT_NE(ZAVPrinterManager::GetIPrinterManager(), nullptr);  // the manager holds its own reference
  ZAVResetClassState();
  EXPECT_EQ(ZAVWinSpooler::GetDevMode("Laser"), nullptr);
  EXPECT_EQ(ZAVPrinterManager::GetIPrinterManager(), nullptr);
}

TEST_F(PrintServiceStandIns, TheExternalManagerAnswersItsTextsOrItsReason) {
  ZAVIPrinterManager external;
  external.AddPrinter("Queue A", "Idle", "Tonight");
  ZAVListValZAVUnicodeString names;
  external.GetExternalPrinterList(names);
  ASSERT_EQ(names.Size(), 1);
  ZAVPrinter queue("Queue A", "Queue A", "", 0), other("B", "B", "", 0);
  ZAVUnicodeString text;
  EXPECT_EQ(external.GetStatusText(queue, text), 0);
  EXPECT_EQ(text.Str(), "Idle");
  EXPECT_EQ(external.GetScheduleText(queue, text), 0);
  EXPECT_EQ(text.Str(), "Tonight");
  EXPECT_LT(external.GetStatusText(other, text), 0);
  EXPECT_NE(external.GetLastErrorText().Str(), "");
  external.SetFailure("Queue A", "Offline");
  EXPECT_NE(external.GetScheduleText(queue, text), 0);
  EXPECT_EQ(external.GetLastErrorText().Str(), "Offline");
  EXPECT_NE(external.CheckScheduling(), 0);
  external.SetScheduling(1);
  EXPECT_EQ(external.CheckScheduling(), 0);
  ZAVDialog* dialog = nullptr;
  EXPECT_NE(external.CreateStatusDialog(nullptr, queue, dialog), 0);
  EXPECT_EQ(dialog, nullptr);
}

TEST_F(PrintServiceStandIns, OnlyTheRasterGeneratorHasARasterRecord) {
  for (const ZAVUnicodeString& language : ZAVPrintDriverManager::GetAvailableLanguages()) {
    SCOPED_TRACE(language.Str());
    ZAVBaseUnknown* record = ZAVPrintFileGenerator::GetGenerator(language)->GetDriverProperties();
    EXPECT_EQ(record != nullptr, language == ZAVUnicodeString("RASTER"));
    if (record) {
      EXPECT_TRUE(record->IsAKindOf(ZAVPrintRastProperties::ClassName()));
    }
  }
  ZAVPrintRastProperties raster;
  raster.SetQuality(NAN);
  EXPECT_EQ(raster.GetQuality(), 75.f);
  EXPECT_EQ(raster.GetFormat(), ZAVPrintRastProperties::kPng);
}

}  // namespace
