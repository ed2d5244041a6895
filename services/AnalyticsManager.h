// Named play events, sent to the analytics service and written one JSON line each to
// "analytics_events.jsonl" in the data folder, with a debug line
// "[Analytics] | EventLog | StartLevel:Level=3".
//
// Before its first frame the manager starts the screen-interaction recorder (its project key
// is the setting TOLVARY_RECORDER_KEY; without one the recorder stays off, quietly) and asks
// the analytics service to check its dependencies on a worker thread. Events logged before
// that check succeeds are dropped, as are all events when it fails (one error line).
#pragma once
#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/Managers.h"
#include "engine/core/Object.h"

// The analytics service's app: where the events go once collection is on.
class AnalyticsApp {
 public:
  static constexpr const char* kEventsFile = "analytics_events.jsonl";

  explicit AnalyticsApp(std::string folder) : folder_(std::move(folder)) {}
  ~AnalyticsApp() {
    if (out_) std::fclose(out_);
  }
  AnalyticsApp(const AnalyticsApp&) = delete;
  AnalyticsApp& operator=(const AnalyticsApp&) = delete;
  void SetAnalyticsCollectionEnabled(bool on) { collecting_ = on; }
  bool collecting() const { return collecting_; }
  // One line: {"time": "...", "event": "...", "parameter": "...", "value": ...}; the value may
  // be an int, a float or a string (a JSON literal given as text).
  void LogEvent(const std::string& name, const std::string& parameter = "", const std::string& valueJson = "");
  const std::string& folder() const { return folder_; }
  std::string EventsPath() const;

 private:
  std::string folder_;
  std::atomic<bool> collecting_{false};
  std::mutex mu_;
  std::FILE* out_ = nullptr;  // opened on the first event, kept open (one line flushed per event)
};

enum class DependencyStatus { Available = 0, UnavailableMissing = 1, UnavailableOther = 2 };
const char* DependencyStatusName(DependencyStatus s);

class AnalyticsManager : public Manager<AnalyticsManager> {
 public:
  static constexpr const char* kTag = "[Analytics] | EventLog | ";

  void Log(const std::string& eventName);
  void Log(const std::string& eventName, const std::string& propertyName, int propertyValue);
  void Log(const std::string& eventName, const std::string& propertyName, float propertyValue);
  void Log(const std::string& eventName, const std::string& propertyName, const std::string& propertyValue);
  void Log(const std::string& eventName, const std::string& propertyName, const char* propertyValue) {
    Log(eventName, propertyName, std::string(propertyValue ? propertyValue : ""));
  }

  // The recorder and the dependency check (once).
  void Init() override;
  // True once the check succeeded and events are collected.
  bool IsReady() const;
  // Waits for the dependency check to finish (tests and tools; the game never waits).
  bool WaitForInit();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Shared {
    std::unique_ptr<AnalyticsApp> owner;  // written by the check before `app` is published
    std::atomic<AnalyticsApp*> app{nullptr};
    std::atomic<int> failedStatus{-1};
    std::atomic<bool> failureLogged{false};
  };
  bool Send(const std::string& name, const std::string& parameter, const std::string& valueJson,
            const std::string& valueText);
  void ReportFailure();
  struct Runtime {
    bool inited = false;
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    std::thread worker;
  };
  tv::RuntimeOnly<Runtime> rt_;
};

// The screen-interaction recorder: starts with a 40-hex-digit project key; a missing or
// malformed key makes it refuse to start (false). The key is never logged or stored.
namespace InteractionRecorder {
bool Start(const std::string& projectKey);
bool IsRecording();
void Stop();
}  // namespace InteractionRecorder
