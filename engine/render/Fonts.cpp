/*
 * Opens font files on demand and keeps at most 48 of them open in a least-recently-used cache. Get
 * settles the family and size, builds a path from the folder and the face's file name, and looks
 * for that path and size in the cache before it opens anything. One shared state holds the list,
 * its index and the problems already logged. Nothing locks it, so calls must not overlap between
 * threads.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <cstdint>
#include <cstdlib>
#include <list>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"

namespace tv::Fonts {

namespace {

constexpr const char* kDefaultDir = "/usr/share/fonts/truetype/noto/";
// Enough for every size a few screens of labels (and a best-fit search) use at once.
constexpr size_t kMaxOpenFonts = 48;

struct Entry {
  std::string key;
  TTF_Font* font;
};

struct State {
  bool startedTtf = false;
  std::string dirOverride;
  std::list<Entry> lru;  // front = most recently used
  // Moving or adding list nodes leaves these iterators valid; one dies only when its own node is
  // removed, so both containers must change together.
  std::unordered_map<std::string, std::list<Entry>::iterator> byKey;
  std::set<std::string> reported;  // missing files already logged
};

// Never destroyed: fonts must not be closed after SDL_ttf has shut down at exit.
State& S() {
  static State* state = new State();
  return *state;
}

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("[Fonts] TTF_Init failed: ") + TTF_GetError());
    return false;
  }
  S().startedTtf = true;
  return true;
}

}  // namespace

std::string Directory() {
  std::string dir = S().dirOverride;
  if (dir.empty()) {
    const char* env = std::getenv("TOLVARY_FONT_DIR");
    dir = env && *env ? env : kDefaultDir;
  }
  if (dir.back() != '/') dir.push_back('/');
  return dir;
}

// Fonts already open stay cached: the full path is part of their key, so a new folder simply leads
// to new keys.
void SetDirectory(const std::string& dir) { S().dirOverride = dir; }

std::string FileName(const std::string& family, FontFace face) {
  const bool bold = family == "bold";
  switch (face) {
    case FontFace::Latin: return bold ? "NotoSans-Bold.ttf" : "NotoSans-Regular.ttf";
    case FontFace::Arabic: return bold ? "NotoSansArabic-Bold.ttf" : "NotoSansArabic-Regular.ttf";
    case FontFace::Emoji: return "NotoColorEmoji.ttf";
  }
  return "NotoSans-Regular.ttf";
}

TTF_Font* Get(const std::string& family, int sizePx, FontFace face) {
  State& s = S();
  std::string fam = family;
  if (fam != "regular" && fam != "bold") {
    if (s.reported.insert("family:" + fam).second)
      Log::Warning("[Fonts] unknown font family \"" + fam + "\", using \"regular\"");
    fam = "regular";
  }
  // Done before the key is built, so emoji requests of every size and family share one entry.
  if (face == FontFace::Emoji) sizePx = kEmojiStrikePx;
  if (sizePx < 1) sizePx = 1;
  if (sizePx > 2000) sizePx = 2000;
  const std::string path = Directory() + FileName(fam, face);
  const std::string key = path + "@" + std::to_string(sizePx);

  auto it = s.byKey.find(key);
  if (it != s.byKey.end()) {
    s.lru.splice(s.lru.begin(), s.lru, it->second);
    return it->second->font;
  }
  if (s.reported.count(key)) return nullptr;  // failed before: do not retry every frame
  if (!EnsureTtf()) return nullptr;

  TTF_Font* font = TTF_OpenFont(path.c_str(), sizePx);
  if (!font) {
    // Failures are kept per size but logged per file: a missing file asked for at 20 and 24 pixels
    // is tried twice and reported once.
    s.reported.insert(key);
    if (s.reported.insert("file:" + path).second)
      Log::Error("[Fonts] cannot open font " + path + ": " + TTF_GetError() +
                 " (set TOLVARY_FONT_DIR to the folder holding the Noto fonts)");
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  s.lru.push_front({key, font});
  s.byKey[key] = s.lru.begin();
  // The new font sits at the front, so it survives this loop. The index entry goes before the
  // node, because last.key lives inside the node.
  while (s.lru.size() > kMaxOpenFonts) {
    Entry& last = s.lru.back();
    TTF_CloseFont(last.font);
    s.byKey.erase(last.key);
    s.lru.pop_back();
  }
  return font;
}

void Clear() {
  State& s = S();
  for (Entry& e : s.lru) TTF_CloseFont(e.font);
  s.lru.clear();
  s.byKey.clear();
  s.reported.clear();
}

void Shutdown() {
  Clear();
  if (S().startedTtf) {
    TTF_Quit();
    S().startedTtf = false;
  }
}

}  // namespace tv::Fonts
