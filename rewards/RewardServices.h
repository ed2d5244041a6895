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
