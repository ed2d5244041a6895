/*
 * Wires two buttons to opposite results: the pig answers wrong at once, the video button only asks
 * for a video and leaves the answer to its reward.
 */
#include "levels/catalogue/choice/Level_WatchAd_1.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "levels/catalogue/choice/ChoiceCommon.h"

void Level_WatchAd_1::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (btPig) btPig->onClick.AddListener([this] { OnClickPig(); });
  if (btWatchVideo) btWatchVideo->onClick.AddListener([this] { OnClickWatchVideo(); });
}

void Level_WatchAd_1::OnClickPig() { WrongAnswer(); }

void Level_WatchAd_1::OnClickWatchVideo() {
  // The coin and the right answer wait in this callback, so a click alone changes nothing.
  choice::RequestVideo(this, [this] {
    if (coinReward) coinReward->SetActive(true);
    RightAnswer();
  });
}

TOLVARY_COMPONENT(Level_WatchAd_1, BaseLevel, TV_FIELDS(btPig, btWatchVideo, coinReward) TV_METHODS(OnClickPig, OnClickWatchVideo));
