// The house level's key: while it is still hidden up in the tree it opens nothing, even lying
// right on the door; from the third shake of the tree on it shows, and then the door opens.
#include <gtest/gtest.h>

#include "../levels_framework/CanvasFixture.h"
#include "levels/catalogue/uncover/Level_EnterTheHouse.h"
#include "levels/framework/DragUI.h"

namespace {

class EnterTheHouseTest : public CanvasFixture {
 protected:
  Level_EnterTheHouse* level = nullptr;
  tv::GameObject* key = nullptr;

  void SetUp() override {
    CanvasFixture::SetUp();
    tv::GameObject* root = MakeBox("Level", {0, 0}, {1080, 1920});
    tv::GameObject* door = MakeBox("Door", {300, 200}, {190, 190}, root);
    tv::GameObject* tree = MakeBox("Tree", {-250, 0}, {400, 400}, root);
    // The key hides right where the door is: only being seen may make it count.
    key = MakeBox("Key", {300, 200}, {90, 90}, root);
    level = root->AddComponent<Level_EnterTheHouse>();
    level->DoorObj.Reset(door->transform());
    level->treeObj.Reset(tree->transform());
    level->keyObj.Reset(key->AddComponent<DragUI>());
    Step();
  }
};

TEST_F(EnterTheHouseTest, AHiddenKeyOnTheDoorOpensNothingUntilTheThirdShakeShowsIt) {
  EXPECT_FALSE(key->activeSelf());
  EXPECT_FALSE(level->keyObj->isCanActive);
  Step(30);
  EXPECT_FALSE(level->IsSolved());
  level->ShakeTree();
  level->ShakeTree();
  Step(30);
  EXPECT_FALSE(key->activeSelf());
  EXPECT_FALSE(level->IsSolved());
  level->ShakeTree();
  EXPECT_TRUE(key->activeSelf());
  Step(2);
  EXPECT_TRUE(level->IsSolved());
  EXPECT_EQ(level->shakes(), 3);
}

}  // namespace
