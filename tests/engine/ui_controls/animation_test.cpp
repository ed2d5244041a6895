// Keyframe clips read from templates and the players on them, with time driven by frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"

using namespace tv;

namespace {

// A small rig: Root / Box / Icon (an Image) and Root / Dot (an Image), with the
// given components on the root.
GameObject* BuildRig(const Json& components, std::vector<std::string>* errors) {
  // Json::array marks the lists explicitly, because a bare brace list of name/value pairs becomes
  // an object. Box and Dot hold no Animation of their own, so clip paths such as "Box/Icon" are
  // resolved from the root, which carries the components under test.
  Json j = {{"name", "Root"},
            {"rect", true},
            {"components", components},
            {"children",
             Json::array({{{"name", "Box"},
                           {"rect", true},
                           {"children", Json::array({{{"name", "Icon"},
                                                      {"rect", true},
                                                      {"components", Json::array({{{"type", "Image"}}})}}})}},
                          {{"name", "Dot"}, {"rect", true}, {"components", Json::array({{{"type", "Image"}}})}}})}};
  // The null parent makes the rig a root object. A load error gives nullptr and leaves its message
  // in errors, which is why callers check the result before using it.
  return Templates::Build(j, "rig", nullptr, errors);
}

// Move covers linear numbers, a stepped angle, sprite names, a colour written both as hex and as
// an array, and a switch. Grow gives no length, so its duration comes from its last key, 0.5 s,
// and it does not loop.
const char* kClips = R"([
  {"name": "Move", "length": 1, "loop": true, "tracks": [
    {"path": "Box", "property": "localPosition.x", "keys": [[0, 0], [1, 100]]},
    {"path": "Box", "property": "localEulerAngles.z", "interpolation": "step", "keys": [[0, 0], [0.5, 90]]},
    {"path": "Box/Icon", "property": "sprite", "keys": [[0, "star"], [0.5, "heart"]]},
    {"path": "Dot", "property": "color", "keys": [[0, "#ff0000"], [1, [0, 0, 1, 1]]]},
    {"path": "Dot", "property": "active", "keys": [[0, true], [0.75, false]]}]},
  {"name": "Grow", "tracks": [
    {"path": "Box", "property": "localScale", "keys": [{"time": 0, "value": 0.5}, {"time": 0.5, "value": [2, 3, 1]}]}]}
])";

// The world and Time::timeScale are global, so both are reset before and after a test. A test that
// stops early while paused would otherwise leave the next one with frozen clips.
class Anim : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Clear(); Time::timeScale = 1; }
  void TearDown() override { Time::timeScale = 1; World::Get().Clear(); }
};

TEST_F(Anim, ClipValuesAtTimesAndLooping) {
  std::vector<std::string> errors;
  GameObject* root = BuildRig(Json::array({{{"type", "Animation"}, {"clips", Json::parse(kClips)}}}), &errors);
  ASSERT_NE(root, nullptr) << (errors.empty() ? "" : errors[0]);
  const auto& clips = root->GetComponent<Animation>()->clips;
  const AnimationClip* move = FindClip(clips, "Move");
  const AnimationClip* grow = FindClip(clips, "Grow");
  ASSERT_TRUE(move && grow);
  Transform* box = root->transform()->Find("Box");
  Image* icon = root->transform()->Find("Box/Icon")->gameObject()->GetComponent<Image>();
  GameObject* dot = root->transform()->Find("Dot")->gameObject();

  // Worked row for t = 0.60: x is 0.6 of the way to 100, so 60. The step key at 0.5 has passed, so
  // the angle is a full 90 with no blend, red has dropped to 0.4, and the dot stays active until
  // 0.75. In the looped rows 1.25 wraps to 0.25 and 3.60 to 0.60.
  struct Case { float t, x, angle; const char* sprite; Color dot; bool dotActive; } cases[] = {
      {0.00f, 0, 0, "star", {1, 0, 0, 1}, true},
      {0.25f, 25, 0, "star", {0.75f, 0, 0.25f, 1}, true},
      {0.60f, 60, 90, "heart", {0.4f, 0, 0.6f, 1}, true},
      {0.80f, 80, 90, "heart", {0.2f, 0, 0.8f, 1}, false},
      {1.25f, 25, 0, "star", {0.75f, 0, 0.25f, 1}, true},   // looped
      {3.60f, 60, 90, "heart", {0.4f, 0, 0.6f, 1}, true},
  };
  for (const Case& c : cases) {
    // The cases share one rig, so Sample must write each tracked value again and not rely on time
    // moving forward: the row at 1.25 has to bring back the star and reactivate the dot that 0.80
    // switched off.
    move->Sample(root->transform(), c.t);
    EXPECT_NEAR(box->localPosition().x, c.x, 1e-3) << c.t;
    EXPECT_FLOAT_EQ(box->localEulerAngles().z, c.angle) << c.t;
    EXPECT_EQ(icon->sprite, c.sprite) << c.t;
    Color got = dot->GetComponent<Image>()->color;
    EXPECT_NEAR(got.r, c.dot.r, 1e-4) << c.t;
    EXPECT_NEAR(got.b, c.dot.b, 1e-4) << c.t;
    EXPECT_EQ(dot->activeSelf(), c.dotActive) << c.t;
  }
  // Not looping: holds the last key; a lone number scales x and y.
  EXPECT_FLOAT_EQ(grow->Duration(), 0.5f);
  grow->Sample(root->transform(), 0);
  EXPECT_EQ(box->localScale(), Vec3(0.5f, 0.5f, 1));
  // Half of the 0.5 s clip gives y = 0.5 + (3 - 0.5) * 0.5 = 1.75.
  grow->Sample(root->transform(), 0.25f);
  EXPECT_NEAR(box->localScale().y, 1.75f, 1e-4);
  grow->Sample(root->transform(), 9);
  EXPECT_EQ(box->localScale(), Vec3(2, 3, 1));
}

TEST_F(Anim, BadKeysAreLoadErrors) {
  std::vector<std::string> errors;
  // The key [0] has a time but no value, which makes the whole build fail instead of dropping the
  // track.
  Json clips = Json::parse(R"([{"name": "X", "tracks": [{"path": "Box", "property": "alpha", "keys": [[0]]}]}])");
  EXPECT_EQ(BuildRig(Json::array({{{"type", "Animation"}, {"clips", clips}}}), &errors), nullptr);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("keys"), std::string::npos) << errors[0];
}

TEST_F(Anim, AnimationPlaysInGameTimeAndReportsTheEnd) {
  std::vector<std::string> errors;
  GameObject* root = BuildRig(Json::array({{{"type", "Animation"}, {"clips", Json::parse(kClips)}}}), &errors);
  ASSERT_NE(root, nullptr);
  Animation* a = root->GetComponent<Animation>();
  int done = 0;
  a->onComplete.AddListener([&] { ++done; });
  // Play applies the first keys at once: the scale is already 0.5 below, before a frame has run.
  ASSERT_TRUE(a->Play("Grow"));
  Transform* box = root->transform()->Find("Box");
  EXPECT_EQ(box->localScale(), Vec3(0.5f, 0.5f, 1));
  Time::timeScale = 0;  // paused: game-time clips stand still
  // Advance counts frames, 60 to the second. These 30 would cover the whole 0.5 s clip, so an
  // unchanged scale shows that the pause holds.
  World::Get().Advance(30);
  EXPECT_EQ(box->localScale(), Vec3(0.5f, 0.5f, 1));
  Time::timeScale = 1;
  // The clip takes 30 frames; one more makes sure its end is passed. The completion count must
  // still be 1.
  World::Get().Advance(31);
  EXPECT_EQ(box->localScale(), Vec3(2, 3, 1));
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(a->Play("Nope"));
}

TEST_F(Anim, AnimatorFollowsTriggersBoolsAndExitTimes) {
  std::vector<std::string> errors;
  // Idle has no clip, so that state moves nothing. The "Any" transition can leave whatever state
  // is current, while the one out of Growing has no condition and waits for the clip time alone.
  Json animator = {
      {"type", "Animator"},
      {"clips", Json::parse(kClips)},
      {"parameters", Json::parse(R"([{"name": "open", "type": "Trigger"}, {"name": "big", "value": false}])")},
      {"states", Json::parse(R"([{"name": "Idle"}, {"name": "Moving", "clip": "Move"},
                                 {"name": "Growing", "clip": "Grow", "loop": false}])")},
      {"transitions", Json::parse(R"([
          {"from": "Idle", "to": "Moving", "conditions": [{"parameter": "open"}]},
          {"from": "Any", "to": "Growing", "conditions": [{"parameter": "big", "value": true}]},
          {"from": "Growing", "to": "Idle", "hasExitTime": true, "exitTime": 1}])")}};
  GameObject* root = BuildRig(Json::array({animator}), &errors);
  ASSERT_NE(root, nullptr) << (errors.empty() ? "" : errors[0]);
  Animator* an = root->GetComponent<Animator>();
  World::Get().Advance(2);
  EXPECT_EQ(an->currentState(), "Idle");
  an->SetTrigger("open");
  World::Get().Advance(1);
  EXPECT_EQ(an->currentState(), "Moving");
  World::Get().Advance(15);  // a quarter second into Move
  // 15 frames are 0.25 s, so x is 25. One frame moves it by about 1.7, so the tolerance of 2
  // allows for the frame in which the transition was taken.
  EXPECT_NEAR(root->transform()->Find("Box")->localPosition().x, 25, 2);

  // The trigger was used up: back in Idle it does not fire again.
  an->Play("Idle");
  // One frame was enough to take this transition before, so three frames in Idle would show a
  // trigger that was still set.
  World::Get().Advance(3);
  EXPECT_EQ(an->currentState(), "Idle");

  an->SetBool("big", true);
  World::Get().Advance(1);
  EXPECT_EQ(an->currentState(), "Growing");
  // The bool must be cleared before the clip ends. Unlike a trigger it keeps its value, and the
  // "Any" transition would send Idle straight back to Growing.
  an->SetBool("big", false);
  // 20 frames are 0.33 s, about two thirds of the clip and short of exit time 1. The 15 that
  // follow bring it to 0.58 s, past the end.
  World::Get().Advance(20);
  EXPECT_EQ(an->currentState(), "Growing");  // exit time 1 = the whole 0.5 s clip
  World::Get().Advance(15);
  EXPECT_EQ(an->currentState(), "Idle");
}

TEST_F(Anim, SkeletonTracksPlayNamedClips) {
  std::vector<std::string> errors;
  GameObject* root = BuildRig(Json::array({{{"type", "SkeletonAnimation"}, {"clips", Json::parse(kClips)}}}), &errors);
  ASSERT_NE(root, nullptr);
  auto* sk = root->GetComponent<SkeletonAnimation>();
  std::vector<std::string> completed;
  // Track number and clip name are joined into one string, so "1Grow" checks both at once.
  sk->onComplete = [&](int track, const std::string& name) { completed.push_back(std::to_string(track) + name); };
  EXPECT_TRUE(sk->SetAnimation(0, "Move", true));
  EXPECT_TRUE(sk->SetAnimation(1, "Grow", false));
  EXPECT_FALSE(sk->SetAnimation(2, "Fly", false));
  World::Get().Advance(90);  // 1.5 s: Move looped once, Grow ended
  EXPECT_EQ(sk->CurrentAnimation(0), "Move");
  // A looping clip reports no completion when it wraps, so Move is absent although it has passed
  // its end once.
  EXPECT_EQ(completed, std::vector<std::string>{"1Grow"});
  EXPECT_NEAR(root->transform()->Find("Box")->localPosition().x, 50, 2);
  sk->ClearTrack(0);
  // The position is read after ClearTrack, so the exact comparison covers just the frames that
  // follow the call.
  float x = root->transform()->Find("Box")->localPosition().x;
  World::Get().Advance(10);
  EXPECT_EQ(root->transform()->Find("Box")->localPosition().x, x);  // cleared: nothing moves it
  EXPECT_EQ(sk->CurrentAnimation(0), "");
}

TEST_F(Anim, PopupAnimationRunsInRealTimeWhilePaused) {
  std::vector<std::string> errors;
  Json clips = Json::parse(R"([
      {"name": "Show", "length": 0.3, "tracks": [{"path": "Box", "property": "localScale", "keys": [[0, 0.5], [0.3, 1]]},
                                                 {"path": "", "property": "alpha", "keys": [[0, 0], [0.2, 1]]}]},
      {"name": "Hide", "length": 0.2, "tracks": [{"path": "Box", "property": "localScale", "keys": [[0, 1], [0.2, 0.5]]}]}])");
  // The alpha track of Show writes to this CanvasGroup on the root, while the scale tracks act on
  // the Box child.
  GameObject* root = BuildRig(Json::array({{{"type", "CanvasGroup"}}, {{"type", "PopupAnimation"}, {"clips", clips}}}), &errors);
  ASSERT_NE(root, nullptr) << (errors.empty() ? "" : errors[0]);
  root->SetActive(false);
  auto* pop = root->GetComponent<PopupAnimation>();
  Transform* box = root->transform()->Find("Box");
  int shown = 0;
  pop->onShown.AddListener([&] { ++shown; });

  // A time scale of 0 would hold an Animation still; the popup has to advance all the same, since
  // it may open over a paused game.
  Time::timeScale = 0;
  // Show activates the inactive root and applies the first keys in the same call, so the popup is
  // never drawn at full alpha before its first frame.
  pop->Show();
  EXPECT_TRUE(root->activeSelf());
  EXPECT_EQ(root->GetComponent<CanvasGroup>()->alpha, 0);
  World::Get().Advance(9);  // 0.15 s of real time
  // 9 of 18 frames give 0.5 + 0.5 * 0.5 = 0.75. One frame changes the scale by about 0.028, so the
  // tolerance does not cover a frame too many or too few.
  EXPECT_NEAR(box->localScale().x, 0.75f, 0.02f);
  // 19 frames are 0.317 s, past the 0.3 s clip. Alpha reached its last key at 0.2 s and has to
  // hold it until then.
  World::Get().Advance(10);
  EXPECT_EQ(box->localScale().x, 1);
  EXPECT_EQ(root->GetComponent<CanvasGroup>()->alpha, 1);
  EXPECT_EQ(shown, 1);

  bool hidden = false;
  // The callback runs after the 0.2 s clip, not on the call: 6 frames (0.1 s) are too early and 13
  // (0.217 s) are enough. Deactivating the root is left to the callback here.
  pop->Hide([&] { hidden = true; root->SetActive(false); });
  World::Get().Advance(6);
  EXPECT_FALSE(hidden);
  World::Get().Advance(7);
  EXPECT_TRUE(hidden);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(box->localScale().x, 0.5f);
}

}  // namespace
