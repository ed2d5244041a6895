/*
 * Shows a granted amount in a row taken from a small pool. Setup opens the box, and
 * ShowByWatchVideo then hides the old rows, finds or creates a free one and fills it through
 * RewardReceivedItem::Init.
 */
#include "ui/popups/RewardReceivedBox.h"

#include "engine/core/TypeRegistry.h"
#include "localization/Localization.h"
#include "rewards/RewardServices.h"
#include "ui/popups/RewardPopups.h"

void RewardReceivedItem::Init(TypeItem type, int value, const SpriteData& sprites) {
  // A reused row may still hold an earlier amount, so the text is blanked first; AddHintVideo
  // leaves it blank.
  if (valueReward_Txt) valueReward_Txt->SetText("");
  auto icon = [&] {
    if (!iconReward_Img) return;
    const std::string s = sprites.GetSpriteItem(type);
    iconReward_Img->sprite = s;
    // An item kind without a sprite name hides the icon instead of showing the previous one.
    iconReward_Img->gameObject()->SetActive(!s.empty());
  };
  switch (type) {
    case TypeItem::AddHintVideo:
      icon();
      break;
    case TypeItem::Hint:
      icon();
      if (valueReward_Txt) valueReward_Txt->SetText(RewardNumber(value));
      break;
  }
}

RewardReceivedBox* RewardReceivedBox::Setup() { return Open(instance, kTemplate); }

RewardReceivedBox* RewardReceivedBox::ShowByWatchVideo(int value) {
  // Hiding the children is what frees the pooled rows for the search below. A second call
  // therefore reuses the first row and replaces its amount; it does not add a line.
  if (contentPool)
    for (tv::Transform* child : contentPool->children()) child->gameObject()->SetActive(false);
  RewardReceivedItem* row = nullptr;
  for (auto& r : rewardsPool)
    if (r && !r->gameObject()->activeSelf()) {
      row = r.get();
      break;
    }
  if (row) {
    row->gameObject()->SetActive(true);
  } else if (rewardPrefab && contentPool) {
    // Created under contentPool, so the hiding loop of the next call reaches this row too.
    tv::GameObject* g = tv::Instantiate(rewardPrefab->gameObject(), contentPool.get());
    g->SetActive(true);
    row = g->GetComponent<RewardReceivedItem>();
    rewardsPool.emplace_back(row);
  }
  if (row) row->Init(TypeItem::Hint, value, spriteData);
  return this;
}

void RewardReceivedBox::OnStart() {
  BaseBox::OnStart();
  if (backObj) backObj->timeAnimClose = kCloseSeconds;
  if (okBtn) {
    okBtn->onClick.Clear();
    okBtn->onClick.AddListener(std::function<void()>([this] { CloseCurrentBox(); }));
  }
}

void RewardReceivedBox::ActionDoOff() {
  BaseBox::ActionDoOff();
  if (moreActionOff) {
    // Cleared before the call, so the callback runs once and can set a new one for a later close.
    auto fn = std::move(moreActionOff);
    moreActionOff = nullptr;
    fn();
  }
  ScaleOutPanel(kCloseSeconds);
}

TOLVARY_COMPONENT(RewardReceivedItem, void, TV_FIELDS(iconReward_Img, valueReward_Txt));
TOLVARY_COMPONENT(RewardReceivedBox, BaseBox, TV_FIELDS(contentPool, rewardPrefab, spriteData, okBtn));
