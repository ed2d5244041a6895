// The runner level's gift slots: more gifts than slots (one more on the way, the coin's gift
// after the win, a template with fewer slots) fill each slot once and never read past them.
#include <gtest/gtest.h>

#include <vector>

#include "../levels_framework/CanvasFixture.h"
#include "levels/catalogue/motionplay/Level_135.h"

namespace {

class RunnerGifts : public CanvasFixture {};

TEST_F(RunnerGifts, ExtraGiftsAreNotCountedPastTheSlots) {
  struct Case { int slots, gifts, counted; };
  for (Case c : {Case{5, 7, 5}, Case{3, 6, 3}, Case{5, 4, 4}}) {
    SCOPED_TRACE(testing::Message() << c.slots << " slots, " << c.gifts << " gifts");
    auto* level = tv::GameObject::Create("Level", canvas->transform(), true)->AddComponent<Level_135>();
    level->spGift = "emoji:🎁";
    for (int i = 0; i < c.slots; ++i) level->lsGifts.emplace_back(MakeBox("Slot", {0, 0})->GetComponent<tv::Image>());
    for (int i = 0; i < c.gifts; ++i) level->CheckDoneLevel();
    EXPECT_EQ(level->numObjectPass(), c.counted);
    for (int i = 0; i < c.slots; ++i) EXPECT_EQ(level->lsGifts[i]->sprite, i < c.counted ? "emoji:🎁" : "");
    EXPECT_EQ(level->IsSolved(), c.counted == Level_135::kGifts);
    tv::Destroy(level->gameObject());
    Step();
  }
}

}  // namespace
