// The count-and-order rules the solutions cannot reach: the sock's hint path (markers shown
// without the hint panel, and a right count after it completing at once) and an OK pressed
// again while the holes are being counted out.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/catalogue/countorder/Level_SockHoleCount.h"
#include "tests/core_flow/FlowFixture.h"

namespace {

struct Sock {
  Level_SockHoleCount* level = nullptr;
  std::vector<tv::GameObject*> markers;
  tv::Text* number = nullptr;
};

Sock MakeSock() {
  Sock s;
  tv::GameObject* root = tv::GameObject::Create("Level", nullptr, true);
  for (int i = 0; i < 4; ++i) s.markers.push_back(tv::GameObject::Create("Mark", root->transform(), true));
  tv::GameObject* label = tv::GameObject::Create("Number", root->transform(), true);
  s.number = label->AddComponent<tv::Text>();
  s.level = root->AddComponent<Level_SockHoleCount>();
  for (tv::GameObject* m : s.markers) s.level->objectsHint.emplace_back(m);
  s.level->txtNumber.Reset(s.number);
  tv::World::Get().Step();  // its first frame
  return s;
}

int Shown(const Sock& s) {
  int n = 0;
  for (tv::GameObject* m : s.markers) n += m->activeSelf() ? 1 : 0;
  return n;
}

void Steps(int frames) {
  for (int i = 0; i < frames; ++i) tv::World::Get().Step();
}

}  // namespace

using CountorderLevels = FlowTest;

TEST_F(CountorderLevels, TheSockHintMarksTheHolesOneByOneAndARightCountThenCompletesAtOnce) {
  DataManager::SetSuggestedHint(false);
  Sock s = MakeSock();
  EXPECT_EQ(Shown(s), 0);
  s.level->UseHint();
  EXPECT_TRUE(DataManager::SuggestedHint());
  EXPECT_EQ(Calls("showHintPanel"), 0);
  EXPECT_EQ(Shown(s), 1);
  Steps(31);  // half a second and a frame
  EXPECT_EQ(Shown(s), 2);
  Steps(60);
  EXPECT_EQ(Shown(s), 4);
  EXPECT_FALSE(s.level->IsSolved());
  for (int i = 0; i < 4; ++i) s.level->OnClickNext();
  s.level->OnClickOK();
  EXPECT_TRUE(s.level->IsSolved());
}

TEST_F(CountorderLevels, OkPressedAgainWhileTheHolesAreCountedOutCountsOnce) {
  Sock s = MakeSock();
  for (int i = 0; i < 4; ++i) s.level->OnClickNext();
  s.level->OnClickOK();
  EXPECT_FALSE(s.level->IsSolved());
  s.level->OnClickPre();  // the steps may move, the answer is in
  s.level->OnClickOK();
  EXPECT_EQ(s.level->WrongCount(), 0);
  Steps(2 * 60 + 2);
  EXPECT_TRUE(s.level->IsSolved());
  EXPECT_EQ(Calls("rightEffect"), 1);
}
