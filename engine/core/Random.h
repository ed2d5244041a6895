// The game's random numbers: one seeded generator (play scripts set the seed).
#pragma once
#include <cstdint>
#include <random>
#include <vector>

namespace tv {

struct Random {
  static std::mt19937& Engine() { static std::mt19937 e(std::random_device{}()); return e; }
  static void Seed(uint32_t s) { Engine().seed(s); }
  // [minInclusive, maxExclusive); returns min when the range is empty.
  static int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
  }
  // [min, max]
  static float Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(Engine());
  }
  static float Value() { return Range(0.f, 1.f); }
  template <class T> static void Shuffle(std::vector<T>& v) {
    for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[Range(0, static_cast<int>(i))]);
  }
};

}  // namespace tv
