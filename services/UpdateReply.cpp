/*
 * Turns the body of an update reply into an UpdateStatus in stages, from cheap to costly: the size
 * and nesting are checked on the raw text, then the JSON is parsed, then each member is read by
 * kind. The readers return false only for a bad member, so one failure ends the chain. Nothing
 * reaches the caller's struct until the whole chain has passed.
 */
#include "services/UpdateReply.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace {

constexpr int kMaxDepth = 32;

// Deepest nesting of arrays and objects outside strings (the parser is not asked to build
// anything deeper than a reply can be).
bool NestingWithin(const std::string& body, int limit) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : body) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    // Pairing is left to the parser: a stray closing bracket just lowers the depth here.
    // {"update": {}} reaches depth 2.
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') { if (++depth > limit) return false; }
    else if (c == ']' || c == '}') --depth;
  }
  return true;
}

bool ReadInt(const nlohmann::json& obj, const char* name, int* out) {
  auto it = obj.find(name);
  // An explicit null counts as missing and leaves the default in place.
  if (it == obj.end() || it->is_null()) return true;
  // Must come before the signed branch, which also accepts unsigned values: 18446744073709551615
  // read as long long would become -1 and pass the range check.
  if (it->is_number_unsigned()) {
    auto v = it->get<unsigned long long>();
    if (v > static_cast<unsigned long long>(std::numeric_limits<int>::max())) return false;
    *out = static_cast<int>(v);
    return true;
  }
  if (it->is_number_integer()) {
    auto v = it->get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    *out = static_cast<int>(v);
    return true;
  }
  if (it->is_number_float()) {
    double d = it->get<double>();
    // 2.0 is taken as 2, 2.5 is refused. The range is tested before the cast because converting an
    // out-of-range double is undefined; the negated form also refuses NaN.
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) ||
        d != static_cast<double>(static_cast<long long>(d)))
      return false;
    *out = static_cast<int>(d);
    return true;
  }
  return false;
}

// A server text is cut to `limit` bytes at a character boundary: a title is a line, a
// description a few sentences; nothing longer is shown in the update box.
bool ReadString(const nlohmann::json& obj, const char* name, std::string* out, size_t limit) {
  auto it = obj.find(name);
  if (it == obj.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  *out = it->get<std::string>();
  if (out->size() > limit) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character. With limit 200 and a two-byte
    // character at 199 and 200, the cut moves back to 199 and drops it whole.
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>((*out)[cut]) & 0xC0) == 0x80) --cut;
    out->resize(cut);
  }
  return true;
}

}  // namespace

void UpdateStatus::Debug() const {
  tv::Log::Info("status " + std::to_string(status) + " offset_show " + std::to_string(offset_show) + " title " + title +
                " description " + description + " url_store_android " + url_store + " url_store_ios " + url_store_ios +
                " version " + std::to_string(version));
}

bool ParseUpdateReply(const std::string& body, UpdateReply* out) {
  if (!out || body.size() > kMaxUpdateReplyBytes || !NestingWithin(body, kMaxDepth)) return false;
  // The false argument makes a syntax error come back as a discarded value instead of an
  // exception.
  nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  auto it = j.find("update");
  if (it == j.end() || !it->is_object()) return false;
  const nlohmann::json& u = *it;
  UpdateStatus s;
  if (!ReadInt(u, "status", &s.status) || !ReadInt(u, "offset_show", &s.offset_show) ||
      !ReadString(u, "title", &s.title, kMaxUpdateTitleBytes) ||
      !ReadString(u, "description", &s.description, kMaxUpdateDescriptionBytes) ||
      !ReadString(u, "url_store", &s.url_store, SIZE_MAX) ||
      !ReadString(u, "url_store_ios", &s.url_store_ios, SIZE_MAX) ||
      !ReadInt(u, "version", &s.version))
    return false;
  *out = std::move(s);
  return true;
}
