// The reward draws (lucky chances, bar values, which character cheers) have a generator of
// their own, so opening a reward never changes the random choices a level makes.
#pragma once
#include <random>

#include "engine/core/Random.h"

namespace RewardRandom {
inline std::mt19937& Engine() {
  static std::mt19937 e(std::random_device{}());
  return e;
}
// Play scripts seed it with their own seed, so a solution draws the same rewards every run.
inline void Seed(unsigned seed) { Engine().seed(seed); }
// [minInclusive, maxExclusive); min when the range is empty.
inline int Range(int minInclusive, int maxExclusive) {
  return tv::UniformInt(Engine(), minInclusive, maxExclusive);
}
}  // namespace RewardRandom
