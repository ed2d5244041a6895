/*
 * Plays a fight whose outcome depends on whether the mouse was given an item. ChoiceTricky notes
 * the dragged piece, OnEndDragYou checks if it was dropped at the paw, and OnClickFight picks one
 * of two tween sequences. Their callbacks swap the sprites and give the answer, so the result
 * comes with the animation and not with the click.
 */
#include "levels/catalogue/choice/Level_WinBoxingMatch_2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/choice/ChoiceCommon.h"
#include "levels/framework/DragUI.h"

void Level_WinBoxingMatch_2::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  posStart_->clear();
  // An empty entry still gets a zero position, so that index i means the same piece in both lists.
  for (auto& d : trickyDrag) posStart_->push_back(d ? d->transform()->position() : tv::Vec3{});
}

void Level_WinBoxingMatch_2::OnDestroyed() {
  BaseLevel::OnDestroyed();
  // Timers and sequences call back into this level, so both are stopped as it goes away.
  tv::Timers::CancelAll(this);
  if (mouse_Img) tv::Tweens::Kill(mouse_Img->transform());
  if (cat_Img) tv::Tweens::Kill(cat_Img->transform());
}

// Has to be called before OnEndDragYou, which does nothing until a piece is known.
void Level_WinBoxingMatch_2::ChoiceTricky(tv::Transform* curr) { TrickyObj = curr; }

void Level_WinBoxingMatch_2::OnEndDragYou() {
  if (isFight || isMouseTrick || !TrickyObj) return;
  // With no paw position set, the distance comes back as 1e9 and the drop counts as a miss.
  if (choice::FlatDistance(TrickyObj.get(), posHandMouse.get()) < kHandDistance) {
    isMouseTrick = true;
    for (auto& d : trickyDrag)
      if (d) d->SetActiveDrag(false);
    // The mouse's paw holds what it was given.
    const tv::Image* item = TrickyObj->gameObject()->GetComponent<tv::Image>();
    // Both paws get the item's sprite, since the idle one is swapped for the fighting one in
    // mid-punch.
    for (tv::GameObject* hand : {handMouse_Idle.get(), handMouse_Fight.get()}) {
      tv::Image* img = hand ? hand->GetComponent<tv::Image>() : nullptr;
      if (img && item) img->sprite = item->sprite;
    }
    TrickyObj->gameObject()->SetActive(false);
    if (handMouse_Idle) handMouse_Idle->SetActive(true);
    return;
  }
  // A miss sends all the pieces back to their start, not only the one dropped.
  for (size_t i = 0; i < trickyDrag.size() && i < posStart_->size(); ++i)
    if (trickyDrag[i]) trickyDrag[i]->transform()->SetPosition((*posStart_)[i]);
}

void Level_WinBoxingMatch_2::Show(tv::Image* img, const tv::SpriteName& sprite) {
  if (!img) return;
  img->sprite = sprite;
  img->SetNativeSize();
}

void Level_WinBoxingMatch_2::OnClickFight() {
  if (isFight) return;
  isFight = true;
  if (tabTut) tabTut->SetActive(false);
  for (auto& d : trickyDrag)
    if (d) d->SetActiveDrag(false);
  if (!mouse_Img || !cat_Img) return;
  if (isMouseTrick) FightWithTrick();
  else FightWithoutTrick();
}

void Level_WinBoxingMatch_2::FightWithTrick() {
  tv::Transform* mouse = mouse_Img->transform();
  tv::Transform* cat = cat_Img->transform();
  // Read once, so the steps are fixed points: from x = 1 the mouse goes to 1.2, then to 1.05.
  const float x = mouse->position().x;
  // The mouse winds up, swings the thing it holds, and the cat flies out of the ring.
  tv::Tweens::Sequence(mouse)
      .Append(tv::Tweens::MoveX(mouse, x + 0.2f, 0.2f))
      .AppendCallback([this] {
        if (handMouse_Idle) handMouse_Idle->SetActive(false);
        if (handMouse_Fight) handMouse_Fight->SetActive(true);
        Show(mouse_Img.get(), mouse_Fight);
      })
      .Append(tv::Tweens::MoveX(mouse, x + 0.2f - 0.15f, 0.09f))
      .AppendCallback([this, cat, mouse] {
        if (!cat_Img) return;
        // The target is measured from the mouse, not the cat: with the mouse at 1.05 the cat flies
        // to -8.95.
        tv::Tweens::MoveX(cat, mouse->position().x - 10.f, 3.f);
        RightAnswer();
      });
}

void Level_WinBoxingMatch_2::FightWithoutTrick() {
  tv::Transform* mouse = mouse_Img->transform();
  // From x = 1 the mouse goes to 1.1, back to 0.6, and after the short pause flies off towards
  // 10.6.
  const float x = mouse->position().x;
  // Bare paws: the mouse lunges, the cat hits back and the mouse flies out.
  tv::Tweens::Sequence(mouse)
      .Append(tv::Tweens::MoveX(mouse, x + 0.1f, 0.5f))
      .AppendCallback([this] { Show(mouse_Img.get(), mouse_Fight); })
      .Append(tv::Tweens::MoveX(mouse, x + 0.1f - 0.5f, 0.5f))
      .AppendInterval(0.15f)
      .AppendCallback([this, mouse] {
        Show(cat_Img.get(), cat_Fight);
        Show(mouse_Img.get(), mouse_Idle);
        tv::Tweens::MoveX(mouse, mouse->position().x + 10.f, 3.f);
        WrongAnswer();
        // The reset comes half a second into the mouse's three-second flight, so the level doesn't
        // wait for it to land.
        tv::Timers::After(this, kReloadSeconds, [this] { ResetLevel(); });
      });
}

TOLVARY_COMPONENT(Level_WinBoxingMatch_2, BaseLevel,
    TV_FIELDS(trickyDrag, posHandMouse, handMouse_Idle, handMouse_Fight, mouse_Img, mouse_Idle, mouse_Fight, cat_Img,
              cat_Idle, cat_Fight, tabTut, isMouseTrick, isFight)
    TV_METHODS(ChoiceTricky, OnEndDragYou, OnClickFight));
