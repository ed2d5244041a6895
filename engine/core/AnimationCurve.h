// A curve of keyframes with tangents, evaluated by cubic Hermite segments: the custom
// ease of tweens and any other authored 0..1 shape.
//
// In templates a curve is a list of keys, each [time, value] or [time, value, inTangent,
// outTangent] or {"time", "value", "inTangent", "outTangent"}; {"keys": [...]} also reads.
//   "curve": [[0, 0, 0, 2], [1, 1, 0, 0]]
#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tv {

struct LoadContext;
using Json = nlohmann::json;

struct Keyframe {
  float time = 0, value = 0;
  float inTangent = 0, outTangent = 0;  // slopes (value per time) on each side of the key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Before the first key: the first value; after the last: the last value.
  float Evaluate(float t) const;
  // Adds a key, keeping the keys sorted by time.
  void AddKey(Keyframe k);
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat tangents at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

 private:
  std::vector<Keyframe> keys_;
};

// Template reader (see the header comment for the forms).
bool ReadField(const Json& j, AnimationCurve& out, LoadContext& ctx);

}  // namespace tv
