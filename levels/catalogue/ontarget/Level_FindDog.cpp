/*
 * Waits for the player to reach tfCheckDone, then lifts his picture in a tween and wins when it
 * ends. isDone is set first, so later frames do not start a second climb.
 */
#include "levels/catalogue/ontarget/Level_FindDog.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"
#include "levels/framework/DragUI.h"

void Level_FindDog::OnFrame() {
  BaseLevel::OnFrame();
  if (isDone || !tfPlayer || !tfCheckDone) return;
  if (drag::Dist(tfPlayer.get(), tfCheckDone.get()) > kReach) return;
  isDone = true;
  // The boy steps onto the ladder and climbs: he is not dragged off it on the way up.
  if (auto* drag = tfPlayer->gameObject()->GetComponent<DragUI>()) drag->SetActiveDrag(false);
  tfPlayer->SetPosition(tfCheckDone->position());
  // Without a picture there is nothing to animate, so the win comes at once.
  if (!viewPlayer) {
    RightAnswer();
    return;
  }
  viewPlayer->sprite = spPlayerDone;
  tv::Tweens::LocalMoveY(viewPlayer->transform(), kClimbY, kClimbSeconds)
      ->SetLink(gameObject())
      ->OnComplete([this] {
        // Checked again because this runs a second later.
        if (viewPlayer) viewPlayer->sprite = spPlayerNormal;
        RightAnswer();
      });
}

TOLVARY_COMPONENT(Level_FindDog, BaseLevel, TV_FIELDS(tfPlayer, tfCheckDone, viewPlayer, spPlayerDone, spPlayerNormal));
