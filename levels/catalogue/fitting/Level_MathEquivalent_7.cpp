/*
 * Snaps digit tiles into boxes and checks the sum when the last box is filled. Tile and box point
 * at each other's state, remberIndexParent on one side and isHasNumberOn with value on the other,
 * and every drop must update both.
 */
#include "levels/catalogue/fitting/Level_MathEquivalent_7.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "levels/catalogue/fitting/FittingCommon.h"

void Level_MathEquivalent_7::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (auto& n : numbers)
    if (n.objectNumber) n.remberPos = n.objectNumber->position();
}

void Level_MathEquivalent_7::OnEndDragObject(int index) {
  if (IsSolved() || index < 0 || index >= static_cast<int>(numbers.size())) return;
  NumberScene& tile = numbers[index];
  tv::Transform* t = tile.objectNumber.get();
  if (!t) return;
  int found = -1;
  for (int i = 0; i < static_cast<int>(farmes.size()); ++i) {
    const FarmeScene& f = farmes[i];
    // The tile's own box is still marked as taken here, so dropping it back there finds nothing
    // and sends it to the tray.
    if (f.isHasNumberOn || !f.objectFarme) continue;
    if (fitting::Dist2D(t, f.objectFarme.get()) <= kReach) {
      found = i;
      break;
    }
  }
  const int before = tile.remberIndexParent;
  auto freeBefore = [&] {
    if (before >= 0 && before < static_cast<int>(farmes.size())) {
      farmes[before].isHasNumberOn = false;
      farmes[before].value = -1;
    }
  };
  tv::Tweens::Kill(t);
  if (found < 0) {
    tv::Tweens::Move(t, tile.remberPos, kSlideSeconds);
    if (parentNumberFirst) t->SetParent(parentNumberFirst.get(), true);
    freeBefore();
    tile.remberIndexParent = -1;
    return;
  }
  freeBefore();
  FarmeScene& slot = farmes[found];
  // Judge counts a box's children, so the tile must change parent before it runs; the slide may
  // still be under way.
  t->SetParent(slot.objectFarme.get(), true);
  tv::Tweens::Move(t, slot.objectFarme->position(), kSlideSeconds);
  slot.value = tile.value;
  slot.isHasNumberOn = true;
  tile.remberIndexParent = found;
  Judge();
}

void Level_MathEquivalent_7::Judge() {
  if (static_cast<int>(farmes.size()) != kFrames) return;
  for (const FarmeScene& f : farmes)
    if (!f.objectFarme || f.objectFarme->childCount() == 0) return;
  int s[kFrames];
  for (int i = 0; i < kFrames; ++i) s[i] = farmes[i].value;
  // Boxes 3, 1, 2, 5, 4, 0, 7 give 300 + 10 + 2 + 5 + 90 = 407 on the left and 400 + 0 + 7 on the
  // right.
  if (s[0] * 100 + s[1] * 10 + s[2] + s[3] + kAdded == s[4] * 100 + s[5] * 10 + s[6])
    RightAnswer();
  else
    WrongAnswer();
}

TOLVARY_COMPONENT(Level_MathEquivalent_7, BaseLevel,
    TV_FIELDS(numbers, farmes, parentNumberFirst)
    TV_METHODS(OnEndDragObject));
