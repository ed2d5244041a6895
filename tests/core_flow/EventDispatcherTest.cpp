/*
 * Exercises the event bus through register, post and remove, and checks both which handlers ran
 * and which lines were logged. LogCount compares whole lines, so the expected texts must match the
 * dispatcher's messages character for character. The dispatcher is also a scene object, so some
 * tests end a frame with Frames before looking at the effect of a destroy.
 */
#include "core/EventDispatcher.h"

#include "FlowFixture.h"
#include "engine/core/GameObject.h"

using EventBusTest = FlowTest;

TEST_F(EventBusTest, PostWithoutAnyListenerOnlyLogs) {
  EventDispatcher::Instance().PostEvent(EventID::START_GAME);
  EXPECT_EQ(LogCount("No listeners for this event : START_GAME"), 1);
}

// Removing the last handler leaves an empty entry behind. The next post logs that and drops the
// entry, and the one after finds no entry at all, which gives the two different lines.
TEST_F(EventBusTest, LastListenerRemovedLogsTheRemoveKeyLineOnceThenNoListener) {
  int ran = 0;
  EventHandler h(std::function<void()>([&] { ++ran; }));
  auto& bus = EventDispatcher::Instance();
  bus.RegisterListener(EventID::GO_SETTING, h);
  bus.PostEvent(EventID::GO_SETTING);
  bus.RemoveListener(EventID::GO_SETTING, h);
  bus.PostEvent(EventID::GO_SETTING);
  bus.PostEvent(EventID::GO_SETTING);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(LogCount("PostEvent GO_SETTINGbut no listener remain, Remove this key"), 1);
  EXPECT_EQ(LogCount("No listeners for this event : GO_SETTING"), 1);
  EXPECT_FALSE(bus.HasEntry(EventID::GO_SETTING));
}

TEST_F(EventBusTest, RemoveWithoutEntryLogs) {
  EventHandler h(std::function<void()>([] {}));
  EventDispatcher::Instance().RemoveListener(EventID::GO_SELECT_LEVEL, h);
  EXPECT_EQ(LogCount("RemoveListener, not found key : GO_SELECT_LEVEL"), 1);
}

// Copies of a handler count as the same handler, so aCopy removes a registration made with a. The
// earliest one goes: a, b, a becomes b, a.
TEST_F(EventBusTest, SameHandlerTwiceRunsTwiceAndRemoveTakesOneRegistration) {
  std::vector<std::string> order;
  EventHandler a(std::function<void()>([&] { order.push_back("a"); }));
  EventHandler b(std::function<void()>([&] { order.push_back("b"); }));
  EventHandler aCopy = a;  // the same handler
  auto& bus = EventDispatcher::Instance();
  bus.RegisterListener(EventID::CHANGE_LANGUAGE, a);
  bus.RegisterListener(EventID::CHANGE_LANGUAGE, b);
  bus.RegisterListener(EventID::CHANGE_LANGUAGE, a);
  bus.PostEvent(EventID::CHANGE_LANGUAGE);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a"}));
  bus.RemoveListener(EventID::CHANGE_LANGUAGE, aCopy);
  order.clear();
  bus.PostEvent(EventID::CHANGE_LANGUAGE);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
}

TEST_F(EventBusTest, AHandlerMayRemoveItselfWhileThePostRuns) {
  int ran = 0;
  // Declared before it is assigned because the lambda captures it by reference; by the time of the
  // post it holds the registered handler. Removal happens while the dispatcher is still running
  // that same post.
  EventHandler self;
  self = EventHandler(std::function<void()>([&] {
    ++ran;
    EventDispatcher::Instance().RemoveListener(EventID::START_LEVEL, self);
  }));
  auto& bus = EventDispatcher::Instance();
  bus.RegisterListener(EventID::START_LEVEL, self);
  bus.PostEvent(EventID::START_LEVEL);
  bus.PostEvent(EventID::START_LEVEL);
  EXPECT_EQ(ran, 1);
}

TEST_F(EventBusTest, ASecondDispatcherDestroysItselfAndTheFirstStays) {
  EventDispatcher& first = EventDispatcher::Instance();
  EXPECT_EQ(first.name(), "Singleton - EventDispatcher");
  tv::GameObject* extra = tv::GameObject::Create("Extra");
  extra->AddComponent<EventDispatcher>();
  // The extra object is gone only after the frame has ended.
  Frames();
  EXPECT_EQ(LogCount("An instance of EventDispatcher already exist : Singleton - EventDispatcher So destroy this "
                     "instance : Extra"),
            1);
  EXPECT_EQ(tv::GameObject::Find("Extra"), nullptr);
  EXPECT_EQ(&EventDispatcher::Instance(), &first);
}

TEST_F(EventBusTest, DestroyingTheSingletonForgetsItsListeners) {
  EventHandler h(std::function<void()>([] {}));
  EventDispatcher::Instance().RegisterListener(EventID::START_GAME, h);
  tv::Destroy(EventDispatcher::Instance().gameObject());
  Frames();
  // Checked before the next line, where Instance() creates a new dispatcher; that one must start
  // without the old listener.
  EXPECT_FALSE(EventDispatcher::HasInstance());
  EXPECT_EQ(EventDispatcher::Instance().ListenerCount(EventID::START_GAME), 0);
}

// A fresh store reads 2 hints, so adding 1 gives 3, and 3 - 5 is held at 0. The clamped change is
// posted like the first one, hence two.
TEST_F(EventBusTest, AddHintClampsAtZeroAndStillPostsHintChange) {
  Boot(1);
  int changes = 0;
  EventHandler h(std::function<void()>([&] { ++changes; }));
  EventDispatcher::Instance().RegisterListener(EventID::HINT_CHANGE, h);
  DataManager::AddHint(1);  // 3
  ASSERT_EQ(DataManager::Hint(), 3);
  DataManager::AddHint(-5);
  EXPECT_EQ(DataManager::Hint(), 0);
  EXPECT_EQ(changes, 2);
}
