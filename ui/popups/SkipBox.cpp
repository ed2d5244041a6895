/*
 * Offers one of two things by the hint balance: OnStart shows the skip button from kSkipCost hints
 * up and addHintObj below that. The video button is wired once, on the first Setup, while the skip
 * button is wired anew by OnStart, which a finished video runs again to refresh the offer.
 */
#include "ui/popups/SkipBox.h"

#include "core/DataManager.h"
#include "core/GameController.h"
#include "core/PathPrefabs.h"
#include "engine/core/TypeRegistry.h"
#include "rewards/RewardServices.h"
#include "ui/popups/RewardPopups.h"

SkipBox* SkipBox::Setup() {
  // Read before Open is handed instance, so that Init runs for a new box only.
  const bool first = !instance;
  SkipBox* box = Open(instance, PathPrefabs::SKIP_BOX);
  if (box && first) box->Init();
  return box;
}

void SkipBox::Init() {
  if (!watchVideoBtn) return;
  watchVideoBtn->onClick.Clear();
  watchVideoBtn->onClick.AddListener(std::function<void()>([this] { OnClickWatchVideo(); }));
}

void SkipBox::OnStart() {
  BaseBox::OnStart();
  if (backObj) backObj->timeAnimClose = kCloseSeconds;
  const bool canSkip = DataManager::Hint() >= kSkipCost;
  if (skipBtn) skipBtn->gameObject()->SetActive(canSkip);
  if (addHintObj) addHintObj->SetActive(!canSkip);
  if (!canSkip || !skipBtn) return;
  // OnStart can run again on the same box, so the old listener goes first or they would pile up.
  skipBtn->onClick.Clear();
  skipBtn->onClick.AddListener(std::function<void()>([this] {
    if (IsClosing()) return;
    CloseCurrentBox();
    if (GameController* gc = GameController::Instance()) gc->UseHint(kSkipCost, ReasonUseHint::SkipLevel);
  }));
}

void SkipBox::OnClickWatchVideo() {
  if (IsClosing()) return;
  tv::Ref<SkipBox> self(this);
  RewardServices::ShowRewarded(
      [self] {
        GrantHints(1);
        // The hint is granted even if the box has closed during the video; only an open box is
        // refreshed.
        if (self && self->gameObject()->activeInHierarchy() && !self->IsClosing()) self->OnStart();
      },
      [] { NotifyMessage("s_AdFailed"); });
}

void SkipBox::ActionDoOff() {
  BaseBox::ActionDoOff();
  if (moreActionOff) moreActionOff();
  ScaleOutPanel(kCloseSeconds);
}

TOLVARY_COMPONENT(SkipBox, BaseBox,
    TV_FIELDS(skipBtn, watchVideoBtn, addHintObj)
    TV_METHODS(OnClickWatchVideo));
