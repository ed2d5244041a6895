/*
 * Checks how Device acts on a desktop: links, the device id, the language, media volume,
 * vibration, sharing, screen capture, reachability and quitting. Device is used through static
 * functions and keeps its state between calls, so the fixture resets it around each test and gives
 * it a fresh data directory. The tests register callbacks that record what Device sends out, then
 * compare the records with the calls made. The language tests need no fixture, as they depend on
 * their argument or on environment variables.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

using namespace tv;
namespace fs = std::filesystem;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsole(false);
        // The process id keeps test runs going on at the same time apart. The directory is emptied
        // first, since an earlier run may have had the same id, and it exists before Device is
        // told about it.
        dir_ = fs::path(::testing::TempDir()) / ("tolvary_device_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Device::SetDataDir(dir_.string());
        Device::SetMachineIdPath("");
        Device::ResetForTests();
    }
    void TearDown() override {
        Device::SetMachineIdPath("");
        Device::ResetForTests();
        fs::remove_all(dir_);
    }
    // Returns the full path, ready for SetMachineIdPath. The stream is a temporary, closed at the
    // end of its statement, so the text is in the file before the path is used. Writing the same
    // name again replaces the old text.
    std::string WriteFile(const std::string& name, const std::string& text) {
        const fs::path p = dir_ / name;
        std::ofstream(p) << text;
        return p.string();
    }
    fs::path dir_;
};

TEST_F(DeviceTest, OpenURLAcceptsOnlyCleanWebAndStoreLinks) {
    std::vector<std::string> opened;
    Device::SetURLOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const char* refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "data:text/html,<b>x</b>",
        "ftp://example.com/a",
        "https://x.y/a;rm -rf /",
        "https://a.b/`id`",
        "https://a.b/x y",
        "https://a.b/x\ny",
        "https://a.b/x%0Ay",
        "https://a.b/x|sh",
        "https://a.b/\"q\"",
        "https://a.b/a\\b",
        "https://a.b/<x>",
        "https://a.b/%zz",
        "https://user@evil.example/",
        "https://",
        "https://-bad.example/",
        "https://a..b/",
        "https://a.b:0/",
        "https://a.b:99999/",
        "https:example.com",
        "market://",
        "market://details1?id=x",
        "https://\xd8\xa2.example/",
    };
    for (const char* url : refused) {
        EXPECT_FALSE(Device::IsAllowedURL(url)) << url;
        // OpenURL has to refuse by itself, as a caller may not have asked IsAllowedURL first.
        EXPECT_FALSE(Device::OpenURL(url)) << url;
    }
    EXPECT_TRUE(opened.empty()) << "a refused link never reaches the opener";

    const char* accepted[] = {
        "https://example.com",
        "https://example.com/privacy.html",
        "http://example.com:8080/a/b?x=1",
        "HTTPS://Example.COM/path#top",
        "https://example.com/search?q=caf%C3%A9",
        // An ordinary store link with a query: the link goes to the opener as one argument,
        // with no shell, so '&', '$' and quotes inside a well-formed link are harmless.
        "https://play.example.com/store/apps/details?id=x&hl=en",
        "https://a.b/$(id)",
        "MARKET://details?id=x",
        "market://details?id=com.kestrin.tolvary",
    };
    for (const char* url : accepted) EXPECT_TRUE(Device::OpenURL(url)) << url;
    // Equal counts, with nothing recorded from the refused list, mean that each accepted link
    // reached the opener once. The first and last are also compared as text, to show they arrive
    // unchanged.
    ASSERT_EQ(opened.size(), std::size(accepted));
    EXPECT_EQ(opened.front(), "https://example.com");
    EXPECT_EQ(opened.back(), "market://details?id=com.kestrin.tolvary");

    Device::SetURLOpener([](const std::string&) { return false; });
    EXPECT_FALSE(Device::OpenURL("https://example.com")) << "the opener's failure is reported";

    // The default opener knows a store link in any case: it is noted, not handed to the desktop.
    std::vector<std::string> lines;
    const int sink = tv::Log::AddSink([&](const std::string& l) { lines.push_back(l); });
    Device::SetURLOpener(nullptr);
    EXPECT_TRUE(Device::OpenURL("MARKET://details?id=x"));
    // The sink writes to a local vector through a reference, so it is removed before that vector
    // goes away.
    tv::Log::RemoveSink(sink);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("store link"), std::string::npos) << lines.back();
}

TEST_F(DeviceTest, DeviceIdIsAStableHashOfTheMachineId) {
    const std::string raw = "0123456789abcdef0123456789abcdef";
    // The file ends in a line break here and not in the rewrite below, and both must give the same
    // id, so the break may not enter the hash.
    Device::SetMachineIdPath(WriteFile("machine-id", raw + "\n"));
    const std::string id = Device::DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(id, raw);
    EXPECT_EQ(id, Device::DeviceUniqueIdentifier());
    Device::SetMachineIdPath(WriteFile("machine-id", raw));  // cache forgotten, same machine
    EXPECT_EQ(Device::DeviceUniqueIdentifier(), id);
    Device::SetMachineIdPath(WriteFile("machine-id", "fedcba9876543210fedcba9876543210"));
    EXPECT_NE(Device::DeviceUniqueIdentifier(), id);
    EXPECT_FALSE(fs::exists(dir_ / "device_id")) << "no fallback file while a machine id exists";
}

TEST_F(DeviceTest, DeviceIdFallsBackToAStoredRandomId) {
    Device::SetMachineIdPath((dir_ / "missing").string());
    const std::string id = Device::DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    ASSERT_TRUE(fs::exists(dir_ / "device_id"));
    Device::SetMachineIdPath((dir_ / "missing").string());  // forget the cache: read back from the file
    EXPECT_EQ(Device::DeviceUniqueIdentifier(), id);

    // The id falls back to the stored one, so it equals the random id made above rather than a
    // hash of this text.
    Device::SetMachineIdPath(WriteFile("machine-id", "not a machine id"));
    EXPECT_EQ(Device::DeviceUniqueIdentifier(), id) << "a malformed machine id is not used";

    // The id lives in the file and in the cache. Both have to go, the second through
    // SetMachineIdPath, before a new one is made.
    fs::remove(dir_ / "device_id");
    Device::SetMachineIdPath((dir_ / "missing").string());
    EXPECT_NE(Device::DeviceUniqueIdentifier(), id) << "a new install gets a new random id";
}

TEST_F(DeviceTest, RealMachineIdIsNeverReturnedRaw) {
    std::string raw;
    // Where this file does not exist raw stays empty, and the test checks just that the id is
    // stable.
    std::ifstream("/etc/machine-id") >> raw;
    const std::string id = Device::DeviceUniqueIdentifier();
    EXPECT_EQ(id, Device::DeviceUniqueIdentifier());
    if (!raw.empty()) {
        EXPECT_NE(id, raw);
        // Also rules out an id that is merely a piece cut from the machine id.
        EXPECT_EQ(raw.find(id), std::string::npos);
    }
}

TEST(DeviceLanguage, LocaleNames) {
    // The language is the part before "_", "-", "." or "@", in any letter case. C, POSIX, an empty
    // name and an unknown language come out as English.
    const std::pair<const char*, const char*> cases[] = {
        {"fa_IR.UTF-8", "Persian"}, {"fa", "Persian"},         {"en_US.UTF-8", "English"}, {"en_GB", "English"},
        {"de_DE.UTF-8", "German"},  {"ar_EG", "Arabic"},       {"pt-BR", "Portuguese"},    {"zh_CN.GB2312", "Chinese"},
        {"tr_TR@euro", "Turkish"},  {"nb_NO", "Norwegian"},    {"C", "English"},           {"POSIX", "English"},
        {"", "English"},            {"xx_YY", "English"},      {"FA_ir", "Persian"},
    };
    for (const auto& [locale, name] : cases) EXPECT_EQ(Device::LanguageNameForLocale(locale), name) << locale;
}

TEST(DeviceLanguage, SystemLanguageFollowsTheEnvironmentOrder) {
    // An empty optional marks a variable that was not set, which differs from one set to empty
    // text and is restored by unsetting it.
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* cur = std::getenv(v);
        saved.push_back({v, cur ? std::optional<std::string>(cur) : std::nullopt});
        unsetenv(v);
    }
    EXPECT_EQ(Device::SystemLanguage(), "English");
    // The variables are set from weakest to strongest and none is removed, so each step shows the
    // new one winning over those before it: LANG, then LC_MESSAGES, then LC_ALL.
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(Device::SystemLanguage(), "German");
    setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
    EXPECT_EQ(Device::SystemLanguage(), "French");
    setenv("LC_ALL", "fa_IR.UTF-8", 1);
    EXPECT_EQ(Device::SystemLanguage(), "Persian");
    // The environment belongs to the whole process, so later tests would see these values. The
    // checks above use EXPECT, which does not end the test, so a failed one still gets here.
    for (const Saved& s : saved) {
        if (s.value) setenv(s.name.c_str(), s.value->c_str(), 1);
        else unsetenv(s.name.c_str());
    }
}

TEST_F(DeviceTest, MediaVolumeStepsClampAndNotify) {
    std::vector<float> heard, bar;
    const int id = Device::AddMediaVolumeListener([&](float v) { heard.push_back(v); });
    Device::SetVolumeBarCallback([&](float v) { bar.push_back(v); });

    Device::SetMediaVolume(0.5f);
    EXPECT_EQ(Device::GetMediaVolumeStep(), 7) << "the fraction of the step is dropped";
    // The float product may land just under 4 steps, where simply dropping the fraction would give
    // 3.
    Device::SetMediaVolume(1.0f / Device::kVolumeSteps * 4);
    EXPECT_EQ(Device::GetMediaVolumeStep(), 4);

    Device::SetMediaVolume(2.0f);
    EXPECT_FLOAT_EQ(Device::GetMediaVolume(), 1.0f);
    heard.clear();
    bar.clear();
    Device::VolumeUp();
    EXPECT_FLOAT_EQ(Device::GetMediaVolume(), 1.0f);
    EXPECT_TRUE(heard.empty()) << "no change at the top";
    EXPECT_EQ(bar.size(), 1u) << "the bar still shows";

    // Goes three presses past the bottom. The listener hears changes and not presses, so it is
    // called exactly kVolumeSteps times on the way down from full.
    for (int i = 0; i < Device::kVolumeSteps + 3; ++i) Device::VolumeDown();
    EXPECT_FLOAT_EQ(Device::GetMediaVolume(), 0.0f);
    EXPECT_EQ(heard.size(), static_cast<size_t>(Device::kVolumeSteps));
    EXPECT_FLOAT_EQ(heard.back(), 0.0f);
    Device::VolumeUp();
    EXPECT_FLOAT_EQ(Device::GetMediaVolume(), 1.0f / Device::kVolumeSteps);
    Device::SetMediaVolume(-1.0f);
    EXPECT_EQ(Device::GetMediaVolumeStep(), 0);

    Device::RemoveMediaVolumeListener(id);
    heard.clear();
    bar.clear();
    // The bar callback is still registered, so its silence is due to the false argument. The
    // listener was removed just before.
    Device::SetMediaVolume(0.8f, false);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(bar.empty()) << "a silent set shows no bar";
}

TEST_F(DeviceTest, DesktopStandInsReachTheirCallbacks) {
    std::vector<int> cues;
    Device::SetVibrationCueCallback([&](int ms) { cues.push_back(ms); });
    Device::Vibrate(250);
    Device::Vibrate();
    EXPECT_EQ(Device::VibrationCount(), 2);
    // The call without an argument stands for 400 ms.
    EXPECT_EQ(cues, (std::vector<int>{250, 400}));

    std::vector<std::string> toasts;
    Device::SetShareToastCallback([&](const std::string& t) { toasts.push_back(t); });
    Device::ShareText("Try this puzzle!");
    EXPECT_EQ(Device::SharedTexts(), (std::vector<std::string>{"Try this puzzle!"}));
    EXPECT_EQ(toasts, Device::SharedTexts());

    EXPECT_FALSE(Device::CaptureScreen("shot.png")) << "no renderer registered";
    std::string captured;
    Device::SetScreenCaptureCallback([&](const std::string& p) {
        captured = p;
        return true;
    });
    EXPECT_TRUE(Device::CaptureScreen("shot.png"));
    EXPECT_EQ(captured, "shot.png");

    Device::KeepScreenAwake(true);
    EXPECT_TRUE(Device::IsScreenKeptAwake());
    Device::KeepScreenAwake(false);
    EXPECT_FALSE(Device::IsScreenKeptAwake());
}

TEST_F(DeviceTest, InternetReachability) {
    unsetenv("TOLVARY_OFFLINE");
    EXPECT_TRUE(Device::InternetReachable());
    setenv("TOLVARY_OFFLINE", "1", 1);
    EXPECT_FALSE(Device::InternetReachable());
    // The variable still says offline here, so the override has to win over it.
    Device::SetInternetReachableOverride(true);
    EXPECT_TRUE(Device::InternetReachable());
    // Removed before the override turns to false, so that the offline answer can come from the
    // override alone. Passing nullopt then hands the decision back to the environment.
    unsetenv("TOLVARY_OFFLINE");
    Device::SetInternetReachableOverride(false);
    EXPECT_FALSE(Device::InternetReachable());
    Device::SetInternetReachableOverride(std::nullopt);
    EXPECT_TRUE(Device::InternetReachable());
}

TEST_F(DeviceTest, QuitPostsAQuitEvent) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    // Empties the queue first, as the count of exactly one quit event below would be off if one
    // were left from before.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    EXPECT_FALSE(Device::QuitRequested());
    Device::Quit();
    EXPECT_TRUE(Device::QuitRequested());
    SDL_PumpEvents();
    // Peeking with no buffer counts the matching events and leaves them queued, so the flush after
    // it is what removes the quit event.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 1);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
