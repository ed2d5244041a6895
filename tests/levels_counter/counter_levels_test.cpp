// The counter-family rules that the level solutions cannot reach: the expected number of a
// language the template does not list, and a picture list shorter than the presses.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/counter/Level_MathEquivalent_5.h"
#include "levels/catalogue/counter/Level_NoSmoking.h"
#include "tests/core_flow/FlowFixture.h"

TEST(CounterLevels, TheExpectedLetterCountFollowsTheLanguage) {
  Level_MathEquivalent_5 level;
  level.answers = {{LanguageName::English, 5}, {LanguageName::German, 4}};
  level.answerPersian = 3;
  struct Case { const char* language; int expected; };
  for (Case c : {Case{"Persian", 3}, Case{"English", 5}, Case{"German", 4}, Case{"French", 6}, Case{"", 6}})
    EXPECT_EQ(level.ExpectedFor(c.language), c.expected) << c.language;
  level.answers.clear();
  EXPECT_EQ(level.ExpectedFor("English"), Level_MathEquivalent_5::kDefaultAnswer);
}

using CounterLevelsFlow = FlowTest;

TEST_F(CounterLevelsFlow, TheLastCigarettePictureStaysForLaterPresses) {
  tv::GameObject* root = tv::GameObject::Create("Level", nullptr, true);
  tv::GameObject* pic = tv::GameObject::Create("Cigarette", root->transform(), true);
  auto* img = pic->AddComponent<tv::Image>();
  auto* level = root->AddComponent<Level_NoSmoking>();
  level->cigarette.Reset(img);
  level->clicks = {"lit", "short"};  // fewer pictures than the three presses
  tv::World::Get().Step();  // its first frame
  for (const char* shown : {"short", "short", "short", "short"}) {
    level->CheckAnswer();
    EXPECT_EQ(img->sprite, shown);
  }
  EXPECT_EQ(level->presses(), 4);
  EXPECT_TRUE(level->IsSolved());
  EXPECT_EQ(Calls("rightEffect"), 1);  // the presses after the third do not win again
}
