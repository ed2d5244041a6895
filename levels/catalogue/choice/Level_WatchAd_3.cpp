/*
 * Offers two chests, each behind its own video request. Both rewards meet in Open, which differs
 * only in the chest image, sprite and control it is given.
 */
#include "levels/catalogue/choice/Level_WatchAd_3.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/choice/ChoiceCommon.h"

void Level_WatchAd_3::ShowVideo() {
  choice::RequestVideo(this, [this] { Open(iconChest.get(), iconOpenChest, watchVideo_1.get()); });
}

void Level_WatchAd_3::ShowVideo2() {
  choice::RequestVideo(this, [this] { Open(iconChest2.get(), iconOpenChest2, watchVideo_2.get()); });
}

// Runs as the video's reward. The answer comes a second later, so the player sees the open chest
// first.
void Level_WatchAd_3::Open(tv::Image* chest, const tv::SpriteName& open, tv::GameObject* control) {
  if (btnVideo) btnVideo->SetActive(false);
  if (chest) chest->sprite = open;
  tv::Timers::After(this, kOpenSeconds, [this] { RightAnswer(); });
  if (control) control->SetActive(false);
}

TOLVARY_COMPONENT(Level_WatchAd_3, BaseLevel,
    TV_FIELDS(btnVideo, iconChest, iconChest2, iconOpenChest, iconOpenChest2, watchVideo_1, watchVideo_2)
    TV_METHODS(ShowVideo, ShowVideo2));
