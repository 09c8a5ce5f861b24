/*
 * Checks whom an event calls, in what order, and what happens when its handlers change. Handlers
 * write to a local vector, which is compared after each raise.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two methods of one signature let a test miss by method as well as by object. The vector is
// borrowed.
struct Listener {
  std::vector<std::string>* calls;
  std::string name;
  void onValue(bool value) { calls->push_back(name + (value ? ":true" : ":false")); }
  void other(bool) { calls->push_back(name + ":other"); }
};

TEST(Event, CallsHandlersInSubscriptionOrder) {
  std::vector<std::string> calls;
  // Declared as a then b but subscribed the other way round, so the expected order can come only
  // from subscription.
  Listener a{&calls, "a"}, b{&calls, "b"};
  eng::Event<bool> event;
  event.subscribe(&b, &Listener::onValue);
  event.add([&](bool) { calls.push_back("lambda"); });
  event.subscribe(&a, &Listener::onValue);
  event.raise(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"b:true", "lambda", "a:true"}));
}

TEST(Event, RemovingAnAbsentHandlerDoesNothing) {
  std::vector<std::string> calls;
  Listener a{&calls, "a"}, b{&calls, "b"};
  eng::Event<bool> event;
  event.subscribe(&a, &Listener::onValue);
  event.unsubscribe(&b, &Listener::onValue);  // other object
  event.unsubscribe(&a, &Listener::other);    // other method
  event.remove(12345);
  event.raise(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:false"}));
}

TEST(Event, UnsubscribeRemovesOneSubscriptionOfThePair) {
  std::vector<std::string> calls;
  Listener a{&calls, "a"};
  eng::Event<bool> event;
  event.subscribe(&a, &Listener::onValue);
  // The pair is stored twice, and each unsubscribe takes away one of the two.
  event.subscribe(&a, &Listener::onValue);
  event.unsubscribe(&a, &Listener::onValue);
  event.raise(true);
  EXPECT_EQ(calls.size(), 1u);
  event.unsubscribe(&a, &Listener::onValue);
  EXPECT_TRUE(event.empty());
}

TEST(Event, ARaiseCallsTheHandlersSubscribedWhenItBegan) {
  std::vector<std::string> calls;
  eng::Event<> event;
  // Declared before the first handler because that handler captures it by reference; the real id
  // is filled in before the raise.
  eng::Event<>::HandlerId second = 0;
  event.add([&] {
    calls.push_back("first");
    event.remove(second);
    event.add([&] { calls.push_back("late"); });
  });
  second = event.add([&] { calls.push_back("second"); });
  event.raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  event.raise();
  // This raise adds another "late", which again waits for the following raise. Removing the stale
  // id a second time changes nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

}  // namespace
