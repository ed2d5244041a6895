// The update check's GET in the browser build: the browser's fetch, with the desktop's rules
// (http and https only, redirects followed, at most UpdateCheck::kMaxBodyBytes, 15 s in all).
// The page is single-threaded, so the reply comes back later through tolvary_fetch_done, on
// the main thread, between frames.
#include <emscripten.h>

#include <map>
#include <string>

#include "services/UpdateCheck.h"

namespace {
std::map<int, std::function<void(HttpResult)>>& Pending() {
  static std::map<int, std::function<void(HttpResult)>> pending;
  return pending;
}
}  // namespace

// status: the HTTP status, 0 with no answer; kind: 0 ok, 1 no answer, 2 too large.
extern "C" EMSCRIPTEN_KEEPALIVE void tolvary_fetch_done(int id, int status, int kind, const char* body, int size,
                                                       const char* error) {
  auto it = Pending().find(id);
  if (it == Pending().end()) return;
  std::function<void(HttpResult)> done = std::move(it->second);
  Pending().erase(it);
  HttpResult r;
  r.httpStatus = status;
  if (kind == 1) {
    r.networkError = true;
    r.error = error && *error ? error : "no answer";
  } else if (kind == 2) {
    r.protocolError = true;
    r.error = "reply too large";
  } else {
    r.body.assign(body, static_cast<size_t>(size));
    if (status >= 400) {
      r.protocolError = true;
      r.error = "HTTP " + std::to_string(status);
    }
  }
  done(std::move(r));
}

EM_JS(void, tolvary_fetch_start, (int id, const char* urlPtr, int maxBytes), {
  const url = UTF8ToString(urlPtr);
  const give = (status, kind, bytes, error) => {
    const n = bytes ? bytes.length : 0;
    const body = _malloc(n + 1);
    if (n) HEAPU8.set(bytes, body);
    const errBytes = lengthBytesUTF8(error) + 1;
    const err = _malloc(errBytes);
    stringToUTF8(error, err, errBytes);
    _tolvary_fetch_done(id, status, kind, body, n, err);
    _free(body);
    _free(err);
  };
  let scheme = "";
  try { scheme = new URL(url).protocol; } catch (e) {}
  if (scheme !== "http:" && scheme !== "https:") {
    give(0, 1, null, url ? "refused: only http and https are fetched" : "no address: the update check has nowhere to go");
    return;
  }
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), 15000);
  fetch(url, {signal: abort.signal, redirect: "follow", credentials: "omit"})
    .then(async (reply) => {
      const reader = reply.body.getReader();
      const parts = [];
      let total = 0;
      for (;;) {
        const {done, value} = await reader.read();
        if (done) break;
        total += value.length;
        if (total > maxBytes) { abort.abort(); give(reply.status, 2, null, ""); return; }
        parts.push(value);
      }
      const all = new Uint8Array(total);
      let at = 0;
      for (const p of parts) { all.set(p, at); at += p.length; }
      give(reply.status, 0, all, "");
    })
    .catch((e) => give(0, 1, null, String(e && e.message || e)))
    .finally(() => clearTimeout(timer));
});

void FetchGet(const std::string& url, std::function<void(HttpResult)> done) {
  static int next = 1;
  const int id = next++;
  Pending()[id] = std::move(done);
  tolvary_fetch_start(id, url.c_str(), static_cast<int>(UpdateCheck::kMaxBodyBytes));
}
