// The update server's reply: {"update": {"status": 1, "offset_show": 86400, "title": ...,
// "description": ..., "url_store": ..., "url_store_ios": ..., "version": 2}}, and its parser
// (kept apart from the check itself, which reaches the whole game, so it can be fuzzed alone).
#pragma once
#include <cstddef>
#include <string>

// The largest reply read.
constexpr size_t kMaxUpdateReplyBytes = 64 * 1024;
// The update box shows a title line and a few sentences: longer server texts are cut (links are
// not cut: a cut link is another link; the opener refuses one that is too long).
constexpr size_t kMaxUpdateTitleBytes = 200;
constexpr size_t kMaxUpdateDescriptionBytes = 2000;

struct UpdateStatus {
  int status = 0;        // 1 optional update, 2 forced update, other: none
  int offset_show = 0;   // seconds between two showings of an optional update
  std::string title, description;  // localization keys
  std::string url_store, url_store_ios;
  int version = 0;       // the newest version code
  // All fields on one log line.
  void Debug() const;
};
using UpdateReply = UpdateStatus;

// Reads {"update": {...}}. Missing members keep their defaults; a body that is not JSON, has no
// "update" object, nests too deep, is too large or has a member of the wrong kind (or an integer
// out of range) is refused (false, *out untouched).
bool ParseUpdateReply(const std::string& body, UpdateReply* out);
