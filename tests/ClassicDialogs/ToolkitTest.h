#pragma once
// What the toolkit's tests share: a fixture that leaves no class-wide state behind,
// and a counter of the notifications a subscriber receives.
#include "ZAVDlgUser.h"
#include "ZAVMsgCatalog.h"

#include <gtest/gtest.h>

class ToolkitTest : public ::testing::Test {
protected:
  void SetUp() override { ResetAll(); }
  void TearDown() override {
    ZAVCommand::RunDelayedDestructions();
    ResetAll();
  }
  static void ResetAll() {
    ZAVDlgBoxes::Reset();
    ZAVMsgCatalog::Reset();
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
