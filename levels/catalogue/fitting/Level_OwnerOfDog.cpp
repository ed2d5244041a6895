/*
 * Turns the dog meeting the thief into a chase, after which the owner's button gives the right
 * answer. ChoiceDog records whether the dog is held, and OnFrame measures the distance only while
 * it is. Chase sets isEnd_, which stops further checks and switches what CheckAnswer reports.
 */
#include "levels/catalogue/fitting/Level_OwnerOfDog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/fitting/FittingCommon.h"

void Level_OwnerOfDog::OnFirstFrame() {
  for (auto* b : {&keTrom, &ongGia, &baGia, &duaTre})
    if (*b) wrongButtons.push_back(*b);
  BaseLevel::OnFirstFrame();
  // The owner is kept out of wrongButtons because his tap changes meaning; his own listener
  // decides by isEnd_.
  if (man) man->onClick.AddListener(std::function<void()>([this] { CheckAnswer(); }));
}

void Level_OwnerOfDog::ChoiceDog(bool held) { held_ = held; }

void Level_OwnerOfDog::OnFrame() {
  BaseLevel::OnFrame();
  if (isEnd_ || !held_ || !keTrom || !dogObj) return;
  if (fitting::Dist2D(keTrom->transform(), dogObj.get()) <= kReach) Chase();
}

void Level_OwnerOfDog::Chase() {
  isEnd_ = true;
  held_ = false;
  dogObj->gameObject()->SetActive(false);
  if (tv::Image* img = keTrom->gameObject()->GetComponent<tv::Image>()) img->sprite = keTromRun;
  if (!man) return;
  if (tv::Image* img = man->gameObject()->GetComponent<tv::Image>()) {
    img->sprite = manRun;
    // The native size depends on the sprite, so it is applied after the swap.
    img->SetNativeSize();
  }
  if (posManRun) tv::Tweens::Move(man->transform(), posManRun->position(), kRunSeconds)->SetUpdate(true);
}

void Level_OwnerOfDog::CheckAnswer() {
  if (isEnd_)
    RightAnswer();
  else
    WrongAnswer();
}

TOLVARY_COMPONENT(Level_OwnerOfDog, BaseLevel,
    TV_FIELDS(man, keTrom, ongGia, baGia, duaTre, dogObj, keTromRun, manRun, posManRun)
    TV_METHODS(ChoiceDog, CheckAnswer));
