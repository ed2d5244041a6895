// The lucky box: a free hint, or a video that pays 1 to 3 hints (3 for the first one of a
// day). Opened at the end of a level and by the in-level lucky button.
#pragma once
#include <functional>

#include "engine/ui/Button.h"
#include "rewards/RewardLucky.h"
#include "ui/popups/BaseBox.h"

class RewardLuckyBox : public BaseBox {
 public:
  enum class LuckyPosition : int { InGame = 0, EndGame = 1 };
  static constexpr float kCloseSeconds = 0.5f;
  static constexpr int kMaxHints = 3;
  static constexpr int kDaySeconds = 86400;
  static inline tv::Ref<RewardLuckyBox> instance;

  // ---- Scene values ----
  tv::Ref<tv::Button> btnClaim, btnWatchVideo;
  tv::Ref<tv::GameObject> hintRandomObj;
  RewardLuckyData luckyData;

  // ---- State ----
  std::function<void()> actionClaim;    // after a successful claim
  std::function<void()> moreActionOff;  // when the box closes
  std::function<void()> actionHide;     // once, when the closing animation ends
  LuckyPosition luckyPosition = LuckyPosition::EndGame;

  static RewardLuckyBox* Setup();
  // End of a level: the drawn offer; remembers the opening.
  // (Not named Show: BaseBox::Show is what every Setup runs to open a box.)
  void ShowEndGame();
  // From the in-level button: the drawn offer; actionClaim runs after a claim.
  void ShowRewardNotEndGame(std::function<void()> onClaim);
  // The free claim only; remembers the opening.
  void ShowClaim();
  void OnClickClaim();
  void OnClickWatchVideo();
  // The amount a watched video pays now (and the daily maximum remembered when it is paid).
  static int DrawVideoHints();

  void OnStart() override;
  void ActionDoOff() override;

 private:
  void Offer(const ItemRewardLucky& item);
};
