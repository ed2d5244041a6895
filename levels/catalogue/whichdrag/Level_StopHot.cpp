/*
 * BeginDrag records where a piece was, and either end-drag method asks TakeOff whether it went far
 * enough from the boy. Pieces that did are counted, locked, ticked and faded; the others go back.
 * Judge runs after each release and ends the level at kPieces.
 */
#include "levels/catalogue/whichdrag/Level_StopHot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TweenExt.h"
#include "levels/framework/DragUI.h"

void Level_StopHot::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (auto* b : {theFan.get(), theWaterbucket.get(), theIceCream.get()})
    if (b) b->onClick.AddListener([this] { WrongAnswer(); });
}

void Level_StopHot::BeginDrag(tv::Transform* tran) {
  // Overwritten at every drag, so a piece returns to where its latest drag began.
  if (tran) (*starts_)[tran->instanceId()] = tran->position();
}

float Level_StopHot::DistanceFromBoy(const tv::Transform* tran) const {
  // A missing piece or boy reads as distance 0, which TakeOff treats as not taken off.
  if (!tran || !transformBoy) return 0;
  tv::Vec3 c[4];
  transformBoy->GetWorldCorners(c);
  const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  const tv::Vec3 p = tran->position();
  // Within the box's span both differences are negative, so 0 wins. With x from 1 to 3, a point at
  // 3.4 gives max(-2.4, 0, 0.4) = 0.4; if y is inside, the distance is 0.4, beyond kOffBy.
  const float dx = std::max({minX - p.x, 0.0f, p.x - maxX});
  const float dy = std::max({minY - p.y, 0.0f, p.y - maxY});
  return std::sqrt(dx * dx + dy * dy + p.z * p.z);
}

tv::Image* Level_StopHot::Tick(tv::Transform* tran) {
  if (!tickV) return nullptr;
  tv::GameObject* tick = tv::Instantiate(tickV.get(), tran, false);
  if (!tick) return nullptr;
  tick->transform()->SetLocalPosition({0, 0, 0});
  tick->SetActive(true);
  return tick->GetComponent<tv::Image>();
}

bool Level_StopHot::TakeOff(tv::Transform* tran) {
  if (!tran || IsSolved()) return false;
  DragUI* drag = tran->gameObject()->GetComponent<DragUI>();
  if (drag && !drag->isCanActive) return false;  // already taken off
  if (DistanceFromBoy(tran) < kOffBy) {
    auto it = starts_->find(tran->instanceId());
    // A piece with no recorded start stays where it was dropped, still uncounted.
    if (it != starts_->end()) tran->SetPosition(it->second);
    return false;
  }
  ++countItems;
  if (drag) drag->SetActiveDrag(false);
  return true;
}

void Level_StopHot::EndDrag(tv::Transform* tran) {
  if (TakeOff(tran)) {
    tv::Image* tick = Tick(tran);
    // The tick may be destroyed before the fade ends, so the callback holds a ref and tests it.
    tv::Ref<tv::Image> tickRef(tick);
    if (tv::Image* img = tran->gameObject()->GetComponent<tv::Image>()) {
      tv::DoFade(img, 0, kFadeSeconds)->SetUpdate(true)->OnComplete([tickRef] {
        if (tickRef) tickRef->gameObject()->SetActive(false);
      });
    }
  }
  Judge();
}

void Level_StopHot::EndDragShoe(tv::Transform* tran) {
  if (TakeOff(tran)) {
    tv::Image* tick = Tick(tran);
    tv::Ref<tv::Image> tickRef(tick);
    // A shoe piece keeps its pictures in its first two children, so those are faded instead of its
    // own image.
    for (int i = 0; i < 2 && i < tran->childCount(); ++i) {
      tv::Image* img = tran->GetChild(i)->gameObject()->GetComponent<tv::Image>();
      if (!img) continue;
      auto fade = tv::DoFade(img, 0, kFadeSeconds)->SetUpdate(true);
      // One of the two equal fades is enough to hide the shared tick.
      if (i == 0) fade->OnComplete([tickRef] {
        if (tickRef) tickRef->gameObject()->SetActive(false);
      });
    }
  }
  Judge();
}

void Level_StopHot::Judge() {
  // IsSolved keeps later releases from answering again.
  if (countItems < kPieces || IsSolved()) return;
  if (theBoy_Happy) theBoy_Happy->SetActive(true);
  if (transformBoy) transformBoy->gameObject()->SetActive(false);
  RightAnswer();
}

TOLVARY_COMPONENT(Level_StopHot, BaseLevel,
    TV_FIELDS(theFan, theWaterbucket, theIceCream, transformBoy, theBoy_Happy, tickV, countItems)
    TV_METHODS(BeginDrag, EndDrag, EndDragShoe));
