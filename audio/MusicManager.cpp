/*
 * Keeps the volume settings in the preference store, mirrors them into the mixer and starts clips
 * on sources made on first use. A play request turns a name into a clip, checks the stored level
 * of its channel and only then touches a source. A music switch takes another path: it stops the
 * music source, puts the new clip on it and leaves the start to a timer, whose id is kept so that
 * a later switch or a stop can cancel it.
 */
#include "audio/MusicManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/PrefStore.h"

namespace {

tv::PrefStore& Store() { return tv::PrefStore::Instance(); }

// An empty name gives a null clip, which the play and switch methods take as nothing to do.
tv::AudioClipPtr Clip(const std::string& name) { return name.empty() ? nullptr : tv::AudioClip::Load(name); }

// NaN is caught first: every comparison with it is false, so clamp would let it through.
float Level01(float v) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }

}  // namespace

// ---- Volumes ----

float MusicManager::LevelToDb(float level) {
  level = Level01(level);
  if (level <= 0.f) return MIN_VALUE;
  // 0.5 gives about -6 dB and 0.1 gives -20 dB; levels under 0.0001 would fall below -80 and are
  // raised to it.
  return std::clamp(20.f * std::log10(level), MIN_VALUE, MAX_VALUE);
}

float MusicManager::MasterVolume() { return Store().GetFloat(MASTER_KEY, 0.f); }
float MusicManager::MusicVolume() { return Store().GetFloat(MUSIC_KEY, 1.f); }
float MusicManager::SoundVolume() { return Store().GetFloat(SOUND_KEY, 1.f); }

void MusicManager::SetMasterVolume(float dB) {
  dB = std::isnan(dB) ? MAX_VALUE : std::clamp(dB, MIN_VALUE, MAX_VALUE);
  tv::Mixer::SetFloat("MasterVolume", dB);
  Store().SetFloat(MASTER_KEY, dB, true);
}

void MusicManager::SetMusicVolume(float level) {
  level = Level01(level);
  tv::Mixer::SetFloat("MusicVolume", LevelToDb(level));
  // The level is stored rather than the dB, since Allowed compares it with 0.
  Store().SetFloat(MUSIC_KEY, level, true);
}

void MusicManager::SetSoundVolume(float level) {
  level = Level01(level);
  tv::Mixer::SetFloat("SoundVolume", LevelToDb(level));
  Store().SetFloat(SOUND_KEY, level, true);
}

void MusicManager::ApplyVolumes() {
  tv::Mixer::SetFloat("MasterVolume", std::clamp(MasterVolume(), MIN_VALUE, MAX_VALUE));
  tv::Mixer::SetFloat("MusicVolume", LevelToDb(MusicVolume()));
  tv::Mixer::SetFloat("SoundVolume", LevelToDb(SoundVolume()));
}

// ---- Sources ----

tv::AudioSource& MusicManager::musicSource() const {
  if (!music_.value) {
    music_.value = std::make_unique<tv::AudioSource>("musicSource", "Music");
    music_.value->SetLoop(true);
  }
  return *music_.value;
}

tv::AudioSource& MusicManager::effectSource() const {
  if (!effect_.value) effect_.value = std::make_unique<tv::AudioSource>("effectSource", "Sound");
  return *effect_.value;
}

tv::AudioSource& MusicManager::coinSource() const {
  if (!coin_.value) coin_.value = std::make_unique<tv::AudioSource>("coinSource", "Sound");
  return *coin_.value;
}

tv::AudioSource& MusicManager::Source(SourceAudio source) const {
  switch (source) {
    case SourceAudio::Music: return musicSource();
    case SourceAudio::Coin: return coinSource();
    case SourceAudio::Effect: break;
  }
  return effectSource();
}

// Judges by the stored level, not the mixer: 0.00001 still counts as on, though LevelToDb puts it
// at -80 dB.
bool MusicManager::Allowed(SourceAudio source) const {
  return source == SourceAudio::Music ? MusicVolume() > 0.f : SoundVolume() > 0.f;
}

// ---- Playing ----

void MusicManager::PlaySingle(const tv::AudioClipPtr& clip, SourceAudio source) {
  // Refusing before Source is called leaves the source's clip alone and creates no source for a
  // silent channel.
  if (!clip || !Allowed(source)) return;
  tv::AudioSource& s = Source(source);
  s.SetClip(clip);
  s.Play();
}

void MusicManager::PlaySingle(const std::string& clipName, SourceAudio source) { PlaySingle(Clip(clipName), source); }

void MusicManager::PlayOneShot(const tv::AudioClipPtr& clip, SourceAudio source) {
  if (!clip || !Allowed(source)) return;
  Source(source).PlayOneShot(clip);
}

void MusicManager::PlayOneShot(const std::string& clipName, SourceAudio source) { PlayOneShot(Clip(clipName), source); }

void MusicManager::PlayWinSound() { PlaySingle(winMusic, SourceAudio::Effect); }

void MusicManager::PlayBGMusic() { PlaySingle(BGMusic, SourceAudio::Music); }

void MusicManager::SwitchMusic(const tv::AudioClipPtr& clip) {
  // Recorded before the delay ends, so PlayMusic turns away a repeat request for this clip while
  // its start is waiting.
  _currentMusic.value = clip;
  tv::AudioSource& s = musicSource();
  s.Stop();
  s.SetClip(clip);
  // Without this, switches at 0 s and 0.3 s with a 0.5 s delay would start the second clip at 0.5
  // s instead of 0.8 s.
  tv::Timers::Cancel(pendingStart_.value);
  pendingStart_.value = tv::Timers::After(this, delayTime, [this] {
    // The clip may have been replaced by PlaySingle in the meantime: start what is on the source.
    musicSource().Play();
  });
}

void MusicManager::PlayMusic(const tv::AudioClipPtr& clip) {
  if (!clip || clip == _currentMusic.value) return;
  ApplyVolumes();
  SwitchMusic(clip);
}

void MusicManager::PlayMusic(const std::string& clipName) { PlayMusic(Clip(clipName)); }

void MusicManager::RandomizeMusic(const std::vector<tv::AudioClipPtr>& clips) {
  if (clips.empty()) return;
  const tv::AudioClipPtr& clip = clips[tv::Random::Range(0, static_cast<int>(clips.size()))];
  // Picking the current clip lets it play on; there is no second draw.
  if (!clip || clip == _currentMusic.value) return;
  SwitchMusic(clip);
}

void MusicManager::RandomizeSfx(const std::vector<tv::AudioClipPtr>& clips) {
  if (clips.empty() || !Allowed(SourceAudio::Effect)) return;
  const tv::AudioClipPtr& clip = clips[tv::Random::Range(0, static_cast<int>(clips.size()))];
  if (!clip) return;
  tv::AudioSource& s = effectSource();
  s.SetPitch(tv::Random::Range(lowPitchRange, highPitchRange));
  s.SetClip(clip);
  s.Play();
}

void MusicManager::PauseBGMusic() { musicSource().Pause(); }
void MusicManager::ResumeBGMusic() {
  tv::AudioSource& s = musicSource();
  if (s.IsPaused()) {
    s.UnPause();
    return;
  }
  // A session that started with the music off never started it: start it now.
  if (s.IsPlaying()) return;
  // A clip already on the source wins over BGMusic, so a level's own tune is not replaced; both
  // ways pass through Allowed.
  if (s.clip()) PlaySingle(s.clip(), SourceAudio::Music);
  else PlayBGMusic();
}
void MusicManager::StopMusic() {
  // A switch still waiting would otherwise start the music again after this stop.
  tv::Timers::Cancel(pendingStart_.value);
  musicSource().Stop();
}
// Reads the pointer directly, so that asking does not create the source.
bool MusicManager::IsMusicPlaying() const { return music_.value && music_.value->IsPlaying(); }

// ---- Lifecycle ----

void MusicManager::Awake() {
  Manager<MusicManager>::Awake();
  // Only the instance goes on to persist across loads and write the mixer.
  if (!IsInstance()) return;
  managers_detail::KeepAcrossLoads(this);
  ApplyVolumes();
}

void MusicManager::OnDestroy() {
  for (auto* s : {&music_.value, &effect_.value, &coin_.value})
    if (*s) (*s)->Stop();
}

TOLVARY_COMPONENT(MusicManager, void,
    TV_FIELDS(winMusic, BGMusic, lowPitchRange, highPitchRange, delayTime)
    TV_METHODS(PlayWinSound, PlayBGMusic, PauseBGMusic, ResumeBGMusic, StopMusic));
