// The printers store on file across restarts: a large store is read back whole, and
// a damaged line costs only what it held.
#include "ZAVCheckFailure.h"
#include "ZAVClassReset.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrintersSettingsCtl.h"
#include "ZAVPrintersStore.h"
#include "ZAVSettingRepository.h"
#include "ZAVTestSupport.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace {

class PrintersStoreFile : public ZAVTestFixture {
protected:
  // As a new process would start: every class-wide value forgotten, the files kept.
  static void Restart() { ZAVResetClassState(); }
  std::string File() const { return SettingFolder() + "/" + ZAVPrintersStoreName + ".ZAVSettings"; }
  // The device name must be the setting name, as the locks and the store's keys are looked up by
  // it.
  static ZAVPrinter Stored(const std::string& name) {
    ZAVPrinter p(name, ZAVPrinterSettingName(name), "PDF", 1);
    p.SetDefaultForm(ZAVPrintForm("A3", 0.f, 0.f));
    p.SetDefaultMargins(5.f, 6.f, 7.f, 8.f);
    return p;
  }
  static std::vector<std::string> Descriptions() {
    std::vector<std::string> names;
    for (ZAVPrinter* p : ZAVPrinterManager::GetPrinterList()) names.push_back(p->GetDescription().Str());
    return names;
  }
  // Starts from 9, a value no test expects, so a call that leaves the state unset cannot pass for
  // an answer. The result code is dropped for the same reason.
  static unsigned char LockState(const char* name) {
    unsigned char state = 9;
    ZAVPrinterManager::GetPrintersSettingsCtl()->GetLockState(ZAVPrinterSettingName(name), state);
    return state;
  }
};

}  // namespace

TEST_F(PrintersStoreFile, AHundredThousandPrintersSurviveARestart) {
  constexpr int kCount = 100000;
  std::vector<ZAVPrinter> printers;
  printers.reserve(kCount);
  for (int i = 0; i < kCount; ++i) printers.push_back(Stored("Printer " + std::to_string(i)));
  // The second argument is the index of the default printer, which is looked for again after the
  // restart.
  ZAVPrintCoreTestControl::SetPrinters(printers, 77777);
  {
    // The lock is set on the repository that SavePrinterList writes out later, so it has to come
    // before that call. The 'O' set here is what LockState reports as 1.
    auto store = ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository(ZAVPrintersStoreName));
    ASSERT_EQ(store->SetLock(ZAVPrinterSettingName("Printer 99999").ConvertToChar(), 'O'), S_OK);  // saved below
  }
  ASSERT_EQ(ZAVPrinterManager::SavePrinterList(), S_OK);
  ASSERT_EQ(ZAVPrinterManager::SaveDefaultPrinter(), S_OK);
  // 16u << 20 is 16,777,216 bytes, which 100,000 printers pass once each takes about 168 bytes.
  EXPECT_GT(std::filesystem::file_size(File()), 16u << 20);  // past the size the first reader took

  Restart();
  // Dropped lines are reported on standard error, so the capture must begin before
  // GetPrinterCount, the first call after the restart, reads the store. Empty output means no line
  // was lost.
  testing::internal::CaptureStderr();
  ASSERT_EQ(ZAVPrinterManager::GetPrinterCount(), kCount);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  for (int i : {0, 12345, kCount - 1}) {
    const ZAVPrinter* p = ZAVPrinterManager::GetPrinterFromIndex(i);
    EXPECT_EQ(p->GetDescription().Str(), "Printer " + std::to_string(i));
    EXPECT_EQ(p->GetDefaultForm().GetUnicodeName().Str(), "A3");
    // Margins were set as 5, 6, 7, 8, and right is the second of them.
    EXPECT_EQ(p->GetDefaultMargins().right, 6.f);
  }
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), 77777);
  EXPECT_EQ(LockState("Printer 99999"), 1);
  EXPECT_TRUE(ZAVGetCheckFailures().empty());
}

TEST_F(PrintersStoreFile, OneBadLineCostsThatLineAndThePrintersLocksAndDefaultStay) {
  struct Damage {
    const char* what;
    std::string from, to;              // a line of the file, and what it becomes
    const char* reason;                // as standard error names it
    std::vector<std::string> printers;  // what the next start lists
  };
  const std::string a = "Setting : A";
  // A line is a type letter, the key and the value, parted by tabs. Losing Order does not lose the
  // printer: A is listed after those that still have one, giving B, C, A. 2147483648 is one more
  // than a 32-bit int can hold.
  const Damage damages[] = {
      {"a NaN", "i\t" + a + ".Order\t0\n", "f\t" + a + ".Order\tnan\n", "not a finite number", {"B", "C", "A"}},
      {"an int over 2^31", "i\t" + a + ".Order\t0\n", "i\t" + a + ".Order\t2147483648\n", "not an integer",
       {"B", "C", "A"}},
      // Without its description the printer is checked as any stored one, and left out.
      {"an unknown escape", "s\t" + a + ".Description\tA\n", "s\t" + a + ".Description\tA\\q\n", "unknown escape",
       {"B", "C"}},
      {"a NUL in a key", "s\t" + a + ".Description\tA\n", "s\t" + a + "\\0.Description\tA\n", "the key holds NUL",
       {"B", "C"}},
  };
  ZAVPrintCoreTestControl::SetPrinters({Stored("A"), Stored("B"), Stored("C")}, 2);
  ASSERT_EQ(ZAVPrinterManager::SavePrinterList(), S_OK);
  ASSERT_EQ(ZAVPrinterManager::SaveDefaultPrinter(), S_OK);
  // The lock must be in the file before it is read into good, since each damaged copy is made from
  // that text.
  ASSERT_EQ(ZAVPrinterManager::GetPrintersSettingsCtl()->SetLockState(ZAVPrinterSettingName("B"), 1), S_OK);
  const std::string good = ZAVReadFile(File());
  auto check = [&](const std::string& damaged, const char* reason, const std::vector<std::string>& printers) {
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the restart. Binary mode keeps the bytes as given.
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << damaged;
    Restart();
    testing::internal::CaptureStderr();
    EXPECT_THAT(Descriptions(), testing::ElementsAreArray(printers));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, testing::HasSubstr(File() + ":"));
    EXPECT_THAT(err, testing::HasSubstr(reason));
    // C was saved at index 2, but in the list B, C, A that index is A, and in B, C it is past the
    // end. The default therefore has to follow the printer, not its position.
    EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinter()->GetDescription().Str(), "C");
    EXPECT_EQ(LockState("B"), 1);
    ZAVClearCheckFailures();
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    const size_t at = good.find(d.from);
    // If the store's line format changes, the case stops here; otherwise replace would throw for a
    // position past the end.
    ASSERT_NE(at, std::string::npos);
    std::string damaged = good;
    damaged.replace(at, d.from.size(), d.to);
    check(damaged, d.reason, d.printers);
  }
  {
    SCOPED_TRACE("a cut last line");
    // The added piece has no line end and is dropped, while A's full Description line earlier in
    // the file still counts, so the three printers keep their order.
    check(good + "s\t" + a + ".Descr", "no line end", {"A", "B", "C"});
  }
  // The next save keeps the damaged file aside and writes what was read.
  ASSERT_EQ(ZAVPrinterManager::SavePrinterList(), S_OK);
  // The number is 1 although other damaged files were read before: those were overwritten by the
  // test without a save, and it is the save that sets a file aside.
  EXPECT_EQ(ZAVReadFile(File() + ".damaged.1"), good + "s\t" + a + ".Descr");
  Restart();
  // Silence on this start shows that the save left a file with no damaged line in it.
  testing::internal::CaptureStderr();
  EXPECT_THAT(Descriptions(), testing::ElementsAre("A", "B", "C"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}
