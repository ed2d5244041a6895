/*
 * Events go from the Log overloads through Send to AnalyticsApp::LogEvent, which appends one JSON
 * line per event to a file. The app is created by a worker thread that Init starts once, after a
 * check that the data folder can be written to. The worker publishes either the app or a failure
 * status through atomics in a block it shares with the manager, and Send drops events while no app
 * is published. Update polls for the failure status and logs it a single time, and OnDestroy joins
 * the worker.
 */
#include "services/AnalyticsManager.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/StringHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/SafeFile.h"
#include "services/AnalyticsController.h"

namespace fs = std::filesystem;

namespace {

// An indent of -1 keeps the output on one line, which the event file relies on. The replace
// handler swaps invalid UTF-8 for a replacement character; the default handler would throw on it.
std::string Dump(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// The service's dependency: a data folder it can write to.
DependencyStatus CheckFolder(const std::string& folder) {
  if (folder.empty()) return DependencyStatus::UnavailableMissing;
  std::error_code ec;
  fs::create_directories(folder, ec);
  // The creation error is not looked at: what counts is whether a directory is there now. A plain
  // file of that name, or a failed creation, ends here.
  if (!fs::is_directory(folder, ec)) return DependencyStatus::UnavailableMissing;
  if (access(folder.c_str(), W_OK) != 0) return DependencyStatus::UnavailableOther;
  return DependencyStatus::Available;
}

// One flag for the whole process, not one per manager.
bool recording = false;

}  // namespace

const char* DependencyStatusName(DependencyStatus s) {
  switch (s) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a number outside the enum, which is possible because ReportFailure casts a
  // stored int.
  return "UnavailableOther";
}

// ---- AnalyticsApp --------------------------------------------------------------------

std::string AnalyticsApp::EventsPath() const { return (fs::path(folder_) / kEventsFile).string(); }

void AnalyticsApp::LogEvent(const std::string& name, const std::string& parameter, const std::string& valueJson) {
  if (!collecting_) return;
  nlohmann::json j;
  j["time"] = tv::Clock::Now().ToText();
  j["event"] = name;
  if (!parameter.empty()) {
    j["parameter"] = parameter;
    // With exceptions off, bad JSON comes back as a discarded value, and the raw text is then
    // stored as a string: 3 is written as the number 3, abc as "abc".
    nlohmann::json v = nlohmann::json::parse(valueJson, nullptr, false);
    j["value"] = v.is_discarded() ? nlohmann::json(valueJson) : v;
  }
  // Held over both the open and the write, so lines from two threads cannot mix in the file.
  std::lock_guard<std::mutex> lock(mu_);
  if (!out_) out_ = tv::OpenAppendNoFollow(EventsPath());  // never through a link
  if (!out_) return;
  const std::string line = Dump(j) + '\n';
  // The flush hands each event to the system at once, so it does not sit in the buffer if the game
  // dies later.
  if (std::fwrite(line.data(), 1, line.size(), out_) != line.size() || std::fflush(out_) != 0) {
    std::fclose(out_);  // a failed write: try again from a fresh open at the next event
    out_ = nullptr;
  }
}

// ---- InteractionRecorder ------------------------------------------------------------

bool InteractionRecorder::Start(const std::string& projectKey) {
  // A refused key leaves the flag as it was, so an earlier successful start stays in force.
  if (projectKey.size() != 40) return false;
  for (char c : projectKey)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  recording = true;  // the desktop records nothing; the session only counts as started
  return true;
}
bool InteractionRecorder::IsRecording() { return recording; }
void InteractionRecorder::Stop() { recording = false; }

// ---- AnalyticsManager ---------------------------------------------------------------

void AnalyticsManager::Awake() {
  Manager<AnalyticsManager>::Awake();
  if (!IsInstance() || !gameObject()) return;
  if (!GetComponent<AnalyticsController>()) gameObject()->AddComponent<AnalyticsController>();
}

void AnalyticsManager::Start() { Init(); }

void AnalyticsManager::Init() {
  Runtime& r = *rt_;
  // Start and WaitForInit both come through here; the flag lets only the first call start a
  // worker.
  if (r.inited || !IsInstance()) return;
  r.inited = true;
  // 1. The recorder: any failure is ignored.
  const char* key = std::getenv("TOLVARY_RECORDER_KEY");
  // An empty setting counts as no key, so it does not log the message.
  if (key && *key && !InteractionRecorder::Start(key))
    tv::Log::Info("[Analytics] | the interaction recorder did not start (the project key is not 40 hex digits)");
  // 2. The dependency check, on a worker thread; its continuation only stores the app and
  // switches collection on (the main thread logs a failure at its next frame).
  std::string folder = tv::Device::DataDir();
  // The worker captures copies of this pointer and of the folder, not the manager itself, so it
  // touches no member of the component.
  std::shared_ptr<Shared> shared = r.shared;
  r.worker = tv::StartWorker([shared, folder] {
    DependencyStatus status = CheckFolder(folder);
    if (status == DependencyStatus::Available) {
      shared->owner = std::make_unique<AnalyticsApp>(folder);
      shared->owner->SetAnalyticsCollectionEnabled(true);
      // Stored last, with release order: a thread that loads the pointer with acquire also sees
      // the finished app with collection switched on.
      shared->app.store(shared->owner.get(), std::memory_order_release);
    } else {
      shared->failedStatus.store(static_cast<int>(status), std::memory_order_release);
    }
  });
}

bool AnalyticsManager::IsReady() const { return rt_->shared->app.load(std::memory_order_acquire) != nullptr; }

bool AnalyticsManager::WaitForInit() {
  Init();
  // Once joined, the worker has set either the app or the failure status, so the answer below is
  // final.
  if (rt_->worker.joinable()) rt_->worker.join();
  ReportFailure();
  return IsReady();
}

void AnalyticsManager::ReportFailure() {
  Shared& s = *rt_->shared;
  int status = s.failedStatus.load(std::memory_order_acquire);
  // -1 means no failure so far. The exchange lets one caller through: a status of 1 logs
  // "UnavailableMissing" once, and later frames return here.
  if (status < 0 || s.failureLogged.exchange(true)) return;
  tv::Log::Error(StringHelper::StringColor(
      std::string("[Analytics] | Could not resolve all dependencies: ") +
          DependencyStatusName(static_cast<DependencyStatus>(status)),
      ColorString::red));
}

void AnalyticsManager::Update() { ReportFailure(); }

void AnalyticsManager::OnDestroy() {
  // Destroying a std::thread that is still joinable ends the process, so it is joined first.
  if (rt_->worker.joinable()) rt_->worker.join();
}

// Takes the value in two forms: a JSON literal for the file and plain text for the debug line. The
// string easy is quoted in the first and bare in the second.
bool AnalyticsManager::Send(const std::string& name, const std::string& parameter, const std::string& valueJson,
                            const std::string& valueText) {
  AnalyticsApp* app = rt_->shared->app.load(std::memory_order_acquire);
  if (!app) return false;
  app->LogEvent(name, parameter, valueJson);
  if (parameter.empty()) tv::Log::Info(std::string(kTag) + name);
  else tv::Log::Info(std::string(kTag) + name + ":" + parameter + "=" + valueText);
  return true;
}

void AnalyticsManager::Log(const std::string& eventName) { Send(eventName, "", "", ""); }

void AnalyticsManager::Log(const std::string& eventName, const std::string& propertyName, int propertyValue) {
  Send(eventName, propertyName, std::to_string(propertyValue), std::to_string(propertyValue));
}

void AnalyticsManager::Log(const std::string& eventName, const std::string& propertyName, float propertyValue) {
  // Formatted by the JSON library so that LogEvent can parse it back: 0.5 gives 0.5, while NaN and
  // infinity, which JSON lacks, give null.
  nlohmann::json v = propertyValue;
  std::string text = Dump(v);
  Send(eventName, propertyName, text, text);
}

void AnalyticsManager::Log(const std::string& eventName, const std::string& propertyName,
                           const std::string& propertyValue) {
  // Quoting keeps the kind: the string 3 becomes "3" in quotes, so LogEvent parses it as a string
  // and not as a number.
  Send(eventName, propertyName, Dump(nlohmann::json(propertyValue)), propertyValue);
}

TOLVARY_COMPONENT(AnalyticsManager, void);
