// The races are judged by the crossing: a racer fast enough to step over the line in one
// frame still finishes, and each race is decided once. A hat taken off stays with the level.
#include <gtest/gtest.h>

#include "../levels_framework/CanvasFixture.h"
#include "levels/catalogue/race/Level_TurtleRace_3.h"
#include "levels/catalogue/race/Level_TurtleRace_4.h"
#include "levels/catalogue/race/Level_TurtleRace_6.h"

namespace {

// Counts the answers the level gives (the base keeps only the first right one).
template <class L>
class Counting : public L {
 public:
  int rights = 0, wrongs = 0;
  void RightAnswer() override { ++rights; L::RightAnswer(); }
  void WrongAnswer() override { ++wrongs; L::WrongAnswer(); }
};

class RaceJudging : public CanvasFixture {
 protected:
  tv::GameObject* track = nullptr;
  void SetUp() override {
    CanvasFixture::SetUp();
    track = MakeBox("Track", {0, 0}, {1000, 700});
  }
  tv::Transform* Box(const char* name, tv::Vec2 pos, tv::GameObject* parent = nullptr) {
    return MakeBox(name, pos, {100, 100}, parent ? parent : track)->transform();
  }
};

TEST_F(RaceJudging, FinishLineStepsTooLongForAWindowStillCount) {
  // 60 world units a second is a whole world unit a frame: far more than the line's width.
  struct Case { float lineY; bool rabbitJudged; };
  for (Case c : {Case{75, true}, Case{-250, false}}) {
    SCOPED_TRACE(c.rabbitJudged ? "line across both lanes" : "line pulled down");
    auto* level = MakeBox("Level", {0, 0})->AddComponent<Counting<Level_TurtleRace_4>>();
    level->theRabbit.Reset(Box("Rabbit", {-400, 150}));
    level->theTurtle.Reset(Box("Turtle", {-400, -130}));
    level->posEnd.Reset(Box("Finish", {390, c.lineY}));
    level->posEnd_Top.Reset(Box("Top", {0, 220}, level->posEnd->gameObject()));
    level->speedRabbit = level->speedTurtle = 60;
    Step();
    level->StartMove();
    Step(10);
    EXPECT_EQ(level->wrongs, c.rabbitJudged ? 1 : 0);
    EXPECT_EQ(level->rights, c.rabbitJudged ? 0 : 1);
    tv::Destroy(level->gameObject());
    Step();
  }
}

TEST_F(RaceJudging, NeckRaceIsDecidedOnceByTheCrossing) {
  auto* level = MakeBox("Level", {0, 0})->AddComponent<Counting<Level_TurtleRace_6>>();
  level->theRabbit.Reset(Box("Rabbit", {-400, 150}));
  level->theTurtle.Reset(Box("Turtle", {-400, -130}));
  level->coRua.Reset(Box("Neck", {60, 0}, level->theTurtle->gameObject()));
  level->theHeadTurtle.Reset(Box("Head", {40, 0}, level->coRua->gameObject()));
  level->posEnd.Reset(Box("Finish", {390, 0}));
  level->speedRabbit = 1;
  level->speedTurtle = 60;  // the head steps over the line in one frame
  Step();
  level->StartMove();
  Step(30);
  EXPECT_EQ(level->rights, 1);
  EXPECT_EQ(level->wrongs, 0);

  // A neck long enough wins at once, and holding it there adds no more answers.
  auto* second = MakeBox("Level2", {0, 0})->AddComponent<Counting<Level_TurtleRace_6>>();
  second->theHeadTurtle.Reset(Box("Head2", {-400, -130}));
  second->posEnd.Reset(Box("Finish2", {390, 0}));
  second->coRua.Reset(Box("Neck2", {-450, -130}));
  second->coRua->SetSizeDelta({Level_TurtleRace_6::kLongEnough, 40});
  Step(30);
  EXPECT_EQ(second->rights, 1);
}

TEST_F(RaceJudging, HatTakenOffStaysUnderTheLevel) {
  auto* level = MakeBox("Level", {0, 0})->AddComponent<Level_TurtleRace_3>();
  level->theRabbit.Reset(Box("Rabbit", {-400, 150}));
  level->theTurtle.Reset(Box("Turtle", {-400, -130}));
  level->posEnd.Reset(Box("Finish", {390, 0}));
  level->theMu.Reset(Box("Hat", {0, 0}, level->theTurtle->gameObject()));
  Step();
  level->theMu->SetAnchoredPosition({level->disRight / kUnit, 0});  // exactly disRight away: still worn
  level->StartMove();
  EXPECT_EQ(level->theMu->parent(), level->theTurtle.get());
  EXPECT_TRUE(level->isCanMoveTurtle);

  level->isEnd = true;
  level->theMu->SetAnchoredPosition({level->disRight / kUnit + 20, 0});
  level->StartMove();
  EXPECT_EQ(level->theMu->parent(), level->transform());
  EXPECT_FALSE(level->isCanMoveTurtle);
  tv::Ref<tv::Transform> hat = level->theMu;
  tv::Destroy(level->gameObject());
  Step();
  EXPECT_FALSE(hat) << "the hat went with the level";
}

}  // namespace
