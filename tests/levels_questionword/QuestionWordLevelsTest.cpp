// The question-word levels' mends: the tree level judges the word in play against its own
// start after a language change (not the start of the word it replaced), and shows no question
// for a language without one; the car level counts a word dropped on the road's very edge
// despite the finger's float noise, and ignores a wrong answer once the car has stopped.
#include <gtest/gtest.h>

#include "../levels_framework/CanvasFixture.h"
#include "levels/catalogue/questionword/Level_StopCar.h"
#include "levels/catalogue/questionword/Level_WhatsBehindTree.h"
#include "localization/Localization.h"

namespace {

class WhatsBehindTreeTest : public CanvasFixture {
 protected:
  Level_WhatsBehindTree* level = nullptr;
  tv::GameObject *questionEN = nullptr, *questionFA = nullptr, *wordEN = nullptr, *wordFA = nullptr;

  void SetUp() override {
    CanvasFixture::SetUp();
    Localization::SetLanguage("Persian");
    tv::GameObject* root = MakeBox("Level", {0, 0}, {1080, 1920});
    questionEN = MakeBox("QuestionEN", {0, 0}, {1080, 1920}, root);
    questionFA = MakeBox("QuestionFA", {0, 0}, {1080, 1920}, root);
    wordEN = MakeBox("Word", {245, 640}, {130, 110}, questionEN);
    wordFA = MakeBox("Word", {120, 640}, {140, 110}, questionFA);
    level = root->AddComponent<Level_WhatsBehindTree>();
    level->TreeTexts["English"] = {tv::Ref<tv::GameObject>(questionEN),
                                   tv::Ref<tv::Transform>(MakeBox("Answer", {0, 0}, {10, 10}, wordEN)->transform())};
    level->TreeTextsPersian = {tv::Ref<tv::GameObject>(questionFA),
                               tv::Ref<tv::Transform>(MakeBox("Answer", {0, 0}, {10, 10}, wordFA)->transform())};
    Step();
  }
  void TearDown() override {
    Localization::SetLanguage(Localization::kDefaultLanguage);
    CanvasFixture::TearDown();
  }
};

TEST_F(WhatsBehindTreeTest, AfterALanguageChangeTheNewWordIsJudgedFromItsOwnStart) {
  ASSERT_EQ(level->TreeText.get(), wordFA->transform());
  Localization::SetLanguage("English");
  level->UpdateText();
  ASSERT_EQ(level->TreeText.get(), wordEN->transform());
  EXPECT_TRUE(questionEN->activeSelf());
  EXPECT_FALSE(questionFA->activeSelf());
  // Where it started, 125 canvas units from the Persian word's start: not moved.
  level->ClickAnswer();
  EXPECT_FALSE(level->IsSolved());
  tv::Transform* w = wordEN->transform();
  w->SetPosition(w->position() + tv::Vec3{0.15f, 0, 0});
  level->ClickAnswer();
  EXPECT_FALSE(level->IsSolved());
  w->SetPosition(w->position() + tv::Vec3{0, -0.25f, 0});
  level->ClickAnswer();
  EXPECT_TRUE(level->IsSolved());
}

TEST_F(WhatsBehindTreeTest, ALanguageWithoutAQuestionShowsNone) {
  Localization::SetLanguage("Vietnamese");
  level->UpdateText();
  EXPECT_FALSE(questionEN->activeSelf());
  EXPECT_FALSE(questionFA->activeSelf());
}

class StopCarTest : public CanvasFixture {
 protected:
  Level_StopCar* level = nullptr;
  tv::GameObject* word = nullptr;

  // A standing car (speed 0) on the road at y -240 and the word at (0, wordY); the car is
  // let go after its second at the start.
  void Make(float wordY) {
    tv::GameObject* root = MakeBox("Level", {0, 0}, {1080, 1920});
    tv::GameObject* car = MakeBox("Car", {0, -240}, {220, 220}, root);
    word = MakeBox("Word", {0, wordY}, {150, 110}, root);
    level = root->AddComponent<Level_StopCar>();
    level->theCar.Reset(car->transform());
    level->StopText.Reset(word->transform());
    level->speed = 0;
    Step(62);
  }
};

TEST_F(StopCarTest, TheRoadRunsFromMinus300ToMinus180Inclusive) {
  const struct { float y; bool stops; } cases[] = {
      {-180.f, true}, {-180.f + 5e-5f, true}, {-300.f - 5e-5f, true}, {-240.f, true},
      {-179.f, false}, {-301.f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    TearDown();
    SetUp();
    Make(c.y);
    EXPECT_EQ(level->IsSolved(), c.stops);
    EXPECT_EQ(level->Driving(), !c.stops);
  }
}

TEST_F(StopCarTest, AWrongAnswerAfterTheCarStoppedIsIgnored) {
  Make(-240.f);
  ASSERT_TRUE(level->IsSolved());
  level->WrongAnswer();
  EXPECT_EQ(level->WrongCount(), 0);
}

}  // namespace
