/*
 * Fills the reward hooks, through which the game flow opens reward screens, starts rewarded
 * adverts and reads remote settings without including those classes. The targets are looked up or
 * set up when a hook is called, so installing opens nothing. Where a hook goes on to use the
 * object it gets, a null one means the request is dropped; the rewarded advert is the exception
 * and reports failure.
 */
#include "boot/RewardsInstall.h"

#include "core/DataManager.h"
#include "core/GameHooks.h"
#include "rewards/Backgrounds.h"
#include "rewards/DailyReward.h"
#include "rewards/RewardLucky.h"
#include "rewards/RewardServices.h"
#include "services/AdManager.h"
#include "services/RemoteConfigController.h"
#include "ui/popups/CongratulationPanel.h"
#include "ui/popups/DailyRewardPanel.h"
#include "ui/popups/HintPanel.h"
#include "ui/popups/MoreHintPanel.h"
#include "ui/popups/RewardLuckyBox.h"
#include "ui/popups/RewardReceivedBox.h"
#include "ui/popups/RewardShowBox.h"
#include "ui/popups/SkipBox.h"

void InstallRewards() {
  GameHooks& h = GameHooks::Get();
  // Without an advert manager, fail runs at once, so a caller waiting for an outcome still gets
  // one. It may be empty, hence the test before the call.
  h.showRewarded = [](RewardServices::Action success, RewardServices::Action fail) {
    if (AdManager* ads = AdManager::Instance()) ads->ShowRewarded(std::move(success), std::move(fail));
    else if (fail) fail();
  };
  h.rewardBool = [](const std::string& k, bool d) { return RemoteConfigController::GetBoolConfig(k, d); };
  h.rewardInt = [](const std::string& k, int d) { return RemoteConfigController::GetIntConfig(k, d); };
  h.rewardFloat = [](const std::string& k, float d) { return RemoteConfigController::GetFloatConfig(k, d); };
  // Setup is the whole call for this panel and the two hint panels below, while the boxes further
  // down need a Show call after it.
  h.showCongratulation = [](const std::string& tip) { CongratulationPanel::Setup(tip); };
  h.showHintPanel = [](const std::string& hint) { HintPanel::Setup(hint); };
  h.showMoreHintPanel = [] { MoreHintPanel::Setup(); };
  // The three lucky box hooks share one box and differ only in the method that opens it.
  h.showLuckyBoxClaim = [] { if (RewardLuckyBox* box = RewardLuckyBox::Setup()) box->ShowClaim(); };
  h.showLuckyBox = [] { if (RewardLuckyBox* box = RewardLuckyBox::Setup()) box->ShowEndGame(); };
  // The claim callback is handed on only when there is a box; otherwise it is not called.
  h.showLuckyBoxReward = [](std::function<void()> claim) {
    if (RewardLuckyBox* box = RewardLuckyBox::Setup()) box->ShowRewardNotEndGame(std::move(claim));
  };
  h.showDailyReward = [] { DailyReward::ShowDailyReward(); };
  h.initLuckyInLevel = [] { if (RewardLuckyGame* lucky = RewardLuckyGame::Instance()) lucky->InitState(); };

  h.openSkipBox = [] { if (SkipBox* box = SkipBox::Setup()) box->Show(); };
  h.openDailyReward = [] { DailyRewardPanel::Setup(); };
  h.showAccumulatedReward = [](int value, std::function<void()> claimDone) {
    if (RewardShowBox* box = RewardShowBox::Setup()) box->Show(value, std::move(claimDone));
  };
  h.showRewardReceived = [](int amount) {
    if (RewardReceivedBox* box = RewardReceivedBox::Setup()) box->ShowByWatchVideo(amount);
  };
}
