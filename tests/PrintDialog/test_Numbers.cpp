// Real values that become ints: never one that is not finite or out of range.
#include "PrintDialogFixture.h"
#include "ZAVPrintNumbers.h"
#include "ZAVPrinterDevice.h"
#include "ZAVPrinterDialog.h"

#include <cmath>
#include <limits>

TEST(PrintNumbers, ARealBecomesAnIntOnlyWhenOneCanHoldIt) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  struct Row { double value; std::optional<int> expected; };
  const Row rows[] = {
      {7.9, 7},   {-7.9, -7},   {0.0, 0},   {-0.0, 0},      {1000.0, 1000},
      {kMax, kMax}, {kMax + 0.5, kMax}, {kMin, kMin}, {kMin - 0.5, kMin},
      {kMax + 1.0, std::nullopt}, {kMin - 1.0, std::nullopt}, {1e300, std::nullopt},
      {std::nan(""), std::nullopt}, {kInf, std::nullopt},  {-kInf, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(ZAVPrintIntFromReal(row.value), row.expected);
  }
}

TEST_F(PrintDialogTest, ACopiesValueNoIntCanHoldNeverReachesTheJob) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  for (double bad : {std::nan(""), kInf, -kInf}) {
    SCOPED_TRACE(bad);
    ZAVPrintDevice::ClearJournal();
    ZAVPrintDialog* dialog = Open();
    auto* spinner = Control<ZAVDlgSpinner>("CopiesSpinner");
    ASSERT_NE(spinner, nullptr);
    ASSERT_TRUE(SetValue("CopiesSpinner", 3));
    // Whether the spinner takes it or refuses it, the job never gets a garbage count.
    spinner->SetCurrentValue(bad, 1);
    EXPECT_GE(ZAVPrinterDialog::_DlgParameters->GetNbCopy(), 1);
    EXPECT_LE(ZAVPrinterDialog::_DlgParameters->GetNbCopy(), 1000);
    ASSERT_TRUE(Apply());
    for (const ZAVPrintJobRecord& job : ZAVPrintDevice::GetJournal()) {
      EXPECT_GE(job.copies, 1);
      EXPECT_LE(job.copies, 1000);
    }
    ZAVCommandDeletion(dialog);
  }
}
