/*
 * A counter with its own reveal: a right OK shows the hole markers one after another and only then
 * wins, while the hint runs the same reveal with nothing after it. The flag isUsedHint lets OK
 * skip a reveal the player has already had, and counting blocks OK while one leads to the win.
 */
#include "levels/catalogue/countorder/Level_SockHoleCount.h"

#include <string>

#include "core/DataManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_SockHoleCount::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (btOK) btOK->onClick.AddListener([this] { OnClickOK(); });
  if (btNext) btNext->onClick.AddListener([this] { OnClickNext(); });
  if (btPre) btPre->onClick.AddListener([this] { OnClickPre(); });
  for (auto& marker : objectsHint)
    if (marker) marker->SetActive(false);
  *resultAnswer = 4;
  *answer = 0;
  ShowNumber();
}

void Level_SockHoleCount::ShowNumber() { tap::Show(txtNumber.get(), std::to_string(*answer)); }

void Level_SockHoleCount::OnClickNext() {
  if (IsSolved()) return;
  ++*answer;
  ShowNumber();
}

void Level_SockHoleCount::OnClickPre() {
  if (IsSolved()) return;
  if (*answer > 0) --*answer;
  ShowNumber();
}

void Level_SockHoleCount::RevealMarkers(std::function<void()> then) { RevealFrom(0, std::move(then)); }

// Marker k appears k half-seconds after the start, the follow-up half a second after the last.
void Level_SockHoleCount::RevealFrom(size_t k, std::function<void()> then) {
  // Checked at each step, since the level may be left between two markers.
  if (Leaving()) return;
  if (k >= objectsHint.size()) {
    // Empty when the hint started the reveal, which then just ends.
    if (then) then();
    return;
  }
  if (objectsHint[k]) objectsHint[k]->SetActive(true);
  // The index and follow-up travel in the lambda, not in members, so two reveals can overlap
  // without disturbing each other. With four markers the follow-up runs at 2 s.
  tv::Timers::After(this, kMarkerStep, [this, k, then = std::move(then)] { RevealFrom(k + 1, then); });
}

void Level_SockHoleCount::OnClickOK() {
  if (IsSolved() || *counting) return;  // the holes are being counted out: the answer is in
  if (*answer != *resultAnswer) {
    WrongAnswer();
    return;
  }
  // The flag is set as soon as the hint is used, so OK wins at once even if markers are still
  // appearing.
  if (*isUsedHint) {
    RightAnswer();
    return;
  }
  *counting = true;
  RevealMarkers([this] { RightAnswer(); });
}

void Level_SockHoleCount::UseHint() {
  // The first use is recorded in DataManager and puts the hand away; later uses skip both.
  if (!DataManager::SuggestedHint()) {
    DataManager::SetSuggestedHint(true);
    DisposeHand();
  }
  *isUsedHint = true;
  RevealMarkers(nullptr);
}

TOLVARY_COMPONENT(Level_SockHoleCount, BaseLevel,
    TV_FIELDS(objectsHint, btOK, btNext, btPre, txtNumber)
    TV_METHODS(OnClickOK, OnClickNext, OnClickPre));
