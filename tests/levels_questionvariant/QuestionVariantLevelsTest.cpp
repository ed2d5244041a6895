// The levels whose question art follows the language: the word "red" paints only the nearest
// crocodile closer than its reach, the painted one stays red through a language change, and a
// language drawn for neither question shows no question at all.
#include <gtest/gtest.h>

#include "../levels_framework/CanvasFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/questionvariant/Level_FindIndia.h"
#include "levels/catalogue/questionvariant/Level_FindRedAlligator.h"
#include "localization/Localization.h"

namespace {

class LanguageFixture : public CanvasFixture {
 protected:
  void TearDown() override {
    Localization::SetLanguage("Persian");
    CanvasFixture::TearDown();
  }
};

class FindRedAlligatorTest : public LanguageFixture {
 protected:
  Level_FindRedAlligator* level = nullptr;
  tv::GameObject* crocs[3] = {};
  tv::GameObject* word = nullptr;
  tv::GameObject* questionEn = nullptr;
  tv::GameObject* questionFa = nullptr;

  void SetUp() override {
    LanguageFixture::SetUp();
    Localization::SetLanguage("Persian");
    tv::GameObject* root = MakeBox("Level", {0, 0}, {1080, 1920});
    // 0.35 world units are 67.2 canvas units: the first two lie 100 apart, the third far off.
    const tv::Vec2 at[3] = {{0, 0}, {100, 0}, {0, -600}};
    for (int i = 0; i < 3; ++i) {
      crocs[i] = MakeBox("Croc" + std::to_string(i), at[i], {420, 180}, root);
      crocs[i]->AddComponent<tv::Image>();
      crocs[i]->AddComponent<tv::Button>();
    }
    questionEn = MakeBox("QuestionEN", {0, 640}, {900, 110}, root);
    questionFa = MakeBox("QuestionFA", {0, 640}, {900, 110}, root);
    tv::GameObject* wordEn = MakeBox("Word", {-15, 0}, {120, 110}, questionEn);
    tv::GameObject* wordFa = MakeBox("Word", {10, 0}, {140, 110}, questionFa);
    level = root->AddComponent<Level_FindRedAlligator>();
    level->sprRed = "red";
    for (auto* c : crocs) level->theCrocodiles.emplace_back(c->GetComponent<tv::Button>());
    level->RedTexts["English"] = {tv::Ref<tv::GameObject>(questionEn),
                                  tv::Ref<tv::Transform>(MakeBox("Answer", {0, 0}, {1, 1}, wordEn)->transform())};
    level->RedTextsPersian = {tv::Ref<tv::GameObject>(questionFa),
                              tv::Ref<tv::Transform>(MakeBox("Answer", {0, 0}, {1, 1}, wordFa)->transform())};
    Step();
    word = level->RedText->gameObject();
  }

  std::string Sprite(int i) { return crocs[i]->GetComponent<tv::Image>()->sprite; }
  void DropAt(tv::Vec2 canvas) {
    word->transform()->SetPosition(crocs[0]->transform()->position() + tv::Vec3{canvas.x / 192.f, canvas.y / 192.f, 0});
    level->EndDrag(word->transform());
  }
};

TEST_F(FindRedAlligatorTest, OnlyTheNearestCrocodileInReachTurnsRed) {
  EXPECT_EQ(word, questionFa->transform()->Find("Word")->gameObject());
  // Exactly 0.35 units from the first and farther from the rest: nothing is painted.
  DropAt({-0.35f * 192.f, 0});
  EXPECT_FALSE(level->HasRed());
  for (int i = 0; i < 3; ++i) EXPECT_NE(Sprite(i), "red") << i;
  // Both of the first two are in reach (60 and 40 canvas units): the second, nearer, is red.
  DropAt({60, 0});
  EXPECT_TRUE(level->HasRed());
  EXPECT_EQ(level->RedIndex(), 1);
  EXPECT_NE(Sprite(0), "red");
  EXPECT_EQ(Sprite(1), "red");
  // Once one is red, a later drop paints no other.
  DropAt({0, 0});
  EXPECT_NE(Sprite(0), "red");
}

TEST_F(FindRedAlligatorTest, ALanguageChangeSwapsTheWordAndKeepsTheRed) {
  // Another listener on the same click list (the click sound) stays when the answer changes.
  int sounds = 0;
  crocs[1]->GetComponent<tv::Button>()->onClick.AddListener(std::function<void()>([&sounds] { ++sounds; }));
  DropAt({100, 0});
  ASSERT_EQ(level->RedIndex(), 1);
  Localization::SetLanguage("English");
  Step();
  EXPECT_TRUE(questionEn->activeSelf());
  EXPECT_FALSE(questionFa->activeSelf());
  EXPECT_EQ(level->RedText.get(), questionEn->transform()->Find("Word"));
  EXPECT_EQ(Sprite(1), "red");
  // The red one answers, the others stay wrong.
  crocs[0]->GetComponent<tv::Button>()->onClick.Invoke();
  EXPECT_EQ(level->WrongCount(), 1);
  EXPECT_FALSE(level->IsSolved());
  crocs[1]->GetComponent<tv::Button>()->onClick.Invoke();
  EXPECT_TRUE(level->IsSolved());
  EXPECT_EQ(level->WrongCount(), 1);
  EXPECT_EQ(sounds, 1);
}

class FindIndiaTest : public LanguageFixture {};

TEST_F(FindIndiaTest, EachLanguageShowsOnlyItsOwnQuestion) {
  tv::GameObject* root = MakeBox("Level", {0, 0}, {1080, 1920});
  tv::GameObject* en = MakeBox("QuestionEN", {0, 0}, {100, 100}, root);
  tv::GameObject* fa = MakeBox("QuestionFA", {0, 0}, {100, 100}, root);
  Localization::SetLanguage("Persian");
  auto* level = root->AddComponent<Level_FindIndia>();
  level->QuestionTexts["English"].Reset(en);
  level->QuestionTextsPersian.Reset(fa);
  Step();
  // (language, English shown, Persian shown): a language drawn for neither shows none.
  const struct { const char* language; bool en, fa; } cases[] = {
      {"Persian", false, true}, {"English", true, false}, {"French", false, false}, {"Persian", false, true}};
  for (const auto& c : cases) {
    Localization::SetLanguage(c.language);
    Step();
    EXPECT_EQ(en->activeSelf(), c.en) << c.language;
    EXPECT_EQ(fa->activeSelf(), c.fa) << c.language;
  }
}

}  // namespace
