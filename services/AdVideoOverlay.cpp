/*
 * Runs one video from Begin until it is closed. Each Update adds real time, settles whether the
 * reward is earned, refreshes the countdown and moves the picture. The button and the back key
 * both end in OnClickClose, which reports to AdNetwork once, and OnDestroy later releases the back
 * key. Begin must come first, since it sets the duration and connects the button.
 */
#include "services/AdVideoOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"
#include "services/AdNetwork.h"
#include "ui/BaseScenes.h"

void AdVideoOverlay::Begin(const std::string& placementId, bool rewarded, float seconds) {
  Runtime& r = *rt_;
  r.placementId = placementId;
  r.rewardedVideo = rewarded;
  r.duration = std::max(0.f, seconds);
  r.elapsed = 0;
  // A video of no length has nothing to wait for, so the reward counts as earned before the first
  // Update.
  r.earned = rewarded && r.duration <= 0;
  r.closed = false;
  // No real countdown value is -1, so the first ShowCountdown always writes its text.
  r.shownSeconds = -1;
  // The lock is a shared flag. It is taken only when free, and lockedEscape records that, so
  // OnDestroy does not release a lock held by someone else.
  if (!BaseScenes::isLockEscape) {
    BaseScenes::isLockEscape = true;
    r.lockedEscape = true;
  }
  if (countdownPill) countdownPill->SetActive(rewarded);
  if (closeBtn) {
    // Cleared first, so a second Begin does not leave the button calling OnClickClose twice.
    closeBtn->onClick.RemoveAllListeners();
    tv::Ref<AdVideoOverlay> self(this);
    closeBtn->onClick.AddListener(std::function<void()>([self] { if (self) self->OnClickClose(); }));
  }
  ShowCountdown();
}

float AdVideoOverlay::SecondsLeft() const { return std::max(0.f, rt_->duration - rt_->elapsed); }

void AdVideoOverlay::OnClickClose() {
  Runtime& r = *rt_;
  // The button and the back key can both fire before the object is gone; only the first may
  // report.
  if (r.closed) return;
  r.closed = true;
  // The network hears of it at once; the object (and the back-key lock) goes at the end of the
  // frame, so the back key that closed the video does not also close the popup under it.
  tv::Destroy(gameObject());
  AdNetwork::VideoClosed(r.placementId, r.rewardedVideo && r.earned);
}

void AdVideoOverlay::ShowCountdown() {
  Runtime& r = *rt_;
  // A zero duration shows a full bar and avoids dividing by zero.
  if (imgProgress) imgProgress->fillAmount = r.duration > 0 ? std::min(1.f, r.elapsed / r.duration) : 1.f;
  if (!txtCountdown || !r.rewardedVideo) return;
  // Rounded up: with 5 seconds in all and 1.2 elapsed, 3.8 are left and the text says 4.
  int left = r.earned ? 0 : static_cast<int>(std::ceil(SecondsLeft()));
  if (r.earned) left = 0;
  // The text is set only when the number changes, not on every frame.
  if (left == r.shownSeconds) return;
  r.shownSeconds = left;
  if (r.earned) txtCountdown->SetKey("ad_reward_ready");
  else txtCountdown->SetKey("ad_reward_in", {std::to_string(std::max(1, left))});
}

void AdVideoOverlay::Animate() {
  Runtime& r = *rt_;
  // Resting positions are read once, before anything moves. Reading them later would add each
  // frame's offset on top of the last.
  if (!r.homesTaken) {
    r.homesTaken = true;
    if (sun) r.sunHome = sun->localPosition();
    if (cloud1) r.cloud1Home = cloud1->localPosition();
    if (cloud2) r.cloud2Home = cloud2->localPosition();
    if (balloon) r.balloonHome = balloon->localPosition();
  }
  const float t = r.elapsed;
  // Slow, small motions: the picture should soothe, not grab.
  if (sun) {
    sun->SetLocalPosition(r.sunHome + tv::Vec3{0, 14.f * std::sin(t * 0.9f), 0});
    sun->SetLocalEulerAngles({0, 0, 6.f * t});
  }
  auto drift = [t](float home, float speed, float span) {
    // Wraps x into a band of width span centred on 0. With home 700, speed 38 and span 1500, after
    // 2 seconds 700 + 750 + 76 = 1526 wraps to 26, giving -724: the cloud comes back in on the
    // left.
    float x = std::fmod(home + span * 0.5f + speed * t, span);
    // fmod keeps the sign of its input, so a home left of the band needs one span added.
    if (x < 0) x += span;
    return x - span * 0.5f;
  };
  if (cloud1) cloud1->SetLocalPosition({drift(r.cloud1Home.x, 38.f, 1500.f), r.cloud1Home.y, r.cloud1Home.z});
  if (cloud2) cloud2->SetLocalPosition({drift(r.cloud2Home.x, 22.f, 1500.f), r.cloud2Home.y, r.cloud2Home.z});
  if (balloon) {
    balloon->SetLocalPosition(r.balloonHome + tv::Vec3{18.f * std::sin(t * 0.5f), 26.f * std::sin(t * 0.8f), 0});
    balloon->SetLocalEulerAngles({0, 0, 4.f * std::sin(t * 0.7f)});
  }
}

void AdVideoOverlay::Update() {
  Runtime& r = *rt_;
  if (r.closed) return;
  r.elapsed += tv::Time::unscaledDeltaTime;
  // Settled before the back key is read below, so closing on the very frame the countdown ends
  // still gives the reward.
  if (r.rewardedVideo && !r.earned && r.elapsed >= r.duration) r.earned = true;
  ShowCountdown();
  Animate();
  if (tv::Input::GetKeyUp(tv::Key::Escape)) OnClickClose();
}

void AdVideoOverlay::OnDestroy() {
  if (rt_->lockedEscape) {
    BaseScenes::isLockEscape = false;
    rt_->lockedEscape = false;
  }
}

TOLVARY_COMPONENT(AdVideoOverlay, void,
    TV_FIELDS(txtCountdown, countdownPill, closeBtn, imgProgress, sun, cloud1, cloud2, balloon)
    TV_METHODS(OnClickClose));
