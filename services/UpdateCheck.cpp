/*
 * GetDataUpdateVersion attaches a component to the game controller's object, or to a new one, and
 * Begin gives the finished address to a worker thread that runs the GET. The worker stores its
 * result and then raises an atomic flag. Update sees the flag on the main thread, joins the
 * worker, lets Finish parse the reply and removes the component; SetUpdate decides whether the box
 * appears. The default GET calls libcurl through a table of function pointers filled once per
 * process.
 */
#include "services/UpdateCheck.h"

#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#include <dlfcn.h>
#endif

#include <cctype>
#include <cstdlib>

#include "core/Config.h"
#include "core/DataManager.h"
#include "core/GameController.h"
#include "core/GameHooks.h"
#include "core/StringHelper.h"
#include "core/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"

namespace {

constexpr size_t kMaxLoggedBody = 2000;

struct Settings {
  // Kept apart from the template because an empty template is a valid override: it makes the check
  // dormant.
  bool overridden = false;
  std::string addressTemplate;
  HttpGetFn get;
};
Settings& S() {
  static Settings s;
  return s;
}

// Non-null while a check is under way, which is what blocks a second one. Update and OnDestroy
// clear it only if it still refers to their own component.
tv::Ref<UpdateCheck> running;

std::string Red(const std::string& s) { return StringHelper::StringColor(s, ColorString::red); }

// Works on bytes, so each byte of a UTF-8 character is escaped by itself. "a/b c" becomes
// "a%2Fb%20c". The unsigned char keeps the table index within 0 to 15 for bytes above 127.
std::string UrlEncode(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

#ifndef __EMSCRIPTEN__  // the browser build fetches through the browser (web/UpdateFetch.cpp)
bool IsHttpUrl(const std::string& url) {
  std::string head;
  for (size_t i = 0; i < url.size() && i < 8; ++i) head += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

struct CurlBody {
  std::string* body;
  bool tooLarge = false;
};

size_t WriteBody(char* data, size_t size, size_t n, void* user) {
  auto* b = static_cast<CurlBody*>(user);
  size_t len = size * n;
  // Tested before appending, so the body never grows past the limit. Returning 0 makes libcurl
  // report a plain write error; the flag tells CurlGet the real cause.
  if (b->body->size() + len > UpdateCheck::kMaxBodyBytes) {
    b->tooLarge = true;
    return 0;  // stops the transfer
  }
  b->body->append(data, len);
  return len;
}

// A non-zero return makes libcurl abort the transfer. Cancelling therefore takes effect at the
// next progress call, not at once.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

// libcurl is opened the first time a check runs, not linked: most sessions never check, and
// the library with everything it pulls in (TLS, HTTP/2, Kerberos, LDAP...) would be loaded
// and relocated before main on every start. The header gives the types and constants only.
struct CurlApi {
  // True only when every pointer below is bound; otherwise `error` says why and the pointers must
  // not be called.
  bool ok = false;
  std::string error;
  CURLcode (*globalInit)(long) = nullptr;
  CURL* (*easyInit)() = nullptr;
  CURLcode (*setopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*perform)(CURL*) = nullptr;
  CURLcode (*getinfo)(CURL*, CURLINFO, ...) = nullptr;
  void (*cleanup)(CURL*) = nullptr;
  const char* (*strerror)(CURLcode) = nullptr;
};

// F is deduced from the member that receives the address, so the cast follows the type declared in
// CurlApi.
template <typename F>
bool Bind(void* lib, const char* name, F* out) {
  *out = reinterpret_cast<F>(dlsym(lib, name));
  return *out != nullptr;
}

const CurlApi& Curl() {
  // A static local is initialised once, even with several threads calling. A failure is kept too,
  // so a missing library is not searched for again in this process.
  static const CurlApi api = [] {
    CurlApi a;
    void* lib = nullptr;
    // The versioned name comes first because the plain one is usually installed only with
    // development packages.
    for (const char* name : {"libcurl.so.4", "libcurl.so"})
      if ((lib = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!lib) {
      const char* why = dlerror();
      a.error = std::string("no HTTP client: ") + (why ? why : "libcurl not found");
      return a;
    }
    a.ok = Bind(lib, "curl_global_init", &a.globalInit) && Bind(lib, "curl_easy_init", &a.easyInit) &&
           Bind(lib, "curl_easy_setopt", &a.setopt) && Bind(lib, "curl_easy_perform", &a.perform) &&
           Bind(lib, "curl_easy_getinfo", &a.getinfo) && Bind(lib, "curl_easy_cleanup", &a.cleanup) &&
           Bind(lib, "curl_easy_strerror", &a.strerror);
    if (!a.ok) {
      a.error = "no HTTP client: libcurl lacks a function";
      return a;
    }
    a.globalInit(CURL_GLOBAL_DEFAULT);  // once, before any handle (the library is kept open)
    return a;
  }();
  return api;
}
#endif

}  // namespace



#ifndef __EMSCRIPTEN__
HttpResult CurlGet(const std::string& url, const std::atomic<bool>& cancel) {
  HttpResult r;
  if (!IsHttpUrl(url)) {
    r.networkError = true;
    r.error = url.empty() ? "no address: the update check has nowhere to go" : "refused: only http and https are fetched";
    return r;
  }
  const CurlApi& api = Curl();
  if (!api.ok) {
    r.networkError = true;
    r.error = api.error;
    return r;
  }
  CURL* c = api.easyInit();
  if (!c) {
    r.networkError = true;
    r.error = "no HTTP client";
    return r;
  }
  // Starts empty, so an empty buffer after the transfer shows that libcurl wrote no details and
  // the generic text for the code is used instead.
  char err[CURL_ERROR_SIZE] = {0};
  CurlBody body{&r.body};
  api.setopt(c, CURLOPT_URL, url.c_str());
  api.setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // IsHttpUrl sees only the first address, so redirect targets need their own limit.
  api.setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  api.setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  api.setopt(c, CURLOPT_MAXREDIRS, 3L);
  api.setopt(c, CURLOPT_CONNECTTIMEOUT, 10L);
  api.setopt(c, CURLOPT_TIMEOUT, 15L);
  // Keeps libcurl from using signals for its timeouts, which do not suit a worker thread.
  api.setopt(c, CURLOPT_NOSIGNAL, 1L);
  api.setopt(c, CURLOPT_USERAGENT, "Tolvary/00.00.01");
  api.setopt(c, CURLOPT_ERRORBUFFER, err);
  api.setopt(c, CURLOPT_WRITEFUNCTION, WriteBody);
  api.setopt(c, CURLOPT_WRITEDATA, &body);
  // Progress is off by default; without this line the callback would not run and `cancel` would
  // have no effect.
  api.setopt(c, CURLOPT_NOPROGRESS, 0L);
  api.setopt(c, CURLOPT_XFERINFOFUNCTION, Progress);
  // The option takes a plain void pointer. The cast is for that alone, as Progress only reads the
  // flag.
  api.setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancel));
  CURLcode rc = api.perform(c);
  // Must come before the cleanup, which frees the handle. The status stays 0 when no response
  // arrived.
  api.getinfo(c, CURLINFO_RESPONSE_CODE, &r.httpStatus);
  api.cleanup(c);
  // Tested before the result code: an oversized reply also ends with an error code and would
  // otherwise be reported as a network failure.
  if (body.tooLarge) {
    r.protocolError = true;
    r.error = "reply too large";
    r.body.clear();
  } else if (rc != CURLE_OK) {
    r.networkError = true;
    r.error = err[0] ? err : api.strerror(rc);
    r.body.clear();
  } else if (r.httpStatus >= 400) {
    // libcurl counts a 404 as a completed transfer, so the status has to be tested here. The body
    // is kept in this case.
    r.protocolError = true;
    r.error = "HTTP " + std::to_string(r.httpStatus);
  }
  return r;
}
#endif

// ---- the check --------------------------------------------------------------------------

std::string UpdateCheck::AddressTemplate() {
  // An override wins even when empty, and so does an environment variable that is set but empty;
  // both stop the built-in address from being used.
  if (S().overridden) return S().addressTemplate;
  if (const char* env = std::getenv("TOLVARY_UPDATE_URL")) return env;
  return Config::LINK_SERVER_GET_VERSION_UPDATE;
}

void UpdateCheck::SetAddressTemplate(const std::string* addressTemplate) {
  S().overridden = addressTemplate != nullptr;
  S().addressTemplate = addressTemplate ? *addressTemplate : std::string();
}

void UpdateCheck::SetHttpGet(HttpGetFn fn) { S().get = std::move(fn); }

std::string UpdateCheck::FormatAddress(const std::string& t) {
  if (t.empty()) return "";
  // The order is the contract with the template: the index is the digit between the braces.
  const std::string values[6] = {
      DataManager::TimeInstallGame().ToText(),
      std::to_string(Config::VersionCodeAll),
      tv::Device::DeviceUniqueIdentifier(),
      tv::Device::SystemLanguage(),
      std::to_string(Config::ID_GAME),
      Config::package_name,
  };
  std::string out;
  for (size_t i = 0; i < t.size(); ++i) {
    // In "v={1}" the brace is at index 2, the digit at 3 and the closing brace at 4, so i moves on
    // by 2 and the loop steps past the end. Text such as "{6}" or a cut-off "{1" is copied
    // unchanged. Inserted values are not scanned again, so braces in them cannot start another
    // replacement.
    if (t[i] == '{' && i + 2 < t.size() && t[i + 1] >= '0' && t[i + 1] <= '5' && t[i + 2] == '}') {
      out += UrlEncode(values[t[i + 1] - '0']);
      i += 2;
    } else {
      out += t[i];
    }
  }
  return out;
}

UpdateCheck* UpdateCheck::Running() { return running.get(); }

void UpdateCheck::GetDataUpdateVersion() {
  if (running) {
    tv::Log::Info("[Update] | a check is already running");
    return;
  }
  tv::GameObject* host = nullptr;
  // The controller's object is preferred; a new object is made only when there is no controller or
  // it has no object.
  if (GameController* gc = GameController::Instance()) host = gc->gameObject();
  if (!host) host = tv::GameObject::Create("UpdateCheck");
  UpdateCheck* check = host->AddComponent<UpdateCheck>();
  running.Reset(check);
  check->Begin(FormatAddress(AddressTemplate()));
}

void UpdateCheck::Begin(const std::string& url) {
  Runtime& r = *rt_;
  r.shared = std::make_shared<Shared>();
  // The callback or worker holds its own reference, so the result and flags stay valid for as long
  // as it needs them, whatever happens to the component.
  std::shared_ptr<Shared> shared = r.shared;
#ifdef __EMSCRIPTEN__
  // No threads: the browser's fetch answers later, on the main thread; a test's GET runs here.
  if (!S().get) {
    FetchGet(url, [shared](HttpResult res) {
      shared->result = std::move(res);
      shared->done.store(true, std::memory_order_release);
    });
    return;
  }
  HttpGetFn get = S().get;
#else
  // Copied before the worker starts, so a later SetHttpGet does not affect the check in progress.
  HttpGetFn get = S().get ? S().get : HttpGetFn(CurlGet);
  if (!S().get) Curl();  // opened and set up once, on the main thread
#endif
  r.worker = tv::StartWorker([shared, get, url] {
    shared->result = get(url, shared->cancel);
    // Set after the result, with release order; the acquire load in Update then guarantees that
    // the whole result is visible.
    shared->done.store(true, std::memory_order_release);
  });
}

// Only joins. The reply is still handled by the next Update, which finds the thread no longer
// joinable and skips its own join.
void UpdateCheck::WaitForWorker() {
  if (UpdateCheck* c = running.get())
    if (c->rt_->worker.joinable()) c->rt_->worker.join();
}

void UpdateCheck::Update() {
  Runtime& r = *rt_;
  if (r.finished || !r.shared || !r.shared->done.load(std::memory_order_acquire)) return;
  if (r.worker.joinable()) r.worker.join();
  // Set before Finish, so a further Update on this component cannot handle the same reply twice.
  r.finished = true;
  Finish();
  // Cleared before the component is destroyed, so a new check can start straight away.
  if (running.get() == this) running.Reset();
  tv::Destroy(this);
}

void UpdateCheck::Finish() {
  const HttpResult& res = rt_->shared->result;
  tv::Log::Info(res.error);
  if (res.networkError || res.protocolError) {
    tv::Log::Error(Red("[Update] | " + res.error));
    return;
  }
  // Only the log line is cut, at 2000 bytes; the parser below gets the full body.
  tv::Log::Info("POST " + (res.body.size() > kMaxLoggedBody ? res.body.substr(0, kMaxLoggedBody) + "…" : res.body));
  UpdateStatus status;
  if (!ParseUpdateReply(res.body, &status)) {
    tv::Log::Error(Red("[Update] | the reply has no readable \"update\""));
    return;
  }
  status.Debug();
  SetUpdate(status);
}

void UpdateCheck::OnDestroy() {
  Runtime& r = *rt_;
  // Raised before the join. Otherwise destroying the component could block the main thread until
  // the transfer ended or timed out.
  if (r.shared) r.shared->cancel.store(true);
  if (r.worker.joinable()) r.worker.join();
  if (running.get() == this) running.Reset();
}

void UpdateCheck::SetUpdate(const UpdateStatus& u) {
  // The reply must be strictly newer: with a local code of 2, version 3 goes on while version 2
  // stops here.
  if (Config::VersionCodeAll >= u.version) return;
  // The forced update: it is shown without asking the "don't show again" choice or the waiting
  // time, both of which apply only to status 1.
  if (u.status == 2) {
    GameHooks::Get().showUpdateBox(u);
    return;
  }
  if (u.status != 1) return;
  if (DataManager::IsDontShowAgainPopupUpdate(u.version)) return;
  // With an offset_show of 86400, a box last shown 3600 seconds ago stays hidden; from 86400
  // seconds on it may appear again.
  if (TimeManager::SecondsSince(DataManager::LastTimeShowPopupUpdate()) < u.offset_show) return;
  GameHooks::Get().showUpdateBox(u);
}

TOLVARY_COMPONENT(UpdateCheck, void);
