// The daily reward: seven day cards, the card of the day claimable for hints (twice as many
// after a video); closing the panel claims it at the normal rate.
#pragma once
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "engine/core/AssetName.h"
#include "engine/core/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/BaseBox.h"

enum class StateRewardItem : int { NOT_CLAIM = 0, CAN_CLAIM = 1, CLAIMED = 2 };

// A reward card.
class RewardItem : public tv::Component {
 public:
  // ---- Scene values ----
  int ID = 0;  // its place in the cycle, 0..6
  tv::Ref<tv::Button> btClaim;
  tv::Ref<tv::Text> txtName, txtValue;
  tv::Ref<tv::Image> imgBG;
  tv::SpriteName sprCanClaim, sprNotClaim;
  tv::Ref<tv::GameObject> gojClaimed;      // optional claimed mark
  tv::Ref<tv::TweenAnimation> anim;        // optional looping highlight
  tv::Ref<tv::GameObject> canClaimObj;     // optional, shown on the claimable card

  // ---- State ----
  StateRewardItem state = StateRewardItem::NOT_CLAIM;
  int valueItem = 0;
  std::string nameItem;

  void Start() override;
  virtual void InitData(const std::string& name, int value, StateRewardItem state);
  virtual void Claim() {}
  virtual int ClaimMulti(int multi) { return 0; }
  void UpdateUI();
};

class DailyRewardItem : public RewardItem {
 public:
  void Start() override {}  // the panel's buttons claim, not the card's own
  void Claim() override;
  int ClaimMulti(int multi) override;

 private:
  int Grant(int amount);
};

class DailyRewardPanel : public BaseBox {
 public:
  static constexpr float kCloseSeconds = 0.5f;
  static inline tv::Ref<DailyRewardPanel> instance;

  // ---- Scene values ----
  std::vector<tv::Ref<DailyRewardItem>> lsDailyRewardItems;
  tv::Ref<tv::Button> claimNowBtn, claimVideoBtn, closeBtn;
  // Optional: a line shown instead of the claim buttons when no card can be claimed today.
  tv::Ref<tv::GameObject> comeBackObj;

  // Builds the panel under the home scene's popup parent on first use and shows it.
  static DailyRewardPanel* Setup();
  // The card that can be claimed now (null when none).
  DailyRewardItem* Claimable() const;
  void ClaimVideo(DailyRewardItem* item);

  void OnStart() override;
  void ActionDoOff() override;
  void OnDestroy() override;

 private:
  struct Runtime {
    std::vector<tv::Vec2> layout;  // the cards' places as authored (left to right)
  };
  tv::RuntimeOnly<Runtime> rt_;
  tv::RuntimeOnly<EventHandler> onClaim_;
  tv::RuntimeOnly<bool> listening_;
};
