// The hold-several-at-once levels: what a press and a release on each object count.
#include "levels/catalogue/multitouch/Level_RescueOne.h"
#include "tests/core_flow/FlowFixture.h"

namespace {

class HoldCountTest : public FlowTest {
 protected:
  HoldCountLevel* Play(const std::string& prefab, int idQuestion) {
    roots = BuildGameScene();
    std::vector<std::string> errors;
    const std::string registry = "{\"levels\": [{\"ID\": 1, \"PrefabName\": \"" + prefab +
                                 "\", \"IDQuestion\": " + std::to_string(idQuestion) + "}]}";
    EXPECT_TRUE(roots.controller->dataContains->dataLevels.LoadJson(registry, "test", &errors));
    Frames(2);
    return dynamic_cast<HoldCountLevel*>(Level());
  }
};

TEST_F(HoldCountTest, EachObjectCountsOnceAndOnlyTheFirstLiftDecides) {
  HoldCountLevel* level = Play("Level_RescueOne", 243);
  ASSERT_NE(level, nullptr);
  // Indices outside 1..3 are no object; a second press on a held one does not count twice.
  level->OnPointDown(0);
  level->OnPointDown(4);
  level->OnPointDown(1);
  level->OnPointDown(1);
  EXPECT_EQ(level->countClick(), 1);
  // A release of an object that is not held is still judged, and takes nothing away.
  level->OnPointUp(3);
  EXPECT_EQ(level->WrongCount(), 1);
  EXPECT_EQ(level->countClick(), 1);
  EXPECT_TRUE(level->held(1));
  // Two of three: the lift is wrong, and the other finger's hold stays counted.
  level->OnPointDown(2);
  level->OnPointUp(2);
  EXPECT_EQ(level->WrongCount(), 2);
  EXPECT_EQ(level->countClick(), 1);
  EXPECT_TRUE(level->held(1));
  EXPECT_FALSE(level->held(2));
  // The counter never goes below nothing held.
  level->OnPointUp(1);
  level->OnPointUp(1);
  EXPECT_EQ(level->countClick(), 0);
  // All three: any lift wins, once; the later lifts are not wrong.
  for (int i = 1; i <= 3; ++i) level->OnPointDown(i);
  level->OnPointUp(2);
  EXPECT_TRUE(level->IsSolved());
  level->OnPointUp(1);
  level->OnPointUp(3);
  EXPECT_EQ(level->WrongCount(), 4);
  EXPECT_EQ(level->countClick(), 0);
}

}  // namespace
