// A printer manager that has no lock states to give: the manager's lock action
// changes nothing, and says nothing.
#include "PrinterManagerFixture.h"

namespace {

class NoLockStatesManager : public PrinterManagerTest {};

// What the store holds of a printer's lock, read afresh.
unsigned char StoredLock(const char* description) {
  auto stored = ZAVSmartPtr<ZAVPrintersSettingsCtl>::Adopt(new ZAVPrintersSettingsCtl);
  unsigned char state = 0;
  stored->GetLockState(ZAVPrinterSettingName(description), state);
  return state;
}

TEST_F(NoLockStatesManager, TheLockActionChangesNothingAndShowsNoBox) {
  FivePrinters(0);
  const unsigned char before = StoredLock("Plan SVG");
  ZAVPrintCoreTestControl::WithholdPrintersSettingsCtl();
  Open();
  ASSERT_TRUE(SelectLine(1));
  Menu("ChangeLockStatusItem");  // may be insensitive: neither way may it lock
  EXPECT_TRUE(ZAVDlgBoxes::Shown().empty());
  EXPECT_EQ(StoredLock("Plan SVG"), before);
}

}  // namespace
