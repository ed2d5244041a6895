// What the two picture-pairing levels share: the selection and the pair test.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "levels/framework/BaseLevel.h"

namespace pairs {

constexpr int kPairs = 5;                            // pairs on the board
constexpr float kReloadSeconds = 1.0f;               // a mismatch reloads the board this much later
constexpr tv::Color kSelected{1.0f, 0.85f, 0.0f, 1}; // the tint of the picked tile

// The picked tile of a pairing board and the pairs found so far.
struct Board {
  int selectedIndex = -1;
  int selectedId = -1;
  int found = 0;
};

enum class Tap { Selected, Ignored, Matched, Mismatch };

// One tap on tile `index` showing picture `id`. A second tap on the picked tile is ignored:
// a tile never pairs with itself.
Tap Decide(Board& board, int index, int id);

// Tints the tile's own image (the picked look) or gives it back its white.
void Tint(tv::GameObject* tile, bool picked);

// One tap played on the board of `tiles` (references to the tile components): the picked tile
// tinted, a matched pair taken off the board. Returns what the tap was; the level answers.
template <class Tiles>
Tap Play(Board& board, const Tiles& tiles, int index, int id) {
  auto tile = [&](int i) -> tv::GameObject* { return tiles[i] ? tiles[i]->gameObject() : nullptr; };
  const int previous = board.selectedIndex;
  const Tap tap = Decide(board, index, id);
  if (tap == Tap::Selected) Tint(tile(index), true);
  if (tap == Tap::Matched)
    for (int i : {previous, index})
      if (tv::GameObject* g = tile(i)) g->SetActive(false);
  return tap;
}

// One tap on a board in play, answered: the last pair found answers right, a mismatch wrong.
// Taps on tiles the board does not have are ignored.
template <class Tiles>
void Answer(BaseLevel& level, Board& board, const Tiles& tiles, int index, int id) {
  if (index < 0 || index >= static_cast<int>(tiles.size())) return;
  switch (Play(board, tiles, index, id)) {
    case Tap::Matched:
      if (board.found >= kPairs) level.RightAnswer();
      break;
    case Tap::Mismatch:
      level.WrongAnswer();
      break;
    case Tap::Selected:
    case Tap::Ignored:
      break;
  }
}

// A lost board, from the level's WrongAnswer: the board is over (no tap or tick counts until it
// comes back), the wrong answer is given, and the level reloads a moment later.
void Lose(BaseLevel& level, bool& failed);

}  // namespace pairs
