// The game's random ranges are mapped in our own code, so one seed draws the same numbers on
// every standard library (the web build and phones use another one than the desktop).
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace {

// The first draws of seed 42, worked out apart from this code from mt19937's definition.
TEST(Random, SeededDrawsArePinned) {
  std::mt19937 raw(1);
  EXPECT_EQ(raw(), 1791095845u);  // the generator itself is fixed by the standard

  tv::Random::Seed(42);
  std::vector<int> ints;
  for (int i = 0; i < 10; ++i) ints.push_back(tv::Random::Range(0, 5));
  EXPECT_EQ(ints, (std::vector<int>{1, 3, 4, 0, 3, 3, 2, 2, 0, 2}));

  tv::Random::Seed(42);
  std::vector<int> shifted;
  for (int i = 0; i < 6; ++i) shifted.push_back(tv::Random::Range(-3, 4));
  EXPECT_EQ(shifted, (std::vector<int>{-1, 2, 3, -2, 2, 2}));

  tv::Random::Seed(42);
  const float reals[] = {-0.12729954719543457f, 1.9827146530151367f, 2.7535715103149414f, -1.0828261375427246f};
  for (float expected : reals) EXPECT_EQ(tv::Random::Range(-2.f, 3.f), expected);
  tv::Random::Seed(42);
  EXPECT_EQ(tv::Random::Value(), 0.3745400905609131f);

  tv::Random::Seed(42);
  std::vector<int> v{0, 1, 2, 3, 4, 5, 6, 7};
  tv::Random::Shuffle(v);
  EXPECT_EQ(v, (std::vector<int>{4, 1, 3, 7, 0, 6, 5, 2}));
}

TEST(Random, RangesStayInsideAndReachEveryValue) {
  struct Case { int lo, hi; };
  const Case cases[] = {{0, 1}, {0, 2}, {-3, 4}, {5, 12}, {-10, -7}};
  std::mt19937 g(7);
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int x = tv::UniformInt(g, c.lo, c.hi);
      ASSERT_GE(x, c.lo);
      ASSERT_LT(x, c.hi);
      seen.insert(x);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo) << c.lo << ".." << c.hi;
  }
  // The widest range does not overflow; an empty or reversed one gives its minimum.
  for (int i = 0; i < 100; ++i) {
    const int x = tv::UniformInt(g, INT_MIN, INT_MAX);
    ASSERT_LT(x, INT_MAX);
  }
  EXPECT_EQ(tv::UniformInt(g, 4, 4), 4);
  EXPECT_EQ(tv::UniformInt(g, 4, 1), 4);
  for (int i = 0; i < 1000; ++i) {
    const float f = tv::UniformReal(g, 1.5f, 1.5000002f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 1.5000002f);
    const double d = tv::UniformReal(g, 0.01, 0.3);
    ASSERT_GE(d, 0.01);
    ASSERT_LE(d, 0.3);
  }
  EXPECT_EQ(tv::UniformReal(g, 2.f, 1.f), 2.f);
}

// A generator that answers with the words it is given.
struct Words {
  using result_type = uint32_t;
  static constexpr uint32_t min() { return 0; }
  static constexpr uint32_t max() { return 0xffffffffu; }
  std::vector<uint32_t> words;
  size_t next = 0;
  uint32_t operator()() { return words.at(next++); }
};

TEST(Random, BiasedWordsAreDrawnAgain) {
  // For a span of 3 the word 0 lands in the one low slot that would favour 0: it is redrawn.
  Words g{{0u, 0x80000000u}};
  EXPECT_EQ(tv::UniformBelow(g, 3), 1u);
  EXPECT_EQ(g.next, 2u);
  // A word outside the biased slots is taken at once: the high word of word * span.
  Words h{{0xffffffffu}};
  EXPECT_EQ(tv::UniformBelow(h, 3), 2u);
  EXPECT_EQ(h.next, 1u);
}

}  // namespace
