// The small popup that shows what was just granted: one row per reward, an icon and the amount.
// Every hint reward opens it:
//
//   DataManager::AddHint(n);
//   RewardReceivedBox::Setup()->ShowByWatchVideo(n);
#pragma once
#include <functional>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/Backgrounds.h"
#include "ui/popups/BaseBox.h"

class RewardReceivedItem : public tv::Component {
 public:
  tv::Ref<tv::Image> iconReward_Img;
  tv::Ref<tv::Text> valueReward_Txt;
  // Hint: icon and amount; AddHintVideo: icon only; any other kind: blank.
  void Init(TypeItem type, int value, const SpriteData& sprites);
};

class RewardReceivedBox : public BaseBox {
 public:
  static constexpr const char* kTemplate = "UI/RewardReceivedBox";
  static constexpr float kCloseSeconds = 0.5f;
  static inline tv::Ref<RewardReceivedBox> instance;

  // ---- Scene values ----
  tv::Ref<tv::Transform> contentPool;
  tv::Ref<RewardReceivedItem> rewardPrefab;
  SpriteData spriteData;
  tv::Ref<tv::Button> okBtn;  // optional: closes the box

  // ---- State ----
  std::vector<tv::Ref<RewardReceivedItem>> rewardsPool;
  std::function<void()> moreActionOff;  // run once when the box closes

  static RewardReceivedBox* Setup();
  RewardReceivedBox* ShowByWatchVideo(int value);

  void OnStart() override;
  void ActionDoOff() override;
};
