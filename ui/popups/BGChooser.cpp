/*
 * Drives the background carousel, from building its cards to saving the chosen index. BGChooser
 * opens the panel and has BGController place the carousel on the background in use, then settle it
 * once the panel has appeared. From then on the carousel reports each centred card to SetUIBG,
 * which updates the buttons and stores indexBGSelect. The use and video handlers act on that
 * stored index, then call SetUIBG again to show the result.
 */
#include "ui/popups/BGChooser.h"

#include "core/GameController.h"
#include "core/GameHooks.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/PrefStore.h"
#include "core/StringHelper.h"
#include "localization/Localization.h"
#include "rewards/RewardServices.h"
#include "ui/popups/PopupParent.h"
#include "ui/popups/RewardPopups.h"

namespace {
// The GameController's index wins when there is one; otherwise the stored preference is used, and
// is first written as 0 if it was never set.
int IndexInUse() {
  if (GameController* gc = GameController::Instance()) return gc->indexBG();
  tv::PrefStore& s = tv::PrefStore::Instance();
  if (!s.HasKey(StringHelper::BG_USED)) s.SetInt(StringHelper::BG_USED, 0);
  return s.GetInt(StringHelper::BG_USED, 0);
}
void SetIndexInUse(int index) {
  if (GameController* gc = GameController::Instance()) gc->SetIndexBG(index);
  else tv::PrefStore::Instance().SetInt(StringHelper::BG_USED, index);
}
}  // namespace

void BGCard::Init(const DataBG& d, bool used) {
  if (imgBG) imgBG->sprite = d.imgBG;
  if (lockObj) lockObj->SetActive(!d.isUnlocked());
  if (usedObj) usedObj->SetActive(used);
}

const BGData& DefaultBackgrounds() {
  // Gives the function something that outlives the call to return by reference when the template
  // or its controller is not found.
  static BGData empty;
  tv::GameObject* proto = tv::Templates::Prototype(BGChooser::kTemplate);
  BGController* c = proto ? proto->GetComponent<BGController>() : nullptr;
  return c ? c->data : empty;
}

void BGController::Awake() { EnsureCards(); }

void BGController::EnsureCards() {
  // Both Awake and Refresh come through here, so existing cards end the call and whichever runs
  // first builds them.
  if (!cards_.empty() || !carousel || !carousel->content || !cardPrefab) return;
  tv::Transform* content = carousel->content.get();
  const int n = static_cast<int>(data.dataBGs.size());
  content->SetSizeDelta({kCardSpacing * n, content->sizeDelta().y});
  for (int i = 0; i < n; ++i) {
    tv::GameObject* g = tv::Instantiate(cardPrefab->gameObject(), content);
    g->SetName("Card " + std::to_string(data.dataBGs[i].IDBG));
    // Centres the row on the content's middle. With 4 cards the x positions are -780, -260, 260
    // and 780; dividing by 2.f keeps the half step that an even count needs.
    g->transform()->SetAnchoredPosition({kCardSpacing * (i - (n - 1) / 2.f), 0});
    g->SetActive(true);
    cards_.emplace_back(g->GetComponent<BGCard>());
  }
  carousel->onCentered = [this](int index) { SetUIBG(index); };
}

void BGController::RefreshCards() {
  const int used = IndexInUse();
  for (int i = 0; i < static_cast<int>(cards_.size()); ++i)
    if (cards_[i]) if (const DataBG* d = data.At(i)) cards_[i]->Init(*d, i == used);
}

void BGController::Refresh() {
  EnsureCards();
  const int used = IndexInUse();
  if (carousel && carousel->content) {
    // Placed from the layout itself: while the panel scales in, world positions are degenerate.
    const int n = static_cast<int>(data.dataBGs.size());
    tv::Transform* content = carousel->content.get();
    // Shifts the content by the opposite of the used card's own offset, so that card lands in the
    // middle: with 4 cards and index 0, the card sits at -780 and the content moves to 780.
    content->SetAnchoredPosition({-kCardSpacing * (used - (n - 1) / 2.f), content->anchoredPosition().y});
    carousel->startIndex = used;
  }
  SetUIBG(used);
}

void BGController::SettleCarousel() {
  if (carousel) carousel->SnapTo(indexBGSelect, false);
}

// An index with no background changes nothing, so indexBGSelect keeps its last valid value. An
// unlocked card shows the use button, pressable only when it is not already in use; a locked one
// shows the video button and its count, such as 1/3.
void BGController::SetUIBG(int index) {
  const DataBG* d = data.At(index);
  if (!d) return;
  if (d->isUnlocked()) {
    if (btnShowVideo) btnShowVideo->gameObject()->SetActive(false);
    if (btnUse) btnUse->gameObject()->SetActive(true);
    if (txtUse) txtUse->SetText(Localization::Get(index == IndexInUse() ? "lb_bg_used" : "lb_bg_use"));
    if (btnUse) btnUse->SetInteractable(index != IndexInUse());
  } else {
    if (btnShowVideo) btnShowVideo->gameObject()->SetActive(true);
    if (btnUse) btnUse->gameObject()->SetActive(false);
    if (txtNumVideoWatch)
      txtNumVideoWatch->SetText(RewardNumber(d->numVideoWatch()) + "/" + RewardNumber(d->numVideo));
  }
  if (lockedNote) lockedNote->SetActive(!d->isUnlocked());
  indexBGSelect = index;
  RefreshCards();
}

void BGController::OnlickSetBGIndex() {
  const DataBG* d = data.At(indexBGSelect);
  if (!d || !d->isUnlocked()) return;
  // Saved before SetUIBG, which reads the index in use again to switch the button to its used text
  // and move the used mark.
  SetIndexInUse(indexBGSelect);
  SetUIBG(indexBGSelect);
  GameHooks::Get().setBG(indexBGSelect);
  if (BGChooser* box = gameObject()->GetComponent<BGChooser>()) box->CloseCurrentBox();
  else gameObject()->SetActive(false);
}

void BGController::OnClickWatchVideo() {
  // The callback may run after the panel is gone, so it holds a Ref and checks it rather than
  // using this directly.
  tv::Ref<BGController> self(this);
  RewardServices::ShowRewarded([self] { if (self) self->OnVideoWatched(); },
                               [] { NotifyMessage("s_AdFailed"); });
}

void BGController::OnVideoWatched() {
  const DataBG* d = data.At(indexBGSelect);
  // Checked again when the video ends; a background that is already unlocked takes no further
  // count.
  if (!d || d->isUnlocked()) return;
  tv::PrefStore::Grant grant;  // one commit for the whole grant
  const int watched = d->numVideoWatch() + 1;
  d->SetNumVideoWatch(watched);
  // With numVideo at 3 and 2 already watched, this video makes 3 and unlocks the card, so the
  // SetUIBG below shows the use button at once.
  if (watched >= d->numVideo) d->SetUnlocked();
  SetUIBG(indexBGSelect);
}

void BGController::OnClickNext() { if (carousel) carousel->Next(); }
void BGController::OnClickPrev() { if (carousel) carousel->Prev(); }

BGChooser* BGChooser::Setup() { return Open(instance, kTemplate, PopupParent()); }

void BGChooser::OnStart() {
  BaseBox::OnStart();
  // Uses the same duration as the scale-out in ActionDoOff, so the two closing animations end
  // together; change both through kCloseSeconds.
  if (backObj) backObj->timeAnimClose = kCloseSeconds;
  if (!controller) controller.Reset(GetComponent<BGController>());
  if (controller) controller->Refresh();
  // Refresh has already placed the content by arithmetic; snapping waits until the box has
  // appeared, when world positions can be relied on.
  actionBoxAppearDone = [this] { if (controller) controller->SettleCarousel(); };
}

void BGChooser::ActionDoOff() {
  BaseBox::ActionDoOff();
  ScaleOutPanel(kCloseSeconds);
}

TOLVARY_COMPONENT(BGCard, void, TV_FIELDS(imgBG, lockObj, usedObj));
TOLVARY_COMPONENT(BGController, void,
    TV_FIELDS(data, carousel, cardPrefab, btnShowVideo, btnUse, txtUse, txtNumVideoWatch, lockedNote)
    TV_METHODS(OnlickSetBGIndex, OnClickWatchVideo, OnClickNext, OnClickPrev));
TOLVARY_COMPONENT(BGChooser, BaseBox, TV_FIELDS(controller));
