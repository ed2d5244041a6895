// The question-text levels' mends: the meteorite level runs one rain however often start is
// pressed, sends meteorites from every side towards the middle and keeps its win when the rain
// stops; the balloon level survives a missing skip picture and a stray balloon index; the
// chest level's key, put away by a menu, is back once the menu has gone.
#include <gtest/gtest.h>

#include "../levels_framework/CanvasFixture.h"
#include "engine/core/Random.h"
#include "core/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "levels/catalogue/questiontext/Level_HighestBalloon.h"
#include "levels/catalogue/questiontext/Level_OpenChest_1.h"
#include "levels/catalogue/questiontext/Level_ProtectEarth.h"
#include "levels/framework/Helper.h"

namespace {

class ProtectEarthTest : public CanvasFixture {
 protected:
  Level_ProtectEarth* level = nullptr;
  tv::GameObject* earth = nullptr;
  tv::GameObject* word = nullptr;

  void SetUp() override {
    CanvasFixture::SetUp();
    tv::Random::Seed(3);
    tv::GameObject* root = MakeBox("Level", {0, 0}, {1080, 1920});
    tv::GameObject* meteors = MakeBox("Meteorites", {0, 0}, {10, 10}, root);
    tv::GameObject* prefab = MakeBox("Meteorite", {0, 0}, {100, 100}, root);
    prefab->AddComponent<MeteoriteObj>()->speedMove = 1;
    prefab->SetActive(false);
    tv::GameObject* point = MakeBox("Top", {0, 600}, {10, 10}, root);
    point->AddComponent<PosSpawnMeteorite>()->typePosSpawn = TypePosSpawn::Top;
    earth = MakeBox("Earth", {0, -300}, {200, 200}, root);
    word = MakeBox("Word", {0, 800}, {200, 100}, root);
    level = root->AddComponent<Level_ProtectEarth>();
    level->meteoritePrefab.Reset(prefab->GetComponent<MeteoriteObj>());
    level->parentMeteorites.Reset(meteors->transform());
    level->posSpawnMeteorites.emplace_back(point->GetComponent<PosSpawnMeteorite>());
    Step();
  }
};

TEST_F(ProtectEarthTest, StartPressedTwiceRunsOneRain) {
  level->OnClickStart();
  level->OnClickStart();
  level->StartControllerEarth();
  EXPECT_EQ(level->SpawnSequences(), 1);
  Step(60);
  EXPECT_TRUE(level->IsStartedGame());
  // One rain spawns a meteorite every 0.45 s, 0.40 s, ...: in a second, three at most.
  EXPECT_LE(level->poolMeteorite.size(), 3u);
}

TEST_F(ProtectEarthTest, EverySideHasAQuarterTurnTowardsTheMiddle) {
  // (side, the direction its meteorites must head along on average)
  const struct { TypePosSpawn type; tv::Vec3 heading; } cases[] = {
      {TypePosSpawn::Left, {-1, 0, 0}}, {TypePosSpawn::Right, {1, 0, 0}},
      {TypePosSpawn::Botton, {0, 1, 0}}, {TypePosSpawn::Top, {0, -1, 0}}};
  for (const auto& c : cases) {
    int lo = 0, hi = 0;
    MeteoriteObj::AngleRange(c.type, &lo, &hi);
    EXPECT_EQ(hi - lo, 90) << static_cast<int>(c.type);
    for (int a : {lo, (lo + hi) / 2, hi - 1}) {
      tv::Vec3 d = Helper::GetDirectionFromAngle_2({0, -1, 0}, static_cast<float>(a), {});
      EXPECT_GT(d.x * c.heading.x + d.y * c.heading.y, 0.69f) << static_cast<int>(c.type) << " at " << a;
    }
  }
}

TEST_F(ProtectEarthTest, TheWinOutlivesTheStoppedRain) {
  level->earthObj.Reset(earth->AddComponent<tv::CircleCollider2D>());
  level->OnClickStart();
  word->transform()->SetPosition(earth->transform()->position());
  level->EndDrag(word->transform());
  EXPECT_FALSE(level->earthObj->enabled());
  EXPECT_EQ(word->transform()->parent(), earth->transform());
  Step(60 * 3 + 2);
  EXPECT_TRUE(level->IsSolved());
  EXPECT_FALSE(level->Spawning());
  EXPECT_EQ(level->SpawnSequences(), 0);
  EXPECT_TRUE(level->HasCompletionPending());  // the routines stopped, not the completion timer
}

class QuestionTextLevels : public CanvasFixture {};

TEST_F(QuestionTextLevels, BalloonsWithoutASkipPictureOrWithAStrayIndexDoNotBurst) {
  tv::GameObject* root = MakeBox("Level", {0, 0}, {1080, 1920});
  tv::GameObject* ball = MakeBox("Ball", {0, 0}, {100, 160}, root);
  auto* level = root->AddComponent<Level_HighestBalloon>();
  level->btBall.emplace_back(ball->AddComponent<tv::Button>());
  level->btBall.emplace_back(nullptr);  // a hole in the list
  Step();
  for (int index : {-1, 1, 5, 0}) {
    level->OnBeginDrag(index);
    level->OnDrag(ball->transform());  // no tagged skip picture in this scene
  }
  EXPECT_FALSE(level->Bursting());
  EXPECT_EQ(level->CountBalls(), 2);
}

TEST_F(QuestionTextLevels, TheKeyPutAwayByAMenuIsBackWhenTheMenuHasGone) {
  tv::GameObject* root = MakeBox("Level", {0, 0}, {1080, 1920});
  tv::GameObject* key = MakeBox("Key", {300, 700}, {100, 100}, root);
  auto* level = root->AddComponent<Level_OpenChest_1>();
  level->Key.Reset(key->transform());
  Step();
  key->transform()->SetAnchoredPosition({0, 0});  // dropped somewhere on the way
  Events::PostEvent(EventID::GO_SETTING);
  EXPECT_FALSE(key->activeSelf());
  EXPECT_NEAR(World(key->transform()->position()).x, 300, 0.5f);  // back at its place
  Step();  // no menu covers the level (there is none in this scene)
  EXPECT_TRUE(key->activeSelf());
  tv::Destroy(root);
  Step();
  Events::PostEvent(EventID::GO_SELECT_LEVEL);  // the level has gone: no one listens any more
}

}  // namespace
