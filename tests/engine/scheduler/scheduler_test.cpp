/*
 * Exercises timers and coroutine routines by stepping the world a known number of frames and
 * reading counters, logs or frame numbers afterwards. Timers and routines are mostly bound to an
 * owner, often the fixture's host, and end with it; game-time ones follow Time::timeScale,
 * real-time ones do not. A frame is 1/60 s, so at scale 1 a wait of 0.5 s is 30 frames. Routines
 * report through pointers, many of them to a test's locals, so a routine must not run on once
 * those locals are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace tv;

namespace {

class Host : public Component {};

// Counts destroyed coroutine frames: one lives in every routine body below.
struct FrameGuard {
  // Belongs to the test, and the guard writes to it even when the routine is destroyed in the
  // middle of a wait.
  int* count;
  ~FrameGuard() { ++*count; }
};

class Scheduling : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Clear();
    host = GameObject::Create("Host")->AddComponent<Host>();
  }
  // Runs after the test body has returned, so a FrameGuard still alive here would count into a
  // variable that no longer exists.
  void TearDown() override { World::Get().Clear(); }
  Host* host = nullptr;
};

Routine WaitThenMark(std::vector<std::string>* log, float seconds, bool realtime, int* frames) {
  if (realtime) co_await WaitRealtime(seconds);
  else co_await WaitSeconds(seconds);
  log->push_back("done");
  *frames = static_cast<int>(Time::frameCount);
}

// Has no end of its own, so it must be ended from outside. The first tick comes after one
// WaitFrame, not at the start.
Routine Forever(int* destroyed, int* ticks) {
  FrameGuard g{destroyed};
  for (;;) {
    co_await WaitFrame();
    ++*ticks;
  }
}

Routine Child(std::vector<std::string>* log, int* destroyed) {
  FrameGuard g{destroyed};
  log->push_back("child begins");
  co_await WaitSeconds(0.5f);
  log->push_back("child ends");
}

// Shares both pointers with Child, so the log shows how the two bodies interleave and destroyed
// reaches 2 when both frames are gone.
Routine Parent(std::vector<std::string>* log, int* destroyed) {
  FrameGuard g{destroyed};
  log->push_back("parent begins");
  co_await Child(log, destroyed);
  log->push_back("parent resumes");
  co_await WaitFrame();
  log->push_back("parent ends");
}

}  // namespace

TEST_F(Scheduling, OneShotTimerFiresOnceAfterItsDelay) {
  int fired = 0;
  Timers::After(host, 1.0f, [&] { ++fired; });
  // 59 frames are about 0.983 s, one frame short of the delay.
  World::Get().Advance(59);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(Timers::Pending(host), 1);
  World::Get().Advance(1);
  EXPECT_EQ(fired, 1) << "60 frames of 1/60 s make the second";
  World::Get().Advance(120);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(Timers::Pending(host), 0);
}

TEST_F(Scheduling, GameTimeStopsAtTimeScaleZeroRealTimeDoesNot) {
  // While time stands still only the real-time timer may fire; an unbound timer runs on game time
  // like a bound one.
  struct Case { bool realtime; bool unbound; bool expectFired; };
  const Case cases[] = {{false, false, false}, {true, false, true}, {false, true, false}};
  for (const Case& c : cases) {
    World::Get().Clear();
    host = GameObject::Create("Host")->AddComponent<Host>();
    Time::timeScale = 0;
    int fired = 0;
    if (c.unbound) Timers::Unbound(0.5f, [&] { ++fired; });
    else Timers::After(host, 0.5f, [&] { ++fired; }, c.realtime);
    World::Get().Advance(60);
    EXPECT_EQ(fired == 1, c.expectFired) << "realtime=" << c.realtime << " unbound=" << c.unbound;
    Time::timeScale = 1;
    // 30 frames cover the 0.5 s and one is spare. For the real-time case this checks that it does
    // not fire a second time.
    World::Get().Advance(31);
    EXPECT_EQ(fired, 1) << "realtime=" << c.realtime << " unbound=" << c.unbound;
  }
}

TEST_F(Scheduling, TimerEndsWithItsOwner) {
  GameObject* level = GameObject::Create("Level");
  Host* inner = GameObject::Create("Inner", level->transform())->AddComponent<Host>();
  int fired = 0;
  Timers::After(level, 0.5f, [&] { ++fired; });
  Timers::Every(inner, 0.1f, [&] { ++fired; });
  int unboundFired = 0;
  Timers::Unbound(0.5f, [&] { ++unboundFired; });
  // 3 frames are 0.05 s, short of the 0.1 s of the repeating timer, so nothing has fired when the
  // owner goes.
  World::Get().Advance(3);
  Destroy(level);
  World::Get().Advance(60);
  EXPECT_EQ(fired, 0) << "a destroyed owner's timers never fire, children's components included";
  EXPECT_EQ(unboundFired, 1) << "the unbound timer outlives whoever asked for it";
  // A new object may take the old one's slot: it must not inherit the timers.
  GameObject* reuse = GameObject::Create("Reuse");
  EXPECT_EQ(Timers::Pending(reuse), 0);
}

TEST_F(Scheduling, RepeatingTimerCountsAndCancel) {
  std::vector<int64_t> frames;
  // The last two arguments ask for game time and three firings; 120 frames leave room for eight,
  // so a limit that is ignored would show.
  Timers::Every(host, 0.25f, [&] { frames.push_back(Time::frameCount); }, false, 3);
  World::Get().Advance(120);
  EXPECT_EQ(frames, (std::vector<int64_t>{15, 30, 45}));

  int n = 0;
  TimerId id = Timers::Every(host, 0.1f, [&] { ++n; });
  // 0.1 s is 6 frames, so it fires in steps 6, 12, 18, 24 and 30. The fifth falls on the last
  // step: a timer that drifted late would give 4.
  World::Get().Advance(30);
  EXPECT_EQ(n, 5);
  Timers::Cancel(id);
  EXPECT_FALSE(Timers::IsPending(id));
  World::Get().Advance(30);
  EXPECT_EQ(n, 5);
}

TEST_F(Scheduling, StoppingRoutinesAndCancellingTimersAreIndependent) {
  int timerFired = 0, destroyed = 0, ticks = 0;
  Timers::After(host, 0.5f, [&] { ++timerFired; });
  RoutineId r = Routines::Start(host, Forever(&destroyed, &ticks));
  ASSERT_NE(r, 0u);
  World::Get().Advance(5);
  Routines::StopAll(host);
  EXPECT_EQ(destroyed, 1) << "the stopped routine's frame is freed at once";
  EXPECT_EQ(Timers::Pending(host), 1);
  World::Get().Advance(30);
  EXPECT_EQ(timerFired, 1);

  RoutineId r2 = Routines::Start(host, Forever(&destroyed, &ticks));
  Timers::After(host, 0.5f, [&] { ++timerFired; });
  Timers::CancelAll(host);
  World::Get().Advance(3);
  EXPECT_TRUE(Routines::IsRunning(r2));
  EXPECT_EQ(Routines::Count(host), 1);
  Routines::StopAll(host);  // before the counters above go out of scope
}

TEST_F(Scheduling, RoutineWaitsInGameOrRealTime) {
  // At scale 0.5 each frame adds 1/120 s of game time, so the 0.5 s take 60 frames.
  struct Case { bool realtime; float scale; int expectFrame; };
  // Started outside a frame at frame 0: 0.5 s are frames 1..30.
  const Case cases[] = {{false, 1, 30}, {true, 1, 30}, {true, 0, 30}, {false, 0.5f, 60}};
  for (const Case& c : cases) {
    World::Get().Clear();
    host = GameObject::Create("Host")->AddComponent<Host>();
    Time::timeScale = c.scale;
    std::vector<std::string> log;
    int frame = -1;
    Routines::Start(host, WaitThenMark(&log, 0.5f, c.realtime, &frame));
    World::Get().Advance(100);
    EXPECT_EQ(frame, c.expectFrame) << "realtime=" << c.realtime << " scale=" << c.scale;
  }
  World::Get().Clear();
  host = GameObject::Create("Host")->AddComponent<Host>();
  Time::timeScale = 0;
  std::vector<std::string> log;
  int frame = -1;
  Routines::Start(host, WaitThenMark(&log, 0.5f, false, &frame));
  World::Get().Advance(100);
  EXPECT_TRUE(log.empty()) << "game-time waits stop at time scale 0";
}

namespace {
Routine UntilFlag(bool* flag, int* checks, int64_t* resumedAt) {
  // The lambda copies the pointers, not what they point to, so it sees the flag when the test
  // changes it.
  co_await WaitUntil([=] {
    ++*checks;
    return *flag;
  });
  *resumedAt = Time::frameCount;
}
}  // namespace

TEST_F(Scheduling, WaitUntilIsTestedOncePerFrame) {
  bool flag = false;
  int checks = 0;
  int64_t resumedAt = -1;
  Routines::Start(host, UntilFlag(&flag, &checks, &resumedAt));
  World::Get().Advance(10);
  // Ten frames, ten checks: none is made at the start itself, which would give 11.
  EXPECT_EQ(checks, 10);
  flag = true;
  World::Get().Advance(1);
  EXPECT_EQ(resumedAt, 11);
  World::Get().Advance(5);
  EXPECT_EQ(checks, 11);
}

namespace {
// Shared by the routine and the component so that one list shows their order; the test empties it
// first.
std::vector<std::string> g_order;

Routine AtEndOfFrame() {
  g_order.push_back("started " + std::to_string(Time::frameCount));
  co_await WaitEndOfFrame();
  g_order.push_back("end of frame " + std::to_string(Time::frameCount));
  co_await WaitEndOfFrame();
  g_order.push_back("end of frame " + std::to_string(Time::frameCount));
}

class Orderly : public Component {
 public:
  void Update() override {
    if (Time::frameCount == 2) Routines::Start(this, AtEndOfFrame());
  }
  void LateUpdate() override {
    if (Time::frameCount <= 3) g_order.push_back("late " + std::to_string(Time::frameCount));
  }
};
}  // namespace

TEST_F(Scheduling, WaitEndOfFrameResumesAfterLateUpdate) {
  g_order.clear();
  GameObject::Create("O")->AddComponent<Orderly>();
  World::Get().Advance(4);
  // The first wait is asked for in Update of frame 2 and ends in that same frame; the second is
  // asked for at the end of frame 2 and so has to last until frame 3 ends.
  EXPECT_EQ(g_order, (std::vector<std::string>{"late 1", "started 2", "late 2", "end of frame 2", "late 3",
                                                "end of frame 3"}));
}

TEST_F(Scheduling, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  std::vector<std::string> log;
  int destroyed = 0;
  Routines::Start(host, Parent(&log, &destroyed));
  EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins"})) << "runs at once up to the first wait";
  // 30 frames are the child's 0.5 s. The parent resumes in that very frame and then waits one
  // more, hence the single step below.
  World::Get().Advance(30);
  EXPECT_EQ(log.back(), "parent resumes");
  EXPECT_EQ(destroyed, 1) << "the child's frame is gone once awaited";
  World::Get().Advance(1);
  EXPECT_EQ(log.back(), "parent ends");
  EXPECT_EQ(destroyed, 2);
}

TEST_F(Scheduling, RoutinesEndWhenTheOwnerIsDeactivatedDestroyedOrTheWorldCleared) {
  enum class End { Deactivate, DeactivateParent, Destroy, StopMidChild, Clear };
  for (End how : {End::Deactivate, End::DeactivateParent, End::Destroy, End::StopMidChild, End::Clear}) {
    World::Get().Clear();
    GameObject* parent = GameObject::Create("P");
    host = GameObject::Create("Host", parent->transform())->AddComponent<Host>();
    int destroyed = 0, ticks = 0;
    std::vector<std::string> log;
    RoutineId id = how == End::StopMidChild ? Routines::Start(host, Parent(&log, &destroyed))
                                            : Routines::Start(host, Forever(&destroyed, &ticks));
    World::Get().Advance(3);
    switch (how) {
      case End::Deactivate: host->gameObject()->SetActive(false); break;
      case End::DeactivateParent: parent->SetActive(false); break;
      case End::Destroy: Destroy(parent); World::Get().Advance(1); break;
      case End::StopMidChild: Routines::Stop(id); break;
      case End::Clear: World::Get().Clear(); break;
    }
    // Stopping the parent's id while the child still waits (3 of its 30 frames are over) must free
    // both frames.
    int expectFrames = how == End::StopMidChild ? 2 : 1;
    EXPECT_EQ(destroyed, expectFrames) << "case " << static_cast<int>(how);
    EXPECT_FALSE(Routines::IsRunning(id));
    int ticksNow = ticks;
    // Waking the owner again shows that deactivation ends a routine for good and does not merely
    // pause it.
    if (how == End::Deactivate || how == End::DeactivateParent) {
      parent->SetActive(true);
      host->gameObject()->SetActive(true);
    }
    World::Get().Advance(40);
    EXPECT_EQ(ticks, ticksNow) << "case " << static_cast<int>(how) << ": a stopped routine never resumes";
  }
}

namespace {
Routine StopsItself(Host* h, RoutineId* self, int* destroyed, int* after, bool deactivate) {
  FrameGuard g{destroyed};
  // Lets Start return first, so that the id is stored before *self is read.
  co_await WaitFrame();
  if (deactivate) h->gameObject()->SetActive(false);
  else Routines::Stop(*self);
  ++*after;  // the body goes on to its next wait
  co_await WaitFrame();
  ++*after;
}
}  // namespace

TEST_F(Scheduling, ARoutineMayStopItselfOrDeactivateItsOwner) {
  for (bool deactivate : {false, true}) {
    World::Get().Clear();
    host = GameObject::Create("Host")->AddComponent<Host>();
    RoutineId id = 0;
    int destroyed = 0, after = 0;
    id = Routines::Start(host, StopsItself(host, &id, &destroyed, &after, deactivate));
    World::Get().Advance(5);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(destroyed, 1);
  }
}

TEST_F(Scheduling, StartingOnAnInactiveOwnerIsRefused) {
  host->gameObject()->SetActive(false);
  int destroyed = 0, ticks = 0;
  // 0 is the id of no routine. The guard is never built, as the body does not run, so ticks is
  // what gets checked.
  EXPECT_EQ(Routines::Start(host, Forever(&destroyed, &ticks)), 0u);
  EXPECT_EQ(Routines::Start(nullptr, Forever(&destroyed, &ticks)), 0u);
  host->gameObject()->SetActive(true);
  World::Get().Advance(3);
  EXPECT_EQ(ticks, 0) << "a refused routine never runs (its frame is freed unrun)";
}
