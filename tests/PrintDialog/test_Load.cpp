// The library's load sequence and the class-wide values it makes.
#include "PrintDialogFixture.h"
#include "ZAVClassReset.h"
#include "ZAVDialogPrintParameters.h"
#include "ZAVPrintUIModules.h"
#include "ZAVPrinterDialog.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;

namespace {
std::vector<std::string> ModuleNames() {
  std::vector<std::string> names;
  for (int i = 0; const char* name = ZAVPrintUIModuleName(i); ++i) names.push_back(name);
  return names;
}
}  // namespace

TEST_F(PrintDialogTest, TheModulesLoadInOneFixedOrder) {
  EXPECT_THAT(ModuleNames(), ElementsAre("PrintDialog", "Rasterizer", "DriverDialogs", "PanelModel", "PanelEditors"));
  EXPECT_EQ(ZAVPrintUIModuleName(-1), nullptr);
}

TEST_F(PrintDialogTest, AModuleCanBeUnloadedAndLoadedAgainAndComesBackWithTheReset) {
  ZAVPrinterDialog::_DlgParameters->SetNbCopy(4);
  ASSERT_EQ(ZAVPrintUIModuleUnload("PrintDialog"), 1);
  EXPECT_EQ(ZAVPrinterDialog::_DlgParameters, nullptr);
  EXPECT_EQ(ZAVPrintUIModuleUnload("PrintDialog"), 0);  // not loaded
  ASSERT_EQ(ZAVPrintUIModuleLoad("PrintDialog"), 1);
  ASSERT_NE(ZAVPrinterDialog::_DlgParameters, nullptr);
  EXPECT_EQ(ZAVPrinterDialog::_DlgParameters->GetNbCopy(), 1);  // made afresh
  EXPECT_EQ(ZAVPrintUIModuleLoad("PrintDialog"), 0);           // loaded already: nothing made twice

  for (const char* unknown : {"", "Nothing", "printdialog"}) EXPECT_EQ(ZAVPrintUIModuleLoad(unknown), 0) << unknown;
  EXPECT_EQ(ZAVPrintUIModuleLoad(nullptr), 0);
  EXPECT_EQ(ZAVPrintUIModuleUnload(nullptr), 0);

  // A test that leaves a module unloaded does not leave it so for the next one.
  ASSERT_EQ(ZAVPrintUIModuleUnload("PrintDialog"), 1);
  ZAVResetClassState();
  ASSERT_NE(ZAVPrinterDialog::_DlgParameters, nullptr);
}

TEST_F(PrintDialogTest, TheNumberOfCopiesGoesBackToOneWithTheClassState) {
  // Kept from one dialog to the next, but not from one test to the next.
  ZAVPrinterDialog::_DlgParameters->SetNbCopy(7);
  auto names = ZAVClassResetNames();
  EXPECT_THAT(names, Contains("ZAVPrinterDialog"));
  ZAVResetClassState();
  EXPECT_EQ(ZAVPrinterDialog::_DlgParameters->GetNbCopy(), 1);
}
