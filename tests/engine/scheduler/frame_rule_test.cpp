// A timer, a routine's wait or a tween made during frame N first counts in frame N+1, from
// whichever part of frame N made it: a component's Update or LateUpdate, a timer's callback,
// a routine, the end of the frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"

using namespace tv;

namespace {

enum class Phase { Update, LateUpdate, TimerCallback, Routine, EndOfFrame };
enum class Kind { ZeroTimer, OneFrameTimer, WaitOneFrameOfSeconds, WaitFrame, Tween };

const char* Name(Phase p) {
  switch (p) {
    case Phase::Update: return "Update";
    case Phase::LateUpdate: return "LateUpdate";
    case Phase::TimerCallback: return "a timer's callback";
    case Phase::Routine: return "a routine";
    case Phase::EndOfFrame: return "the end of the frame";
  }
  return "";
}

const char* Name(Kind k) {
  switch (k) {
    case Kind::ZeroTimer: return "a timer of 0 s";
    case Kind::OneFrameTimer: return "a timer of one frame";
    case Kind::WaitOneFrameOfSeconds: return "WaitSeconds(one frame)";
    case Kind::WaitFrame: return "WaitFrame";
    case Kind::Tween: return "a tween";
  }
  return "";
}

// Records the frame in which its one wait ended. countedAt points into the Maker that owns the
// routine, so the routine must not outlive that component.
Routine WaitThenMark(Kind kind, int64_t* countedAt) {
  if (kind == Kind::WaitFrame) co_await WaitFrame();
  else co_await WaitSeconds(Time::kFrameStep);
  *countedAt = Time::frameCount;
}

// Makes the thing under test once, in frame kMakeFrame, from the phase asked.
class Maker : public Component {
 public:
  static constexpr int64_t kMakeFrame = 3;
  Phase phase = Phase::Update;
  Kind kind = Kind::ZeroTimer;
  // -1 means not yet; both are written once, so later ticks cannot cover up the first frame.
  int64_t madeAt = -1, countedAt = -1;
  Transform* box = nullptr;

  void Start() override {
    // Fires in each frame, and MakeNow picks the one that matters.
    if (phase == Phase::TimerCallback) Timers::Every(this, Time::kFrameStep, [this] { MakeNow(); });
    if (phase == Phase::Routine || phase == Phase::EndOfFrame) Routines::Start(this, Loop(this));
  }
  void Update() override {
    if (phase == Phase::Update) MakeNow();
  }
  void LateUpdate() override {
    if (phase == Phase::LateUpdate) MakeNow();
  }

  // Offers MakeNow one call a frame. For EndOfFrame the loop first waits for the end of the
  // current frame, so the WaitFrame after the call carries it into the next frame before it waits
  // for that frame's end.
  static Routine Loop(Maker* m) {
    for (;;) {
      if (m->phase == Phase::EndOfFrame) co_await WaitEndOfFrame();
      m->MakeNow();
      co_await WaitFrame();
    }
  }

  void MakeNow() {
    // Whatever the phase, this is called again and again; the first test lets one call through,
    // the second ties it to frame 3.
    if (madeAt >= 0 || Time::frameCount != kMakeFrame) return;
    madeAt = Time::frameCount;
    switch (kind) {
      case Kind::ZeroTimer:
      case Kind::OneFrameTimer:
        Timers::After(this, kind == Kind::ZeroTimer ? 0.f : Time::kFrameStep, [this] {
          if (countedAt < 0) countedAt = Time::frameCount;
        });
        break;
      case Kind::WaitOneFrameOfSeconds:
      case Kind::WaitFrame:
        Routines::Start(this, WaitThenMark(kind, &countedAt));
        break;
      case Kind::Tween:
        // Two frames long and linear, so x is 5 in frame 4 and 10 in frame 5: a tween that counted
        // its own frame would already have moved in frame 3.
        Tweens::LocalMove(box, {10, 0, 0}, 2 * Time::kFrameStep).SetEase(Ease::Linear);
        break;
    }
  }
};

}  // namespace

TEST(FrameRule, WhatFrameNMakesFirstCountsInFrameNPlusOne) {
  const Phase phases[] = {Phase::Update, Phase::LateUpdate, Phase::TimerCallback, Phase::Routine,
                          Phase::EndOfFrame};
  const Kind kinds[] = {Kind::ZeroTimer, Kind::OneFrameTimer, Kind::WaitOneFrameOfSeconds, Kind::WaitFrame,
                        Kind::Tween};
  for (Phase phase : phases) {
    for (Kind kind : kinds) {
      // Clear must also set the frame count back: each case runs 8 frames, so without that the
      // second would begin past frame 3 and make nothing.
      World::Get().Clear();
      GameObject* host = GameObject::Create("Host");
      Transform* box = GameObject::Create("Box")->transform();
      Maker* m = host->AddComponent<Maker>();
      m->phase = phase;
      m->kind = kind;
      m->box = box;
      std::string what = std::string(Name(kind)) + " made in " + Name(phase);
      // The tween counts when the box has moved: at the end of each frame, look.
      for (int i = 0; i < 8; ++i) {
        // One frame at a time, because the tween has no callback here and the box has to be looked
        // at after each.
        World::Get().Advance(1);
        if (kind == Kind::Tween && m->madeAt >= 0 && m->countedAt < 0 && box->localPosition().x != 0)
          m->countedAt = Time::frameCount;
      }
      // Stops the whole test if nothing was made, since countedAt would then tell nothing.
      ASSERT_EQ(m->madeAt, Maker::kMakeFrame) << what;
      EXPECT_EQ(m->countedAt, Maker::kMakeFrame + 1) << what;
      if (kind == Kind::Tween) {
        EXPECT_FLOAT_EQ(box->localPosition().x, 10) << what << ": ends after its two frames";
      }
    }
  }
  World::Get().Clear();
}
