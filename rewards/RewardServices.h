// What the reward screens need from the services: the rewarded video and the remote
// settings. The services plug in through GameHooks (showRewarded, rewardBool, rewardInt,
// rewardFloat; InstallRewards connects the advert facade); until then a video reports
// failure and every setting reads its default.
#pragma once
#include <functional>
#include <string>

class RewardServices {
 public:
  using Action = std::function<void()>;

  // Plays a rewarded video: success when the player watched it to the end, fail when none
  // could be shown. Offline, the facade shows its own message and calls neither.
  static void ShowRewarded(Action success, Action fail);
  static bool Bool(const std::string& key, bool def);
  static int Int(const std::string& key, int def);
  static float Float(const std::string& key, float def);
};

// Adds `value` hints, opens the reward-received popup with it; the shared end of every grant.
void GrantHints(int value);
// The "s_Noti" message with `messageKey`; `onYes` runs after its yes button closed it.
void NotifyMessage(const std::string& messageKey, std::function<void()> onYes = {});
// Whole numbers as the player reads them (Persian digits in Persian).
std::string RewardNumber(int value);
