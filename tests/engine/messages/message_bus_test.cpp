/*
 * Checks delivery by the message bus: who hears a message, in what order, and for how long. A
 * listener lives as long as the Subscription that Listen returns, so the tests move, overwrite,
 * reset and destroy these handles, also in the middle of a delivery. Most listeners append to the
 * log shared through the fixture, and comparing the whole log checks order and absence at once.
 */
#include "engine/messages/message_bus.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
namespace {

struct BusFixture : ::testing::Test {
  MessageBus bus;
  std::vector<std::string> log;

  // A listener that logs "<tag>:<int value>".
  Subscription Logger(const std::string& name, const std::string& tag) {
    // The tag is captured by copy because the listener outlives this call; the log is reached
    // through the fixture.
    return bus.Listen(name, [this, tag](const MessageValue& v) { log.push_back(tag + ":" + Text(v)); });
  }
  static std::string Text(const MessageValue& v) {
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    // Reached once int, string and bool are ruled out; std::get throws if the value is not a float
    // either.
    return std::to_string(std::get<float>(v));
  }
};

TEST_F(BusFixture, DeliversToListenersOfThatNameInOrderWhileTheirSubscriptionLives) {
  Subscription a = Logger("goldTotal", "a");
  Subscription b = Logger("goldTotal", "b");
  Subscription other = Logger("level", "other");
  bus.Send("goldTotal", 120);
  // The literal must arrive as a string: turned into a bool, it would be logged as other:true.
  bus.Send("level", "three");
  bus.Send("nobody", true);
  EXPECT_EQ(log, (std::vector<std::string>{"a:120", "b:120", "other:three"}));

  log.clear();
  { Subscription gone = std::move(a); }
  bus.Send("goldTotal", 5);
  EXPECT_EQ(log, (std::vector<std::string>{"b:5"}));
  // The handle was moved from, so it no longer stands for a listener.
  EXPECT_FALSE(a.Active());
  EXPECT_EQ(bus.ListenerCount("goldTotal"), 1u);
}

TEST_F(BusFixture, MovingASubscriptionKeepsItAndAssigningOverOneEndsTheOld) {
  std::vector<Subscription> kept;
  for (int i = 0; i < 20; ++i) kept.push_back(Logger("tick", std::to_string(i)));  // reallocation moves them
  bus.Send("tick", 1);
  EXPECT_EQ(log.size(), 20u);

  log.clear();
  Subscription s = Logger("tick", "first");
  // The new listener is registered before the assignment ends the old one, so for a moment both
  // are listening.
  s = Logger("tick", "second");
  // Ends the 20 earlier listeners, which leaves only the second one to hear the next message.
  kept.clear();
  bus.Send("tick", 2);
  EXPECT_EQ(log, (std::vector<std::string>{"second:2"}));
}

TEST_F(BusFixture, ListenersMayUnsubscribeThemselvesOrOthersDuringDelivery) {
  // Declared ahead of the listeners, which capture them by reference and reset them while a
  // message is being delivered.
  Subscription self, later;
  self = bus.Listen("m", [&](const MessageValue&) {
    log.push_back("self");
    self.Reset();  // drops its own subscription while its function runs
  });
  Subscription middle = bus.Listen("m", [&](const MessageValue&) {
    log.push_back("middle");
    later.Reset();
  });
  // Subscribed after middle, so its turn would come after middle has already reset it.
  later = Logger("m", "later");
  bus.Send("m", 1);
  EXPECT_EQ(log, (std::vector<std::string>{"self", "middle"})) << "an unsubscribed listener is not called";
  log.clear();
  bus.Send("m", 2);
  EXPECT_EQ(log, (std::vector<std::string>{"middle"}));
}

TEST_F(BusFixture, AListenerAddedDuringDeliveryHearsOnlyLaterMessages) {
  std::vector<Subscription> added;
  Subscription adder = bus.Listen("m", [&](const MessageValue& v) {
    log.push_back("adder:" + Text(v));
    // The name uses the count before the push, so the first one is new0. The second message adds
    // new1, which must not hear that message.
    added.push_back(Logger("m", "new" + std::to_string(added.size())));
  });
  bus.Send("m", 1);
  EXPECT_EQ(log, (std::vector<std::string>{"adder:1"}));
  log.clear();
  bus.Send("m", 2);
  EXPECT_EQ(log, (std::vector<std::string>{"adder:2", "new0:2"}));
}

TEST_F(BusFixture, NestedSendsDeliverInFullBeforeTheOuterOneGoesOn) {
  Subscription relay = bus.Listen("outer", [&](const MessageValue& v) {
    log.push_back("relay:" + Text(v));
    // Sent from inside a delivery: 1 goes out again as 2, and inner must log it before after gets
    // the outer message.
    bus.Send("inner", std::get<int>(v) + 1);
  });
  Subscription inner = Logger("inner", "inner");
  Subscription after = Logger("outer", "after");
  bus.Send("outer", 1);
  EXPECT_EQ(log, (std::vector<std::string>{"relay:1", "inner:2", "after:1"}));
}

TEST_F(BusFixture, SubscriptionsMayOutliveTheirBus) {
  auto shortLived = std::make_unique<MessageBus>();
  Subscription s = shortLived->Listen("m", [](const MessageValue&) {});
  EXPECT_TRUE(s.Active());
  shortLived.reset();
  // The handle has to notice by itself that its bus is gone.
  EXPECT_FALSE(s.Active());
  s.Reset();  // must not touch the freed bus (the sanitizer build checks)
}

TEST_F(BusFixture, TypedListenersGetTheValueAndRejectAnotherType) {
  std::optional<int> gold;
  Subscription s = bus.Listen<int>("goldTotal", [&](const int& total) { gold = total; });
  bus.Send("goldTotal", 75);
  EXPECT_EQ(gold, 75);
  try {
    // The exception passes through Send to the sender, and its text names the message, the type
    // carried and the type expected.
    bus.Send("goldTotal", 7.5f);
    FAIL() << "a float reached an int listener";
  } catch (const MessageTypeError& e) {
    EXPECT_STREQ(e.what(), "message 'goldTotal' carried a float where its listener takes an int");
  }
}

}  // namespace
}  // namespace eng
