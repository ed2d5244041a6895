/*
 * Pins the exact text and numbers returned by small static helpers, with no store, clock or scene
 * set up. The key strings matter letter for letter, since texts and saved values are looked up by
 * them. The time distance helper is covered here as well.
 */
#include "core/StringHelper.h"

#include <gtest/gtest.h>

#include "core/TimeManager.h"

using tv::DateTime;
using tv::DateTimeKind;

TEST(StringHelperTest, LevelTextKeysUseTheDecimalId) {
  EXPECT_EQ(StringHelper::QuestionLevel(7), "ques_level_7");
  EXPECT_EQ(StringHelper::HintLevel(120), "hint_level_120");
  EXPECT_EQ(StringHelper::TipsLevel(0), "tips_level_0");
  EXPECT_EQ(StringHelper::LevelPassedKey(12), "LEVEL_PASSED_12");
  EXPECT_EQ(StringHelper::LocalSave::HintUseKey(1, 30), "hint_level_1use30");
  EXPECT_EQ(StringHelper::LocalSave::HintValueKey(0, 4), "hint_level_0value4");
}

TEST(StringHelperTest, ColourMarkup) {
  EXPECT_EQ(StringHelper::StringColor("a", ColorString::yellow), "<color=yellow>a</color>");
  EXPECT_EQ(StringHelper::StringColor("a", ColorString::green), "<color=green>a</color>");
  EXPECT_EQ(StringHelper::StringColor("a", ColorString::red), "<color=red>a</color>");
  // A value other than the three colours above leaves the text without markup.
  EXPECT_EQ(StringHelper::StringColor("a", static_cast<ColorString>(3)), "a");
  EXPECT_EQ(StringHelper::StringColorHexan("a", "#ff8800"), "<color=\"#ff8800\">a</color>");
}

// The cut is toward zero, so -1.239 gives -1.23 and not -1.24. 0.29f is stored slightly below
// 0.29; it stays 0.29 only if the scaled product rounds to 29 before the cut.
TEST(StringHelperTest, DecimalRoundingCutsTowardZero) {
  struct Case { float value; int decimals; float expected; };
  const Case cases[] = {
      {12.349f, 2, 12.34f}, {-1.239f, 2, -1.23f}, {0.29f, 2, 0.29f}, {1.005f, 2, 1.0f},
      {7.99f, 0, 7.0f},     {-7.99f, 0, -7.0f},   {3.0f, 3, 3.0f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(StringHelper::DecimalRounding(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
}

// 90.9 seconds gives 90 whichever date comes first, and half a second gives 0.
TEST(TimeManagerTest, WholeSecondsInEitherOrder) {
  const DateTime a = DateTime::FromCivil(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
  const DateTime b = a.AddSeconds(90.9);
  EXPECT_EQ(TimeManager::CaculateTime(a, b), 90);
  EXPECT_EQ(TimeManager::CaculateTime(b, a), 90);
  EXPECT_EQ(TimeManager::CaculateTime(a, a.AddSeconds(-0.5)), 0);
  // Same moment in another kind: no distance.
  EXPECT_EQ(TimeManager::CaculateTime(a, a.ToLocalTime()), 0);
  EXPECT_EQ(TimeManager::CaculateTime(a, a.AddDays(1)), 86400);
}
