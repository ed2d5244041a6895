/*
 * Evaluates a float curve through timed keys with cubic Hermite interpolation, and reads such
 * curves from JSON. Keys stay sorted by time, because evaluation finds its segment by binary
 * search. Loaded keys go through the sorting constructor, so a list may give them in any order.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace tv {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys sharing a time keep their given order; the later one supplies the value from
  // that time on.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(Keyframe k) {
  // Inserts after keys of equal time, matching the constructor's order for ties.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), k.time,
                             [](float t, const Keyframe& key) { return t < key.time; });
  keys_.insert(it, k);
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // A finite t here lies strictly between the first and last times, so a later key exists and has
  // one before it.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& key) { return x < key.time; });
  const Keyframe& k1 = *it;
  const Keyframe& k0 = *(it - 1);
  float dt = k1.time - k0.time;
  if (dt <= 0) return k1.value;
  float s = (t - k0.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  // Tangents are slopes per unit of time, so dt scales them to s. With flat keys (0, 0) and (2,
  // 10), t = 0.5 gives s = 0.25, h01 = 0.15625 and a result of 1.5625.
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal end tangents matching the slope reduce the cubic to a straight line.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

namespace {
bool ReadKey(const Json& j, Keyframe& k, LoadContext& ctx) {
  if (j.is_array() && (j.size() == 2 || j.size() == 4)) {
    // The two-number form leaves both tangents at 0, so the curve is flat at that key.
    float v[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) { ctx.Error("a curve key holds numbers"); return false; }
      v[i] = j[i].get<float>();
    }
    k = {v[0], v[1], v[2], v[3]};
    return true;
  }
  if (j.is_object()) {
    static const char* kNames[] = {"time", "value", "inTangent", "outTangent"};
    float* dst[] = {&k.time, &k.value, &k.inTangent, &k.outTangent};
    for (auto it = j.begin(); it != j.end(); ++it) {
      int idx = -1;
      for (int i = 0; i < 4; ++i)
        if (it.key() == kNames[i]) idx = i;
      if (idx < 0) { ctx.Error("unknown curve key field '" + it.key() + "'"); return false; }
      if (!it.value().is_number()) { ctx.Error("curve key field '" + it.key() + "' must be a number"); return false; }
      *dst[idx] = it.value().get<float>();
    }
    return true;
  }
  ctx.Error("a curve key is [time, value], [time, value, inTangent, outTangent] or an object");
  return false;
}
}  // namespace

bool ReadField(const Json& j, AnimationCurve& out, LoadContext& ctx) {
  const Json* list = &j;
  if (j.is_object()) {
    auto it = j.find("keys");
    if (it == j.end() || j.size() != 1) { ctx.Error("a curve object has exactly one field, \"keys\""); return false; }
    list = &*it;
  }
  if (!list->is_array()) { ctx.Error("expected a curve (a list of keys)"); return false; }
  std::vector<Keyframe> keys;
  for (const Json& k : *list) {
    Keyframe key;
    if (!ReadKey(k, key, ctx)) return false;
    keys.push_back(key);
  }
  // Assigned only once every key has parsed, so a failed read leaves out unchanged.
  out = AnimationCurve(std::move(keys));
  return true;
}

}  // namespace tv
