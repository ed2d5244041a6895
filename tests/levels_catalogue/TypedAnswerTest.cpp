// The typed-answer levels: what OK makes of the typed text.
#include "levels/catalogue/typed/TypedAnswer.h"
#include "tests/core_flow/FlowFixture.h"

namespace {

class TypedAnswerTest : public FlowTest {
 protected:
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

TEST_F(TypedAnswerTest, UpperCaseFollowsTheLettersOfEachScript) {
  EXPECT_EQ(typed::UpperCase("jack"), "JACK");
  EXPECT_EQ(typed::UpperCase("Jack "), "JACK ");
  EXPECT_EQ(typed::UpperCase("élodie ŀ ÿ"), "ÉLODIE Ŀ Ÿ");
  EXPECT_EQ(typed::UpperCase("σοφία νίκος"), "ΣΟΦΊΑ ΝΊΚΟΣ");
  EXPECT_EQ(typed::UpperCase("иван ёж"), "ИВАН ЁЖ");
  EXPECT_EQ(typed::UpperCase("علی"), "علی");  // no letter case
}

}  // namespace
