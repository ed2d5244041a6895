/*
 * Plays sounds through SDL_mixer. Clips hold float samples and turn them into device-format chunks
 * when asked; a source plays its main clip on a channel of its own, while one-shots share a pool
 * of 16 channels. Everything meets in a single State: device format, clip cache, registries of
 * live clips and sources, and a tree of mixer groups whose gains multiply up to the root.
 * Audio::Init has to open the device before anything sounds; without one, play calls return
 * quietly. Clips may still be generating on a worker, and a per-frame system starts the sources
 * that wait for them.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Paths.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sys/stat.h>

#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/core/World.h"

namespace tv {
namespace {

constexpr int kShotChannels = 16;  // channels 0..15: the one-shot pool (group tag 1)
constexpr int kShotTag = 1;
constexpr int kFirstSourceChannel = kShotChannels;

// What was started on one pool channel, kept so its volume can be worked out again later. The
// entry outlasts the sound, so check it with ChannelPlays before touching the channel.
struct Shot {
    Mix_Chunk* chunk = nullptr;
    const AudioSource* owner = nullptr;  // nullptr for Audio::PlayOneShot
    std::string group;
    float scale = 1.0f;
};

// One node of the mixer tree. The parent is held by name, and an empty parent ends the walk in
// GroupGain.
struct Group {
    std::string parent;
    float dB = 0.0f;
};

struct State {
    bool initialized = false;
    bool audible = false;
    // Set only when Init started SDL's audio subsystem itself, so Shutdown does not close one that
    // other code opened.
    bool ownsSdlAudio = false;
    bool backgroundGeneration = true;
    int freq = 44100;
    int channels = 2;
    Uint16 format = AUDIO_S16SYS;
    std::string soundsDir;
    bool soundsDirSet = false;
    std::map<std::string, AudioClipPtr> cache;
    // Raw pointers, not owners: constructors add themselves here and destructors remove
    // themselves.
    std::set<AudioClip*> clips;
    std::set<AudioSource*> sources;
    // Freed slots are reused and the list does not shrink, so a channel number held by a source
    // stays valid even across Shutdown and Init.
    std::vector<bool> sourceChannelUsed;  // index = channel - kFirstSourceChannel
    Shot shots[kShotChannels];
    std::map<std::string, Group> groups;
    // Maps a parameter name to a group name. The group exists for each entry: ExposeParameter
    // checks it, and groups are removed only together with the parameters.
    std::map<std::string, std::string> params;
    // A future from std::async waits in its destructor; keeping it here lets PrepareBuiltIns
    // return while the worker runs.
    std::future<void> builtIns;  // the worker making the built-in sounds
};

// Never destroyed: clips and sources held by other statics may outlive any
// destruction order at exit.
State& S() {
    static State* s = new State;
    return *s;
}

void ResetMixerState() {
    State& s = S();
    s.groups.clear();
    s.params.clear();
    s.groups["Master"] = Group{"", 0.0f};
    s.groups["Music"] = Group{"Master", 0.0f};
    s.groups["Sound"] = Group{"Master", 0.0f};
    s.params["MasterVolume"] = "Master";
    s.params["MusicVolume"] = "Music";
    s.params["SoundVolume"] = "Sound";
}

void EnsureMixerState() {
    if (S().groups.empty()) ResetMixerState();
}

// MIX_MAX_VOLUME is 128, so a gain of 0.5 gives 64. A gain above 1, which positive decibels can
// produce, stops at 128.
int ToMixVolume(float gain) {
    const int v = static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
    return std::clamp(v, 0, MIX_MAX_VOLUME);
}

// A playing channel alone proves nothing, since it may have been taken over by another sound; the
// chunk has to match as well.
bool ChannelPlays(int channel, const Mix_Chunk* chunk) {
    return chunk && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
}

// Declared early because the Mixer functions call it, while its body needs Mixer::GroupGain.
void ApplyShotVolumes();

// Reuses the first free slot or adds one. With slots 0 and 1 in use, the new slot is 2, the
// channel is 18, and the mixer is grown to 19 channels.
int AllocSourceChannel() {
    State& s = S();
    for (size_t i = 0; i < s.sourceChannelUsed.size(); ++i) {
        if (!s.sourceChannelUsed[i]) {
            s.sourceChannelUsed[i] = true;
            return kFirstSourceChannel + static_cast<int>(i);
        }
    }
    s.sourceChannelUsed.push_back(true);
    const int channel = kFirstSourceChannel + static_cast<int>(s.sourceChannelUsed.size()) - 1;
    Mix_AllocateChannels(channel + 1);
    return channel;
}

// Only marks the slot free; the caller must have stopped the sound first. Pool channels fall
// outside the range and are ignored.
void FreeSourceChannel(int channel) {
    State& s = S();
    const int i = channel - kFirstSourceChannel;
    if (i >= 0 && i < static_cast<int>(s.sourceChannelUsed.size())) s.sourceChannelUsed[i] = false;
}

// A free pool channel, or the oldest one-shot cut short.
int TakeShotChannel() {
    int ch = Mix_GroupAvailable(kShotTag);
    if (ch < 0) {
        ch = Mix_GroupOldest(kShotTag);
        if (ch >= 0) Mix_HaltChannel(ch);
    }
    return ch;
}

// Load joins the name to the sounds folder, so it has to stay a plain relative path. "ui/tap"
// passes; "../tap", "ui//tap" and "/tap" do not, nor do characters outside the list below.
bool SafeName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name.front() == '/' || name.back() == '/') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string seg = name.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        for (char c : seg) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                            c == '-' || c == '.' || c == ' ';
            if (!ok) return false;
        }
        // After the last segment end equals the size, so start passes it and the loop ends.
        start = end + 1;
    }
    return true;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Converts a buffer in an SDL audio format to interleaved float.
bool ToFloat(const Uint8* data, Uint32 len, SDL_AudioFormat fmt, int channels, int rate, std::vector<float>& out) {
    // Only the sample format changes: channels and rate are the same on both sides, and resampling
    // is left to ChunkFor.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, fmt, static_cast<Uint8>(channels), rate, AUDIO_F32SYS, static_cast<Uint8>(channels), rate) < 0)
        return false;
    // SDL converts in place, so the buffer needs room for the largest intermediate size. For
    // example, 1000 bytes of 16-bit audio are 500 samples and come out as 2000 bytes of float.
    std::vector<Uint8> buf(static_cast<size_t>(len) * std::max(1, cvt.len_mult));
    std::memcpy(buf.data(), data, len);
    cvt.buf = buf.data();
    cvt.len = static_cast<int>(len);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return false;
    // When the input is already float nothing is converted and len_cvt is not filled in, so the
    // original length is used.
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : len;
    out.resize(bytes / sizeof(float));
    std::memcpy(out.data(), buf.data(), out.size() * sizeof(float));
    return true;
}

}  // namespace

// ---- Mixer ----

namespace Mixer {

// 0 dB gives 1, -20 dB gives 0.1 and 20 dB gives 10. At -80 dB and below the result is true
// silence instead of a tiny gain.
float DbToGain(float dB) {
    if (dB <= -80.0f) return 0.0f;
    return std::pow(10.0f, dB / 20.0f);
}

bool SetFloat(const std::string& parameter, float dB) {
    EnsureMixerState();
    State& s = S();
    auto it = s.params.find(parameter);
    if (it == s.params.end()) {
        Log::Warning("[Audio] unknown mixer parameter \"" + parameter + "\"");
        return false;
    }
    // std::clamp would let a NaN through, and it would then spoil the gain of the group and of
    // those below it.
    if (std::isnan(dB)) return false;
    s.groups[it->second].dB = std::clamp(dB, -80.0f, 20.0f);
    // Gains are not recomputed while a sound plays, so a new level has to be pushed to the sources
    // and the pool at once.
    for (AudioSource* src : s.sources) src->ApplyVolume();
    ApplyShotVolumes();
    return true;
}

bool GetFloat(const std::string& parameter, float& dB) {
    EnsureMixerState();
    State& s = S();
    auto it = s.params.find(parameter);
    if (it == s.params.end()) return false;
    dB = s.groups[it->second].dB;
    return true;
}

// The parent must exist already and a group cannot be redefined, so groups added this way cannot
// form a loop.
bool AddGroup(const std::string& group, const std::string& parent) {
    EnsureMixerState();
    State& s = S();
    if (group.empty() || s.groups.count(group) || !s.groups.count(parent)) return false;
    s.groups[group] = Group{parent, 0.0f};
    return true;
}

bool HasGroup(const std::string& group) {
    EnsureMixerState();
    return S().groups.count(group) > 0;
}

// An existing parameter name is simply pointed at the new group.
bool ExposeParameter(const std::string& parameter, const std::string& group) {
    EnsureMixerState();
    State& s = S();
    if (parameter.empty() || !s.groups.count(group)) return false;
    s.params[parameter] = group;
    return true;
}

// Multiplies the gains from the group up to the root: Music at -20 dB under Master at -20 dB gives
// 0.1 * 0.1 = 0.01. An unknown group is treated as Master.
float GroupGain(const std::string& group) {
    EnsureMixerState();
    State& s = S();
    float gain = 1.0f;
    std::string g = s.groups.count(group) ? group : "Master";
    // The depth limit ends the walk after 32 groups, however the parents are linked.
    for (int depth = 0; !g.empty() && depth < 32; ++depth) {
        auto it = s.groups.find(g);
        if (it == s.groups.end()) break;
        gain *= DbToGain(it->second.dB);
        g = it->second.parent;
    }
    return gain;
}

// Added groups and parameters disappear as well; sources still naming such a group fall back to
// Master's gain.
void Reset() {
    ResetMixerState();
    for (AudioSource* src : S().sources) src->ApplyVolume();
    ApplyShotVolumes();
}

}  // namespace Mixer

namespace {
void ApplyShotVolumes() {
    State& s = S();
    if (!s.audible) return;
    for (int ch = 0; ch < kShotChannels; ++ch) {
        Shot& shot = s.shots[ch];
        if (!ChannelPlays(ch, shot.chunk)) continue;
        float gain = shot.scale * Mixer::GroupGain(shot.group);
        if (shot.owner) {
            // An owned shot follows its source's present mute, volume and group, not the group
            // stored at the start; only the scale stays as it was.
            gain = shot.owner->mute() ? 0.0f : shot.scale * shot.owner->volume() * Mixer::GroupGain(shot.owner->mixerGroup());
        }
        Mix_Volume(ch, ToMixVolume(gain));
    }
}

// Plays a chunk on the pool; returns the channel or -1.
int StartShot(Mix_Chunk* chunk, const AudioSource* owner, const std::string& group, float scale, float gain) {
    if (!chunk) return -1;
    const int ch = TakeShotChannel();
    if (ch < 0) return -1;
    // Set before playing, because the channel still carries the volume of its previous sound.
    Mix_Volume(ch, ToMixVolume(gain));
    if (Mix_PlayChannel(ch, chunk, 0) < 0) {
        Log::Warning(std::string("[Audio] cannot play a sound: ") + Mix_GetError());
        return -1;
    }
    // Recorded only once the sound has started, replacing whatever the channel's last shot left
    // behind.
    S().shots[ch] = Shot{chunk, owner, group, scale};
    return ch;
}
}  // namespace

// ---- Audio ----

namespace Audio {

// Returns whether sound can be heard. A failed or silent start also counts as initialized, so
// later calls repeat that answer without trying the device again until Shutdown.
bool Init(bool forceSilent) {
    State& s = S();
    EnsureMixerState();
    if (s.initialized) return s.audible;
    s.initialized = true;
    s.audible = false;
    const char* noAudio = std::getenv("TOLVARY_NO_AUDIO");
    if (forceSilent || (noAudio && std::strcmp(noAudio, "1") == 0)) {
        Log::Info("[Audio] sound is off (no audio device requested)");
        return false;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
            Log::Warning(std::string("[Audio] no audio device, playing silently: ") + SDL_GetError());
            return false;
        }
        s.ownsSdlAudio = true;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) < 0) {
        Log::Warning(std::string("[Audio] no audio device, playing silently: ") + Mix_GetError());
        Mix_Quit();
        if (s.ownsSdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.ownsSdlAudio = false;
        return false;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // The device may have opened with other settings than requested; chunks must be built for the
    // format it reports.
    Mix_QuerySpec(&freq, &format, &channels);
    s.freq = freq > 0 ? freq : 44100;
    s.format = format ? format : AUDIO_S16SYS;
    s.channels = channels > 0 ? channels : 2;
    // Sources keep their channel numbers across a Shutdown, so their channels are allocated again
    // along with the pool.
    Mix_AllocateChannels(kFirstSourceChannel + static_cast<int>(s.sourceChannelUsed.size()));
    // Tags the pool so the free and oldest searches in TakeShotChannel do not touch the sources'
    // channels.
    Mix_GroupChannels(0, kShotChannels - 1, kShotTag);
    for (auto& shot : s.shots) shot = Shot{};
    s.audible = true;
    Log::Info("[Audio] device open: " + std::to_string(s.freq) + " Hz, " + std::to_string(s.channels) + " channels");
    return true;
}

void Shutdown() {
    State& s = S();
    if (!s.initialized) return;
    for (AudioSource* src : s.sources) src->Stop();
    if (s.audible) {
        Mix_HaltChannel(-1);
        // Chunks are released while the mixer is still open and audible is still true, as
        // ReleaseChunks halts channels only then. The float samples stay, so chunks can be rebuilt
        // after another Init.
        for (AudioClip* clip : s.clips) clip->ReleaseChunks();
        Mix_CloseAudio();
        Mix_Quit();
    }
    for (auto& shot : s.shots) shot = Shot{};
    if (s.ownsSdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.ownsSdlAudio = false;
    s.audible = false;
    s.initialized = false;
}

bool IsInitialized() { return S().initialized; }
bool IsAudible() { return S().audible; }

void SetSoundsDir(const std::string& dir) {
    S().soundsDir = dir;
    S().soundsDirSet = true;
}

// Until SetSoundsDir is called, the folder is looked up anew on each call and so follows the
// content path.
std::string SoundsDir() {
    State& s = S();
    if (s.soundsDirSet) return s.soundsDir;
    return ContentPath("sounds");
}

void PlayOneShot(const AudioClipPtr& clip, float volume, const std::string& group) {
    if (!clip || !S().audible) return;
    const float scale = std::clamp(volume, 0.0f, 1.0f);
    // The scale is passed both alone and multiplied in: the product sets the volume now, the bare
    // scale lets ApplyShotVolumes redo it when the group changes.
    StartShot(clip->ChunkFor(1.0f), nullptr, group, scale, scale * Mixer::GroupGain(group));
}

void StopAll() {
    State& s = S();
    if (s.audible) Mix_HaltChannel(-1);
    for (AudioSource* src : s.sources) src->Stop();
    for (auto& shot : s.shots) shot = Shot{};
}

int PlayingChannels() {
    if (!S().audible) return 0;
    // An argument of -1 asks for the current number of channels without changing it.
    const int total = Mix_AllocateChannels(-1);
    int n = 0;
    for (int ch = 0; ch < total; ++ch)
        if (Mix_Playing(ch) && !Mix_Paused(ch)) ++n;
    return n;
}

}  // namespace Audio

void Audio::SetBackgroundGeneration(bool on) { S().backgroundGeneration = on; }

// ---- AudioClip ----

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int rate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(std::max(1, channels)), rate_(std::max(1, rate)) {
    // Registered so that Shutdown can release the chunks of clips nobody is playing at the moment.
    S().clips.insert(this);
}

AudioClip::~AudioClip() {
    // Playback must stop before the members go, because the mixer reads straight from bytes the
    // variants own.
    ReleaseChunks();
    S().clips.erase(this);
}

AudioClipPtr AudioClip::FromGenerator(std::string name, std::function<std::vector<float>()> make, int channels,
                                      int rate) {
    // Created empty first, so an unsupported channel count or rate returns null before any
    // generating starts.
    AudioClipPtr clip = FromSamples(std::move(name), {}, channels, rate);
    if (!clip || !make) return clip;
    if (!S().backgroundGeneration || !kHasThreads) {
        clip->samples_ = make();
        return clip;
    }
    try {
        clip->pending_ = std::async(std::launch::async, std::move(make));
    } catch (const std::system_error&) {  // no thread to be had: make them here
        clip->samples_ = make();
    }
    return clip;
}

// Polls without blocking: a zero wait only asks whether the worker is done, and Settle then
// collects the samples at once.
bool AudioClip::Ready() const {
    if (!pending_.valid()) return true;
    if (pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Settle();
    return true;
}

// Blocks until the worker has delivered. get() leaves the future invalid, so later calls do
// nothing.
void AudioClip::Settle() const {
    if (pending_.valid()) samples_ = pending_.get();
}

// A frame is one sample per channel: 88200 stereo samples are 44100 frames, which length() turns
// into one second at 44100 Hz. Waits for a clip still being made.
int64_t AudioClip::frames() const {
    Settle();
    return static_cast<int64_t>(samples_.size()) / channels_;
}

float AudioClip::length() const { return static_cast<float>(frames()) / static_cast<float>(rate_); }

const std::vector<std::string>& AudioClip::BuiltInNames() {
    static const std::vector<std::string> names = {"click", "right", "wrong", "win", "pop", "coin", "music"};
    return names;
}

bool AudioClip::IsBuiltIn(const std::string& name) {
    const auto& names = BuiltInNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Puts an empty clip with a pending future into the cache for each built-in, then has one worker
// fill them in list order. A Load in the meantime finds the cached clip instead of making the
// sound again.
void AudioClip::PrepareBuiltIns() {
    State& s = S();
    struct Job {
        std::string name;
        std::promise<std::vector<float>> samples;
    };
    // Shared because the work lambda gets copied and promises cannot be; it also keeps the jobs
    // alive after this function returns.
    auto jobs = std::make_shared<std::vector<Job>>();
    for (const std::string& name : BuiltInNames()) {
        if (s.cache.count(name)) continue;  // made or loaded already
        const std::string base = Audio::SoundsDir() + "/" + name;
        if (FileExists(base + ".wav") || FileExists(base + ".ogg")) continue;  // Load reads the file
        AudioClipPtr clip = FromSamples(name, {}, 1, Synth::kRate);
        Job job{name, {}};
        // The future is taken before the job moves into the list; the link to its promise survives
        // the move.
        clip->pending_ = job.samples.get_future();
        jobs->push_back(std::move(job));
        s.cache[name] = clip;
    }
    if (jobs->empty()) return;
    // The worker holds names and promises only: clips stay on the main thread.
    auto work = [jobs] {
        for (Job& job : *jobs) {
            std::vector<float> out;
            Synth::Make(job.name, out);
            job.samples.set_value(std::move(out));
        }
    };
    if (s.backgroundGeneration && kHasThreads) {  // a task with no thread would never run
        try {
            s.builtIns = std::async(std::launch::async, work);
            return;
        } catch (const std::system_error&) {  // no thread to be had: make them here
        }
    }
    // Without a worker the same work runs here, so the futures are ready on return.
    work();
}

// Returns null unless there are 1 to 8 channels and the rate lies between 1000 and 384000 Hz, so
// callers must check the result.
AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<float> samples, int channels, int rate) {
    if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) return nullptr;
    return AudioClipPtr(new AudioClip(std::move(name), std::move(samples), channels, rate));
}

void AudioClip::ClearCache() { S().cache.clear(); }

// Looks in the cache, then for a .wav, then an .ogg, and generates the sound last, so a file
// replaces a built-in of the same name. Failures are not cached: a bad name is searched for, and
// warned about, each time.
AudioClipPtr AudioClip::Load(const std::string& name) {
    State& s = S();
    if (auto it = s.cache.find(name); it != s.cache.end()) return it->second;
    if (!SafeName(name)) {
        Log::Warning("[Audio] refusing sound name \"" + name + "\"");
        return nullptr;
    }
    AudioClipPtr clip;
    const std::string base = Audio::SoundsDir() + "/" + name;
    const std::string wav = base + ".wav";
    const std::string ogg = base + ".ogg";
    if (FileExists(wav)) {
        SDL_AudioSpec wavFormat;
        Uint8* data = nullptr;
        Uint32 len = 0;
        if (SDL_LoadWAV(wav.c_str(), &wavFormat, &data, &len)) {
            std::vector<float> samples;
            if (ToFloat(data, len, wavFormat.format, wavFormat.channels, wavFormat.freq, samples))
                clip = FromSamples(name, std::move(samples), wavFormat.channels, wavFormat.freq);
            SDL_FreeWAV(data);
        }
        if (!clip) Log::Warning("[Audio] cannot read " + wav + ": " + SDL_GetError());
    } else if (FileExists(ogg)) {
        if (s.audible) {
            // Mix_LoadWAV decodes to the device's own format, rate and channels, hence the State
            // values passed to ToFloat rather than those of the file.
            if (Mix_Chunk* chunk = Mix_LoadWAV(ogg.c_str())) {
                std::vector<float> samples;
                if (ToFloat(chunk->abuf, chunk->alen, s.format, s.channels, s.freq, samples))
                    clip = FromSamples(name, std::move(samples), s.channels, s.freq);
                Mix_FreeChunk(chunk);
            }
            if (!clip) Log::Warning("[Audio] cannot read " + ogg + ": " + Mix_GetError());
        } else {
            // Without a device the decoder is not available; the clip stays silent.
            clip = FromSamples(name, {}, 2, 44100);
        }
    } else {
        std::vector<float> samples;
        if (name == "music")  // eight seconds of tune: made while the game starts
            clip = FromGenerator(name, [] { return Synth::Music(); }, 1, Synth::kRate);
        else if (Synth::Make(name, samples))
            clip = FromSamples(name, std::move(samples), 1, Synth::kRate);
    }
    if (!clip) {
        Log::Warning("[Audio] no sound named \"" + name + "\"");
        return nullptr;
    }
    s.cache[name] = clip;
    return clip;
}

// Returns the clip as a chunk in device format at the given pitch, building it on first use. The
// clip keeps ownership. Null without a device, without samples or when a conversion fails.
Mix_Chunk* AudioClip::ChunkFor(float pitch) {
    State& s = S();
    if (!s.audible) return nullptr;
    Settle();
    if (samples_.empty()) return nullptr;
    // Pitch is rounded to hundredths, so 1.004 and 1.0 share key 100 and one chunk instead of
    // filling memory with near copies.
    const int key = static_cast<int>(std::lround(std::clamp(pitch, 0.1f, 4.0f) * 100.0f));
    for (const auto& v : variants_)
        if (v.pitchKey == key) return v.chunk;

    // Resample to the device rate (and pitch), map channels, then convert to the device format.
    const double step = static_cast<double>(rate_) * (key / 100.0) / s.freq;
    // step above is the number of clip frames per device frame: a 22050 Hz clip at pitch 2 on a
    // 44100 Hz device gives 0.5 * 2 = 1.
    const int64_t inFrames = frames();
    // Counts the output positions that fall within the clip: 100 frames at step 0.5 give floor(99
    // / 0.5) + 1 = 199.
    const int64_t outFrames = std::max<int64_t>(1, static_cast<int64_t>(std::floor((inFrames - 1) / step)) + 1);
    const int outCh = s.channels;
    std::vector<float> out(static_cast<size_t>(outFrames * outCh));
    auto sample = [&](int64_t frame, int ch) -> float {
        // The interpolation below asks for frame f0 + 1, which lies past the end at the last
        // frame; the last frame is repeated then.
        frame = std::min(frame, inFrames - 1);
        if (channels_ == 1) return samples_[frame];
        // A mono device gets the average of the clip's channels, so none of them is lost.
        if (outCh == 1) {
            float sum = 0;
            for (int c = 0; c < channels_; ++c) sum += samples_[frame * channels_ + c];
            return sum / channels_;
        }
        // With more device channels than the clip has, the clip's last channel is repeated.
        return samples_[frame * channels_ + std::min(ch, channels_ - 1)];
    };
    for (int64_t i = 0; i < outFrames; ++i) {
        const double pos = i * step;
        const int64_t f0 = static_cast<int64_t>(pos);
        const float frac = static_cast<float>(pos - f0);
        for (int c = 0; c < outCh; ++c) {
            const float a = sample(f0, c);
            const float b = sample(f0 + 1, c);
            // Linear interpolation between neighbours: a = 0.2, b = 0.6 and frac = 0.25 give 0.3.
            out[static_cast<size_t>(i * outCh + c)] = std::clamp(a + (b - a) * frac, -1.0f, 1.0f);
        }
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(outCh), s.freq, s.format, static_cast<Uint8>(outCh), s.freq) < 0) {
        Log::Warning(std::string("[Audio] cannot convert sound \"") + name_ + "\": " + SDL_GetError());
        return nullptr;
    }
    const size_t inBytes = out.size() * sizeof(float);
    Variant v;
    v.pitchKey = key;
    v.bytes.resize(inBytes * std::max(1, cvt.len_mult));
    std::memcpy(v.bytes.data(), out.data(), inBytes);
    size_t bytes = inBytes;
    if (cvt.needed) {
        cvt.buf = v.bytes.data();
        cvt.len = static_cast<int>(inBytes);
        if (SDL_ConvertAudio(&cvt) < 0) return nullptr;
        bytes = static_cast<size_t>(cvt.len_cvt);
    }
    // Trimming can move the buffer, so it has to come before the chunk takes its address.
    v.bytes.resize(bytes);
    v.bytes.shrink_to_fit();
    // The chunk borrows the bytes (allocated = 0): they live in the variant, whose
    // vector buffer does not move when variants_ grows.
    v.chunk = Mix_QuickLoad_RAW(v.bytes.data(), static_cast<Uint32>(v.bytes.size()));
    if (!v.chunk) return nullptr;
    variants_.push_back(std::move(v));
    return variants_.back().chunk;
}

bool AudioClip::Owns(const Mix_Chunk* chunk) const {
    if (!chunk) return false;
    for (const auto& v : variants_)
        if (v.chunk == chunk) return true;
    return false;
}

// Order matters: channels playing these chunks are halted, then shots and sources forget them, and
// only then are they freed. Otherwise a stored pointer could match a later chunk at the same
// address.
void AudioClip::ReleaseChunks() {
    State& s = S();
    if (variants_.empty()) return;
    if (s.audible) {
        const int total = Mix_AllocateChannels(-1);
        for (int ch = 0; ch < total; ++ch)
            if (Mix_Playing(ch) && Owns(Mix_GetChunk(ch))) Mix_HaltChannel(ch);
    }
    for (auto& shot : s.shots)
        if (Owns(shot.chunk)) shot = Shot{};
    for (AudioSource* src : s.sources) {
        if (Owns(src->playing_)) {
            src->playing_ = nullptr;
            src->paused_ = false;
        }
    }
    // Frees only the chunk headers, since the bytes are borrowed; the bytes go with the clear
    // below.
    for (auto& v : variants_) Mix_FreeChunk(v.chunk);
    variants_.clear();
}

// Writes the samples as 16-bit PCM; returns false if the file cannot be opened, written or closed.
bool AudioClip::WriteWav(const std::string& path) const {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // Writes the low byte first by shifting, so the file comes out the same whatever the machine's
    // byte order.
    auto u32 = [&](uint32_t v) {
        const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [&](uint16_t v) {
        const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    const uint32_t dataBytes = static_cast<uint32_t>(samples_.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // 36 is what the header still writes after this field: 8 + 4 + 16 + 4 + 4 bytes.
    u32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels_));
    u32(static_cast<uint32_t>(rate_));
    // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
    u32(static_cast<uint32_t>(rate_ * channels_ * 2));
    u16(static_cast<uint16_t>(channels_ * 2));
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(dataBytes);
    // Clamped first so that loud samples do not wrap around: 1.0 becomes 32767, -1.0 becomes
    // -32767 and 0.5 becomes 16384.
    for (float x : samples_) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f))));
    const bool ok = std::ferror(f) == 0;
    // fclose comes first in the test so the file is closed even after a write error, and a failed
    // final flush counts too.
    return std::fclose(f) == 0 && ok;
}

// ---- AudioSource ----

AudioSource::AudioSource(std::string name, std::string mixerGroup) : name_(std::move(name)), group_(std::move(mixerGroup)) {
    S().sources.insert(this);
}

AudioSource::~AudioSource() {
    // The sound has to stop before the channel is handed back, or the next source would receive a
    // busy one.
    Stop();
    State& s = S();
    if (channel_ >= 0) FreeSourceChannel(channel_);
    // Without a device Stop leaves the shots alone, so the owner pointers are cleared here before
    // they dangle.
    for (auto& shot : s.shots)
        if (shot.owner == this) shot = Shot{};
    s.sources.erase(this);
}

float AudioSource::Gain() const { return mute_ ? 0.0f : volume_ * Mixer::GroupGain(group_); }

void AudioSource::SetVolume(float volume) {
    // NaN is caught first because std::clamp would pass it on.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

// Takes effect at the next Play or PlayOneShot: pitch is built into the chunk, so a sound already
// running keeps its own.
void AudioSource::SetPitch(float pitch) { pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.1f, 4.0f); }

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::SetMixerGroup(const std::string& group) {
    group_ = group;
    ApplyVolume();
}

// Pushes the current gain to the main sound and to this source's one-shots, each with its own
// scale. Channels that have moved on to another sound are left alone.
void AudioSource::ApplyVolume() {
    State& s = S();
    if (!s.audible) return;
    if (channel_ >= 0 && ChannelPlays(channel_, playing_)) Mix_Volume(channel_, ToMixVolume(Gain()));
    for (int ch = 0; ch < kShotChannels; ++ch)
        if (s.shots[ch].owner == this && ChannelPlays(ch, s.shots[ch].chunk))
            Mix_Volume(ch, ToMixVolume(Gain() * s.shots[ch].scale));
}

// Starts the clip from its beginning, cutting off what this source's own channel was playing; its
// one-shots go on.
void AudioSource::Play() {
    State& s = S();
    paused_ = false;
    waiting_ = false;
    if (!clip_ || !s.audible) {
        playing_ = nullptr;
        return;
    }
    if (!s.backgroundGeneration) clip_->samples();  // waits for a clip being made
    if (!clip_->Ready()) {  // StartWaiting plays it once the samples are there
        // The previous clip must not keep sounding while the new one is being made.
        if (channel_ >= 0 && ChannelPlays(channel_, playing_)) Mix_HaltChannel(channel_);
        playing_ = nullptr;
        waiting_ = true;
        return;
    }
    Mix_Chunk* chunk = clip_->ChunkFor(pitch_);
    if (!chunk) return;
    // Taken at the first real play and kept until the destructor, so sources that never play use
    // no channel.
    if (channel_ < 0) channel_ = AllocSourceChannel();
    Mix_HaltChannel(channel_);
    Mix_Volume(channel_, ToMixVolume(Gain()));
    if (Mix_PlayChannel(channel_, chunk, loop_ ? -1 : 0) < 0) {
        Log::Warning(std::string("[Audio] cannot play \"") + clip_->name() + "\": " + Mix_GetError());
        playing_ = nullptr;
        return;
    }
    Mix_Resume(channel_);
    playing_ = chunk;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !S().audible) return;
    const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    const int ch = StartShot(clip->ChunkFor(pitch_), this, group_, scale, Gain() * scale);
    // A one-shot from a paused source starts paused and is resumed by UnPause with the others.
    if (ch >= 0 && paused_) Mix_Pause(ch);
}

// The flag is set even without a device, and it also keeps StartWaiting from starting a source
// whose clip is not ready yet.
void AudioSource::Pause() {
    State& s = S();
    paused_ = true;
    if (!s.audible) return;
    if (channel_ >= 0 && ChannelPlays(channel_, playing_)) Mix_Pause(channel_);
    for (int ch = 0; ch < kShotChannels; ++ch)
        if (s.shots[ch].owner == this && ChannelPlays(ch, s.shots[ch].chunk)) Mix_Pause(ch);
}

void AudioSource::UnPause() {
    State& s = S();
    paused_ = false;
    if (!s.audible) return;
    if (channel_ >= 0 && ChannelPlays(channel_, playing_)) Mix_Resume(channel_);
    for (int ch = 0; ch < kShotChannels; ++ch)
        if (s.shots[ch].owner == this && ChannelPlays(ch, s.shots[ch].chunk)) Mix_Resume(ch);
}

void AudioSource::StartWaiting() {
    std::vector<AudioSource*> due;
    // A waiting source whose clip was taken away counts as due as well: Play then just clears its
    // waiting mark.
    for (AudioSource* src : S().sources)
        if (src->waiting_ && !src->paused_ && (!src->clip_ || src->clip_->Ready())) due.push_back(src);
    for (AudioSource* src : due) src->Play();
}

// Ends the main sound, the source's one-shots and any pending start. The channel itself stays
// reserved for the next Play.
void AudioSource::Stop() {
    State& s = S();
    paused_ = false;
    waiting_ = false;
    if (s.audible) {
        if (channel_ >= 0 && ChannelPlays(channel_, playing_)) Mix_HaltChannel(channel_);
        for (int ch = 0; ch < kShotChannels; ++ch) {
            if (s.shots[ch].owner != this) continue;
            if (ChannelPlays(ch, s.shots[ch].chunk)) Mix_HaltChannel(ch);
            s.shots[ch] = Shot{};
        }
    }
    playing_ = nullptr;
}

// Speaks for the main sound only. It is false while paused, while waiting for samples, and when
// just one-shots are sounding.
bool AudioSource::IsPlaying() const {
    if (!S().audible || channel_ < 0 || paused_) return false;
    return ChannelPlays(channel_, playing_) && !Mix_Paused(channel_);
}

namespace {
// Once a frame: sources waiting for a clip still being made start when it is ready.
struct AudioPump : System {
    void PreUpdate() override { AudioSource::StartWaiting(); }
};
// The initializer runs during static initialization and registers the pump once. The pump is a
// function static, so the pointer given to the World outlives this call.
const bool kPumpJoined = [] {
    static AudioPump pump;
    World::Get().AddSystem(&pump);
    return true;
}();
}  // namespace

}  // namespace tv
