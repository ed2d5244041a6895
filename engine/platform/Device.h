// What the game asks of the phone, done on the desktop: vibration, keeping the
// screen on, opening links, quitting, a device id, the system language, network
// reachability, sharing text, screen capture and the media volume.
//
// Where a desktop has no equivalent, the request is recorded and handed to a
// callback the UI registers (a vibration cue, a toast, a volume bar), so that
// the player sees it and tests can check it. Main thread only, except
// DeviceUniqueIdentifier, which may be called from any thread.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tv::Device {

// Where the fallback device id is kept. Default: $XDG_DATA_HOME/tolvary, else
// ~/.local/share/tolvary. The app sets this from --data-dir.
void SetDataDir(const std::string& dir);
std::string DataDir();

// ---- Vibration ----
// Rumbles the first connected game controller; without one, calls the cue
// callback (the UI shakes/flashes something) instead. Every call is counted.
void Vibrate(int ms = 400);
int VibrationCount();
void SetVibrationCueCallback(std::function<void(int ms)> callback);

// ---- Screen ----
void KeepScreenAwake(bool awake);
bool IsScreenKeptAwake();

// ---- Links ----
// Opens an http, https or market link. The URL is checked strictly first
// (IsAllowedURL); refused URLs return false and open nothing. Links never pass
// through a shell: the default opener is SDL_OpenURL, and in a headless run
// (video driver "dummy") nothing is launched. A market link has no store on the
// desktop: it is logged and counts as opened.
bool OpenURL(const std::string& url);
// A well-formed http(s) link to a real host, or a market link; its scheme in any case.
bool IsAllowedURL(const std::string& url);
// The link's scheme, lower-cased; "" when it has none.
std::string UrlScheme(const std::string& url);
// Replaces the real opener (tests). nullptr restores the default.
void SetURLOpener(std::function<bool(const std::string& url)> opener);
// Whether a market link reaches an app store: not with the default opener (a desktop has
// none and only notes the link), yes with an opener set in its place.
bool HasAppStore();

// ---- Application ----
// Asks the main loop to end (pushes SDL_QUIT when SDL events are up) and
// raises QuitRequested() for loops that do not poll SDL (headless runs).
void Quit();
bool QuitRequested();

// ---- Identity and locale ----
// A stable 32-hex-digit id: SHA-256 of a salt and /etc/machine-id (never the raw
// id); without a machine id, a random id kept in DataDir()/device_id.
std::string DeviceUniqueIdentifier();
// Where the machine id is read from (tests); also forgets the cached id.
void SetMachineIdPath(const std::string& path);
// The system language by name ("English", "Persian", ...) from LC_ALL,
// LC_MESSAGES or LANG; "English" when unset or unknown.
std::string SystemLanguage();
// "fa_IR.UTF-8" -> "Persian"; "" or unknown -> "English".
std::string LanguageNameForLocale(const std::string& locale);

// ---- Network ----
// True unless env TOLVARY_OFFLINE=1 or a test override says otherwise.
bool InternetReachable();
void SetInternetReachableOverride(std::optional<bool> reachable);

// ---- Sharing ----
// Puts the text on the clipboard (when a video system is up), records it and
// calls the toast callback.
void ShareText(const std::string& text);
const std::vector<std::string>& SharedTexts();
void SetShareToastCallback(std::function<void(const std::string& text)> callback);

// ---- Screen capture ----
// Asks the renderer (through its callback) to save the screen as a PNG at path;
// false when no renderer is registered or it fails.
bool CaptureScreen(const std::string& path);
void SetScreenCaptureCallback(std::function<bool(const std::string& path)> callback);

// ---- Media volume ----
// An emulated media stream with kVolumeSteps steps (like a phone's 15),
// starting at kDefaultVolumeStep.
constexpr int kVolumeSteps = 15;
constexpr int kDefaultVolumeStep = 10;
float GetMediaVolume();  // step / kVolumeSteps, 0..1
int GetMediaVolumeStep();
// Sets step = floor(volume * kVolumeSteps), clamped; showUI calls the bar callback.
void SetMediaVolume(float volume, bool showUI = true);
// One step up/down (clamped at the ends); both show the bar.
void VolumeUp();
void VolumeDown();
// Called with the new volume whenever the step changes.
int AddMediaVolumeListener(std::function<void(float volume)> listener);
void RemoveMediaVolumeListener(int id);
// The on-screen volume bar (called on every shown change, even at the ends).
void SetVolumeBarCallback(std::function<void(float volume)> callback);

// Back to the start state: counters, records, callbacks, overrides, the
// default volume step, quit flag, cached id forgotten (tests).
void ResetForTests();

}  // namespace tv::Device
