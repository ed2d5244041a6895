/*
 * Shows the reward cards of the daily cycle and grants the hints of the current one. At each
 * opening OnStart derives the cards' states from the stored day and claim flag, then connects the
 * buttons to the claimable card. Now, video and close claims meet in DailyRewardItem's Grant,
 * which saves, marks the card and posts CLAIM_DAILY_REWARD; the panel listens to that event to
 * close itself.
 */
#include "ui/popups/DailyRewardPanel.h"
#include "engine/platform/PrefStore.h"

#include "core/DataManager.h"
#include "core/GameController.h"
#include "core/GameHooks.h"
#include "core/PathPrefabs.h"
#include "engine/core/TypeRegistry.h"
#include "localization/Localization.h"
#include "rewards/DailyReward.h"
#include "rewards/RewardServices.h"
#include "ui/popups/PopupParent.h"
#include "ui/popups/RewardPopups.h"
#include "ui/popups/RewardReceivedBox.h"

// ---- Cards ----------------------------------------------------------------------------

void RewardItem::Start() {
  if (!btClaim) return;
  btClaim->onClick.Clear();
  btClaim->onClick.AddListener(std::function<void()>([this] { Claim(); }));
}

void RewardItem::InitData(const std::string& name, int value, StateRewardItem newState) {
  nameItem = name;
  valueItem = value;
  state = newState;
  UpdateUI();
}

void RewardItem::UpdateUI() {
  if (txtValue) txtValue->SetText("x" + RewardNumber(valueItem));
  if (txtName) txtName->SetText(nameItem);
  if (gojClaimed) gojClaimed->SetActive(state == StateRewardItem::CLAIMED);
  // Off by default, so only the CAN_CLAIM case below has to turn it on.
  if (canClaimObj) canClaimObj->SetActive(false);
  auto stopAnim = [this] {
    if (!anim) return;
    anim->autoPlay = false;
    anim->Rewind();
    anim->Kill();
  };
  switch (state) {
    case StateRewardItem::NOT_CLAIM:
      if (imgBG) imgBG->sprite = sprNotClaim;
      stopAnim();
      break;
    case StateRewardItem::CLAIMED:
      // Shares its background with a claimable card; the claimed mark tells them apart.
      if (imgBG) imgBG->sprite = sprCanClaim;
      stopAnim();
      break;
    case StateRewardItem::CAN_CLAIM:
      if (imgBG) imgBG->sprite = sprCanClaim;
      if (canClaimObj) canClaimObj->SetActive(true);
      if (anim) {
        anim->autoPlay = true;
        anim->Play();
      }
      break;
  }
}

int DailyRewardItem::Grant(int amount) {
  // Checks both the card and the stored flag, so a second claim from another button or a late
  // video returns 0 and changes nothing.
  if (state != StateRewardItem::CAN_CLAIM || !DataManager::CanClaimDailyRewardToday()) return 0;
  {
    tv::PrefStore::Grant grant;  // one commit for the whole grant
    if (GameController* gc = GameController::Instance()) gc->AddHint(amount, Reason::DailyReward);
    else DataManager::AddHint(amount);
    // Stores the day just claimed. While the flag is off, a reopened panel finds this card as the
    // current one and shows it as claimed.
    DataManager::SetDailyRewardID(ID);
    DataManager::SetCanClaimDailyRewardToday(false);
  }
  state = StateRewardItem::CLAIMED;
  UpdateUI();
  // Posted after the block above has ended the grant, so listeners run with the new day, flag and
  // card state in place.
  Events::PostEvent(EventID::CLAIM_DAILY_REWARD);
  if (RewardReceivedBox* box = RewardReceivedBox::Setup()) box->ShowByWatchVideo(amount);
  return amount;
}

void DailyRewardItem::Claim() { Grant(valueItem); }

int DailyRewardItem::ClaimMulti(int multi) { return Grant(valueItem * multi); }

// ---- Panel ----------------------------------------------------------------------------

DailyRewardPanel* DailyRewardPanel::Setup() {
  return Open(instance, PathPrefabs::PANEL_DAILY_REWARD, PopupParent());
}

DailyRewardItem* DailyRewardPanel::Claimable() const {
  for (auto& item : lsDailyRewardItems)
    if (item && item->state == StateRewardItem::CAN_CLAIM) return item.get();
  return nullptr;
}

void DailyRewardPanel::OnStart() {
  BaseBox::OnStart();
  if (backObj) backObj->timeAnimClose = kCloseSeconds;
  if (closeBtn) {
    closeBtn->onClick.Clear();
    closeBtn->onClick.AddListener(std::function<void()>([this] { CloseCurrentBox(); }));
  }
  if (claimNowBtn) claimNowBtn->gameObject()->SetActive(false);
  if (claimVideoBtn) claimVideoBtn->gameObject()->SetActive(false);
  // Registered once in the panel's life, as OnStart runs at every opening and would otherwise add
  // a listener each time.
  if (!*listening_) {
    *onClaim_ = EventHandler(std::function<void()>([this] { CloseCurrentBox(); }));
    Events::RegisterListener(EventID::CLAIM_DAILY_REWARD, *onClaim_);
    *listening_ = true;
  }

  // The days read in the language's direction: right to left in Persian.
  Runtime& r = *rt_;
  // Taken before the first mirroring. Read again at a later opening, the places could already be
  // mirrored and would flip back: x -300 becomes 300, then -300 again. Null cards get an empty
  // entry to keep the indexes equal.
  if (r.layout.empty())
    for (auto& item : lsDailyRewardItems) r.layout.push_back(item ? item->transform()->anchoredPosition() : tv::Vec2{});
  const bool rtl = Localization::IsPersian();
  for (size_t i = 0; i < lsDailyRewardItems.size() && i < r.layout.size(); ++i)
    if (DailyRewardItem* item = lsDailyRewardItems[i].get())
      item->transform()->SetAnchoredPosition({rtl ? -r.layout[i].x : r.layout[i].x, r.layout[i].y});

  const int current = DataManager::DailyRewardID();
  const bool canClaim = DataManager::CanClaimDailyRewardToday();
  const std::string dayText = Localization::Get("lb_day");
  for (int i = 0; i < static_cast<int>(lsDailyRewardItems.size()); ++i) {
    DailyRewardItem* item = lsDailyRewardItems[i].get();
    if (!item) continue;
    // With day 2 stored and claimable, cards 0 and 1 are claimed, card 2 can be claimed and the
    // later ones cannot yet. Once the claim is made, card 2 counts as claimed too.
    StateRewardItem state = StateRewardItem::NOT_CLAIM;
    if (item->ID < current) state = StateRewardItem::CLAIMED;
    else if (i == current) state = canClaim ? StateRewardItem::CAN_CLAIM : StateRewardItem::CLAIMED;
    item->InitData(FormatText(dayText, {RewardNumber(i + 1)}), DailyReward::ValueOfDay(i), state);
  }

  DailyRewardItem* item = Claimable();
  if (comeBackObj) comeBackObj->SetActive(!item);
  if (!item) return;
  tv::Ref<DailyRewardItem> card(item);
  if (claimNowBtn) {
    claimNowBtn->gameObject()->SetActive(true);
    claimNowBtn->onClick.Clear();
    claimNowBtn->onClick.AddListener(std::function<void()>([card] { if (card) card->Claim(); }));
  }
  if (claimVideoBtn) {
    claimVideoBtn->gameObject()->SetActive(true);
    claimVideoBtn->onClick.Clear();
    claimVideoBtn->onClick.AddListener(std::function<void()>([this, card] { ClaimVideo(card.get()); }));
  }
  // A second listener beside the closing one. The claim's event asks for the close again, but
  // CloseCurrentBox ignores a box that is already closing.
  if (closeBtn) closeBtn->onClick.AddListener(std::function<void()>([card] { if (card) card->Claim(); }));
}

void DailyRewardPanel::ClaimVideo(DailyRewardItem* item) {
  if (!item || IsClosing()) return;
  tv::Ref<DailyRewardItem> card(item);
  tv::Ref<DailyRewardPanel> self(this);
  RewardServices::ShowRewarded(
      [self, card] {
        if (self && self->claimNowBtn) self->claimNowBtn->gameObject()->SetActive(false);
        // Grant checks the card again, since it may have been claimed while the video ran.
        if (card) card->ClaimMulti(2);
      },
      [] { NotifyMessage("s_AdFailed"); });
}

void DailyRewardPanel::ActionDoOff() {
  BaseBox::ActionDoOff();
  ScaleOutPanel(kCloseSeconds);
}

void DailyRewardPanel::OnDestroy() {
  // Without the removal, the event would still call a handler that holds the destroyed panel's
  // pointer.
  if (*listening_) {
    Events::RemoveListener(EventID::CLAIM_DAILY_REWARD, *onClaim_);
    *listening_ = false;
  }
}

TOLVARY_COMPONENT(RewardItem, void,
    TV_FIELDS(ID, btClaim, txtName, txtValue, imgBG, sprCanClaim, sprNotClaim, gojClaimed, anim,
        canClaimObj)
    TV_METHODS(Claim));
TOLVARY_COMPONENT(DailyRewardItem, RewardItem);
TOLVARY_COMPONENT(DailyRewardPanel, BaseBox,
    TV_FIELDS(lsDailyRewardItems, claimNowBtn, comeBackObj, claimVideoBtn, closeBtn));
