// The stand-ins of the services outside the platform: the system spooler's calls
// and the external printer manager, as the print dialogs rely on them.
#include "ZAVClassReset.h"
#include "ZAVIPrinterManager.h"
#include "ZAVPrinterManager.h"
#include "ZAVTestSupport.h"
#include "ZAVWinSpooler.h"

#include <vector>

namespace {

using PrintServiceStandIns = ZAVTestFixture;

// Walks one queue through its life: refused opens, a good open, calls on the live handle, then
// calls on the closed one. The handle variable is passed by value to ClosePrinter, so it still
// carries the old value and serves to probe a stale handle.
TEST_F(PrintServiceStandIns, TheSpoolerOpensOnlyItsQueuesAndKeepsTheirBlocks) {
  ZAVWinSpooler::AddQueue("Laser");
  ZAVPrinterDefaults defaults;
  defaults.DesiredAccess = ZAVPRINTER_ACCESS_USE;
  // Starts as a non-null value, so the null check below proves that a refused open clears the
  // caller's handle instead of leaving it as it was.
  ZAVPrinterHandle handle = reinterpret_cast<ZAVPrinterHandle>(1);
  EXPECT_EQ(OpenPrinterW("Nobody", &handle, &defaults), 0);
  EXPECT_EQ(handle, nullptr);
  EXPECT_EQ(OpenPrinterW("Laser", nullptr, &defaults), 0);

  ASSERT_EQ(OpenPrinterW("Laser", &handle, &defaults), 1);
  ZAVDevMode* block = ZAVWinSpooler::GetDevMode("Laser");
  // The answer is set up before the call: the call then returns 1 and writes 5 into dmCopies of
  // the output block, which here is the queue's own block and also the input.
  ZAVWinSpooler::SetPropertiesAnswer(1, 5);
  EXPECT_EQ(AdvancedDocumentPropertiesW(nullptr, handle, "Laser", block, block), 1);
  EXPECT_EQ(block->dmCopies, 5);
  // Without an output block the call fails with -1, even though the answer set above was 1.
  EXPECT_EQ(AdvancedDocumentPropertiesW(nullptr, handle, "Laser", nullptr, block), -1);
  EXPECT_EQ(ClosePrinter(handle), 1);
  EXPECT_EQ(ClosePrinter(handle), 0);  // closed once
  EXPECT_EQ(AdvancedDocumentPropertiesW(nullptr, handle, "Laser", block, block), -1);
  EXPECT_EQ(ZAVWinSpooler::GetOpenHandleCount(), 0);

  // An empty language and a final 0 make a system printer. Its block is looked up from the
  // printer, and it is the queue's own block, not a copy, so pointers are compared.
  ZAVPrinter printer("Laser", "Laser", "", 0);
  EXPECT_EQ(ZAVGetPrinterDevMode(printer), block);
  // A refusal is set per queue: the open now fails although "Laser" still exists and opened
  // before.
  ZAVWinSpooler::SetOpenRefused("Laser", 1);
  EXPECT_EQ(OpenPrinterW("Laser", &handle, &defaults), 0);
}

TEST_F(PrintServiceStandIns, TheClassResetForgetsTheQueuesAndTheExternalManager) {
  ZAVWinSpooler::AddQueue("Laser");
  // Adopt takes over the reference that new created, and the temporary pointer gives it up at the
  // end of this statement. The manager is still there afterwards only if it took a reference
  // itself.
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
  // "other" is never added to the external manager, so it stands for an unknown printer next to
  // the known "Queue A".
  ZAVPrinter queue("Queue A", "Queue A", "", 0), other("B", "B", "", 0);
  ZAVUnicodeString text;
  EXPECT_EQ(external.GetStatusText(queue, text), 0);
  EXPECT_EQ(text.Str(), "Idle");
  EXPECT_EQ(external.GetScheduleText(queue, text), 0);
  EXPECT_EQ(text.Str(), "Tonight");
  EXPECT_LT(external.GetStatusText(other, text), 0);
  EXPECT_NE(external.GetLastErrorText().Str(), "");
  // A failure set for a printer wins over its stored texts: the schedule that read "Tonight" above
  // now gives an error, and the reason becomes the last error text.
  external.SetFailure("Queue A", "Offline");
  EXPECT_NE(external.GetScheduleText(queue, text), 0);
  EXPECT_EQ(external.GetLastErrorText().Str(), "Offline");
  EXPECT_NE(external.CheckScheduling(), 0);
  external.SetScheduling(1);
  EXPECT_EQ(external.CheckScheduling(), 0);
  // The dialog is an out parameter, so the result code and the pointer are both checked: a refused
  // creation must leave no dialog behind.
  ZAVDialog* dialog = nullptr;
  EXPECT_NE(external.CreateStatusDialog(nullptr, queue, dialog), 0);
  EXPECT_EQ(dialog, nullptr);
}

TEST_F(PrintServiceStandIns, TheSpoolerGivesLevelTwoInformationInTheCallersBuffer) {
  // Setting the information also makes the queue: two names are listed below although AddQueue is
  // called once. The empty last text is the port, which comes back as a null pointer.
  ZAVWinSpooler::SetPrinterInfo("PRN1", ZAVPRINTER_ATTRIBUTE_NETWORK | ZAVPRINTER_ATTRIBUTE_SHARED, "\\\\SRV", "P1", "");
  ZAVWinSpooler::AddQueue("Plain");
  ZAVWinSpooler::SetNoPrinterInfo("Plain", 1);
  const ZAVListValZAVUnicodeString queues = ZAVWinSpooler::GetQueueNames();
  ASSERT_EQ(queues.Size(), 2);
  EXPECT_EQ(queues[1], ZAVUnicodeString("PRN1"));
  EXPECT_EQ(queues[2], ZAVUnicodeString("Plain"));

  ZAVPrinterHandle handle = nullptr;
  ASSERT_EQ(OpenPrinterW("PRN1", &handle, nullptr), 1);
  uint32_t needed = 0;
  EXPECT_EQ(GetPrinterW(handle, 2, nullptr, 0, &needed), 0);  // the size, first
  ASSERT_GT(needed, sizeof(ZAVPrinterInfo2));
  // Elements of the block's own type give the buffer the right alignment. The division rounds down
  // and the 1 makes up for it: a need of two and a half blocks gets three elements.
  std::vector<ZAVPrinterInfo2> room(needed / sizeof(ZAVPrinterInfo2) + 1);
  void* buffer = room.data();
  uint32_t other = 0;
  // One byte short is the nearest failing size. The call still reports the full size, so a caller
  // can allocate and try again.
  EXPECT_EQ(GetPrinterW(handle, 2, buffer, needed - 1, &other), 0);  // too small: nothing written
  EXPECT_EQ(other, needed);
  EXPECT_EQ(GetPrinterW(handle, 1, buffer, needed, &other), 0);  // only level 2 is served
  // The size goes in by value and the same variable receives the result, so using it twice in one
  // call is fine.
  ASSERT_EQ(GetPrinterW(handle, 2, buffer, needed, &needed), 1);
  const auto* info = static_cast<const ZAVPrinterInfo2*>(buffer);
  EXPECT_EQ(info->Attributes, ZAVPRINTER_ATTRIBUTE_NETWORK | ZAVPRINTER_ATTRIBUTE_SHARED);
  EXPECT_STREQ(info->pServerName, "\\\\SRV");
  EXPECT_STREQ(info->pPrinterName, "PRN1");
  EXPECT_STREQ(info->pShareName, "P1");
  EXPECT_EQ(info->pPortName, nullptr);  // a name the spooler does not have
  // The strings live in the buffer, after the block.
  const char* begin = static_cast<const char*>(buffer);
  EXPECT_GE(info->pShareName, begin + sizeof(ZAVPrinterInfo2));
  EXPECT_LT(info->pShareName, begin + needed);
  EXPECT_EQ(ClosePrinter(handle), 1);
  EXPECT_EQ(GetPrinterW(handle, 2, buffer, needed, &needed), 0);  // a closed handle
  EXPECT_EQ(needed, 0u);

  ASSERT_EQ(OpenPrinterW("Plain", &handle, nullptr), 1);
  EXPECT_EQ(GetPrinterW(handle, 2, nullptr, 0, &needed), 0);
  EXPECT_EQ(needed, 0u);  // no information: the caller stops there
  EXPECT_EQ(ClosePrinter(handle), 1);
  // GetPrinterW ran six times here: the size query, the short buffer, level 1, the good call, the
  // closed handle and "Plain". Failed calls count too.
  EXPECT_EQ(ZAVWinSpooler::GetPrinterInfoCount(), 6);
  EXPECT_EQ(ZAVWinSpooler::GetOpenHandleCount(), 0);
}

}  // namespace
