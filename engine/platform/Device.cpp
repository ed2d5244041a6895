/*
 * Emulates phone services on the desktop through free functions that share one State object
 * holding settings, records and the callbacks set by the UI or by tests. A link goes from OpenURL
 * through IsAllowedURL and only then to the replaced opener or the default one. Each volume setter
 * stores the new step first and then calls NotifyVolume with the old one, which decides who hears
 * of it. The device id lives outside State under its own mutex: it is derived from the machine id
 * or else from a stored random id, then cached until a reset or a new machine id path clears it.
 */
#include "engine/platform/Device.h"

#include "engine/platform/SafeFile.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>

#include "engine/core/Digest.h"
#include "engine/core/Log.h"

namespace tv::Device {
namespace {

// Put in front of the machine id before hashing; changing this text changes every id derived from
// a machine id.
constexpr const char* kIdSalt = "tolvary.device-id.v1:";
// Tried in order. The first file with a non-empty first line ends the search, even if that line
// then fails the hex check.
constexpr const char* kDefaultMachineIdPaths[] = {"/etc/machine-id", "/var/lib/dbus/machine-id"};

// ResetForTests replaces this object as a whole, so a new field returns to its initializer there
// unless it is carried over by hand, as dataDir is.
struct State {
    std::string dataDir;
    int vibrations = 0;
    std::function<void(int)> vibrationCue;
    bool keepAwake = false;
    std::function<bool(const std::string&)> urlOpener;
    std::optional<bool> reachableOverride;
    std::vector<std::string> shared;
    std::function<void(const std::string&)> shareToast;
    std::function<bool(const std::string&)> capture;
    int volumeStep = kDefaultVolumeStep;
    // Keyed by the id handed out on registration; the map is ordered, so listeners run in
    // ascending id order.
    std::map<int, std::function<void(float)>> volumeListeners;
    int nextListenerId = 1;
    std::function<void(float)> volumeBar;
};

// Built on first use, so these functions do not depend on the order in which globals are
// initialized.
State& S() {
    static State s;
    return s;
}

// The id is computed once; other threads (analytics) may ask for it too.
std::mutex idMutex;
std::string cachedId;
std::string machineIdPath;  // empty: the system defaults
std::atomic<bool> quitRequested{false};

// Two digits for each byte, high half first: 0x3f becomes "3f".
std::string Hex(const unsigned char* data, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

// Accepts digits of either case. Callers choose the lower length limit: 16 for a machine id, 32
// for the stored random id.
bool IsHexId(const std::string& s, size_t minLen) {
    if (s.size() < minLen || s.size() > 128) return false;
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string Trim(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    // For blank input i equals the size, here 0, and substr then returns an empty string instead
    // of throwing.
    return s.substr(i);
}

// A file that is absent, unreadable or empty gives "", so callers need only one test for having no
// id.
std::string ReadFirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    return Trim(line);
}

std::string Sha256Hex32(const std::string& input) { return DigestHex(Sha256(input.data(), input.size()), 16); }

bool MakeDirs(const std::string& dir) {
    if (dir.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Judged by what exists now, because create_directories also returns false when the directory
    // was already there.
    return std::filesystem::is_directory(dir, ec);
}

// The random id for machines without a machine id, kept across runs.
std::string StoredRandomId() {
    const std::string dir = DataDir();
    const std::string file = dir + "/device_id";
    std::string id = ReadFirstLine(file);
    // Exactly 32 digits are required, so a truncated or otherwise damaged file is ignored and
    // replaced by a new id below.
    if (IsHexId(id, 32) && id.size() == 32) return id;
    unsigned char bytes[16];
    try {
        std::random_device device;  // the system's entropy (getrandom; the browser's crypto on the web)
        for (auto& b : bytes) b = static_cast<unsigned char>(device());
    } catch (const std::exception&) {
        for (auto& b : bytes) b = static_cast<unsigned char>(std::rand());
    }
    id = Hex(bytes, sizeof bytes);
    // Failing to save is only logged. The id is still returned and DeviceUniqueIdentifier caches
    // it, so it stays the same for this run.
    if (MakeDirs(dir)) {
        if (!WriteFileAtomic(file, id + "\n")) Log::Warning("[Device] cannot keep the device id in " + file);
    } else {
        Log::Warning("[Device] cannot create " + dir + "; the device id will change next run");
    }
    return id;
}

// The driver actually in use decides; the environment variable counts only while no video driver
// is running.
bool IsHeadless() {
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    if (!driver) driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::strcmp(driver, "dummy") == 0;
}

bool DefaultOpener(const std::string& url) {
    if (UrlScheme(url) == "market") {
        // No app store on the desktop: the link is only noted.
        Log::Info("[Device] store link (no store on this system): " + url);
        return true;
    }
    if (IsHeadless()) {
        Log::Info("[Device] headless, not opening " + url);
        return true;
    }
    // SDL starts the desktop's URL handler directly (no shell involved).
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(std::string("[Device] cannot open ") + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Needs a hex digit, which callers check with IsHexDigit first. 'F' is lowered to 'f' and gives 5
// + 10 = 15.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

// Checks the host label by label between dots, using the DNS limits of 253 characters in total and
// 63 per label. A doubled or trailing dot leaves an empty label and is refused, while a single
// label such as "localhost" passes.
bool ValidHost(const std::string& host) {
    if (host.empty() || host.size() > 253) return false;
    size_t start = 0;
    while (true) {
        size_t dot = host.find('.', start);
        const std::string label = host.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (char c : label)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return true;
}

// Call after storing the new step. Listeners hear only real changes, but the bar appears whenever
// showUI is set, so pressing volume up at the top step still shows it.
void NotifyVolume(int oldStep, bool showUI) {
    State& s = S();
    const float v = GetMediaVolume();
    if (s.volumeStep != oldStep) {
        // Copy: a listener may remove itself.
        auto listeners = s.volumeListeners;
        // Because this walks the copy, a listener removed by an earlier one during this round is
        // still called once more.
        for (auto& [id, fn] : listeners)
            if (fn) fn(v);
    }
    if (showUI && s.volumeBar) s.volumeBar(v);
}

}  // namespace

void SetDataDir(const std::string& dir) { S().dataDir = dir; }

// An empty variable counts as unset. The last resort is a path relative to the working directory.
std::string DataDir() {
    if (!S().dataDir.empty()) return S().dataDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tolvary";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tolvary";
    return "tolvary-data";
}

// ---- Vibration ----

void Vibrate(int ms) {
    State& s = S();
    // Zero and negative durations become 1 ms, which also keeps the unsigned cast below from
    // turning a negative value into a huge one.
    ms = std::clamp(ms, 1, 5000);
    ++s.vibrations;
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        const int n = SDL_NumJoysticks();
        for (int i = 0; i < n; ++i) {
            if (!SDL_IsGameController(i)) continue;
            // SDL finds a controller this way only if it has already been opened; others give null
            // and are skipped.
            SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
            // SDL returns 0 on success. A pad that cannot rumble is passed over for the next one,
            // and the cue runs only when none worked.
            if (pad && SDL_GameControllerRumble(pad, 0xC000, 0xC000, static_cast<Uint32>(ms)) == 0) return;
        }
    }
    if (s.vibrationCue) s.vibrationCue(ms);
}

int VibrationCount() { return S().vibrations; }

void SetVibrationCueCallback(std::function<void(int)> callback) { S().vibrationCue = std::move(callback); }

// ---- Screen ----

void KeepScreenAwake(bool awake) {
    S().keepAwake = awake;
    // The hint covers a video system started later; the call covers a running one.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, awake ? "0" : "1");
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (awake) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    }
}

bool IsScreenKeptAwake() { return S().keepAwake; }

// ---- Links ----

// The scheme of a link, lower-cased ("" when it has none). Schemes are compared without case.
std::string UrlScheme(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return "";
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Rejects text whose first colon is not a scheme separator: in "example.com/a:b" the slash
        // comes first, so there is no scheme.
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return "";
        c = static_cast<char>(std::tolower(u));
    }
    // A scheme must start with a letter. Index 0 exists because a colon at position 0 has already
    // returned.
    return std::isalpha(static_cast<unsigned char>(scheme[0])) ? scheme : "";
}

// A link is parsed, not searched for bad characters: it is handed to the desktop's opener as
// one argument (no shell), so what matters is that it is a well-formed link of a scheme we
// open, to a real host.
bool IsAllowedURL(const std::string& url) {
    if (url.empty() || url.size() > 2048) return false;
    // The characters a link may hold (RFC 3986: unreserved, reserved and escapes).
    static const char* kUrlPunctuation = "-._~:/?#[]@!$&'()*+,;=%";
    for (size_t i = 0; i < url.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (c >= 0x80 || (!std::isalnum(c) && !std::strchr(kUrlPunctuation, c))) return false;
        if (c == '%') {
            // An escape must be well formed and must not smuggle in a control character.
            if (i + 2 >= url.size() || !IsHexDigit(url[i + 1]) || !IsHexDigit(url[i + 2])) return false;
            // "%0A" gives 0 * 16 + 10 = 10 and is refused as a control character; "%20" gives 32
            // and passes.
            const int v = HexValue(url[i + 1]) * 16 + HexValue(url[i + 2]);
            if (v < 0x20 || v == 0x7f) return false;
        }
    }
    const std::string scheme = UrlScheme(url);
    // Lower-casing keeps the length, so the size of the scheme is also the index of the colon in
    // url.
    const size_t colon = scheme.size();
    if (scheme.empty() || url.compare(colon + 1, 2, "//") != 0) return false;
    const std::string rest = url.substr(colon + 3);
    // Without a path, query or fragment this is npos, and the authority is the whole rest.
    const size_t end = rest.find_first_of("/?#");
    const std::string authority = rest.substr(0, end);
    if (scheme == "http" || scheme == "https") {
        if (authority.find('@') != std::string::npos) return false;  // no user info: it only disguises hosts
        std::string host = authority;
        // Split at the first colon, so a bracketed IPv6 address never passes: its remainder is not
        // a plain port number.
        if (const size_t p = authority.find(':'); p != std::string::npos) {
            host = authority.substr(0, p);
            const std::string port = authority.substr(p + 1);
            if (port.empty() || port.size() > 5 ||
                !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
                return false;
            // The checks above leave one to five digits, so stoi cannot throw here; a value such
            // as 99999 still needs the range check.
            const int n = std::stoi(port);
            if (n < 1 || n > 65535) return false;
        }
        return ValidHost(host);
    }
    if (scheme == "market") {
        // market://details?id=..., market://search?q=...
        if (authority.empty()) return false;
        for (char c : authority)
            if (!std::isalpha(static_cast<unsigned char>(c))) return false;
        return true;
    }
    return false;
}

bool OpenURL(const std::string& url) {
    if (!IsAllowedURL(url)) {
        std::string shown;
        // Bytes outside printable ASCII become '?' and the text is cut at 200 bytes, so a refused
        // link cannot break up or flood the log.
        for (unsigned char c : url.substr(0, 200)) shown += (c < 0x20 || c >= 0x7f) ? '?' : static_cast<char>(c);
        Log::Warning("[Device] refused to open the link \"" + shown + "\"");
        return false;
    }
    State& s = S();
    // The check above applies to a replaced opener too, so it receives only links that
    // IsAllowedURL accepts.
    return s.urlOpener ? s.urlOpener(url) : DefaultOpener(url);
}

void SetURLOpener(std::function<bool(const std::string&)> opener) { S().urlOpener = std::move(opener); }

bool HasAppStore() { return static_cast<bool>(S().urlOpener); }

// ---- Application ----

void Quit() {
    // Raised whether or not SDL events are running, so a loop that watches only the flag also
    // ends.
    quitRequested = true;
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event e;
        SDL_zero(e);
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }
}

bool QuitRequested() { return quitRequested; }

// ---- Identity and locale ----

std::string DeviceUniqueIdentifier() {
    // Held through the file work as well, so two threads asking at once cannot each create a
    // different random id.
    std::lock_guard<std::mutex> lock(idMutex);
    if (!cachedId.empty()) return cachedId;
    std::string raw;
    if (!machineIdPath.empty()) {
        raw = ReadFirstLine(machineIdPath);
    } else {
        for (const char* path : kDefaultMachineIdPaths) {
            raw = ReadFirstLine(path);
            if (!raw.empty()) break;
        }
    }
    if (IsHexId(raw, 16)) {
        std::string lower = raw;
        // Lowered before hashing, so the same machine id written in another case gives the same
        // result.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        cachedId = Sha256Hex32(kIdSalt + lower);
    }
    if (cachedId.empty()) cachedId = StoredRandomId();
    return cachedId;
}

// An empty path goes back to the default locations. Clearing the cache makes the next request
// compute the id again.
void SetMachineIdPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(idMutex);
    machineIdPath = path;
    cachedId.clear();
}

std::string LanguageNameForLocale(const std::string& locale) {
    static const std::map<std::string, std::string> kNames = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"bg", "Bulgarian"},  {"ca", "Catalan"},   {"cs", "Czech"},
        {"da", "Danish"},    {"de", "German"},     {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},
        {"et", "Estonian"},  {"eu", "Basque"},     {"fa", "Persian"},    {"fi", "Finnish"},   {"fr", "French"},
        {"he", "Hebrew"},    {"hi", "Hindi"},      {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
        {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
        {"nb", "Norwegian"}, {"nl", "Dutch"},      {"nn", "Norwegian"},  {"no", "Norwegian"}, {"pl", "Polish"},
        {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sk", "Slovak"},    {"sl", "Slovenian"},
        {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
        {"zh", "Chinese"},   {"be", "Belarusian"}, {"ur", "Urdu"},       {"ms", "Malay"},
    };
    // "fa_IR.UTF-8@euro" -> "fa"; "pt-BR" -> "pt".
    std::string code;
    // Reads the whole leading run of letters, not just two, so "fil_PH" gives "fil", which is not
    // in the table and falls back to English.
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    auto it = kNames.find(code);
    return it == kNames.end() ? "English" : it->second;
}

std::string SystemLanguage() {
    // The first non-empty variable decides, even when its language is unknown: LC_ALL=C gives
    // English whatever LANG says.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return LanguageNameForLocale(v);  // "C" / "POSIX" map to English
    }
    return "English";
}

// ---- Network ----

bool InternetReachable() {
    // The override wins over the environment. No connection is tried; the answer comes from these
    // settings alone.
    if (S().reachableOverride) return *S().reachableOverride;
    const char* offline = std::getenv("TOLVARY_OFFLINE");
    return !(offline && std::strcmp(offline, "1") == 0);
}

void SetInternetReachableOverride(std::optional<bool> reachable) { S().reachableOverride = reachable; }

// ---- Sharing ----

void ShareText(const std::string& text) {
    State& s = S();
    // Recorded before the clipboard is tried, and a clipboard failure is only logged, so the
    // record and the toast do not depend on it.
    s.shared.push_back(text);
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning(std::string("[Device] clipboard not available: ") + SDL_GetError());
    if (s.shareToast) s.shareToast(text);
}

// Refers to the live list, which later ShareText calls extend and ResetForTests empties; copy it
// to keep a snapshot.
const std::vector<std::string>& SharedTexts() { return S().shared; }

void SetShareToastCallback(std::function<void(const std::string&)> callback) { S().shareToast = std::move(callback); }

// ---- Screen capture ----

bool CaptureScreen(const std::string& path) {
    if (path.empty() || !S().capture) return false;
    return S().capture(path);
}

void SetScreenCaptureCallback(std::function<bool(const std::string&)> callback) { S().capture = std::move(callback); }

// ---- Media volume ----

float GetMediaVolume() { return static_cast<float>(S().volumeStep) / kVolumeSteps; }

int GetMediaVolumeStep() { return S().volumeStep; }

void SetMediaVolume(float volume, bool showUI) {
    // NaN would pass through clamp unchanged, and converting it to int is undefined.
    if (std::isnan(volume)) return;
    const int old = S().volumeStep;
    // A tiny epsilon so that k / kVolumeSteps maps back to step k despite rounding.
    const float v = std::clamp(volume, 0.0f, 1.0f);
    // Rounds down: 0.5 gives 7.5 and so step 7, and 0.06 gives 0.9 and so step 0, which is
    // silence.
    S().volumeStep = std::clamp(static_cast<int>(std::floor(v * kVolumeSteps + 1e-4f)), 0, kVolumeSteps);
    NotifyVolume(old, showUI);
}

void VolumeUp() {
    const int old = S().volumeStep;
    // At the top step the value stays equal to old, so NotifyVolume shows the bar without calling
    // the listeners.
    S().volumeStep = std::min(kVolumeSteps, old + 1);
    NotifyVolume(old, true);
}

void VolumeDown() {
    const int old = S().volumeStep;
    S().volumeStep = std::max(0, old - 1);
    NotifyVolume(old, true);
}

int AddMediaVolumeListener(std::function<void(float)> listener) {
    // Ids count upwards and are not reused after a removal, so an old id cannot remove a newer
    // listener until ResetForTests restarts the count.
    const int id = S().nextListenerId++;
    S().volumeListeners[id] = std::move(listener);
    return id;
}

// An id that is not registered is ignored, so removing twice does no harm.
void RemoveMediaVolumeListener(int id) { S().volumeListeners.erase(id); }

void SetVolumeBarCallback(std::function<void(float)> callback) { S().volumeBar = std::move(callback); }

void ResetForTests() {
    // The data directory is carried across the reset, and machineIdPath is left alone too. Only
    // the cached id is dropped, so the next request derives it again from the same sources.
    const std::string dir = S().dataDir;
    S() = State{};
    S().dataDir = dir;
    quitRequested = false;
    std::lock_guard<std::mutex> lock(idMutex);
    cachedId.clear();
}

}  // namespace tv::Device
