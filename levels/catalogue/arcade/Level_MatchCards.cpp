/*
 * Plays a pairs game on a list of card images. The first frame stores the faces, Startlevel covers
 * them, and OnClickCard uncovers one card at a time and compares pair numbers.
 * currentIDCardChoice_ holds the pair of the card waiting for its partner, or -1 when none waits.
 * A mismatch blocks clicks until a timer has reported it and ResetGame has covered all the cards.
 */
#include "levels/catalogue/arcade/Level_MatchCards.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/framework/WrongRightEffect.h"

void Level_MatchCards::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  rememeberSptCardsImg_->clear();
  // This must run before Startlevel overwrites the sprites. A missing card gets an empty entry so
  // that the indexes still match cardsImg.
  for (auto& c : cardsImg) rememeberSptCardsImg_->push_back(c ? c->sprite : std::string());
  idCardMatch_->clear();
  *currentIDCardChoice_ = -1;
  *numMatch_ = 0;
  if (tv::Button* b = tabToPlayBtn.get()) b->onClick.AddListener([this] { Startlevel(); });
}

void Level_MatchCards::Startlevel() {
  if (tv::GameObject* o = tabToPlayObj.get()) o->SetActive(false);
  if (tv::Button* b = tabToPlayBtn.get()) b->gameObject()->SetActive(false);
  for (int i = 0; i < static_cast<int>(cardsImg.size()); ++i) Flip(i, iconUpsideDown);
}

void Level_MatchCards::Flip(int index, const std::string& sprite) {
  tv::Image* card = cardsImg[index].get();
  if (!card) return;
  tv::Transform* t = card->transform();
  tv::Tweens::Kill(t);
  // A flip cut short may have left the card narrow, so it starts again from full width.
  t->SetLocalScale({1, 1, 1});
  tv::Ref<tv::Image> ref(card);
  tv::Tweens::Sequence(t)
      .Append(tv::Tweens::Scale(t, tv::Vec3{0.1f, 1, 1}, kHalfFlip)->SetUpdate(true))
      .Append(tv::Tweens::Scale(t, tv::Vec3{1, 1, 1}, kHalfFlip)->SetUpdate(true))
      .AppendCallback([ref, sprite] {
        if (tv::Image* c = ref.get()) c->sprite = sprite;
      })
      ->SetUpdate(true);
}

void Level_MatchCards::OnClickCard(const std::string& data) {
  // Nothing counts after the win, nor while a mismatch waits to turn the cards down.
  if (*isEnd_ || *isResetting_ || IsSolved()) return;
  const size_t dot = data.find('.');
  if (dot == std::string::npos) return;
  // "3.7" means pair 3, card 7.
  const int pair = std::atoi(data.substr(0, dot).c_str());
  const int index = std::atoi(data.substr(dot + 1).c_str());
  if (index < 0 || index >= static_cast<int>(cardsImg.size())) return;
  // Cards already face up are ignored; otherwise tapping one card twice would match it with
  // itself.
  if (std::find(idCardMatch_->begin(), idCardMatch_->end(), index) != idCardMatch_->end()) return;
  idCardMatch_->push_back(index);
  const std::string face = index < static_cast<int>(rememeberSptCardsImg_->size()) ? (*rememeberSptCardsImg_)[index] : std::string();
  if (*currentIDCardChoice_ == -1) {
    *currentIDCardChoice_ = pair;
    Flip(index, face);
  } else if (*currentIDCardChoice_ == pair) {
    *currentIDCardChoice_ = -1;
    Flip(index, face);
    WrongRightEffect::Instance()->Right();
    if (++*numMatch_ >= kPairs) {
      *isEnd_ = true;
      RightAnswer();
    }
  } else {
    Flip(index, face);
    *isResetting_ = true;
    // The flip takes 2 * 0.08 = 0.16 s, so the second face shows for 0.2 s before the cards turn
    // down at 0.36 s.
    tv::Timers::After(gameObject(), 2 * kHalfFlip + kMismatchDelay, [this] {
      WrongAnswer();
      ResetGame();
    });
  }
}

void Level_MatchCards::ResetGame() {
  *currentIDCardChoice_ = -1;
  *numMatch_ = 0;
  idCardMatch_->clear();
  for (auto& c : cardsImg) {
    if (!c) continue;
    // A flip still running could otherwise set a face on a card that has just been covered.
    tv::Tweens::Kill(c->transform());
    c->transform()->SetLocalScale({1, 1, 1});
    c->sprite = iconUpsideDown;
  }
  tv::Routines::StopAll(this);
  *isResetting_ = false;
}

TOLVARY_COMPONENT(Level_MatchCards, BaseLevel, TV_FIELDS(cardsImg, iconUpsideDown, tabToPlayObj, tabToPlayBtn) TV_METHODS(Startlevel, OnClickCard));
