#pragma once
// What the toolkit's tests share: a fixture that leaves no class-wide state behind,
// and a counter of the notifications a subscriber receives.
#include "ZAVCheckFailure.h"
#include "ZAVClassReset.h"
#include "ZAVDlgUser.h"
#include "ZAVMsgCatalog.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class ToolkitTest : public ::testing::Test {
protected:
  void SetUp() override { ResetAll(); }
  void TearDown() override {
    ZAVCommand::RunDelayedDestructions();
    ResetAll();
  }
  static void ResetAll() { ZAVResetClassState(); }

  // The refusals reported since the test began, as "<where>: <what>".
  static std::vector<std::string> Failures() {
    std::vector<std::string> all;
    for (const ZAVCheckFailureRecord& f : ZAVGetCheckFailures()) all.push_back(f.where + ": " + f.what);
    return all;
  }
  // The last refusal reported, "" when none.
  static std::string LastFailure() {
    const std::vector<std::string> all = Failures();
    return all.empty() ? std::string() : all.back();
  }
};

// The notifications of one class from one publisher that reach a subscriber.
struct Received {
  int count = 0;
  ZAVCommand* sender = nullptr;

  Received(ZAVCommand* subscriber, ZAVCommand* publisher, ZAVNotification* n) {
    subscriber->AddAnalyseNotificationCB(
        publisher, n->IsA(),
        [this](ZAVCommand* s, ZAVNotification*, void*) {
          ++count;
          sender = s;
        },
        nullptr);
  }
  Received(const Received&) = delete;
  Received& operator=(const Received&) = delete;
};
