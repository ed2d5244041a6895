/*
 * Holds the steps the reward popups share: paying hints, showing a notice and formatting numbers.
 */
#include "ui/popups/RewardPopups.h"

#include "core/DataManager.h"
#include "localization/Localization.h"
#include "ui/popups/ConfirmBox.h"
#include "ui/popups/RewardReceivedBox.h"

void GrantHints(int value) {
  // The hints are added before the popup is requested, so they count even when the popup cannot be
  // opened.
  DataManager::AddHint(value);
  if (RewardReceivedBox* box = RewardReceivedBox::Setup()) box->ShowByWatchVideo(value);
}

void NotifyMessage(const std::string& messageKey, std::function<void()> onYes) {
  // Without a confirm box, onYes is dropped and never runs.
  if (ConfirmBox* box = ConfirmBox::Setup())
    box->AddMessageYes(Localization::Get("s_Noti"), Localization::Get(messageKey), std::move(onYes));
}

std::string RewardNumber(int value) {
  const std::string s = std::to_string(value);
  return LocalFigures(s);
}
