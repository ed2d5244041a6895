// The typed-answer levels: what OK makes of the typed text.
#include "engine/ui/InputField.h"
#include "levels/catalogue/typed/Level_NameOf5thSon.h"
#include "levels/catalogue/typed/TypedAnswer.h"
#include "localization/Localization.h"
#include "tests/core_flow/FlowFixture.h"

namespace {

class TypedAnswerTest : public FlowTest {
 protected:
  void TearDown() override {
    Localization::SetLanguage(Localization::kDefaultLanguage);  // the next test starts as the game does
    FlowTest::TearDown();
  }
  // Plays the level template as level 1.
  BaseLevel* Play(const std::string& prefab, int idQuestion) {
    roots = BuildGameScene();
    std::vector<std::string> errors;
    const std::string registry = "{\"levels\": [{\"ID\": 1, \"PrefabName\": \"" + prefab +
                                 "\", \"IDQuestion\": " + std::to_string(idQuestion) + "}]}";
    EXPECT_TRUE(roots.controller->dataContains->dataLevels.LoadJson(registry, "test", &errors));
    Frames(2);
    return Level();
  }
};

TEST_F(TypedAnswerTest, ANumberIsRightOnlyWhenItIsTheWholeAnswer) {
  auto* level = dynamic_cast<TypedNumberLevel*>(Play("Level_MostDifferentPicture", 40));
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(level->inputField && level->btOK);
  EXPECT_EQ(level->resultAnswerForTests(), 4);
  struct Case {
    const char* typed;
    bool right;
  };
  const Case cases[] = {
      {"", false}, {"5", false}, {"-4", false}, {"4.0", false}, {"4,", false}, {"4a", false},
      {"04", true}, {" 4 ", true}, {"+4", true}, {"\u06F4", true}, {"\u0664", true},
      {"4294967300", false},  // beyond 32 bits, not 4 after wrapping
      {"4 4", false},
  };
  int wrong = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    level->inputField->text = c.typed;  // as the keyboard may leave it (the field's filter aside)
    level->CheckAnswer();
    if (!c.right) ++wrong;
    EXPECT_EQ(level->WrongCount(), wrong);
    EXPECT_EQ(level->IsSolved(), c.right);
    EXPECT_EQ(level->inputField->text, c.typed);  // a wrong answer leaves the text to mend
    if (c.right) {
      GameController::Instance()->ResetLevel();  // a fresh level for the next case
      Frames(2);
      level = dynamic_cast<TypedNumberLevel*>(Level());
      ASSERT_NE(level, nullptr);
      wrong = 0;
    }
  }
}

TEST_F(TypedAnswerTest, TheNameIsTheOneForTheLanguageAtTheStartAndNeedsNoMatchingCase) {
  Localization::SetLanguage("English");
  auto* level = dynamic_cast<Level_NameOf5thSon*>(Play("Level_NameOf5thSon", 44));
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->resultAnswerForTests(), "Jack");
  Localization::SetLanguage("Persian");  // chosen once: the riddle was asked about Jack
  Frames();
  for (const char* wrong : {"", "Jack ", " jack", "Jac", "علی"}) {
    level->inputField->text = wrong;
    level->CheckAnswer();
  }
  EXPECT_EQ(level->WrongCount(), 5);
  level->inputField->text = "jACK";
  level->CheckAnswer();
  EXPECT_TRUE(level->IsSolved());
}

TEST_F(TypedAnswerTest, WithoutANameForTheLanguageEveryAnswerIsWrong) {
  Localization::SetLanguage("English");
  Play("Level_NameOf5thSon", 44);
  tv::GameObject* g = tv::GameObject::Create("Riddle", nullptr, true);
  auto* level = g->AddComponent<Level_NameOf5thSon>();
  level->answers = {{"German", "Jakob"}, {"english", "Jack"}};  // names match exactly or not at all
  level->inputField = tv::GameObject::Create("Field", g->transform(), true)->AddComponent<tv::InputField>();
  Frames();
  EXPECT_EQ(level->resultAnswerForTests(), "");
  for (const char* typed : {"Jakob", "Jack", "jack", ""}) {
    level->inputField->text = typed;
    level->CheckAnswer();
  }
  EXPECT_EQ(level->WrongCount(), 4);
  EXPECT_FALSE(level->IsSolved());
}

TEST_F(TypedAnswerTest, UpperCaseFollowsTheLettersOfEachScript) {
  EXPECT_EQ(typed::UpperCase("jack"), "JACK");
  EXPECT_EQ(typed::UpperCase("Jack "), "JACK ");
  EXPECT_EQ(typed::UpperCase("élodie ŀ ÿ"), "ÉLODIE Ŀ Ÿ");
  EXPECT_EQ(typed::UpperCase("σοφία νίκος"), "ΣΟΦΊΑ ΝΊΚΟΣ");
  EXPECT_EQ(typed::UpperCase("иван ёж"), "ИВАН ЁЖ");
  EXPECT_EQ(typed::UpperCase("علی"), "علی");  // no letter case
}

}  // namespace
