/*
 * Draws lucky-box outcomes and runs the button that slides into a level. Instance finds or builds
 * the single button; InitState hides it at each level start and, when it is due, sets a timer that
 * leads to ShowReward. A click opens the lucky box, whose callback reaches ClaimReward, and the
 * time saved there starts the wait that the next InitState checks.
 */
#include "rewards/RewardRandom.h"
#include "rewards/RewardLucky.h"

#include "core/DataManager.h"
#include "core/GameController.h"
#include "core/GameHooks.h"
#include "core/StringHelper.h"
#include "core/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Tween.h"
#include "engine/platform/Clock.h"
#include "levels/framework/BaseLevel.h"
#include "rewards/RewardServices.h"

ItemRewardLucky RewardLuckyData::GetItem() const {
  // Drawn before the size checks, so a short table uses up a draw as well and a seeded run keeps
  // its sequence.
  const int r = RewardRandom::Range(0, 100);
  if (lsItem.empty()) return {};
  if (lsItem.size() < 2) return lsItem[0];
  // With a chance of 30, draws 0 to 30 give entry 0 and 31 to 99 give entry 1. Entries after the
  // second are never drawn.
  return lsItem[0].chance < r ? lsItem[1] : lsItem[0];
}

namespace {
using Cfg = StringHelper::ConfigFirebase;

// Over the level, under the bar and the popups: the home scene's level area, else the
// parent of the popups.
tv::Transform* LuckyParent() {
  if (tv::Transform* area = GameHooks::Get().levelArea()) return area;
  if (GameController* gc = GameController::Instance())
    if (gc->tfLevelParent) return gc->tfLevelParent.get();
  return GameHooks::Get().popupLayer();
}
}  // namespace

float RewardLuckyGame::LEVEL_SHOW_REWARD() { return RewardServices::Float(Cfg::LEVEL_SHOW_REWARD_GAME, 8.f); }
float RewardLuckyGame::TIME_APPEAR_REWARD() { return RewardServices::Float(Cfg::TIME_APPEAR_REWARD, 3.5f); }
float RewardLuckyGame::DELAY_SHOW_REWARD() { return RewardServices::Float(Cfg::DELAY_SHOW_REWARD, 210.f); }

tv::DateTime RewardLuckyGame::LAST_TIME_REWARDED() {
  return DataManager::GetTextDate(StringHelper::LAST_TIME_CLAIMED_LUCKY_REWARD);
}
void RewardLuckyGame::SetLAST_TIME_REWARDED(const tv::DateTime& value) {
  DataManager::SetTextDate(StringHelper::LAST_TIME_CLAIMED_LUCKY_REWARD, value, true);
}

RewardLuckyGame* RewardLuckyGame::Instance(bool create) {
  // A button already being destroyed counts as none, so a new one can be built in its place.
  if (RewardLuckyGame* g = instance_.get(); g && !g->gameObject()->IsDestroying()) return g;
  if (!create) return nullptr;
  tv::GameObject* g = tv::Templates::Instantiate(kTemplate, LuckyParent());
  RewardLuckyGame* lucky = g ? g->GetComponent<RewardLuckyGame>() : nullptr;
  if (!lucky) {
    tv::Log::Error(std::string("[Rewards] | cannot create ") + kTemplate);
    if (g) tv::Destroy(g);
    return nullptr;
  }
  // Awake leaves an existing registration alone, so this is what replaces a button that is still
  // being destroyed.
  instance_.Reset(lucky);
  return lucky;
}

void RewardLuckyGame::Awake() {
  if (!instance_) instance_.Reset(this);
  if (rewardObj) {
    // The resting place has to be read here, before ShowReward first moves the button out to
    // kSlideFromX.
    rt_->rest = rewardObj->localPosition();
    rt_->hasRest = true;
    rewardObj->gameObject()->SetActive(false);
  }
}

void RewardLuckyGame::OnDestroy() {
  // The check keeps an old button's late destruction from unregistering its replacement.
  if (instance_.get() == this) instance_.Reset();
}

void RewardLuckyGame::InitState() {
  if (rewardObj) rewardObj->gameObject()->SetActive(false);
  if (handObj) handObj->gameObject()->SetActive(false);
  // Drops a timer left from the previous level, which would otherwise bring the button into this
  // one.
  LeaveLevel();
  GameController* gc = GameController::Instance();
  BaseLevel* level = gc ? gc->currentLevel.get() : nullptr;
  if (level && level->IDQuestion == kNeverOnQuestion) return;
  if (LEVEL_SHOW_REWARD() > static_cast<float>(DataManager::GetHighestLevelUnlocked())) return;
  // Checked once per level start: with the defaults, 200 s since the last claim schedules nothing,
  // even if the 210 s pass during the level, while 210 s shows the button 3.5 s later.
  if (static_cast<double>(TimeManager::SecondsSince(LAST_TIME_REWARDED())) >= DELAY_SHOW_REWARD())
    tv::Timers::After(this, TIME_APPEAR_REWARD(), [this] { ShowReward(); });
}

void RewardLuckyGame::ShowReward() {
  transform()->SetAsLastSibling();
  if (!rewardObj) return;
  rewardObj->gameObject()->SetActive(true);
  if (rewardBtn) {
    // ShowReward can run many times on the same button; without clearing, one click would open the
    // box once for each earlier show.
    rewardBtn->onClick.Clear();
    rewardBtn->onClick.AddListener(std::function<void()>([this] {
      GameHooks::Get().showLuckyBoxReward([this] { ClaimReward(); });
    }));
  }
  LeaveLevel();
  tv::Transform* obj = rewardObj.get();
  tv::Transform* hand = handObj.get();
  tv::Tweens::Kill(obj);
  if (hand) {
    tv::Tweens::Kill(hand);
    hand->gameObject()->SetActive(true);
    hand->SetLocalPosition(kHandStart);
  }
  const tv::Vec3 rest = rt_->hasRest ? rt_->rest : obj->localPosition();
  obj->SetLocalPosition({kSlideFromX, rest.y, 0});
  // With these constants the hand starts at 1.1 s (0.6 slide + 0.5 wait) and moves from x 65 to
  // 265 until 2.1 s. The wait is a timer of this component, so LeaveLevel cancels it too.
  tv::Tweens::LocalMove(obj, rest, kSlideSeconds).SetEase(tv::Ease::Linear).OnComplete([this] {
    tv::Timers::After(this, kHandWaitSeconds, [this] {
      if (tv::Transform* h = handObj.get()) {
        const tv::Vec3 p = h->localPosition();
        tv::Tweens::LocalMove(h, {kHandEndX, kHandStart.y, p.z}, kHandSeconds).SetEase(tv::Ease::Linear);
      }
    });
  });
}

void RewardLuckyGame::LeaveLevel() { tv::Timers::CancelAll(this); }

void RewardLuckyGame::ClaimReward() {
  SetLAST_TIME_REWARDED(tv::Clock::Now());
  if (rewardObj) rewardObj->gameObject()->SetActive(false);
  if (handObj) handObj->gameObject()->SetActive(false);
}

TOLVARY_COMPONENT(RewardLuckyGame, void,
    TV_FIELDS(rewardBtn, rewardObj, boxObj, handObj)
    TV_METHODS(ShowReward));
