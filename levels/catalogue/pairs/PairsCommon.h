// What the two picture-pairing levels share: the selection and the pair test.
#pragma once
#include "engine/core/Math.h"

namespace tv { class GameObject; }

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

}  // namespace pairs
