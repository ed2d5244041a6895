/*
 * Covers easing functions, animation curves, single tweens, sequences and the TweenAnimation
 * component that templates build. The tween tests step the world by whole frames of 1/60 s and
 * compare the target's properties with the value worked out for that moment. Handles stay usable
 * after a tween has ended: they read null and calls on them do nothing, unless SetAutoKill(false)
 * keeps the tween. The tweens share one World, time scale and default ease, so the fixture clears
 * the world and sets the ease before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenAnimation.h"
#include "engine/core/World.h"
#include "engine/ui/TweenExt.h"

using namespace tv;

namespace {

class Tweening : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Clear();
    // Tests that name no ease count on this one: the From check, for instance, allows only a small
    // step in the first frame.
    Tweens::SetDefaultEase(Ease::OutQuad);
    box = GameObject::Create("Box")->transform();
  }
  void TearDown() override { World::Get().Clear(); }
  static void Frames(int n) { World::Get().Advance(n); }
  Transform* box = nullptr;
};

float X(Transform* t) { return t->localPosition().x; }

}  // namespace

TEST(Eases, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Relies on Custom standing after all the built-in eases in the enum; one placed behind it would
  // go untested.
  for (int i = 0; i < static_cast<int>(Ease::Custom); ++i) {
    Ease e = static_cast<Ease>(i);
    EXPECT_FLOAT_EQ(EvaluateEase(e, 0), 0) << EaseName(e);
    EXPECT_FLOAT_EQ(EvaluateEase(e, 1), 1) << EaseName(e);
    // Close to the ends the curves meet their end points (no jump at completion).
    EXPECT_NEAR(EvaluateEase(e, 0.9999f), 1, 0.01f) << EaseName(e);
    Ease parsed;
    ASSERT_TRUE(ParseEase(EaseName(e), &parsed));
    EXPECT_EQ(parsed, e);
  }
}

TEST(Eases, ShapesInTheMiddle) {
  // Equal bounds ask for an exact value, such as 0.5 * 0.5 = 0.25 for InQuad; a wider range only
  // fixes the rough shape.
  struct Case { Ease e; float t, lo, hi; };
  const Case cases[] = {
      {Ease::Linear, 0.5f, 0.5f, 0.5f},     {Ease::InQuad, 0.5f, 0.25f, 0.25f}, {Ease::OutQuad, 0.5f, 0.75f, 0.75f},
      {Ease::InCubic, 0.5f, 0.125f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f, 0.875f},
      {Ease::InBack, 0.2f, -0.2f, -0.001f},  // dips below the start
      {Ease::OutBack, 0.7f, 1.001f, 1.2f},   // overshoots the end
      {Ease::InOutSine, 0.5f, 0.5f, 0.5f},   {Ease::OutBounce, 0.5f, 0.7f, 0.8f},
      {Ease::OutElastic, 0.15f, 1.001f, 1.5f},
  };
  for (const Case& c : cases) {
    float v = EvaluateEase(c.e, c.t);
    EXPECT_GE(v, c.lo - 1e-5f) << EaseName(c.e);
    EXPECT_LE(v, c.hi + 1e-5f) << EaseName(c.e);
  }
}

TEST(Curves, HermiteSegmentsAndClamping) {
  AnimationCurve lin = AnimationCurve::Linear(0, 0, 1, 2);
  EXPECT_NEAR(lin.Evaluate(0.25f), 0.5f, 1e-5f);
  AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-5f);
  // With flat tangents the segment is 3t^2 - 2t^3, which is 0.028 at 0.1.
  EXPECT_LT(smooth.Evaluate(0.1f), 0.1f) << "flat tangents start slowly";
  EXPECT_FLOAT_EQ(smooth.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(smooth.Evaluate(3), 1);
  AnimationCurve hump({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
  EXPECT_FLOAT_EQ(hump.Evaluate(0.5f), 1);
  EXPECT_NEAR(hump.Evaluate(0.25f), 0.5f, 1e-5f);
}

TEST_F(Tweening, MoveReachesItsEndExactlyAtItsDuration) {
  int completed = 0, updates = 0;
  TweenRef t = Tweens::LocalMove(box, {10, 0, 0}, 1.0f);
  t->SetEase(Ease::Linear)->OnComplete([&] { ++completed; })->OnUpdate([&] { ++updates; });
  Frames(30);
  EXPECT_NEAR(X(box), 5, 1e-3f);
  EXPECT_TRUE(Tweens::IsTweening(box));
  Frames(30);
  EXPECT_FLOAT_EQ(X(box), 10);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(updates, 60);
  EXPECT_FALSE(t) << "a finished tween's handle reads null";
  t->SetEase(Ease::InBack)->Kill();  // and every call on it is harmless
  Frames(10);
  EXPECT_EQ(completed, 1);
}

TEST_F(Tweening, LoopTypes) {
  struct Case { LoopType type; int loops; int frames; float expectX; };
  // 0 -> 10 over 0.5 s (30 frames), linear.
  const Case cases[] = {
      {LoopType::Yoyo, 2, 30, 10},  {LoopType::Yoyo, 2, 45, 5},          {LoopType::Yoyo, 2, 60, 0},
      {LoopType::Restart, 2, 45, 5}, {LoopType::Restart, 2, 60, 10},      {LoopType::Incremental, 3, 90, 30},
      {LoopType::Incremental, 3, 75, 25}, {LoopType::Yoyo, -1, 150, 10},  // endless: odd half-loops end far
  };
  for (const Case& c : cases) {
    World::Get().Clear();
    box = GameObject::Create("Box")->transform();
    int steps = 0, completed = 0;
    // With Yoyo each leg counts as a loop: at frame 45 the box is halfway back, at 5. Incremental
    // starts each loop where the last one ended, so frame 75 gives 10 + 10 + 5 = 25.
    Tweens::LocalMoveX(box, 10, 0.5f)
        ->SetEase(Ease::Linear)
        ->SetLoops(c.loops, c.type)
        ->OnStepComplete([&] { ++steps; })
        ->OnComplete([&] { ++completed; });
    Frames(c.frames);
    EXPECT_NEAR(X(box), c.expectX, 1e-3f) << LoopTypeName(c.type) << " x" << c.loops << " @" << c.frames;
    // Integer division: 45 frames make one finished loop of 30, and the half-done one does not
    // count.
    EXPECT_EQ(steps, c.frames / 30) << LoopTypeName(c.type) << " x" << c.loops << " @" << c.frames;
    EXPECT_EQ(completed, c.loops > 0 && c.frames >= 30 * c.loops ? 1 : 0);
  }
}

TEST_F(Tweening, KillByTargetStopsOnlyThatTargetsTweens) {
  Transform* other = GameObject::Create("Other")->transform();
  int completed = 0;
  Tweens::LocalMoveX(box, 10, 1)->OnComplete([&] { ++completed; });
  Tweens::Scale(box, 2, 1);
  Tweens::LocalMoveX(other, 10, 1);
  Frames(10);
  float boxX = X(box);
  EXPECT_EQ(Tweens::Kill(box), 2);
  EXPECT_FALSE(Tweens::IsTweening(box));
  EXPECT_TRUE(Tweens::IsTweening(other));
  Frames(60);
  EXPECT_FLOAT_EQ(X(box), boxX);
  EXPECT_EQ(completed, 0) << "killing does not complete";
  EXPECT_FLOAT_EQ(X(other), 10);

  Tweens::LocalMoveX(box, -4, 1)->OnComplete([&] { ++completed; });
  Frames(5);
  Tweens::Kill(box, true);
  EXPECT_FLOAT_EQ(X(box), -4) << "kill with complete jumps to the end";
  EXPECT_EQ(completed, 1);
}

TEST_F(Tweening, RealtimeTweensRunAtTimeScaleZero) {
  Transform* paused = GameObject::Create("Paused")->transform();
  Time::timeScale = 0;
  Tweens::LocalMoveX(box, 10, 0.5f)->SetUpdate(true);
  Tweens::LocalMoveX(paused, 10, 0.5f);
  Frames(30);
  EXPECT_FLOAT_EQ(X(box), 10);
  EXPECT_FLOAT_EQ(X(paused), 0);
  // The paused tween has not moved yet; at scale 2 its whole 0.5 s fit into 15 frames.
  Time::timeScale = 2;
  Frames(15);
  EXPECT_FLOAT_EQ(X(paused), 10) << "game-time tweens follow the time scale";
}

// The two moves write different axes of one position, so each has to leave the other's axis as it
// finds it.
TEST_F(Tweening, TwoTweensOnOneTargetBothRun) {
  Tweens::LocalMoveX(box, 10, 0.5f);
  Tweens::Scale(box, 3, 0.5f);
  Tweens::LocalMoveY(box, -2, 0.25f);
  Frames(30);
  EXPECT_FLOAT_EQ(X(box), 10);
  EXPECT_FLOAT_EQ(box->localPosition().y, -2);
  EXPECT_FLOAT_EQ(box->localScale().x, 3);
}

TEST_F(Tweening, AMoveMadeAgainEveryFrameIsTheRunningOneAndArrivesOnTime) {
  int done = 0;
  TweenRef first = Tweens::LocalMove(box, {10, 0, 0}, 0.5f)->OnComplete([&] { ++done; });
  // Asking again with the same target, property, end and duration hands back the running tween. If
  // it restarted each time, the box would not be there in frame 30.
  for (int i = 0; i < 29; ++i) {
    Frames(1);
    TweenRef again = Tweens::LocalMove(box, {10, 0, 0}, 0.5f)->OnComplete([&] { ++done; });
    EXPECT_EQ(again.id(), first.id());
  }
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  EXPECT_LT(X(box), 10);
  Frames(1);
  EXPECT_FLOAT_EQ(X(box), 10);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);

  // Not the same tween: another end, another time, another property, a running relative
  // move, or one made after the first has finished.
  TweenRef a = Tweens::LocalMove(box, {0, 0, 0}, 0.5f);
  EXPECT_NE(Tweens::LocalMove(box, {5, 0, 0}, 0.5f).id(), a.id());
  EXPECT_NE(Tweens::LocalMove(box, {0, 0, 0}, 0.25f).id(), a.id());
  EXPECT_NE(Tweens::Move(box, {0, 0, 0}, 0.5f).id(), a.id());
  TweenRef r = Tweens::LocalMove(box, {1, 0, 0}, 0.3f)->SetRelative();
  EXPECT_NE(Tweens::LocalMove(box, {1, 0, 0}, 0.3f).id(), r.id());
  // Six: a, the three that differ from it, r and the last absolute move.
  EXPECT_EQ(Tweens::ActiveCount(), 6);
  Tweens::KillAll();
  TweenRef b = Tweens::LocalMove(box, {0, 0, 0}, 0.5f);
  EXPECT_NE(b.id(), a.id());
  EXPECT_EQ(Tweens::LocalMove(box, {0, 0, 0}, 0.5f).id(), b.id());
}

TEST_F(Tweening, ADestroyedTargetStopsItsTweensSilently) {
  int calls = 0;
  // The weights 1, 100 and 1000 let one number tell which callbacks ran.
  TweenRef t = Tweens::LocalMoveX(box, 10, 0.5f)->OnUpdate([&] { ++calls; })->OnComplete([&] { calls += 100; });
  SequenceRef s = Tweens::Sequence();
  s.AppendInterval(0.1f).Append(Tweens::Scale(box, 2, 0.5f)).AppendCallback([&] { calls += 1000; });
  // 5 frames are 0.083 s, so the sequence is still in its 0.1 s interval and its Scale step has
  // yet to start when the target goes.
  Frames(5);
  int before = calls;
  Destroy(box->gameObject());
  // Carries out the destruction without a frame, so no update can slip in after before was read.
  World::Get().FlushDestroyed();
  Frames(60);
  EXPECT_EQ(calls, before + 1000) << "no callbacks of the dead target's tween; the sequence's own callback still runs";
  EXPECT_FALSE(t);
}

TEST_F(Tweening, SequenceStepsRunInOrderAndStartWhereThePreviousLeft) {
  std::vector<std::string> log;
  Transform* side = GameObject::Create("Side")->transform();
  SequenceRef s = Tweens::Sequence();
  // On the time line box moves from 0 to 0.5 and side scales from 0 to 0.25, the interval lasts to
  // 0.75, where the callback sits, and the second move ends at 1.25. Insert places its tween at
  // the given time; ending at 0.1, it does not lengthen the sequence.
  s.Append(Tweens::LocalMoveX(box, 10, 0.5f)->SetEase(Ease::Linear)->OnComplete([&] { log.push_back("A"); }))
      .Join(Tweens::Scale(side, 2, 0.25f)->OnComplete([&] { log.push_back("B"); }))
      .AppendInterval(0.25f)
      .AppendCallback([&] { log.push_back("C"); })
      .Append(Tweens::LocalMoveX(box, 20, 0.5f)->SetEase(Ease::Linear))
      .Insert(0, Tweens::LocalMoveY(side, 5, 0.1f));
  s.OnComplete([&] { log.push_back("done"); });
  EXPECT_NEAR(s.Duration(), 1.25f, 1e-6f);
  Frames(15);
  EXPECT_EQ(log, (std::vector<std::string>{"B"}));
  EXPECT_FLOAT_EQ(side->localPosition().y, 5) << "inserted at 0";
  Frames(15);
  EXPECT_FLOAT_EQ(X(box), 10);
  // 45 frames are 0.75 s, the moment of the callback, so C must be in the log in that same frame.
  Frames(15);
  EXPECT_EQ(log, (std::vector<std::string>{"B", "A", "C"}));
  EXPECT_FLOAT_EQ(X(box), 10) << "the interval holds";
  Frames(15);
  EXPECT_NEAR(X(box), 15, 1e-3f) << "the second move starts from where the first ended";
  Frames(15);
  EXPECT_FLOAT_EQ(X(box), 20);
  EXPECT_EQ(log.back(), "done");
}

TEST_F(Tweening, SequenceYoyoPlaysBackToTheStart) {
  SequenceRef s = Tweens::Sequence();
  s.Append(Tweens::LocalMoveX(box, 10, 0.25f)->SetEase(Ease::Linear))
      .Append(Tweens::LocalMoveY(box, 4, 0.25f)->SetEase(Ease::Linear));
  s.SetLoops(2, LoopType::Yoyo);
  Frames(30);
  EXPECT_FLOAT_EQ(X(box), 10);
  EXPECT_FLOAT_EQ(box->localPosition().y, 4);
  // A quarter of a second into the way back undoes the Y step alone; X follows in the next 15
  // frames.
  Frames(15);
  EXPECT_FLOAT_EQ(X(box), 10);
  EXPECT_NEAR(box->localPosition().y, 0, 1e-4f) << "backwards: the last step unwinds first";
  Frames(15);
  EXPECT_NEAR(X(box), 0, 1e-4f);
}

TEST_F(Tweening, DelayPauseRestartAndRewind) {
  // SetAutoKill(false) keeps the finished tween, which Rewind and Restart further down need;
  // otherwise the handle would read null at completion.
  TweenRef t = Tweens::LocalMoveX(box, 10, 0.5f)->SetEase(Ease::Linear)->SetDelay(0.25f)->SetAutoKill(false);
  Frames(10);
  box->SetLocalPosition({4, 0, 0});  // moved during the delay: the tween starts from here
  Frames(5);
  EXPECT_FLOAT_EQ(X(box), 4);
  // Half of the 0.5 s after the 15 frames of delay: from 4 to 10 that is 7.
  Frames(15);
  EXPECT_NEAR(X(box), 7, 1e-3f);
  t.Pause();
  Frames(20);
  EXPECT_NEAR(X(box), 7, 1e-3f);
  t.Play();
  Frames(15);
  EXPECT_FLOAT_EQ(X(box), 10);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(Tweens::IsTweening(box));
  t.Rewind();
  // Back to the start value taken when the delay ran out, 4, not the one the box had when the
  // tween was made.
  EXPECT_FLOAT_EQ(X(box), 4);
  Frames(40);
  EXPECT_FLOAT_EQ(X(box), 4) << "rewound tweens wait paused";
  t.Restart();
  Frames(15 + 15);
  EXPECT_NEAR(X(box), 7, 1e-3f) << "restart waits for the delay again";
}

TEST_F(Tweening, FromRelativeRotationPathsAndPunch) {
  box->SetLocalPosition({1, 0, 0});
  Tweens::LocalMoveX(box, 5, 0.5f)->From();
  Frames(1);
  // OutQuad covers 1 - (29/30)^2, about 0.066 of the way, in one frame, so x is near 5 - 4 * 0.066
  // = 4.74.
  EXPECT_GT(X(box), 4.5f) << "From jumps to the given value and plays back";
  Frames(29);
  EXPECT_FLOAT_EQ(X(box), 1);

  Tweens::LocalMoveX(box, 2, 0.5f)->SetRelative();
  Frames(30);
  EXPECT_FLOAT_EQ(X(box), 3);

  Transform* a = GameObject::Create("A")->transform();
  Transform* b = GameObject::Create("B")->transform();
  a->SetLocalEulerAngles({0, 0, 10});
  b->SetLocalEulerAngles({0, 0, 10});
  // From 10 to 350 the short way is 20 degrees backwards, halfway through 0. FastBeyond360 turns
  // the full 340 upwards, so halfway is 10 + 170 = 180.
  Tweens::RotateZ(a, 350, 0.5f)->SetEase(Ease::Linear);
  Tweens::RotateZ(b, 350, 0.5f, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
  Frames(15);
  EXPECT_NEAR(a->localEulerAngles().z, 0, 1e-3f) << "the short way round";
  EXPECT_NEAR(b->localEulerAngles().z, 180, 1e-3f);

  Transform* p = GameObject::Create("P")->transform();
  float peak = 1;
  Tweens::PunchScale(p, {0.5f, 0.5f, 0}, 0.5f, 6, 0.5f)->OnUpdate([&] { peak = std::max(peak, p->localScale().x); });
  Frames(30);
  EXPECT_GT(peak, 1.2f);
  EXPECT_FLOAT_EQ(p->localScale().x, 1) << "a punch ends where it began";
}

TEST_F(Tweening, CustomCurveEase) {
  // Rises to 1 at half time and falls back to 0, so the box goes to 10 and returns.
  AnimationCurve there({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
  Tweens::LocalMoveX(box, 10, 0.5f)->SetEase(there);
  Frames(15);
  EXPECT_NEAR(X(box), 10, 1e-3f);
  Frames(15);
  EXPECT_NEAR(X(box), 0, 1e-3f) << "the curve's end value is where the tween ends";
}

TEST_F(Tweening, GraphicShortcuts) {
  auto* tinted = GameObject::Create("Tinted", nullptr, true)->AddComponent<Image>();
  // A second image, because DoColor and DoFade both write color and would get in each other's way
  // on one.
  auto* faded = GameObject::Create("Faded", nullptr, true)->AddComponent<Image>();
  auto* group = GameObject::Create("Group")->AddComponent<CanvasGroup>();
  DoColor(tinted, Color(1, 0, 0, 1), 0.25f);
  DoFillAmount(tinted, 0.f, 0.5f);
  DoFade(faded, 0.f, 0.5f);
  DoFade(group, 0.f, 0.5f)->SetUpdate(true);
  // Now 30 frames are 0.25 s of game time: the colour tween is done, the fade is at half time
  // (OutQuad leaves a quarter of the alpha), and the real-time group has had its whole 0.5 s.
  Time::timeScale = 0.5f;
  Frames(30);
  EXPECT_FLOAT_EQ(group->alpha, 0) << "real time";
  EXPECT_FLOAT_EQ(tinted->color.g, 0);
  EXPECT_GT(faded->color.a, 0.1f);
  Frames(30);
  EXPECT_FLOAT_EQ(tinted->fillAmount, 0);
  EXPECT_FLOAT_EQ(tinted->color.r, 1);
  EXPECT_FLOAT_EQ(faded->color.a, 0);
}

// ---- The template component ---------------------------------------------------

namespace {
class Listener : public Component {
 public:
  int done = 0;
  void OnDone() { ++done; }
};
}  // namespace

// Makes the type and OnDone known by name, which the template below needs to build Listener and to
// bind onComplete.
TOLVARY_COMPONENT(Listener, void, .Method("OnDone", &Listener::OnDone));

TEST_F(Tweening, TweenAnimationFromATemplate) {
  std::vector<std::string> errors;
  // Panel runs in real time, Dim waits for Play, and Spin loops without end in game time, so one
  // build covers three ways of running. The Listener sits on the root, so the target "@" of
  // Panel's onComplete has to lead there.
  GameObject* root = Templates::Build(Json::parse(R"({
    "name": "Popup", "components": [{"type": "Listener"}],
    "children": [
      {"name": "Panel", "scale": 0.5, "components": [{"type": "TweenAnimation", "animationType": "scale",
        "endValue": [1, 1, 1], "duration": 0.5, "ease": "OutBack", "realtime": true,
        "onComplete": [{"target": "@", "method": "OnDone"}]}]},
      {"name": "Dim", "components": [{"type": "CanvasGroup", "alpha": 0},
        {"type": "TweenAnimation", "animationType": "fade", "endFloat": 0.6, "duration": 0.25,
         "ease": "linear", "autoPlay": false}]},
      {"name": "Spin", "components": [{"type": "TweenAnimation", "animationType": "rotateZ", "endFloat": 90,
        "duration": 0.25, "loops": -1, "loopType": "Incremental", "ease": "Linear", "rotateMode": "FastBeyond360"}]}
    ]})"), "UI/Test", nullptr, &errors);
  ASSERT_NE(root, nullptr) << (errors.empty() ? "" : errors[0]);
  Transform* panel = root->transform()->Find("Panel");
  GameObject* dim = root->transform()->Find("Dim")->gameObject();
  Transform* spin = root->transform()->Find("Spin");
  auto* listener = root->GetComponent<Listener>();
  Time::timeScale = 0;  // a paused game: the popup still opens
  Frames(30);
  EXPECT_FLOAT_EQ(panel->localScale().x, 1);
  EXPECT_EQ(listener->done, 1);
  EXPECT_FLOAT_EQ(dim->GetComponent<CanvasGroup>()->alpha, 0) << "no autoPlay";
  EXPECT_FLOAT_EQ(spin->localEulerAngles().z, 0) << "game time";

  Time::timeScale = 1;
  InvokeMethod(dim, "", "Play", {});
  Frames(30);
  EXPECT_FLOAT_EQ(dim->GetComponent<CanvasGroup>()->alpha, 0.6f);
  EXPECT_NEAR(spin->localEulerAngles().z, 180, 1e-3f);

  // Reopening the popup plays its animation again from the start.
  panel->gameObject()->SetActive(false);
  panel->gameObject()->SetActive(true);
  // Checked before a frame runs: activation itself must put the scale back to its start.
  EXPECT_FLOAT_EQ(panel->localScale().x, 0.5f);
  Frames(30);
  EXPECT_EQ(listener->done, 2);

  InvokeMethod(spin->gameObject(), "", "Kill", {});
  float z = spin->localEulerAngles().z;
  Frames(10);
  EXPECT_FLOAT_EQ(spin->localEulerAngles().z, z);
}

TEST_F(Tweening, TweenAnimationLoadErrorsNameTheField) {
  // Each comp has one bad field, and expect is the name that the first error must contain. Build
  // returns null rather than a partly made object.
  struct Case { const char* comp; const char* expect; };
  const Case cases[] = {
      {R"({"type": "TweenAnimation", "ease": "OutWobble"})", "ease"},
      {R"({"type": "TweenAnimation", "animationType": "spin"})", "animationType"},
      {R"({"type": "TweenAnimation", "loopType": 7})", "loopType"},
      {R"({"type": "TweenAnimation", "curve": [[0, 0], [1]]})", "curve"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    std::string text = std::string(R"({"name": "R", "components": [)") + c.comp + "]}";
    GameObject* g = Templates::Build(Json::parse(text), "Levels/Bad", nullptr, &errors);
    EXPECT_EQ(g, nullptr) << c.comp;
    ASSERT_FALSE(errors.empty()) << c.comp;
    EXPECT_NE(errors[0].find(c.expect), std::string::npos) << errors[0];
  }
  std::vector<std::string> errors;
  GameObject* ok = Templates::Build(Json::parse(R"({"name": "R", "components": [{"type": "TweenAnimation",
      "ease": "custom", "curve": {"keys": [{"time": 0, "value": 0}, [1, 1, 0, 0]]}, "autoPlay": false}]})"),
      "Levels/Good", nullptr, &errors);
  ASSERT_NE(ok, nullptr) << (errors.empty() ? "" : errors[0]);
  // One key is an object with time and value, the other an array; both forms must load.
  EXPECT_EQ(ok->GetComponent<TweenAnimation>()->curve.keys().size(), 2u);
}
