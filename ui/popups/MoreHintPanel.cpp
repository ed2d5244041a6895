/*
 * Offers ways to earn one hint: a rewarded video, or a share when that is enabled. Start wires the
 * video button, while OnStart decides again whether the share button appears. Both rewards go
 * through GrantHints, and a successful share also stores the time that the next OnStart check
 * reads.
 */
#include "ui/popups/MoreHintPanel.h"
#include "engine/platform/PrefStore.h"

#include "core/DataManager.h"
#include "core/PathPrefabs.h"
#include "core/StringHelper.h"
#include "core/TimeManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Clock.h"
#include "rewards/RewardServices.h"
#include "ui/HomeScene.h"
#include "ui/popups/RewardPopups.h"

MoreHintPanel* MoreHintPanel::Setup() { return Open(instance, PathPrefabs::PANEL_MORE_HINT); }

void MoreHintPanel::Start() {
  if (btWatchAds) {
    btWatchAds->onClick.Clear();
    btWatchAds->onClick.AddListener(std::function<void()>([this] { OnClickWatchVideo(); }));
  }
}

void MoreHintPanel::OnStart() {
  BaseBox::OnStart();
  if (backObj) backObj->timeAnimClose = kCloseSeconds;
  if (!shareBtn) return;
  // Both conditions must hold: the remote switch, off by default, and a wait of at least
  // TimeDelayShareAddHint seconds since the last rewarded share.
  const bool offer = RewardServices::Bool(StringHelper::ConfigFirebase::ON_OFF_SHARE_ADD_HINT, false) &&
                     TimeManager::SecondsSince(DataManager::TimeLastShareAddHint()) >=
                         DataManager::TimeDelayShareAddHint;
  shareBtn->gameObject()->SetActive(offer);
  if (!offer) return;
  shareBtn->onClick.Clear();
  // The share can end after the panel is gone, so the callback holds a Ref and tests it before
  // touching the button.
  tv::Ref<MoreHintPanel> self(this);
  shareBtn->onClick.AddListener(std::function<void()>([self] {
    HomeScene* home = HomeScene::Instance();
    if (!home) return;
    home->OnClickShare([self] {
      tv::PrefStore::Grant grant;  // one commit for the whole grant
      GrantHints(1);
      if (self && self->shareBtn) self->shareBtn->gameObject()->SetActive(false);
      DataManager::SetTimeLastShareAddHint(tv::Clock::Now());
    });
  }));
}

void MoreHintPanel::OnClickWatchVideo() {
  if (IsClosing()) return;
  tv::Ref<MoreHintPanel> self(this);
  // The success callback uses nothing of the panel, so the hint is paid even if the panel no
  // longer exists. After a failure the panel stays until the notice is answered with yes.
  RewardServices::ShowRewarded(
      [] {
        tv::Log::Info("Claim watch ad");
        GrantHints(1);
      },
      [self] {
        NotifyMessage("s_AdFailed", [self] {
          if (self) self->CloseCurrentBox();
        });
      });
}

void MoreHintPanel::ActionDoOff() {
  BaseBox::ActionDoOff();
  ScaleOutPanel(kCloseSeconds);
}

TOLVARY_COMPONENT(MoreHintPanel, BaseBox, TV_FIELDS(btWatchAds, shareBtn) TV_METHODS(OnClickWatchVideo));
