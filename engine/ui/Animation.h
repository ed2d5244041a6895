// Keyframe clips authored in templates, and the players built on them.
//
// A clip animates named children of the object that plays it. Each track names a child
// path below that object ("" is the object itself, "Box/Icon" a grandchild), a property
// and its keys:
//
//   {"name": "Show", "length": 0.35, "loop": false, "tracks": [
//     {"path": "Box", "property": "localScale", "keys": [[0, [0.6, 0.6, 1]], [0.35, [1, 1, 1]]]},
//     {"path": "", "property": "alpha", "keys": [[0, 0], [0.2, 1]]},
//     {"path": "Box/Icon", "property": "sprite", "keys": [[0, "star"], [0.2, "heart"]]},
//     {"path": "Dot", "property": "color", "interpolation": "step", "keys": [[0, "#ff0000"], [0.1, [0, 1, 0, 1]]]}]}
//
// Properties: localPosition (and .x .y .z), anchoredPosition (.x .y), localEulerAngles (.x .y
// .z), localScale (.x .y .z; one number scales x and y), sizeDelta (.x .y), color (a Graphic's,
// "#rrggbb" or [r, g, b, a]), alpha (a CanvasGroup's if the object has one, else its
// Graphic's colour alpha), sprite (an Image's or SpriteRenderer's), fillAmount (an Image's),
// active. Keys are [time, value] or {"time": t, "value": v}. Interpolation "linear" (the
// default) or "step"; sprite and active always step. Before the first key a track holds
// the first value, after the last key the last value.
//
// Players (each lists its clips in a "clips" field, and runs in game time unless
// useUnscaledTime is set, so popups animate while the game is paused):
//   Animation          plays one clip by name (Play/Stop)
//   Animator           states each playing a clip, with transitions on bool and trigger
//                      parameters (and optional exit time)
//   SkeletonAnimation  numbered tracks each playing a named clip, looped or once
//                      (SetAnimation(track, name, loop), ClearTrack(track))
//   PopupAnimation     Show() / Hide(onDone) through two named clips, in real time
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace tv {

struct AnimKey {
  float time = 0;
  std::vector<float> value;  // numbers, colours, vectors; a bool reads as 0/1
  std::string text;          // sprite names (and colours given as "#rrggbb")
};

struct AnimTrack {
  std::string path;
  std::string property;
  std::string interpolation = "linear";  // or "step"
  std::vector<AnimKey> keys;
};

struct AnimationClip {
  std::string name;
  float length = 0;  // 0: the time of the last key
  bool loop = false;
  std::vector<AnimTrack> tracks;

  float Duration() const;
  // Applies every track at `time` (seconds from the start; wrapped when looping) to the
  // objects below root.
  void Sample(Transform* root, float time) const;
  // The value a track has at `time` (its numbers, or its text for sprites).
  static AnimKey Evaluate(const AnimTrack& track, float time);
};

template <> bool ReadField<AnimKey>(const Json& j, AnimKey& out, LoadContext& ctx);

// Finds a clip by name in a list (null when missing).
const AnimationClip* FindClip(const std::vector<AnimationClip>& clips, const std::string& name);

// One clip playing: its time, and whether it finished.
struct ClipPlayback {
  AnimationClip clip;  // a copy: the owner's list may change while it plays
  std::string name;
  float time = 0;
  bool loop = false;
  bool playing = false;
  // Advances and samples. Returns true on the frame a non-looping clip reaches its end.
  bool Step(Transform* root, float dt);
  // Starts `c` from its beginning and shows its first frame.
  void Start(Transform* root, const AnimationClip& c, bool looping);
  float NormalizedTime() const;
};

class Animation : public Component {
 public:
  std::vector<AnimationClip> clips;
  std::string clip;  // played on enable when playAutomatically
  bool playAutomatically = true;
  bool useUnscaledTime = false;
  float speed = 1;
  EventList onComplete;

  void OnEnable() override;
  void Update() override;
  // Starts a clip from its beginning (and shows its first frame at once); false when missing.
  bool Play(const std::string& name);
  void PlayDefault() { Play(clip); }
  void Stop();
  bool IsPlaying() const { return state_->playing; }
  bool IsPlaying(const std::string& name) const { return state_->playing && state_->name == name; }
  // Advances by dt seconds (what Update does each frame).
  void Tick(float dt);

 private:
  RuntimeOnly<ClipPlayback> state_;
};

struct AnimatorParameter {
  std::string name;
  std::string type = "Bool";  // "Bool" or "Trigger"
  bool value = false;         // a bool's starting value
};

struct AnimatorCondition {
  std::string parameter;
  bool value = true;  // the bool's required value (a trigger must be set)
};

struct AnimatorState {
  std::string name;
  std::string clip;  // empty: the state animates nothing
  bool loop = true;
  float speed = 1;
};

struct AnimatorTransition {
  std::string from;  // a state name, or "Any"
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalised time of the source state's clip
};

class Animator : public Component {
 public:
  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::vector<AnimatorParameter> parameters;
  std::string defaultState;  // empty: the first state
  bool useUnscaledTime = false;
  float speed = 1;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void Tick(float dt);

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  // Jumps straight to a state.
  void Play(const std::string& stateName);
  const std::string& currentState() const { return current_->name; }
  float normalizedTime() const { return playback_->NormalizedTime(); }
  // For templates: "SetBoolTrue": "open".
  void SetBoolTrue(const std::string& name) { SetBool(name, true); }
  void SetBoolFalse(const std::string& name) { SetBool(name, false); }

 private:
  void InitParameters();
  void Enter(const AnimatorState* s);
  bool TryTransitions();
  RuntimeOnly<std::map<std::string, bool>> values_;
  RuntimeOnly<std::map<std::string, bool>> triggers_;
  RuntimeOnly<AnimatorState> current_;
  RuntimeOnly<ClipPlayback> playback_;
  RuntimeOnly<bool> initialised_;
};

class SkeletonAnimation : public Component {
 public:
  std::vector<AnimationClip> clips;
  std::string animationName;  // started on track 0 on enable when set
  bool loop = true;
  float timeScale = 1;
  bool useUnscaledTime = false;
  // Called when a non-looping animation ends (track, name).
  std::function<void(int, const std::string&)> onComplete;

  void OnEnable() override;
  void Update() override;
  void Tick(float dt);
  // Plays clip `name` on a track from its start; false when there is no such clip.
  bool SetAnimation(int track, const std::string& name, bool loop);
  void ClearTrack(int track);
  void ClearTracks();
  // The clip name playing on a track ("" when empty).
  std::string CurrentAnimation(int track) const;
  // For templates: SetAnimation(0, name, true).
  void PlayLoop(const std::string& name) { SetAnimation(0, name, true); }

 private:
  RuntimeOnly<std::map<int, ClipPlayback>> tracks_;
};

class PopupAnimation : public Component {
 public:
  std::vector<AnimationClip> clips;
  std::string showClip = "Show";
  std::string hideClip = "Hide";
  bool useUnscaledTime = true;
  EventList onShown;
  EventList onHidden;

  void Update() override;
  void Tick(float dt);
  // Activates the object and plays the show clip.
  void Show();
  // Plays the hide clip, then calls onDone (and onHidden). Without a hide clip it finishes at once.
  void Hide(std::function<void()> onDone);
  void HideBox() { Hide({}); }
  bool IsShowing() const { return state_->playing && state_->name == showClip; }
  bool IsHiding() const { return state_->playing && state_->name == hideClip; }

 private:
  RuntimeOnly<ClipPlayback> state_;
  RuntimeOnly<std::function<void()>> onDone_;
};

}  // namespace tv

TOLVARY_STRUCT(tv::AnimTrack, TV_FIELDS(path, property, interpolation, keys));
TOLVARY_STRUCT(tv::AnimationClip, TV_FIELDS(name, length, loop, tracks));
TOLVARY_STRUCT(tv::AnimatorParameter, TV_FIELDS(name, type, value));
TOLVARY_STRUCT(tv::AnimatorCondition, TV_FIELDS(parameter, value));
TOLVARY_STRUCT(tv::AnimatorState, TV_FIELDS(name, clip, loop, speed));
TOLVARY_STRUCT(tv::AnimatorTransition, TV_FIELDS(from, to, conditions, hasExitTime, exitTime));
