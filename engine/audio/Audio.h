// Sound for the game on SDL_mixer: clips, sources, a mixer with named volume
// parameters, and one-shot playback.
//
// Every source owns one mixer channel of its own; one-shots share a pool of the
// remaining channels (the oldest one-shot is cut when the pool is full). Pitch is
// done by resampling: each clip keeps its samples as float and builds one chunk
// per pitch (rounded to 0.01) on first use.
//
// When no audio device can be opened (or Audio::Init(true) asks for silence),
// everything stays usable and silent: clips load by name, sources keep their
// settings, IsPlaying() answers false, and one log line says why.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace tv {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

namespace Audio {
// Opens the audio device (44.1 kHz stereo). Safe to call again; returns whether
// sound is audible. forceSilent skips the device (also env TOLVARY_NO_AUDIO=1).
bool Init(bool forceSilent = false);
// Stops everything, frees the chunks of every clip and closes the device.
void Shutdown();
bool IsInitialized();
// True when a device is open and sounds are really mixed.
bool IsAudible();
// Folder searched for "<name>.wav" / "<name>.ogg". Default: env TOLVARY_CONTENT_DIR
// + "/sounds", else the source tree's content/sounds.
void SetSoundsDir(const std::string& dir);
std::string SoundsDir();
// Plays a clip once on the one-shot pool through a mixer group (default "Sound").
void PlayOneShot(const AudioClipPtr& clip, float volume = 1.0f, const std::string& group = "Sound");
// Whether generated clips (AudioClip::FromGenerator) are made on a worker thread (the
// default) or at once; tests that play the music and check at once turn it off, and a
// source then waits for a clip still being made instead of starting later.
void SetBackgroundGeneration(bool on);
// Stops every sound (sources and one-shots).
void StopAll();
// Number of mixer channels currently sounding (paused ones excluded).
int PlayingChannels();
}  // namespace Audio

// A sound. Samples are kept as float at the clip's own rate; the mixer chunks
// for each pitch are built on demand in the device's format.
class AudioClip {
public:
    // By name: "<SoundsDir>/<name>.wav", then ".ogg", then the built-in
    // synthesised sounds (see BuiltInNames). Cached by name; nullptr when unknown.
    static AudioClipPtr Load(const std::string& name);
    // The sounds the game makes in code: "click", "right", "wrong", "win",
    // "pop", "coin" and the looping background "music".
    static const std::vector<std::string>& BuiltInNames();
    static bool IsBuiltIn(const std::string& name);
    // Starts making every built-in sound that no file replaces, one after another on one
    // worker thread (here and now when background generation is off), and caches them: Load
    // then hands them out, so none is synthesised inside a frame. One asked for before its
    // samples are made waits for them (a source starts playing it on the first frame after).
    static void PrepareBuiltIns();
    // Wraps mono or interleaved samples in [-1, 1].
    static AudioClipPtr FromSamples(std::string name, std::vector<float> samples, int channels, int rate);
    // A clip whose samples `make` computes on a worker thread (the long synthesised music,
    // which would otherwise hold up start-up). A source told to play it before they are
    // ready starts at the first frame after; asking for its samples or length waits.
    static AudioClipPtr FromGenerator(std::string name, std::function<std::vector<float>()> make, int channels,
                                      int rate);
    // False while a generated clip's samples are still being made.
    bool Ready() const;
    // Drops the name cache (clips still referenced stay alive).
    static void ClearCache();

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return rate_; }
    int64_t frames() const;
    float length() const;  // seconds; 0 for a file clip loaded while silent
    const std::vector<float>& samples() const {
        Settle();
        return samples_;
    }

    // The mixer chunk for a pitch (0.1 .. 4, rounded to 0.01); nullptr while silent. Waits for
    // samples still being made.
    Mix_Chunk* ChunkFor(float pitch);
    // True when chunk is one of this clip's chunks.
    bool Owns(const Mix_Chunk* chunk) const;
    // Frees every chunk (stopping channels that play them).
    void ReleaseChunks();

    // 16-bit PCM WAV of the samples (for listening to the synthesised sounds).
    bool WriteWav(const std::string& path) const;

private:
    AudioClip(std::string name, std::vector<float> samples, int channels, int rate);
    void Settle() const;  // takes a generated clip's samples, waiting for them
    struct Variant {
        int pitchKey = 100;  // pitch * 100
        Mix_Chunk* chunk = nullptr;
        std::vector<uint8_t> bytes;
    };
    std::string name_;
    mutable std::vector<float> samples_;
    mutable std::future<std::vector<float>> pending_;  // valid while generated samples are due
    int channels_ = 1;
    int rate_ = 44100;
    std::vector<Variant> variants_;
};

// A sound emitter: one clip, one channel. Settings apply at once to a playing
// sound, except pitch and loop, which take effect at the next Play.
class AudioSource {
public:
    explicit AudioSource(std::string name = "AudioSource", std::string mixerGroup = "Sound");
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::string& name() const { return name_; }

    void SetClip(AudioClipPtr clip) {
        clip_ = std::move(clip);
        waiting_ = false;
    }
    const AudioClipPtr& clip() const { return clip_; }
    void SetVolume(float volume);  // 0..1
    float volume() const { return volume_; }
    void SetPitch(float pitch);    // clamped to 0.1..4
    float pitch() const { return pitch_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    void SetMute(bool mute);
    bool mute() const { return mute_; }
    void SetMixerGroup(const std::string& group);
    const std::string& mixerGroup() const { return group_; }

    // Starts the clip from the beginning (restarts if already playing).
    void Play();
    // Plays a clip once over this source without replacing its clip; it follows
    // the source's volume, mute and group, and ends with Stop().
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const;  // false while paused or silent
    bool IsPaused() const { return paused_; }
    // The mixer channel this source plays on; -1 until it first plays.
    int channel() const { return channel_; }

    // Re-applies volumes to the sounds of this source (the mixer calls it).
    void ApplyVolume();
    // True while a Play() waits for its clip's samples (see AudioClip::FromGenerator).
    bool IsWaitingForClip() const { return waiting_; }
    // Starts the sources whose clips became ready (once a frame, from the audio system).
    static void StartWaiting();

private:
    float Gain() const;
    std::string name_;
    std::string group_;
    AudioClipPtr clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool paused_ = false;
    bool waiting_ = false;
    int channel_ = -1;
    Mix_Chunk* playing_ = nullptr;
    friend class AudioClip;
};

// Mixer groups form a tree under "Master"; each group has an attenuation in dB
// (-80 is silence, 0 is unity, at most +20; gains above unity are capped by the
// channel volume). Named parameters expose group attenuations:
// "MasterVolume" -> Master, "MusicVolume" -> Music, "SoundVolume" -> Sound.
namespace Mixer {
bool SetFloat(const std::string& parameter, float dB);
bool GetFloat(const std::string& parameter, float& dB);
// Adds a group (parent must exist); false when it exists or the parent does not.
bool AddGroup(const std::string& group, const std::string& parent = "Master");
bool HasGroup(const std::string& group);
// Names a parameter for a group's attenuation.
bool ExposeParameter(const std::string& parameter, const std::string& group);
// Linear gain of a group including its parents (0..~10).
float GroupGain(const std::string& group);
// Back to the three groups and parameters above, all at 0 dB.
void Reset();
float DbToGain(float dB);
}  // namespace Mixer

}  // namespace tv
