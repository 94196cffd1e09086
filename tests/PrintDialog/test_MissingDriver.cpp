// Own-driver printers whose driver cannot be loaded, or whose driver has no option
// record: the print-to-file extension falls back, and several sheets asked into one
// file are warned of as for a driver that cannot write them into one file.
#include "PrintDialogFixture.h"
#include "PrinterPanelFixture.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrinterDevice.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST_F(PrinterPanelTest, ARasterPrinterWithoutItsRecordOrItsDriverGetsTheFallbackExtension) {
  ZAVPrintCoreTestControl::SetPrinters({Own("Pictures", "RASTER"), Own("Office PDF", "PDF")}, 0);
  ZAVPrinterDialog* panel = Open();
  EXPECT_EQ(panel->GetExtentionFromCurrentPrinter().Str(), ".png");  // the record's format
  ZAVPrintCoreTestControl::DropDriverRecord("RASTER");
  EXPECT_EQ(panel->GetExtentionFromCurrentPrinter().Str(), ".prn");
  ZAVPrintCoreTestControl::WithholdDriver("RASTER");
  EXPECT_EQ(panel->GetExtentionFromCurrentPrinter().Str(), ".RASTER");
  // Other languages take their table's extension whatever their driver.
  ZAVPrintCoreTestControl::WithholdDriver("PDF");
  ASSERT_TRUE(Select("Printer/PrinterList", 1));
  EXPECT_EQ(panel->GetExtentionFromCurrentPrinter().Str(), ".pdf");
}

class MissingDriverRequest : public PrintDialogTest {};

// The warnings are those of a driver that cannot write several images into one file.
TEST_F(MissingDriverRequest, SheetsAskedIntoOneFileAreWarnedOfAsForADriverThatCannot) {
  const std::string out = SettingFolder() + "/out";
  fs::create_directories(out);
  ZAVPrintDialog* dialog = Open(3);
  ASSERT_TRUE(SelectText("Printer/PrinterList", "PDF file"));
  ASSERT_TRUE(Check("Printer/PrintToFile", true));
  ASSERT_TRUE(Check("Printer/PrintToOneFile", true));
  ASSERT_TRUE(Type("Printer/Editor", out + "/plan.pdf"));
  ZAVPrintCoreTestControl::WithholdDriver("PDF");  // with it, PDF takes all three into one file
  Answer("PrintToOneFileWarning", ZAVDlgNotifyOK);
  Answer("PrintToFileWarning", ZAVDlgNotifyOK);
  ASSERT_TRUE(Apply());
  EXPECT_THAT(BoxesShown(), ElementsAre("PrintToOneFileWarning", "PrintToFileWarning"));
  EXPECT_FALSE(ZAVPrintDevice::GetJournal().empty());
  EXPECT_TRUE(IsOpen(dialog));
}

}  // namespace
