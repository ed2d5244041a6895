// The game's sound: background music, the win sound and effect sounds, on three sources
// (music, effects, coins) routed through the mixer groups "Music" and "Sound" under "Master".
//
// Settings. The music and sound settings are levels in 0..1 stored under "MUSIC_KEY" and
// "SOUND_KEY" (the settings toggles only store 0 = off and 1 = on); the master volume is an
// attenuation in dB stored under "MASTER_KEY" (0 = unity). Setting one stores it and sets the
// mixer parameter of the same name, the levels turned into dB (0 is silence, -80 dB). On top
// of that the play operations refuse to start a sound on a channel that is switched off, so
// nothing even starts while the player has turned it off.
//
// One per game, kept across scene loads: MusicManager::Instance() finds or makes it.
// Clips are named as the sound files and the built-in sounds are ("click", "win", "music").
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/StringHelper.h"
#include "engine/audio/Audio.h"
#include "engine/core/AssetName.h"
#include "engine/core/Scheduler.h"

class MusicManager : public Manager<MusicManager> {
 public:
  enum class SourceAudio : int32_t { Music = 0, Effect = 1, Coin = 2 };

  // ---- Template values ----
  tv::SoundName winMusic = "win";    // the level-complete sound
  tv::SoundName BGMusic = "music";   // the background music (loops)
  float lowPitchRange = 0.95f;     // pitch range of RandomizeSfx
  float highPitchRange = 1.05f;
  float delayTime = 0.5f;          // seconds before a new music clip starts (PlayMusic)

  static constexpr const char* MASTER_KEY = StringHelper::MASTER_KEY;
  static constexpr const char* MUSIC_KEY = StringHelper::MUSIC_KEY;
  static constexpr const char* SOUND_KEY = StringHelper::SOUND_KEY;
  // The mixer's range in dB: silence and unity.
  static constexpr float MIN_VALUE = -80.f;
  static constexpr float MAX_VALUE = 0.f;

  // ---- Volumes ----
  static float MasterVolume();             // dB, default 0
  static void SetMasterVolume(float dB);   // clamped to MIN_VALUE..MAX_VALUE
  static float MusicVolume();              // 0..1, default 1
  static void SetMusicVolume(float level);
  static float SoundVolume();              // 0..1, default 1
  static void SetSoundVolume(float level);
  // A 0..1 level as mixer dB: 0 (and below) -> MIN_VALUE, 1 -> MAX_VALUE.
  static float LevelToDb(float level);
  // Writes the three stored volumes into the mixer.
  static void ApplyVolumes();

  // ---- Playing ----
  // Puts the clip on the source and starts it. Music and Effect stay silent while their setting
  // is off; so does Coin (coins are sound effects too). A null clip does nothing.
  void PlaySingle(const tv::AudioClipPtr& clip, SourceAudio source);
  void PlaySingle(const std::string& clipName, SourceAudio source);
  // Plays the clip once over the source without replacing the source's clip (same rules).
  void PlayOneShot(const tv::AudioClipPtr& clip, SourceAudio source);
  void PlayOneShot(const std::string& clipName, SourceAudio source);
  void PlayWinSound();  // winMusic on the effect source
  void PlayBGMusic();   // BGMusic on the music source
  // Switches the music to `clip`: nothing when it is null or already the current music;
  // otherwise re-applies the stored volumes, stops the music and starts the clip after
  // delayTime (a later switch replaces a start still waiting). While the music setting is off
  // the clip starts muted by the mixer, so turning music on later brings it in.
  void PlayMusic(const tv::AudioClipPtr& clip);
  void PlayMusic(const std::string& clipName);
  // PlayMusic with one clip picked at random (without re-applying the volumes); nothing for
  // an empty list.
  void RandomizeMusic(const std::vector<tv::AudioClipPtr>& clips);
  // One clip picked at random, on the effect source at a random pitch in
  // lowPitchRange..highPitchRange; silent while the sound setting is off or the list is empty.
  void RandomizeSfx(const std::vector<tv::AudioClipPtr>& clips);
  void PauseBGMusic();
  void ResumeBGMusic();
  void PauseMusic() { PauseBGMusic(); }
  void UnPauseMusic() { ResumeBGMusic(); }
  void StopMusic();
  bool IsMusicPlaying() const;

  // ---- The sources (created on first use) ----
  tv::AudioSource& musicSource() const;
  tv::AudioSource& effectSource() const;
  tv::AudioSource& coinSource() const;
  // The clip last given to PlayMusic / RandomizeMusic.
  const tv::AudioClipPtr& currentMusic() const { return _currentMusic.value; }
  // True while a PlayMusic start waits for its delay.
  bool HasPendingMusic() const { return tv::Timers::IsPending(pendingStart_.value); }

  void Awake() override;
  void OnDestroy() override;

 private:
  tv::AudioSource& Source(SourceAudio source) const;
  bool Allowed(SourceAudio source) const;
  void SwitchMusic(const tv::AudioClipPtr& clip);

  mutable tv::RuntimeOnly<std::unique_ptr<tv::AudioSource>> music_, effect_, coin_;
  tv::RuntimeOnly<tv::AudioClipPtr> _currentMusic;
  tv::RuntimeOnly<tv::TimerId> pendingStart_;
};
