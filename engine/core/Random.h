// The game's random numbers: one seeded generator (play scripts set the seed).
//
// The standard distributions are not the same on every standard library: with one seed,
// std::uniform_int_distribution gives other numbers under libc++ than under libstdc++. A
// seeded run (a play script, a soak) must draw the same everywhere, so every range is mapped
// from the generator's raw 32-bit output here, in our own code; mt19937's raw output is fixed
// by the C++ standard.
#pragma once
#include <cstdint>
#include <random>
#include <vector>

namespace tv {

// A uniform integer in [0, span) for span >= 1, from a generator of full 32-bit words
// (multiply and keep the high word, redrawing the few low words that would bias it).
template <class G> uint32_t UniformBelow(G& g, uint32_t span) {
  static_assert(G::min() == 0 && G::max() == 0xffffffffu, "needs a generator of 32-bit words");
  uint64_t m = uint64_t(uint32_t(g())) * span;
  if (uint32_t(m) < span) {
    const uint32_t threshold = uint32_t(0u - span) % span;
    while (uint32_t(m) < threshold) m = uint64_t(uint32_t(g())) * span;
  }
  return uint32_t(m >> 32);
}
// A uniform integer in [minInclusive, maxExclusive); min when the range is empty.
template <class G> int UniformInt(G& g, int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint32_t span = uint32_t(int64_t(maxExclusive) - minInclusive);
  return int(int64_t(minInclusive) + UniformBelow(g, span));
}
// A uniform float in [0, 1) from 24 bits, a double from 53 bits (two words).
template <class G> float Uniform01f(G& g) { return float(uint32_t(g()) >> 8) * (1.0f / 16777216.0f); }
template <class G> double Uniform01d(G& g) {
  const uint64_t hi = uint32_t(g()) >> 5, lo = uint32_t(g()) >> 6;  // 27 + 26 bits
  return double((hi << 26) | lo) * (1.0 / 9007199254740992.0);
}
// min + (max - min) * u: in [min, max] (max itself only by rounding); min when max <= min.
// The float form multiplies in double, where the product of two floats is exact, so a fused
// multiply-add (which some compilers use on phones) rounds it the same way as two steps.
template <class G> float UniformReal(G& g, float min, float max) {
  if (max <= min) return min;
  const float span = max - min;
  const float r = static_cast<float>(double(min) + double(span) * double(Uniform01f(g)));
  return r < max ? r : max;
}
template <class G> double UniformReal(G& g, double min, double max) {
  if (max <= min) return min;
  const double r = min + (max - min) * Uniform01d(g);
  return r < max ? r : max;
}
// Fisher-Yates with UniformInt (std::shuffle also differs between libraries).
template <class T, class G> void ShuffleWith(G& g, std::vector<T>& v) {
  for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[UniformInt(g, 0, static_cast<int>(i))]);
}

struct Random {
  static std::mt19937& Engine() { static std::mt19937 e(std::random_device{}()); return e; }
  static void Seed(uint32_t s) { Engine().seed(s); }
  // [minInclusive, maxExclusive); returns min when the range is empty.
  static int Range(int minInclusive, int maxExclusive) { return UniformInt(Engine(), minInclusive, maxExclusive); }
  // [min, max]
  static float Range(float min, float max) { return UniformReal(Engine(), min, max); }
  static float Value() { return Range(0.f, 1.f); }
  template <class T> static void Shuffle(std::vector<T>& v) { ShuffleWith(Engine(), v); }
};

}  // namespace tv
