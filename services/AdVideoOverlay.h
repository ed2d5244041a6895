// The stand-in network's full-screen "video": a calm moving picture (sun, drifting clouds, a
// floating balloon), a countdown to the reward, a progress bar and a close button, on a canvas
// drawn above every popup. It runs on real time, so it plays on while the game is paused.
// Closing it (the button or the back key) before the countdown ends gives no reward. While it
// is up the back key does not reach the popups below it.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeComponents.h"

class AdVideoOverlay : public tv::Component {
 public:
  static constexpr int kSortingOrder = 30000;  // above every popup (those start at 20)

  // ---- Scene values ----
  tv::Ref<LocalizedText> txtCountdown;  // "Reward in {0} s", then "Reward earned"
  tv::Ref<tv::GameObject> countdownPill;  // hidden for videos without a reward
  tv::Ref<tv::Button> closeBtn;
  tv::Ref<tv::Image> imgProgress;       // filled from 0 to 1 over the countdown
  tv::Ref<tv::Transform> sun, cloud1, cloud2, balloon;

  // Starts the video of `placementId`; `rewarded` videos count down to a reward.
  void Begin(const std::string& placementId, bool rewarded, float seconds);
  // The close button and the back key.
  void OnClickClose();

  const std::string& PlacementId() const { return rt_->placementId; }
  bool IsRewardedVideo() const { return rt_->rewardedVideo; }
  bool RewardEarned() const { return rt_->earned; }
  float SecondsLeft() const;
  bool IsClosed() const { return rt_->closed; }

  void Update() override;
  void OnDestroy() override;

 private:
  void ShowCountdown();
  void Animate();
  struct Runtime {
    std::string placementId;
    bool rewardedVideo = false;
    float duration = 5;
    float elapsed = 0;
    int shownSeconds = -1;
    bool earned = false;
    bool closed = false;
    bool lockedEscape = false;  // this video locked the back key (and unlocks it)
    bool homesTaken = false;
    tv::Vec3 sunHome, cloud1Home, cloud2Home, balloonHome;
  };
  tv::RuntimeOnly<Runtime> rt_;
};
