#include "rewards/RewardServices.h"

#include "core/DataManager.h"
#include "localization/Localization.h"
#include "ui/ConfirmBox.h"
#include "ui/RewardReceivedBox.h"

void RewardServices::ShowRewarded(Action success, Action fail) {
  if (showRewarded) {
    showRewarded(std::move(success), std::move(fail));
    return;
  }
  tv::Log::Info("[Rewards] | no advert network: the video fails");
  if (fail) fail();
}

void RewardServices::Reset() {
  showRewarded = nullptr;
  getBool = nullptr;
  getInt = nullptr;
  getFloat = nullptr;
}

void GrantHints(int value) {
  DataManager::AddHint(value);
  if (RewardReceivedBox* box = RewardReceivedBox::Setup()) box->ShowByWatchVideo(value);
}

void NotifyMessage(const std::string& messageKey, std::function<void()> onYes) {
  if (ConfirmBox* box = ConfirmBox::Setup())
    box->AddMessageYes(Localization::Get("s_Noti"), Localization::Get(messageKey), std::move(onYes));
}

std::string RewardNumber(int value) {
  const std::string s = std::to_string(value);
  return LocalFigures(s);
}
