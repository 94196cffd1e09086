// A printer manager that has no lock states to give (no printers settings
// controller): the configuration treats a stored printer as new and unlocked and
// refuses every changed name without a box (the manager's side is in
// test_NoLockStatesManager.cpp).
#include "PrinterConfigureFixture.h"

namespace {

class NoLockStates : public PrinterConfigureTest {
protected:
  void SetUp() override {
    PrinterConfigureTest::SetUp();
    TwoPrinters();
    Lock(0, 2);  // the administrator's lock, which nothing can read any longer
    ZAVPrintCoreTestControl::WithholdPrintersSettingsCtl();
  }
};

TEST_F(NoLockStates, AStoredPrinterIsNewAndUnlockedAndEveryChangedNameIsRefusedSilently) {
  Open(Printer(0));
  EXPECT_EQ(_dialog->IsNewPrinter(), 1);
  EXPECT_EQ(_dialog->IsLocked(), 0);
  EXPECT_EQ(_dialog->GetOKSensitivity(), ZAVDlgEnable);
  unsigned char flag = 0;
  EXPECT_EQ(_dialog->ValidatePrinterName(Printer(0), "Free name", &flag), 0);
  EXPECT_EQ(_dialog->ValidatePrinterName(Printer(0), "", &flag), 0);  // no "EmptyName" box either
  EXPECT_EQ(Printer(0)->GetDescription().Str(), "Office PDF");
  EXPECT_TRUE(ZAVDlgBoxes::Shown().empty());
  // At OK the refused name keeps the dialog open with nothing written.
  ASSERT_TRUE(Type("Printer/DescEdit", "Free name"));
  ASSERT_TRUE(OK());
  EXPECT_TRUE(Alive());
  EXPECT_EQ(_fatherOKs, 0);
  EXPECT_EQ(Printer(0)->GetDescription().Str(), "Office PDF");
}

}  // namespace
