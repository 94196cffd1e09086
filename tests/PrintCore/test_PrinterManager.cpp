#include "ZAVPrinterDevice.h"
#include "ZAVPrinterManager.h"
#include "ZAVSettingRepository.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>
#include <set>

class PrinterManager : public ZAVTestFixture {};

TEST_F(PrinterManager, ANewUserGetsOneFilePrinterPerOwnDriverLanguage) {
  ASSERT_GT(ZAVPrinterManager::GetPrinterCount(), 0);
  std::set<std::string> languages;
  for (int i = 0; i < ZAVPrinterManager::GetPrinterCount(); ++i) {
    ZAVPrinter p = ZAVPrinterManager::GetPrinterFromIndex(i);
    SCOPED_TRACE(p.GetDescription().Str());
    EXPECT_TRUE(p.IsDriverUnix());
    EXPECT_FALSE(p.IsExternal());
    EXPECT_GT(p.GetFormsList().Size(), 0);
    EXPECT_GT(p.GetDefaultForm().GetWidth(), 0.f);
    EXPECT_EQ(ZAVPrinterManager::GetPrinterIndex(p.GetDescription()), i);
    languages.insert(p.GetLanguage().Str());
  }
  EXPECT_EQ(languages, (std::set<std::string>{"PDF", "EPS", "SVG", "CGM", "HPGL2", "RASTER"}));
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), 0);
}

TEST_F(PrinterManager, IndicesOutsideTheListGiveAnEmptyPrinterAndChangeNothing) {
  for (int index : {-1, ZAVPrinterManager::GetPrinterCount(), 1000}) {
    SCOPED_TRACE(index);
    EXPECT_TRUE(ZAVPrinterManager::GetPrinterFromIndex(index).IsEmpty());
    EXPECT_EQ(ZAVPrinterManager::SetDefaultPrinterIndex(index), 0);
    EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), 0);
  }
  EXPECT_EQ(ZAVPrinterManager::GetPrinterIndex("No such printer"), -1);
  ZAVPrinterManager::SetPrinters({});
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), -1);
  EXPECT_TRUE(ZAVPrinterManager::GetDefaultPrinter().IsEmpty());
}

TEST_F(PrinterManager, StoredPrintersReplaceTheDefaultSetInTheNextSession) {
  ZAVPrinter plotter("Big plotter", "Setting : 9", "HPGL2", 1);
  plotter.SetDefaultForm(ZAVPrintForm("A0", 0.f, 0.f));
  plotter.SetDefaultMargins(1.f, 2.f, 3.f, 4.f);
  ZAVPrinterManager::SetPrinters({plotter});
  EXPECT_EQ(ZAVPrinterManager::AddPrinter(plotter), -1);  // the description is taken
  ASSERT_EQ(ZAVPrinterManager::SavePrinterList(), S_OK);

  ZAVPrinterManager::Reset();
  ZAVSettingRepository::ResetAll();  // as a new process would
  ASSERT_EQ(ZAVPrinterManager::GetPrinterCount(), 1);
  ZAVPrinter read = ZAVPrinterManager::GetPrinterFromIndex(0);
  EXPECT_EQ(read.GetDescription().Str(), "Big plotter");
  EXPECT_EQ(read.GetLanguage().Str(), "HPGL2");
  EXPECT_EQ(read.GetDefaultForm().GetUnicodeName().Str(), "A0");
  EXPECT_EQ(read.GetDefaultMargins(), (ZAVPrintMargins{1.f, 2.f, 3.f, 4.f}));
}

TEST_F(PrinterManager, TheDefaultPrinterFollowsARemoval) {
  ZAVPrinterManager::SetDefaultPrinterIndex(2);
  ZAVUnicodeString name = ZAVPrinterManager::GetDefaultPrinter().GetDescription();
  ASSERT_EQ(ZAVPrinterManager::RemovePrinter(0), 1);
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinter().GetDescription().Str(), name.Str());
  EXPECT_EQ(ZAVPrinterManager::RemovePrinter(99), 0);
}

TEST_F(PrinterManager, DefaultParametersAreCopiedInAndOut) {
  ZAVPrintParameters p = ZAVPrinterManager::GetDefaultParameters();
  p.SetScale(2.f);
  EXPECT_FLOAT_EQ(ZAVPrinterManager::GetDefaultParameters().GetScale(), 1.f);
  ZAVPrinterManager::SetDefaultParameters(p);
  p.SetScale(3.f);
  EXPECT_FLOAT_EQ(ZAVPrinterManager::GetDefaultParameters().GetScale(), 2.f);
  ZAVPrinterManager::Reset();
  EXPECT_FLOAT_EQ(ZAVPrinterManager::GetDefaultParameters().GetScale(), 1.f);
}

TEST_F(PrinterManager, DevicesRecordTheirJobsAndADeviceWithoutPrinterFails) {
  auto* image = new ZAVPrintImage("Sheet.1", 100.f, 50.f);
  ZAVPrintParameters params;
  ZAVPrinterDevice none;
  EXPECT_EQ(none.Print(image, params), 0);
  ZAVPrinterDevice file(ZAVPrinterManager::GetPrinterFromIndex(0), "/tmp/out_${ZAVPRT_DOC_SHEETS_NUM}.pdf");
  file.SetCopies(3);
  file.SetDocumentName("Drawing");
  EXPECT_EQ(file.Print(ZAVListPtrZAVPrintImage(), params), 0);  // nothing to print
  EXPECT_EQ(image->Print(&file, params), 1);
  ASSERT_EQ(ZAVPrintDevice::GetJournal().size(), 1u);
  const ZAVPrintJobRecord& job = ZAVPrintDevice::GetJournal()[0];
  EXPECT_EQ(job.path.Str(), "/tmp/out_${ZAVPRT_DOC_SHEETS_NUM}.pdf");
  EXPECT_EQ(job.copies, 3);
  EXPECT_EQ(job.documentName.Str(), "Drawing");
  EXPECT_EQ(job.images, std::vector<ZAVUnicodeString>{"Sheet.1"});
  image->Release();
}
