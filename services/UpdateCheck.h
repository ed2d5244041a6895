// The version-update check: asks the game's server whether a newer version exists and shows
// UpdateNewVersionBox (an optional update, or a forced one that cannot be dismissed).
//
// The endpoint's address template has six numbered places: {0} the install time, {1} the
// version family (Config::VersionCodeAll), {2} the device id, {3} the system language, {4} the
// game id, {5} the package id; each value is URL-encoded. It comes from the build setting
// Config::LINK_SERVER_GET_VERSION_UPDATE, or TOLVARY_UPDATE_URL when set; empty means the check
// is dormant (it fails at once as a network error). Only http and https addresses are fetched.
//
// The GET runs on a worker thread (libcurl, bounded in time and size); its result is handled on
// the main thread by the check's component, so SetUpdate and the box run where the scene lives.
// Nothing in the game starts the check: GameController::GetDataUpdateVersion does (through the
// getDataUpdateVersion hook, see InstallServices).
//
// Reply: {"update": {"status": 1, "offset_show": 86400, "title": "lb_update_title",
//          "description": "lb_update_message", "url_store": "market://details?id=...",
//          "url_store_ios": "...", "version": 2}}
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "services/UpdateReply.h"


// A request body the server may take later (the check sends none).
struct DataPostUpdateNewVersion {
  std::string idGame;
  std::string os;
  int current_version = 0;
};


// What one GET gave.
struct HttpResult {
  bool networkError = false;   // no answer (no connection, bad address, timeout, refused scheme)
  bool protocolError = false;  // an answer that is not a success (HTTP status >= 400)
  long httpStatus = 0;
  std::string error;           // empty on success
  std::string body;
};
// The GET used by the check; runs on the worker thread. `cancel` stops it early.
using HttpGetFn = std::function<HttpResult(const std::string& url, const std::atomic<bool>& cancel)>;
// libcurl, http/https only (redirects too), at most kMaxBodyBytes, 15 s in all.
HttpResult CurlGet(const std::string& url, const std::atomic<bool>& cancel);
#ifdef __EMSCRIPTEN__
// The browser build's GET (web/UpdateFetch.cpp): the browser's fetch under the same rules; the
// result is handed to `done` on the main thread when the reply has come.
void FetchGet(const std::string& url, std::function<void(HttpResult)> done);
#endif

class UpdateCheck : public tv::Component {
 public:
  static constexpr size_t kMaxBodyBytes = kMaxUpdateReplyBytes;

  // Starts the check (one at a time; a second start while one runs is ignored).
  static void GetDataUpdateVersion();
  // Whether to show the box for this reply.
  static void SetUpdate(const UpdateStatus& updateData);
  // The address with the six values filled in (empty when the template is empty).
  static std::string FormatAddress(const std::string& addressTemplate);
  // The template in force: TOLVARY_UPDATE_URL, else the build setting; SetAddressTemplate wins.
  static std::string AddressTemplate();
  static void SetAddressTemplate(const std::string* addressTemplate);  // null: back to the default
  // Replaces the GET (tests); null restores libcurl.
  static void SetHttpGet(HttpGetFn fn);
  // The running check, if any.
  static UpdateCheck* Running();
  // Waits for the worker of the running check (tests and tools only).
  static void WaitForWorker();

  void Update() override;
  void OnDestroy() override;

 private:
  struct Shared {
    std::atomic<bool> done{false};
    std::atomic<bool> cancel{false};
    HttpResult result;
  };
  void Begin(const std::string& url);
  void Finish();
  struct Runtime {
    std::shared_ptr<Shared> shared;
    std::thread worker;
    bool finished = false;
  };
  tv::RuntimeOnly<Runtime> rt_;
};
