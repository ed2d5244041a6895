// Sound on the dummy audio driver. The dummy device mixes in real time, so these
// tests never wait for a sound to end: they use clips long enough to still be
// sounding, or the looping music.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>

#include "engine/audio/Audio.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

using namespace tv;

namespace {

// Shares one audio device across the tests: TearDown stops the sounds but does not shut the device
// down, so each SetUp after the first calls Init again and expects true. Background generation and
// the clip cache are also shared state that SetUp leaves alone, so a test that changes them has to
// put them back itself.
class AudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The last argument 0 means an SDL_AUDIODRIVER already set in the environment wins over
        // "dummy".
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Audio::SetBackgroundGeneration(false);  // the music plays at once
        Log::SetConsole(false);
    }
    void SetUp() override {
        // Group levels are static. Without this, a level of -80 left by one test would turn the 64
        // expected in MixerGroupsScaleWhatIsPlaying into 0.
        Mixer::Reset();
        ASSERT_TRUE(Audio::Init()) << "the dummy audio driver should open";
    }
    void TearDown() override { Audio::StopAll(); }
};

// Returns the largest distance from zero, so samples 0.3 and -0.6 give 0.6. An empty list gives 0,
// which makes the audibility check fail for a clip without samples.
float Peak(const std::vector<float>& s) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    return m;
}

TEST_F(AudioTest, BuiltInSoundsAreShortAudibleAndClean) {
    struct Case {
        const char* name;
        float minSec, maxSec;
    };
    const Case cases[] = {{"click", 0.01f, 0.1f}, {"pop", 0.03f, 0.2f}, {"right", 0.2f, 1.0f}, {"wrong", 0.2f, 1.0f},
                          {"coin", 0.2f, 1.0f},   {"win", 0.8f, 3.0f},  {"music", 4.0f, 30.0f}};
    // Ties the table to the built-in list: a new built-in sound fails here until it gets a row
    // with its length limits.
    ASSERT_EQ(std::size(cases), AudioClip::BuiltInNames().size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioClipPtr clip = AudioClip::Load(c.name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip, AudioClip::Load(c.name)) << "clips are cached by name";
        EXPECT_GE(clip->length(), c.minSec);
        EXPECT_LE(clip->length(), c.maxSec);
        const float peak = Peak(clip->samples());
        EXPECT_GT(peak, 0.2f);
        EXPECT_LE(peak, 0.7f) << "headroom against clipping";
        // Peak cannot catch a NaN, because std::max keeps the old value when the comparison with
        // NaN is false. Each sample is therefore checked by itself.
        for (float v : clip->samples()) ASSERT_TRUE(std::isfinite(v));
    }
}

TEST_F(AudioTest, MusicLoopHasNoSeam) {
    const auto& s = AudioClip::Load("music")->samples();
    // The sample after the last one is the first: the step there is as small as anywhere.
    float maxStep = 0;
    for (size_t i = 1; i < s.size(); ++i) maxStep = std::max(maxStep, std::fabs(s[i] - s[i - 1]));
    // The limit is relative to the clip's own steepest step: if neighbours differ by at most 0.1,
    // the jump from last to first may be 0.15.
    EXPECT_LE(std::fabs(s.front() - s.back()), maxStep * 1.5f);
}

TEST_F(AudioTest, SourcePlayPauseResumeStop) {
    AudioSource music("music", "Music");
    music.SetClip(AudioClip::Load("music"));
    music.SetLoop(true);
    EXPECT_FALSE(music.IsPlaying());
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    // Paused is a state of its own: IsPlaying is false, yet UnPause can pick the sound up again.
    EXPECT_TRUE(music.IsPaused());
    music.UnPause();
    EXPECT_TRUE(music.IsPlaying());
    music.SetMute(true);
    EXPECT_TRUE(music.IsPlaying()) << "a muted source keeps playing";
    // Passing -1 to Mix_Volume reads the channel's volume without changing it. Mute works through
    // that volume, which is why the channel goes on running.
    EXPECT_EQ(Mix_Volume(music.channel(), -1), 0);
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    music.Play();
    EXPECT_TRUE(music.IsPlaying()) << "plays again after a stop";
}

TEST_F(AudioTest, SourceWithoutClipDoesNothing) {
    AudioSource src;
    src.Play();
    src.PlayOneShot(nullptr);
    EXPECT_FALSE(src.IsPlaying());
}

TEST_F(AudioTest, SourcesDoNotCutEachOther) {
    AudioSource a("a"), b("b");
    a.SetClip(AudioClip::Load("music"));
    b.SetClip(AudioClip::Load("win"));
    a.Play();
    b.Play();
    EXPECT_NE(a.channel(), b.channel());
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_TRUE(b.IsPlaying());
}

TEST_F(AudioTest, OneShotsUseThePoolAndEndWithTheirSource) {
    // Counts are compared with this baseline until StopAll below; after that the test uses
    // absolute numbers.
    const int before = Audio::PlayingChannels();
    AudioClipPtr music = AudioClip::Load("music");
    Audio::PlayOneShot(music, 0.5f);
    EXPECT_EQ(Audio::PlayingChannels(), before + 1);
    // More one-shots than the pool holds: the oldest are cut, nothing fails.
    for (int i = 0; i < 40; ++i) Audio::PlayOneShot(music);
    EXPECT_LE(Audio::PlayingChannels(), before + 16);
    Audio::StopAll();
    EXPECT_EQ(Audio::PlayingChannels(), 0);

    AudioSource fx("fx");
    fx.PlayOneShot(music);
    fx.PlayOneShot(music);
    EXPECT_EQ(Audio::PlayingChannels(), 2);
    EXPECT_FALSE(fx.IsPlaying()) << "one-shots are not the source's clip";
    fx.Pause();
    // Pausing a source reaches its one-shots too, and PlayingChannels leaves paused channels out:
    // the count drops from 2 to 0 and comes back on UnPause.
    EXPECT_EQ(Audio::PlayingChannels(), 0);
    fx.UnPause();
    EXPECT_EQ(Audio::PlayingChannels(), 2);
    fx.Stop();
    EXPECT_EQ(Audio::PlayingChannels(), 0);
}

TEST_F(AudioTest, PitchResamplesAndIsCachedPerStep) {
    AudioClipPtr clip = AudioClip::Load("win");
    Mix_Chunk* normal = clip->ChunkFor(1.0f);
    Mix_Chunk* high = clip->ChunkFor(2.0f);
    ASSERT_TRUE(normal && high);
    // At pitch 2 the sound is read twice as fast, so its chunk needs half the bytes. The cast
    // matters: alen is an integer, and dividing integers would give 0.
    EXPECT_NEAR(static_cast<double>(high->alen) / normal->alen, 0.5, 0.01);
    // 1.001 rounds to 1.00 and returns the very same chunk, while 1.05 stays a step of its own and
    // gets another.
    EXPECT_EQ(clip->ChunkFor(1.001f), normal) << "pitches round to hundredths";
    EXPECT_NE(clip->ChunkFor(1.05f), normal);
    // A clip recognises the pitched chunks it made, not just the one at normal pitch.
    EXPECT_TRUE(clip->Owns(high));
    EXPECT_FALSE(AudioClip::Load("coin")->Owns(high));
}

TEST_F(AudioTest, MixerParametersRoundTripAndClamp) {
    struct Case {
        const char* param;
        float set, get;
    };
    // The last two rows show the limits: -200 is stored as -80 and 55 as 20. SetFloat still
    // returns true for them, as clamping is not a failure.
    const Case cases[] = {{"MasterVolume", -6.5f, -6.5f}, {"MusicVolume", 1.0f, 1.0f}, {"SoundVolume", 0.0f, 0.0f},
                          {"MusicVolume", -200.0f, -80.0f}, {"SoundVolume", 55.0f, 20.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        ASSERT_TRUE(Mixer::SetFloat(c.param, c.set));
        // 123 lies outside the range of levels, so a GetFloat that returned true without writing
        // would be noticed.
        float v = 123;
        ASSERT_TRUE(Mixer::GetFloat(c.param, v));
        EXPECT_FLOAT_EQ(v, c.get);
    }
    float v = 0;
    EXPECT_FALSE(Mixer::SetFloat("NoSuchVolume", 0));
    EXPECT_FALSE(Mixer::GetFloat("NoSuchVolume", v));
}

TEST_F(AudioTest, MixerGroupsScaleWhatIsPlaying) {
    AudioSource music("music", "Music");
    music.SetClip(AudioClip::Load("music"));
    music.SetLoop(true);
    music.SetVolume(0.5f);
    music.Play();
    // SDL_mixer volumes run from 0 to 128, so a source volume of 0.5 gives 64.
    EXPECT_EQ(Mix_Volume(music.channel(), -1), 64);
    // Decibels become a factor of 10^(dB/20), and -6.0206 gives 0.5. Group and master factors
    // multiply: 64 becomes 32 here, then 16 once the master is halved as well.
    Mixer::SetFloat("MusicVolume", -6.0206f);  // half
    EXPECT_EQ(Mix_Volume(music.channel(), -1), 32);
    Mixer::SetFloat("MasterVolume", -6.0206f);
    EXPECT_EQ(Mix_Volume(music.channel(), -1), 16);
    Mixer::SetFloat("SoundVolume", -80);  // another group: no effect here
    EXPECT_EQ(Mix_Volume(music.channel(), -1), 16);
    Mixer::SetFloat("MasterVolume", -80);
    // At -80 dB the factor is 0.0001, which takes the volume to 0 in whole steps. The source still
    // counts as playing, as with mute.
    EXPECT_EQ(Mix_Volume(music.channel(), -1), 0);
    EXPECT_TRUE(music.IsPlaying());

    EXPECT_TRUE(Mixer::AddGroup("Coin", "Sound"));
    // AddGroup refuses a name already taken and, on the next line, a parent that does not exist.
    EXPECT_FALSE(Mixer::AddGroup("Coin", "Sound"));
    EXPECT_FALSE(Mixer::AddGroup("Orphan", "Nowhere"));
    EXPECT_TRUE(Mixer::ExposeParameter("CoinVolume", "Coin"));
    Mixer::Reset();
    EXPECT_FALSE(Mixer::HasGroup("Coin"));
}

TEST_F(AudioTest, LoadsWavFilesAndRefusesOddNames) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / "tolvary_sounds";
    fs::create_directories(dir);
    AudioClipPtr tone = AudioClip::Load("coin");
    ASSERT_TRUE(tone->WriteWav((dir / "tone.wav").string()));
    // The sounds directory is shared by the whole program, so it is kept here and restored at the
    // end.
    const std::string original = Audio::SoundsDir();
    Audio::SetSoundsDir(dir.string());
    AudioClipPtr loaded = AudioClip::Load("tone");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->frames(), tone->frames());
    EXPECT_EQ(loaded->frequency(), tone->frequency());
    float maxDiff = 0;
    for (size_t i = 0; i < tone->samples().size(); ++i)
        maxDiff = std::max(maxDiff, std::fabs(loaded->samples()[i] - tone->samples()[i]));
    // Allows for the rounding of float samples when they are stored in the file.
    EXPECT_LT(maxDiff, 1e-3f);

    // The first five names are refused for their form: a parent step, an absolute path, a doubled
    // slash, a semicolon and an empty name. The last is well formed but has no sound behind it.
    for (const char* bad : {"../tone", "/etc/passwd", "a//b", "tone;rm", "", "no_such_sound"})
        EXPECT_FALSE(AudioClip::Load(bad)) << bad;
    Audio::SetSoundsDir(original);
    // Clips are cached by name, so "tone" would otherwise still load after its file is gone.
    AudioClip::ClearCache();
    fs::remove_all(dir);
}

TEST_F(AudioTest, AGeneratedClipPlaysOnceItsSamplesAreMade) {
    Audio::SetBackgroundGeneration(true);
    std::promise<void> release;
    // A shared_future can be copied, and so can the lambda that captures it; a plain future can
    // only be moved.
    std::shared_future<void> gate = release.get_future().share();
    // The generator blocks on the gate, which lets the test decide when the samples exist. It
    // yields 4410 samples in one channel at 44100 Hz, a tenth of a second.
    AudioClipPtr clip = AudioClip::FromGenerator("slow", [gate] {
        gate.wait();
        return std::vector<float>(4410, 0.25f);
    }, 1, 44100);
    ASSERT_TRUE(clip);
    AudioSource a("a"), b("b");
    a.SetClip(clip);
    b.SetClip(clip);
    a.Play();
    b.Play();
    b.Stop();  // a stop while waiting cancels the start
    EXPECT_FALSE(clip->Ready());
    EXPECT_TRUE(a.IsWaitingForClip());
    EXPECT_FALSE(b.IsWaitingForClip());
    // StartWaiting starts waiting sources whose clip is ready. With the gate still closed it must
    // leave a as it is, without blocking.
    AudioSource::StartWaiting();
    EXPECT_FALSE(a.IsPlaying());

    // Has to come before frames() below, which waits for the generator and would hang on a closed
    // gate.
    release.set_value();
    EXPECT_EQ(clip->frames(), 4410);  // asking for the samples waits for them
    EXPECT_TRUE(clip->Ready());
    AudioSource::StartWaiting();
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_FALSE(a.IsWaitingForClip());
    EXPECT_FALSE(b.IsPlaying());
    Audio::SetBackgroundGeneration(false);
}

TEST_F(AudioTest, BuiltInSoundsMadeOnTheWorkerAreTheSameAsMadeInline) {
    // Drops clips that earlier tests made inline; otherwise Load would return those and the worker
    // would have nothing to prove.
    AudioClip::ClearCache();
    Audio::SetBackgroundGeneration(true);
    AudioClip::PrepareBuiltIns();
    std::vector<AudioClipPtr> first;
    for (const std::string& name : AudioClip::BuiltInNames()) first.push_back(AudioClip::Load(name));
    AudioClip::PrepareBuiltIns();  // a second call makes nothing again
    for (size_t i = 0; i < first.size(); ++i) {
        const std::string& name = AudioClip::BuiltInNames()[i];
        ASSERT_TRUE(first[i]) << name;
        EXPECT_EQ(AudioClip::Load(name), first[i]) << name << " is made once";
        std::vector<float> inline_;
        ASSERT_TRUE(Synth::Make(name, inline_));
        const std::vector<float>& made = first[i]->samples();  // waits for the worker
        ASSERT_EQ(made.size(), inline_.size()) << name;
        // Compares the bytes, so even a difference in the last bit of one sample fails.
        EXPECT_EQ(std::memcmp(made.data(), inline_.data(), made.size() * sizeof(float)), 0) << name;
    }
    // Played before it is made, a sound waits for its samples rather than staying silent.
    AudioClip::ClearCache();
    AudioClip::PrepareBuiltIns();
    AudioClipPtr win = AudioClip::Load("win");
    EXPECT_TRUE(win->ChunkFor(1.0f));
    Audio::SetBackgroundGeneration(false);
    AudioClip::ClearCache();
}

TEST_F(AudioTest, WithoutADeviceEverythingIsSilentAndSafe) {
    AudioSource music("music", "Music");
    AudioClipPtr clip = AudioClip::Load("music");
    music.SetClip(clip);
    music.SetLoop(true);
    music.Play();
    ASSERT_TRUE(music.IsPlaying());

    Audio::Shutdown();
    EXPECT_FALSE(music.IsPlaying());
    int lines = 0;
    // The sink adds 1 for each line containing "[Audio]". It captures lines by reference, so it
    // must be removed before that variable goes out of scope.
    const int sink = Log::AddSink([&](const std::string& line) { lines += line.find("[Audio]") != std::string::npos; });
    // Init reports false when it runs without a device, yet the calls that follow must still be
    // accepted.
    EXPECT_FALSE(Audio::Init(true));
    Log::RemoveSink(sink);
    EXPECT_EQ(lines, 1) << "one log line says sound is off";

    EXPECT_TRUE(AudioClip::Load("click"));
    music.Play();
    music.PlayOneShot(clip);
    Audio::PlayOneShot(clip);
    music.Pause();
    music.UnPause();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(Audio::PlayingChannels(), 0);
    EXPECT_TRUE(Mixer::SetFloat("MusicVolume", -3));

    // Back on a device, the same clip plays again.
    Audio::Shutdown();
    ASSERT_TRUE(Audio::Init());
    // The source kept its clip through the shutdown, so Play needs no new SetClip.
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
}

}  // namespace
