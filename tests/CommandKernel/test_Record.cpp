// Commands ask the recorder whether a test run is being captured or replayed.
#include "ZAVCommand.h"
#include "ZAVRecord.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Record = ZAVTestFixture;

TEST_F(Record, ACommandAnswersTheRecordersModeAndZeroWithoutOne) {
  ZAVCommand command(nullptr, "Dialog");
  EXPECT_EQ(command.IsCapture(), 0);
  EXPECT_EQ(command.IsReplay(), 0);
  ZAVRecord::SetMain(1, 0);
  EXPECT_EQ(command.IsReplay(), 1);
  EXPECT_EQ(command.IsCapture(), 0);
  ZAVRecord::SetMain(0, 1);
  EXPECT_EQ(command.IsReplay(), 0);
  EXPECT_EQ(command.IsCapture(), 1);
  ZAVRecord::SetMain(0, 0);
  EXPECT_EQ(command.IsCapture(), 0);
}

}  // namespace
