// The shared level tools: rounding, direction arithmetic, shuffles and delayed actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "levels/framework/Helper.h"

using tv::Vec3;

namespace {

// Checks the functions of Helper, first those that answer at once, through tables of inputs and
// expected results, then those that need frames to pass. The timed tests share the global World,
// which their fixture clears before and after each test so that one test's objects do not meet the
// next. They hand Helper a callback or a transform, advance a counted number of frames of 1/60 s,
// then read a counter or an angle.
struct RoundCase {
  float value;
  int decimals;
  float expected;
};

TEST(Helper, DecimalRoundingCutsTowardZero) {
  // The negative rows tell cutting from flooring: -7.99 must give -7, not -8. 0.29f is stored
  // slightly below 0.29, so a careless scale-and-cut could turn it into 0.28.
  const RoundCase cases[] = {{12.349f, 2, 12.34f}, {-1.239f, 2, -1.23f}, {0.29f, 2, 0.29f}, {7.99f, 0, 7.f},
                             {-7.99f, 0, -7.f},    {3.14159f, 3, 3.141f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Helper::DecimalRounding(c.value, c.decimals), c.expected) << c.value;
}

struct TurnCase {
  Vec3 dir;
  float angle;
  Vec3 expected;
};

TEST(Helper, DirectionFromAngleTurnsClockwise) {
  const float h = std::sqrt(0.5f);
  const Vec3 down{0, -1, 0};
  // With y up, a quarter turn clockwise from down points left. 405 and -90 must match 45 and 270,
  // so angles outside one turn are accepted, and a zero direction stays zero instead of becoming
  // NaN.
  const TurnCase cases[] = {
      {down, 0, down},           {down, 90, {-1, 0, 0}}, {down, 180, {0, 1, 0}}, {down, 45, {-h, -h, 0}},
      {down, 270, {1, 0, 0}},    {down, 315, {h, -h, 0}}, {down, 405, {-h, -h, 0}}, {down, -90, {1, 0, 0}},
      {{0, -2, 0}, 90, {-1, 0, 0}},  // normalised
      {{0, 0, 0}, 30, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    Vec3 r = Helper::GetDirectionFromAngle_2(c.dir, c.angle, {5, 5, 0});
    EXPECT_NEAR(r.x, c.expected.x, 1e-5f) << c.angle;
    EXPECT_NEAR(r.y, c.expected.y, 1e-5f) << c.angle;
    EXPECT_NEAR(r.z, c.expected.z, 1e-5f) << c.angle;
  }
}

TEST(Helper, PointDistanceFromObjectGoesAlongTheDirection) {
  struct Case { float distance; Vec3 dir, origin, expected; };
  // {3, 4, 0} has length 5, so distance 2 gives 2 * (0.6, 0.8) = (1.2, 1.6). A zero direction
  // gives back the origin.
  const Case cases[] = {{3, {0, 1, 0}, {1, 1, 0}, {1, 4, 0}},
                        {2, {3, 4, 0}, {0, 0, 0}, {1.2f, 1.6f, 0}},
                        {4, {0, 0, 0}, {2, -1, 0}, {2, -1, 0}}};
  for (const auto& c : cases) {
    Vec3 p = Helper::GetPointDistanceFromObject(c.distance, c.dir, c.origin);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
  }
}

TEST(Helper, DisruptiveListShufflesInPlace) {
  // The fixed seed keeps the EXPECT_NE below repeatable: a shuffle may by chance return the order
  // it was given.
  tv::Random::Seed(7);
  std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int>& r = Helper::DisruptiveList(v);
  EXPECT_EQ(&r, &v);
  std::vector<int> sorted = v;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_NE(v, sorted);
  std::vector<int> empty;
  EXPECT_TRUE(Helper::DisruptiveList(empty).empty());
}

class HelperTimed : public ::testing::Test {
 protected:
  void SetUp() override { tv::World::Get().Clear(); }
  void TearDown() override { tv::World::Get().Clear(); }
};

class Owner : public tv::Component {};

TEST_F(HelperTimed, StartActionWaitsAndEndsWithItsOwner) {
  auto* a = tv::GameObject::Create("A")->AddComponent<Owner>();
  auto* b = tv::GameObject::Create("B")->AddComponent<Owner>();
  int fired = 0;
  // The two actions add 1 and 10, so the sum names the one that ran: 11 would mean that b's action
  // outlived its owner.
  Helper::StartAction(a, [&] { fired += 1; }, 0.5f);
  Helper::StartAction(b, [&] { fired += 10; }, 0.5f);
  tv::World::Get().Advance(20);
  EXPECT_EQ(fired, 0);
  tv::Destroy(b->gameObject());
  tv::World::Get().Advance(20);
  EXPECT_EQ(fired, 1);
}

TEST_F(HelperTimed, StartActionOnAConditionRunsOnceItHolds) {
  auto* a = tv::GameObject::Create("A")->AddComponent<Owner>();
  bool ready = false;
  int fired = 0;
  Helper::StartAction(a, [&] { ++fired; }, [&] { return ready; });
  tv::World::Get().Advance(5);
  EXPECT_EQ(fired, 0);
  ready = true;
  tv::World::Get().Advance(2);
  EXPECT_EQ(fired, 1);
  tv::World::Get().Advance(5);
  EXPECT_EQ(fired, 1);
}

TEST_F(HelperTimed, StartActionNotUseCorutinesFiresAfterTheAskerIsGone) {
  auto* a = tv::GameObject::Create("Level")->AddComponent<Owner>();
  int fired = 0;
  // No owner is passed, so destroying the object cannot cancel the action. It is still waiting
  // after 30 frames (0.5 s) and has run after 62, just past its 1 s.
  Helper::StartActionNotUseCorutines([&] { ++fired; }, 1.0f);
  tv::Destroy(a->gameObject());
  tv::World::Get().Advance(30);
  EXPECT_EQ(fired, 0);
  tv::World::Get().Advance(32);
  EXPECT_EQ(fired, 1);
}

TEST_F(HelperTimed, LookAtToDirectionTurnsTheShortWay) {
  tv::Transform* t = tv::GameObject::Create("Roach")->transform();
  tv::World::Get().Step();
  struct Case { Vec3 dir; float z; };
  const Case cases[] = {{{1, 0, 0}, 90}, {{0, 1, 0}, 180}, {{0, -1, 0}, 0}, {{-1, 0, 0}, -90}};
  for (const auto& c : cases) {
    // The cases share one transform, so each turn starts where the last one ended and needs enough
    // frames to settle.
    for (int i = 0; i < 120; ++i) {
      tv::World::Get().Step();
      Helper::LookAtToDirection(c.dir, t, 30);
    }
    EXPECT_NEAR(std::fabs(tv::WrapAngle(t->eulerAngles().z - c.z)), 0, 0.01f) << c.z;
  }
  // One step of a slow turn goes part of the way.
  t->SetEulerAngles({0, 0, 0});
  tv::World::Get().Step();
  Helper::LookAtToDirection({1, 0, 0}, t, 6);  // a tenth of 90
  EXPECT_NEAR(t->eulerAngles().z, 9, 0.01f);
}

}  // namespace
