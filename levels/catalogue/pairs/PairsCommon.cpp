/*
 * Holds the pairing rules: Decide changes only the board's state and leaves tinting and answers to
 * its callers, while Lose ends a board once.
 */
#include "levels/catalogue/pairs/PairsCommon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "levels/framework/Helper.h"

namespace pairs {

Tap Decide(Board& board, int index, int id) {
  if (board.selectedIndex < 0) {
    board.selectedIndex = index;
    board.selectedId = id;
    return Tap::Selected;
  }
  if (index == board.selectedIndex) return Tap::Ignored;
  // A mismatch keeps the first tile selected; only a match clears the selection.
  if (id != board.selectedId) return Tap::Mismatch;
  board.selectedIndex = board.selectedId = -1;
  ++board.found;
  return Tap::Matched;
}

void Tint(tv::GameObject* tile, bool picked) {
  if (!tile) return;
  if (auto* img = tile->GetComponent<tv::Image>()) img->color = picked ? kSelected : tv::Color::White();
}

void Lose(BaseLevel& level, bool& failed) {
  if (level.IsSolved() || failed) return;
  failed = true;
  // Qualified on purpose: a virtual call would re-enter the level's override and Lose, which
  // returns at once because failed is already set.
  level.BaseLevel::WrongAnswer();
  level.ResetLevelAfter(kReloadSeconds);
}

}  // namespace pairs
