// The count-and-order rules the solutions cannot reach: the sock's hint path (markers shown
// without the hint panel, and a right count after it completing at once), an OK pressed
// again while the holes are being counted out, and how the clock's two fields are read.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "levels/catalogue/countorder/Level_SockHoleCount.h"
#include "levels/catalogue/countorder/Level_TimeAfter3Hours.h"
#include "tests/core_flow/FlowFixture.h"

namespace {

// Raw pointers to objects that live in the world. The struct owns none of them, so a Sock is
// usable for as long as its level stays in the world.
struct Sock {
  Level_SockHoleCount* level = nullptr;
  std::vector<tv::GameObject*> markers;
  tv::Text* number = nullptr;
};

// Builds the level in code instead of from a template. The references are filled in after
// AddComponent but before the Step, so the level's first frame already finds its four markers and
// its number.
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

// Counts markers by their own active flag, not by whether a parent hides them.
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
  // Cleared first, so that the true read after UseHint can come from that call alone.
  DataManager::SetSuggestedHint(false);
  Sock s = MakeSock();
  EXPECT_EQ(Shown(s), 0);
  s.level->UseHint();
  EXPECT_TRUE(DataManager::SuggestedHint());
  EXPECT_EQ(Calls("showHintPanel"), 0);
  // The first marker shows in the call itself, before a frame has run. The rest follow half a
  // second apart: at 60 frames a second they are due at frames 30, 60 and 90, so 31 frames show
  // two and 91 show four.
  EXPECT_EQ(Shown(s), 1);
  Steps(31);  // half a second and a frame
  EXPECT_EQ(Shown(s), 2);
  Steps(60);
  EXPECT_EQ(Shown(s), 4);
  // Showing the four markers does not solve the level; the player still has to enter the count.
  EXPECT_FALSE(s.level->IsSolved());
  for (int i = 0; i < 4; ++i) s.level->OnClickNext();
  s.level->OnClickOK();
  // No frame runs between OK and this check: with the holes already marked there is no counting
  // out to wait for.
  EXPECT_TRUE(s.level->IsSolved());
}

TEST_F(CountorderLevels, OkPressedAgainWhileTheHolesAreCountedOutCountsOnce) {
  Sock s = MakeSock();
  for (int i = 0; i < 4; ++i) s.level->OnClickNext();
  s.level->OnClickOK();
  // Without the hint, a right answer is accepted first and solved later, once the counting out has
  // run over the coming frames.
  EXPECT_FALSE(s.level->IsSolved());
  s.level->OnClickPre();  // the steps may move, the answer is in
  s.level->OnClickOK();
  // The count now stands one below the right one, so a second OK that was judged would have added
  // a wrong answer here.
  EXPECT_EQ(s.level->WrongCount(), 0);
  Steps(2 * 60 + 2);
  EXPECT_TRUE(s.level->IsSolved());
  // A second accepted OK would show up as a second effect.
  EXPECT_EQ(Calls("rightEffect"), 1);
}

TEST_F(CountorderLevels, BothClockFieldsMustHoldTheTimeThreeHoursOn) {
  struct Case { const char* hours; const char* minutes; bool right; };
  // Spaces around the number, a plus sign, a leading zero and Persian digits are read as 10. An
  // empty field, a decimal point, a word, or the 24-hour 22 makes the answer wrong even when the
  // other field is right.
  const Case cases[] = {
      {"10", "10", true},  {" 10 ", "+10", true}, {"\u06F1\u06F0", "010", true},
      {"10", "", false},   {"", "10", false},     {"22", "10", false},
      {"7", "10", false},  {"10.0", "10", false}, {"10", "ten", false},
  };
  for (const Case& c : cases) {
    tv::GameObject* root = tv::GameObject::Create("Level", nullptr, true);
    auto* level = root->AddComponent<Level_TimeAfter3Hours>();
    level->inputField_Hours.Reset(tv::GameObject::Create("H", root->transform(), true)->AddComponent<tv::InputField>());
    level->inputField_Minute.Reset(tv::GameObject::Create("M", root->transform(), true)->AddComponent<tv::InputField>());
    tv::World::Get().Step();
    level->inputField_Hours->text = c.hours;
    level->inputField_Minute->text = c.minutes;
    level->CheckAnswer();
    EXPECT_EQ(level->IsSolved(), c.right) << c.hours << ":" << c.minutes;
    // Each case has its own new level, so the wrong count starts from 0 and one refused answer
    // makes it 1.
    EXPECT_EQ(level->WrongCount(), c.right ? 0 : 1) << c.hours << ":" << c.minutes;
    tv::World::Get().Clear();
  }
}
