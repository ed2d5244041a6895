/*
 * Leads both buttons to the same Pass: no gets there directly, yes by way of a video.
 */
#include "levels/catalogue/choice/Level_WatchAd_4.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "levels/catalogue/choice/ChoiceCommon.h"

void Level_WatchAd_4::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (btYes) btYes->onClick.AddListener([this] { OnClickYes(); });
  if (btNo) btNo->onClick.AddListener([this] { OnClickNo(); });
}

void Level_WatchAd_4::OnClickYes() {
  // If the video gives no reward, Pass doesn't run and both buttons can still be used.
  choice::RequestVideo(this, [this] { Pass(); });
}

void Level_WatchAd_4::OnClickNo() { Pass(); }

void Level_WatchAd_4::Pass() {
  if (passedMark) passedMark->SetActive(true);
  RightAnswer();
}

TOLVARY_COMPONENT(Level_WatchAd_4, BaseLevel, TV_FIELDS(btYes, btNo, passedMark) TV_METHODS(OnClickYes, OnClickNo));
