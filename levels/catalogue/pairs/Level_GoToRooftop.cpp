/*
 * Checks a tapped route through joined rooms, one step at a time. OnFirstFrame gives every cell
 * its index as ID and wires its button to ActiveCell, which compares the cell's idConnect with the
 * level's current_ and then moves the climber, wins or fails. The hint walks idAnswers on a timer,
 * and hinting_ blocks taps while it runs.
 */
#include "levels/catalogue/pairs/Level_GoToRooftop.h"

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"
#include "levels/framework/Helper.h"

void Level_GoToRooftop::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  *current_ = 0;
  *hinting_ = false;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i)
    if (cells[i]) cells[i]->Init(this, i);
}

void Level_GoToRooftop::SetCurrent(Level_GoToRooftop_Cell* cell) {
  *current_ = cell->ID;
  if (climber && cell->gameObject()) climber->SetLocalPosition(cell->gameObject()->transform()->localPosition() + kClimberOffset);
}

void Level_GoToRooftop::Fail() {
  if (IsSolved()) return;
  WrongAnswer();
  ResetLevel();
}

void Level_GoToRooftop::UseHint() {
  // The first use of a hint is remembered through DataManager, so the hand is disposed of only
  // while that flag is unset.
  if (!DataManager::SuggestedHint()) {
    DataManager::SetSuggestedHint(true);
    DisposeHand();
  }
  if (*hinting_) return;  // the way is being shown already
  *hinting_ = true;
  HintStep(0, 1);
}

// Numbers the rooms of the way not taken yet, one every kHintStepSeconds; rooms already
// taken are passed over without a number.
void Level_GoToRooftop::HintStep(int step, int number) {
  while (step < static_cast<int>(idAnswers.size())) {
    // step moves on before the lambda copies it, so the next call resumes after this room. With
    // idAnswers {0, 2, 5} and cell 0 taken, room 2 gets number 1 and room 5 gets number 2.
    const int id = idAnswers[step++];
    Level_GoToRooftop_Cell* cell = id >= 0 && id < static_cast<int>(cells.size()) ? cells[id].get() : nullptr;
    if (!cell || cell->isChosse()) continue;
    cell->Paint(kHinted);
    cell->ShowHintNumber(number);
    // The call after the last number finds no room left and clears hinting_, so taps count again
    // 0.3 s later.
    Helper::StartAction(this, [this, step, number] { HintStep(step, number + 1); }, kHintStepSeconds);
    return;
  }
  *hinting_ = false;
}

void Level_GoToRooftop_Cell::Init(Level_GoToRooftop* level, int id) {
  controller = tv::Ref<Level_GoToRooftop>(level);
  ID = id;
  *chosen_ = false;
  *icon_ = gameObject()->GetComponent<tv::Image>();
  *button_ = gameObject()->GetComponent<tv::Button>();
  // Cell 0 is the entrance: its taps arrive with activeNow true and skip the connection test.
  const bool first = id == 0;
  tap::Wire(*button_, [this, first] { ActiveCell(first); });
  *numHint_ = nullptr;
  tv::Transform* t = gameObject()->transform();
  if (t->childCount() > 0) {
    tv::GameObject* child = t->GetChild(0)->gameObject();
    *numHint_ = child->GetComponent<tv::Text>();
    child->SetActive(false);
  }
}

void Level_GoToRooftop_Cell::Paint(tv::Color c) {
  if (*icon_) (*icon_)->color = c;
}

void Level_GoToRooftop_Cell::ShowHintNumber(int n) {
  if (!*numHint_) return;
  tap::Show(*numHint_, std::to_string(n));
  (*numHint_)->gameObject()->SetActive(true);
}

void Level_GoToRooftop_Cell::ActiveCell(bool activeNow) {
  Level_GoToRooftop* level = controller.get();
  if (!level || *chosen_ || level->isHinting() || level->IsSolved()) return;
  if (level->tabTut) level->tabTut->SetActive(false);
  // current_ is already 0 at the start, so taking the entrance only marks it; the climber does not
  // move.
  if (activeNow) {
    *chosen_ = true;
    Paint(Level_GoToRooftop::kChosen);
    return;
  }
  // currentCell() must be read before SetCurrent replaces it. A room listing 0 in idConnect can be
  // taken first, even if the entrance was not tapped.
  if (std::find(idConnect.begin(), idConnect.end(), level->currentCell()) == idConnect.end()) {
    level->Fail();
    return;
  }
  Paint(Level_GoToRooftop::kChosen);
  *chosen_ = true;
  level->SetCurrent(this);
  if (level->IsLastCell(ID)) level->Win();
}

TOLVARY_COMPONENT(Level_GoToRooftop, BaseLevel, TV_FIELDS(cells, idAnswers, tabTut, climber));
TOLVARY_COMPONENT(Level_GoToRooftop_Cell, void, TV_FIELDS(idConnect, ID, controller));
