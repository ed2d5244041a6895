/*
 * Plays keyframe clips on a Transform tree, with four component players on top. Each frame Update
 * turns the frame delta into a Tick, Tick advances a ClipPlayback, and that samples its clip:
 * every track is evaluated at the current time and the resulting key is written to the property
 * the track names. Clips are looked up by name when playback starts, and playback then runs on its
 * own clip member. Completion is reported once, by the step that reaches the end of a non-looping
 * clip, and the players turn it into callbacks or transitions.
 */
#include "engine/ui/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace tv {

// ---- keys -----------------------------------------------------------------

template <> bool ReadField<AnimKey>(const Json& j, AnimKey& out, LoadContext& ctx) {
  // Both key forms, [0.5, 1] and {"time": 0.5, "value": 1}, are reduced to these two pointers, so
  // one piece of code below parses them.
  const Json* t = nullptr;
  const Json* v = nullptr;
  if (j.is_array() && j.size() == 2) {
    t = &j[0];
    v = &j[1];
  } else if (j.is_object() && j.contains("time") && j.contains("value")) {
    t = &j["time"];
    v = &j["value"];
  }
  if (!t || !t->is_number()) {
    ctx.Error("expected a key [time, value] or {\"time\": t, \"value\": v}");
    return false;
  }
  out.time = t->get<float>();
  // Both holders are emptied first because a key carries either numbers or text, and Numbers()
  // looks at the text before the value.
  out.value.clear();
  out.text.clear();
  // Booleans become 1 or 0, which ApplyProperty later reads back for "active" with a 0.5
  // threshold.
  if (v->is_boolean()) {
    out.value.push_back(v->get<bool>() ? 1.f : 0.f);
  } else if (v->is_number()) {
    out.value.push_back(v->get<float>());
  } else if (v->is_string()) {
    out.text = v->get<std::string>();
    if (out.text.rfind('#', 0) != 0) RecordAssetUse(AssetKind::Sprite, out.text, ctx);  // not a colour: a sprite
  } else if (v->is_array() && !v->empty() && v->size() <= 4) {
    for (const Json& e : *v) {
      if (!e.is_number()) {
        ctx.Error("key values must be numbers");
        return false;
      }
      out.value.push_back(e.get<float>());
    }
  } else {
    ctx.Error("expected a key value: a number, a bool, a string or 2..4 numbers");
    return false;
  }
  return true;
}

namespace {

// The numbers of a key; colours given as text are parsed.
std::vector<float> Numbers(const AnimKey& k) {
  // Text that does not parse as a colour falls back to the numeric value. That is empty for a key
  // read from a JSON string, and ApplyProperty then leaves the property alone.
  if (!k.text.empty()) {
    Color c;
    if (Color::Parse(k.text, &c)) return {c.r, c.g, c.b, c.a};
  }
  return k.value;
}

// An interpolated key carries only numbers, so a blended sprite key would lose its name. An
// "active" flag has no in-between state either, so both hold the earlier key until the next one is
// reached.
bool AlwaysSteps(const std::string& property) { return property == "sprite" || property == "active"; }

// "localPosition.x" -> ("localPosition", 0); no suffix -> -1.
std::string SplitProperty(const std::string& prop, int* component) {
  *component = -1;
  size_t dot = prop.rfind('.');
  // Only a suffix of exactly one character counts as a component. "color.a" gives ("color", 3),
  // while a longer suffix or an unknown letter leaves the name whole with component -1.
  if (dot == std::string::npos || dot + 2 != prop.size()) return prop;
  char c = prop[dot + 1];
  int idx = c == 'x' || c == 'r' ? 0 : c == 'y' || c == 'g' ? 1 : c == 'z' || c == 'b' ? 2 : c == 'a' ? 3 : -1;
  if (idx < 0) return prop;
  *component = idx;
  return prop.substr(0, dot);
}

// Overwrites only the parts of cur that the key supplies, which is why callers pass in the current
// value. With a component, v[0] goes there, and index 3 is ignored. A lone number sets x, or both
// x and y when uniform2 is set, so a scale key of 2 turns (1, 1, 1) into (2, 2, 1). Indexing from
// &cur.x relies on x, y and z being consecutive floats.
Vec3 Apply3(Vec3 cur, const std::vector<float>& v, int component, bool uniform2) {
  if (v.empty()) return cur;
  float* p = &cur.x;
  if (component >= 0) {
    if (component < 3) p[component] = v[0];
  } else if (v.size() == 1) {
    if (uniform2) {
      cur.x = cur.y = v[0];
    } else {
      cur.x = v[0];
    }
  } else {
    for (size_t i = 0; i < v.size() && i < 3; ++i) p[i] = v[i];
  }
  return cur;
}

// Goes through Apply3 with a spare z that is dropped, so a "z" component or a third number has no
// effect here.
Vec2 Apply2(Vec2 cur, const std::vector<float>& v, int component) {
  Vec3 r = Apply3({cur.x, cur.y, 0}, v, component, false);
  return {r.x, r.y};
}

Graphic* GraphicOf(GameObject* g) { return g->GetComponent<Graphic>(); }

// Writes one evaluated key to one object. "active" and "sprite" return before the numeric path
// because they need the raw flag or name; an unknown property, or one whose component is absent
// from the object, is silently ignored.
void ApplyProperty(Transform* t, const std::string& property, const AnimKey& k) {
  GameObject* go = t->gameObject();
  int comp = -1;
  std::string base = SplitProperty(property, &comp);
  if (base == "active") {
    bool on = !k.value.empty() && k.value[0] > 0.5f;
    // SetActive is called only on a real change, since sampling repeats this every frame.
    if (go->activeSelf() != on) go->SetActive(on);
    return;
  }
  if (base == "sprite") {
    if (auto* img = go->GetComponent<Image>()) img->sprite = k.text;
    else if (auto* sr = go->GetComponent<SpriteRenderer>()) sr->sprite = k.text;
    return;
  }
  std::vector<float> v = Numbers(k);
  if (v.empty()) return;
  if (base == "localPosition") {
    t->SetLocalPosition(Apply3(t->localPosition(), v, comp, false));
  } else if (base == "anchoredPosition") {
    t->SetAnchoredPosition(Apply2(t->anchoredPosition(), v, comp));
  } else if (base == "localEulerAngles") {
    Vec3 e = t->localEulerAngles();
    if (comp < 0 && v.size() == 1) e.z = v[0];  // a lone number turns in the screen's plane
    else e = Apply3(e, v, comp, false);
    t->SetLocalEulerAngles(e);
  } else if (base == "localScale") {
    t->SetLocalScale(Apply3(t->localScale(), v, comp, true));
  } else if (base == "sizeDelta") {
    t->SetSizeDelta(Apply2(t->sizeDelta(), v, comp));
  } else if (base == "color") {
    if (Graphic* g = GraphicOf(go)) {
      float* c = &g->color.r;
      if (comp >= 0) c[comp] = v[0];
      else for (size_t i = 0; i < v.size() && i < 4; ++i) c[i] = v[i];
    }
  } else if (base == "alpha") {
    // A CanvasGroup takes precedence; the Graphic's own alpha is changed only when there is no
    // group.
    if (auto* cg = go->GetComponent<CanvasGroup>()) cg->alpha = v[0];
    else if (Graphic* g = GraphicOf(go)) g->color.a = v[0];
  } else if (base == "fillAmount") {
    if (auto* img = go->GetComponent<Image>()) img->fillAmount = v[0];
  }
}

}  // namespace

// ---- clips ----------------------------------------------------------------

float AnimationClip::Duration() const {
  // An explicit length wins even if keys lie beyond it; otherwise the latest key decides.
  if (length > 0) return length;
  float d = 0;
  for (const AnimTrack& tr : tracks)
    for (const AnimKey& k : tr.keys) d = std::max(d, k.time);
  return d;
}

// Expects keys in ascending time order. Outside the key range the first or last key is returned
// unchanged, text included. The search stops at the first key later than time, so where two inner
// keys share a time the later one wins, giving an instant jump.
AnimKey AnimationClip::Evaluate(const AnimTrack& track, float time) {
  const auto& keys = track.keys;
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front();
  if (time >= keys.back().time) return keys.back();
  size_t i = 1;
  while (i < keys.size() && keys[i].time <= time) ++i;
  const AnimKey& a = keys[i - 1];
  const AnimKey& b = keys[i];
  if (track.interpolation == "step" || AlwaysSteps(track.property) || b.time <= a.time) return a;
  std::vector<float> va = Numbers(a), vb = Numbers(b);
  // Keys of different lengths: the shorter takes the rest from the longer (a lone scale
  // number stands for x and y).
  auto widen = [&](std::vector<float>& s, const std::vector<float>& l) {
    if (s.empty() || s.size() >= l.size()) return;
    // Decided before the loop because s grows inside it. For localScale, [2] against [1, 3, 4]
    // becomes [2, 2, 4]; for other properties it becomes [2, 3, 4].
    bool uniform = s.size() == 1 && track.property == "localScale";
    for (size_t i = s.size(); i < l.size(); ++i) s.push_back(uniform && i == 1 ? s[0] : l[i]);
  };
  widen(va, vb);
  widen(vb, va);
  // With keys at 1 s and 3 s, time 1.5 gives f = 0.25, so 10 to 20 yields 12.5. Angles are blended
  // as plain numbers too: 350 to 10 passes through 180.
  float f = (time - a.time) / (b.time - a.time);
  AnimKey out;
  out.time = time;
  size_t n = std::min(va.size(), vb.size());
  out.value.resize(n);
  for (size_t c = 0; c < n; ++c) out.value[c] = va[c] + (vb[c] - va[c]) * f;
  return out;
}

void AnimationClip::Sample(Transform* root, float time) const {
  if (!root) return;
  float d = Duration();
  // Looping wraps into [0, d): with d = 2, time 5 samples 1 and -0.5 samples 1.5. Exactly d
  // therefore shows the first pose, whereas a non-looping clip clamps and holds its last.
  if (loop && d > 0) {
    time = std::fmod(time, d);
    if (time < 0) time += d;
  } else if (d > 0) {
    time = Clamp(time, 0.f, d);
  }
  for (const AnimTrack& tr : tracks) {
    Transform* t = tr.path.empty() ? root : root->Find(tr.path);
    if (!t || tr.keys.empty()) continue;
    ApplyProperty(t, tr.property, Evaluate(tr, time));
  }
}

// The first clip wins when names repeat. The pointer refers into the vector, so it must not be
// kept across changes to it.
const AnimationClip* FindClip(const std::vector<AnimationClip>& clips, const std::string& name) {
  for (const AnimationClip& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

void ClipPlayback::Start(Transform* root, const AnimationClip& c, bool looping) {
  clip = c;
  // The caller's choice overrides the clip's own flag, because Sample reads clip.loop. A one-shot
  // playback must clamp at the end; with the flag left on, the final sample would wrap to the
  // first pose.
  clip.loop = looping;
  name = c.name;
  time = 0;
  loop = looping;
  playing = true;
  // The first pose is applied at once, without waiting for the next Step.
  clip.Sample(root, 0);
}

// Returns true only on the step in which a non-looping clip ends, after applying the final pose.
// Time is pinned to the duration there, but for loops it keeps growing and only Sample wraps it.
bool ClipPlayback::Step(Transform* root, float dt) {
  if (!playing) return false;
  time += dt;
  float d = clip.Duration();
  if (!loop && time >= d) {
    time = d;
    playing = false;
    clip.Sample(root, d);
    return true;
  }
  clip.Sample(root, time);
  return false;
}

// Loops go past 1: time 3 in a 2 s clip gives 1.5, so an exit time of 0.5 stays met after the
// first half pass. A clip with no duration counts as finished.
float ClipPlayback::NormalizedTime() const {
  float d = clip.Duration();
  return d > 0 ? time / d : 1.f;
}

namespace {
float FrameDelta(bool unscaled) { return unscaled ? Time::unscaledDeltaTime : Time::deltaTime; }
}  // namespace

// ---- Animation ------------------------------------------------------------

void Animation::OnEnable() {
  if (playAutomatically && !clip.empty()) Play(clip);
}

void Animation::Update() { Tick(FrameDelta(useUnscaledTime) * speed); }

bool Animation::Play(const std::string& name) {
  const AnimationClip* c = FindClip(clips, name);
  if (!c) {
    Log::Warning("[Animation] no clip \"" + name + "\" on " + transform()->Path());
    return false;
  }
  state_->Start(transform(), *c, c->loop);
  return true;
}

void Animation::Stop() { state_->playing = false; }

void Animation::Tick(float dt) {
  if (state_->Step(transform(), dt)) onComplete.Invoke(EventArg(state_->name));
}

// ---- Animator -------------------------------------------------------------

void Animator::InitParameters() {
  // Runs once, so disabling and enabling again keeps parameter values, though OnEnable still
  // restarts the start state. Triggers begin unset whatever value they declare.
  if (*initialised_) return;
  *initialised_ = true;
  for (const AnimatorParameter& p : parameters) {
    if (p.type == "Trigger") (*triggers_)[p.name] = false;
    else (*values_)[p.name] = p.value;
  }
}

void Animator::Awake() { InitParameters(); }

void Animator::OnEnable() {
  InitParameters();
  std::string start = defaultState.empty() && !states.empty() ? states.front().name : defaultState;
  Play(start);
}

// A state without a matching clip gets a fresh playback bearing the state's name. Otherwise the
// playback carries the clip's name, so compare states through current_, not through playback_.
void Animator::Enter(const AnimatorState* s) {
  *current_ = s ? *s : AnimatorState{};
  const AnimationClip* c = s ? FindClip(clips, s->clip) : nullptr;
  if (c) {
    playback_->Start(transform(), *c, s->loop);
  } else {
    *playback_ = ClipPlayback{};
    playback_->name = s ? s->name : "";
  }
}

void Animator::Play(const std::string& stateName) {
  for (const AnimatorState& s : states)
    if (s.name == stateName) {
      Enter(&s);
      return;
    }
  if (!stateName.empty()) Log::Warning("[Animator] no state \"" + stateName + "\"");
}

void Animator::SetBool(const std::string& name, bool value) { (*values_)[name] = value; }

bool Animator::GetBool(const std::string& name) const {
  auto it = values_->find(name);
  return it != values_->end() && it->second;
}

void Animator::SetTrigger(const std::string& name) { (*triggers_)[name] = true; }
void Animator::ResetTrigger(const std::string& name) { (*triggers_)[name] = false; }

// Takes at most one transition per call, the first in list order whose exit time and conditions
// all hold. A transition with neither is never taken.
bool Animator::TryTransitions() {
  for (const AnimatorTransition& tr : transitions) {
    bool any = tr.from == "Any";
    if (!any && tr.from != current_->name) continue;
    // Without this check an "Any" transition whose condition stays true would restart its target
    // on every tick.
    if (any && tr.to == current_->name) continue;
    if (tr.conditions.empty() && !tr.hasExitTime) continue;
    if (tr.hasExitTime && playback_->NormalizedTime() < tr.exitTime) continue;
    bool ok = true;
    for (const AnimatorCondition& c : tr.conditions) {
      auto t = triggers_->find(c.parameter);
      if (t != triggers_->end()) {
        // A name found among the triggers is tested as a trigger, and the condition's value is not
        // consulted.
        ok = ok && t->second;
      } else {
        ok = ok && GetBool(c.parameter) == c.value;
      }
    }
    if (!ok) continue;
    // Triggers are cleared only once the whole transition is accepted, so one that is set early
    // waits until a transition uses it.
    for (const AnimatorCondition& c : tr.conditions) {
      auto t = triggers_->find(c.parameter);
      if (t != triggers_->end()) t->second = false;
    }
    Play(tr.to);
    return true;
  }
  return false;
}

void Animator::Update() { Tick(FrameDelta(useUnscaledTime)); }

void Animator::Tick(float dt) {
  if (!*initialised_) InitParameters();
  if (current_->name.empty() && !states.empty()) {  // built in code: fields came after OnEnable
    Play(defaultState.empty() ? states.front().name : defaultState);
  }
  if (playback_->playing) playback_->Step(transform(), dt * speed * current_->speed);
  else playback_->time += dt * speed * current_->speed;  // exit times still count on an empty state
  TryTransitions();
}

// ---- SkeletonAnimation ----------------------------------------------------

void SkeletonAnimation::OnEnable() {
  // Leaves track 0 alone if it already has an entry, so enabling again does not restart it.
  if (!animationName.empty() && tracks_->find(0) == tracks_->end()) SetAnimation(0, animationName, loop);
}

void SkeletonAnimation::Update() { Tick(FrameDelta(useUnscaledTime)); }

void SkeletonAnimation::Tick(float dt) {
  // Finished tracks are collected first because onComplete may set or clear tracks, which would
  // disturb the loop over the container.
  std::vector<std::pair<int, std::string>> done;
  for (auto& [track, pb] : *tracks_)
    if (pb.Step(transform(), dt * timeScale)) done.emplace_back(track, pb.name);
  if (onComplete)
    for (auto& [track, name] : done) onComplete(track, name);
}

bool SkeletonAnimation::SetAnimation(int track, const std::string& name, bool looping) {
  const AnimationClip* c = FindClip(clips, name);
  if (!c) {
    Log::Warning("[SkeletonAnimation] no animation \"" + name + "\"");
    return false;
  }
  (*tracks_)[track].Start(transform(), *c, looping);
  return true;
}

void SkeletonAnimation::ClearTrack(int track) { tracks_->erase(track); }
void SkeletonAnimation::ClearTracks() { tracks_->clear(); }

// A finished animation is still reported, as its track entry remains until it is cleared or
// replaced.
std::string SkeletonAnimation::CurrentAnimation(int track) const {
  auto it = tracks_->find(track);
  return it == tracks_->end() ? std::string() : it->second.name;
}

// ---- PopupAnimation -------------------------------------------------------

void PopupAnimation::Update() { Tick(FrameDelta(useUnscaledTime)); }

// Showing during a hide drops the pending callback without calling it.
void PopupAnimation::Show() {
  *onDone_ = nullptr;
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  if (const AnimationClip* c = FindClip(clips, showClip)) {
    state_->Start(transform(), *c, false);
  } else {
    state_->playing = false;
    onShown.Invoke();
  }
}

// Without a hide clip, or while inactive in the hierarchy, the hide completes inside this call, so
// onDone may run before Hide returns. Otherwise Tick finishes it. Neither path deactivates the
// object itself; that is left to the callbacks or to the clip.
void PopupAnimation::Hide(std::function<void()> onDone) {
  const AnimationClip* c = FindClip(clips, hideClip);
  if (!c || !gameObject()->activeInHierarchy()) {
    if (c) c->Sample(transform(), c->Duration());
    state_->playing = false;
    if (onDone) onDone();
    onHidden.Invoke();
    return;
  }
  *onDone_ = std::move(onDone);
  state_->Start(transform(), *c, false);
}

void PopupAnimation::Tick(float dt) {
  if (!state_->Step(transform(), dt)) return;
  // The callback may destroy this popup, so self is checked before onHidden is touched.
  Ref<PopupAnimation> self(this);
  if (state_->name == showClip) {
    onShown.Invoke();
  } else {
    // Moved to a local first, so that a callback which calls Show or Hide can change the stored
    // one while this one is running.
    std::function<void()> done = std::move(*onDone_);
    *onDone_ = nullptr;
    if (done) done();
    if (self) onHidden.Invoke();
  }
}

}  // namespace tv

TOLVARY_COMPONENT(tv::Animation, void,
    TV_FIELDS(clips, clip, playAutomatically, useUnscaledTime, speed, onComplete)
    TV_METHODS(Play, PlayDefault, Stop));

TOLVARY_COMPONENT(tv::Animator, void,
    TV_FIELDS(clips, states, transitions, parameters, defaultState, useUnscaledTime, speed)
    TV_METHODS(SetTrigger, ResetTrigger, SetBoolTrue, SetBoolFalse, Play));

TOLVARY_COMPONENT(tv::SkeletonAnimation, void,
    TV_FIELDS(clips, animationName, loop, timeScale, useUnscaledTime)
    TV_METHODS(PlayLoop, ClearTrack, ClearTracks));

TOLVARY_COMPONENT(tv::PopupAnimation, void,
    TV_FIELDS(clips, showClip, hideClip, useUnscaledTime, onShown, onHidden)
    TV_METHODS(Show)
    .Method("Hide", &tv::PopupAnimation::HideBox));
