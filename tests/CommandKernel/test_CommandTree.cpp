/*
 * Small command trees are built to check how a notification climbs from its sender through the
 * fathers, and what is left behind when a command moves or dies. A Listener subscribes to a
 * publisher, and its callback turns each delivery into a log line that the test reads. Time-outs
 * follow the same lifetime rule: an interactive application keeps them per client and drops them
 * with it.
 */
#include "ZAVApplication.h"
#include "ZAVCommand.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>

namespace {

ZAV_DECLARE_NOTIFICATION(, PingNotification)
ZAV_IMPLEMENT_NOTIFICATION(PingNotification, "Test")
ZAV_DECLARE_NOTIFICATION(, OtherNotification)
ZAV_IMPLEMENT_NOTIFICATION(OtherNotification, "Test")

// A command that logs the notifications its subscriptions receive.
class Listener : public ZAVCommand {
public:
  using ZAVCommand::ZAVCommand;
  // Logs the receiver first, then sender and class, as in "root<-panel:PingNotification". With
  // destroySenderOnPing set the sender is only queued for destruction, because it is still inside
  // its own SendNotification and must outlive this call.
  void cb_Ping(ZAVCommand* sender, ZAVNotification* n, void*) {
    log.push_back(GetName().Str() + "<-" + sender->GetName().Str() + ":" + n->IsA());
    if (destroySenderOnPing) sender->RequestDelayedDestruction();
  }
  std::vector<std::string> log;
  bool destroySenderOnPing = false;
};

PingNotification g_ping;
OtherNotification g_other;

}  // namespace

class CommandTree : public ZAVTestFixture {};

TEST_F(CommandTree, ANotificationTravelsUpToTheFirstFatherThatTakesIt) {
  Listener root(nullptr, "root"), middle(&root, "middle"), panel(&middle, "panel");
  root.AddAnalyseNotificationCB(&panel, &g_ping, &Listener::cb_Ping, nullptr);
  panel.SendNotification(&panel, &g_ping);
  EXPECT_EQ(root.log, std::vector<std::string>{"root<-panel:PingNotification"});

  // A nearer subscriber takes it and the travel stops there.
  middle.AddAnalyseNotificationCB(&panel, &g_ping, &Listener::cb_Ping, nullptr);
  panel.SendNotification(&panel, &g_ping);
  EXPECT_EQ(middle.log.size(), 1u);
  EXPECT_EQ(root.log.size(), 1u);

  // Another class, or another publisher, is not taken.
  panel.SendNotification(&panel, &g_other);
  // root is the father of middle but subscribed to panel alone, so this ping climbs past root
  // without being logged.
  middle.SendNotification(&middle, &g_ping);
  EXPECT_EQ(middle.log.size(), 1u);
  EXPECT_EQ(root.log.size(), 1u);
  EXPECT_EQ(panel.GetPath().Str(), "root/middle/panel");
}

TEST_F(CommandTree, SetFatherRedirectsAndNeverMakesACycle) {
  Listener a(nullptr, "a"), b(nullptr, "b"), child(&a, "child");
  b.AddAnalyseNotificationCB(&child, &g_ping, &Listener::cb_Ping, nullptr);
  child.SetFather(&b);
  child.SendNotification(&child, &g_ping);
  EXPECT_EQ(b.log.size(), 1u);
  b.SetFather(&child);  // child is under b: refused
  EXPECT_EQ(b.GetFather(), nullptr);
}

TEST_F(CommandTree, DelayedDestructionRunsAfterTheCallbackAndLeavesNoSubscription) {
  Listener receiver(nullptr, "receiver");
  // On the heap, since RunDelayedDestructions is what destroys it; a stack object would be
  // destroyed a second time at scope exit.
  auto* sender = new Listener(&receiver, "sender");
  receiver.destroySenderOnPing = true;
  receiver.AddAnalyseNotificationCB(sender, &g_ping, &Listener::cb_Ping, nullptr);
  sender->SendNotification(sender, &g_ping);
  EXPECT_TRUE(ZAVCommand::IsAlive(sender));  // still there inside the action
  EXPECT_EQ(ZAVCommand::CountDelayedDestructions(), 1);
  EXPECT_EQ(ZAVCommand::RunDelayedDestructions(), 1);
  EXPECT_FALSE(ZAVCommand::IsAlive(sender));
  EXPECT_EQ(receiver.CountSubscriptions(), 0);
}

TEST_F(CommandTree, ACommandDestroyedAtOnceLeavesTheQueue) {
  auto* c = new ZAVCommand(nullptr, "c");
  c->RequestDelayedDestruction();
  // A duplicate request: deleting c must still bring the count to 0, so that no queue entry points
  // to a dead command.
  c->RequestDelayedDestruction();
  ZAVCommandDeletion(c);
  EXPECT_EQ(ZAVCommand::CountDelayedDestructions(), 0);
  ZAVCommandDeletion(nullptr);
}

TEST_F(CommandTree, RemovedSubscriptionsNoLongerRun) {
  Listener root(nullptr, "root"), panel(&root, "panel");
  root.AddAnalyseNotificationCB(&panel, &g_ping, &Listener::cb_Ping, nullptr);
  // Same publisher and callback but another class, so it is a separate subscription: the ping one
  // is removed by publisher and notification, this one by its id.
  ZAVCommandCallbackId id = root.AddAnalyseNotificationCB(&panel, &g_other, &Listener::cb_Ping, nullptr);
  root.RemoveAnalyseNotificationCB(&panel, &g_ping);
  panel.SendNotification(&panel, &g_ping);
  EXPECT_TRUE(root.log.empty());
  root.RemoveAnalyseNotificationCB(id);
  EXPECT_EQ(root.CountSubscriptions(), 0);
}

namespace {
int g_fired = 0;
void CountTimeOut(ZAVCommand*, int ms, void*) { g_fired += ms; }
}  // namespace

TEST_F(CommandTree, TimeOutsFireOnceAndDieWithTheirClient) {
  ZAVInteractiveApplication* app = InteractiveApplication();
  ASSERT_NE(app, nullptr);
  g_fired = 0;
  auto* panel = new ZAVCommand(nullptr, "panel");
  ZAVCommand other(nullptr, "other");
  app->AddTimeOut(30000, panel, nullptr, &CountTimeOut);
  app->AddTimeOut(1, &other, nullptr, &CountTimeOut);
  app->RemoveTimeOut(5, panel);  // nothing of that delay: fine
  EXPECT_EQ(app->FireTimeOuts(), 2);
  // The sum 30000 + 1 shows that each callback ran once with its own delay, and that the unmatched
  // removal took nothing from panel.
  EXPECT_EQ(g_fired, 30001);
  EXPECT_EQ(app->FireTimeOuts(), 0);  // one-shot
  app->AddTimeOut(30000, panel, nullptr, &CountTimeOut);
  // The time-out just added is still pending; it has to go with its client, or it would later fire
  // on a dangling pointer.
  delete panel;
  EXPECT_EQ(app->CountTimeOuts(), 0);
}

TEST_F(CommandTree, TheMainApplicationCanBeNoneOrPlain) {
  UseApplication(ZAVTestApplicationKind::None);
  EXPECT_EQ(ZAVApplication::MainApplication(), nullptr);
  UseApplication(ZAVTestApplicationKind::Plain);
  ASSERT_NE(ZAVApplication::MainApplication(), nullptr);
  EXPECT_FALSE(ZAVApplication::MainApplication()->IsAKindOf(ZAVInteractiveApplication::ClassName()));
}
