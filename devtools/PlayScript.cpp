/*
 * Turns the text of a play script into checked lines and plays them against the running game.
 * Parse splits each line into words and Check refuses a wrong shape, so the code that runs a line
 * can pick words by index. Run puts language, pose and device clock back to a known start, listens
 * to the game's events and hands the lines one by one to a Runner. The Runner resolves object
 * names, injects input and steps the world frame by frame; the events raised in those frames fill
 * the counters that "expect" lines read. The first failure ends the run.
 */
#include "devtools/PlayScript.h"

#include "rewards/RewardRandom.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "core/GameEvents.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace playscript {
namespace {

using tv::GameObject;
using tv::Vec2;
using tv::Vec3;
using tv::World;

// ---- parsing --------------------------------------------------------------

// A word "#rrggbb" or "#rrggbbaa" at i: a colour, not the start of a comment.
bool IsColourWord(const std::string& line, size_t i) {
  // Counts the hex digits after the # and wants exactly 6 or 8 before a blank or the line's end:
  // "#ff0000" is a colour, "#ff00" starts a comment. A comment that begins with such a word, like
  // "#facade", reads as a colour, so leave a space after the #.
  size_t j = i + 1;
  while (j < line.size() && std::isxdigit(static_cast<unsigned char>(line[j]))) ++j;
  bool ends = j == line.size() || line[j] == ' ' || line[j] == '\t' || line[j] == '\r';
  return ends && (j - i - 1 == 6 || j - i - 1 == 8);
}

// Splits on blanks; quotes keep blanks and # inside a word, and there is no escape for a quote
// itself. `have` says that a word has begun even if it is still empty, so "" yields an empty word
// instead of vanishing. Quoted and plain parts that touch join up: ab"c d" is the one word "abc
// d".
bool Split(const std::string& line, std::vector<std::string>* out, std::string* err) {
  std::string cur;
  bool quoted = false, have = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      if (c == '"') { quoted = false; continue; }
      cur += c;
      continue;
    }
    if (c == '"') { quoted = true; have = true; continue; }
    // A # in the middle of a word always starts a comment, even before hex digits; only at the
    // start of a word can it be a colour. The word collected so far is still added after the loop.
    if (c == '#' && !(!have && IsColourWord(line, i))) break;
    if (c == ' ' || c == '\t' || c == '\r') {
      if (have) { out->push_back(cur); cur.clear(); have = false; }
      continue;
    }
    cur += c;
    have = true;
  }
  if (quoted) { *err = "a quote is not closed"; return false; }
  if (have) out->push_back(cur);
  return true;
}

bool IsNumber(const std::string& s) {
  float f;
  return tv::ParseFloat(s, &f);
}

// Gives no sign of a bad number. Callers rely on Check having tested the word, or test it with
// IsNumber first.
float Num(const std::string& s) {
  float f = 0;
  tv::ParseFloat(s, &f);
  return f;
}

// Limits for the numbers a line may carry: beyond them a number is a typo, not a wish (an
// hour of game time would take a headless run minutes; a count in the billions never ends).
constexpr float kMaxSeconds = 3600;       // wait, hold
constexpr float kMaxMoveSeconds = 60;     // drag ... in T, pinch ... in T
constexpr float kMaxFrames = 216000;      // an hour of frames
constexpr float kMaxCanvasUnits = 100000;  // drag by DX DY, sizes
constexpr float kMaxCount = 1000000;      // expect count/wrong/hint, level numbers

// The range is tested along with wholeness, so a later cast to int stays in range. "2.0" passes
// and "2.5" does not; a NaN fails the comparisons.
bool IsWhole(const std::string& s, float lo, float hi) {
  float f;
  return tv::ParseFloat(s, &f) && f >= lo && f <= hi && std::floor(f) == f;
}

// "HH:MM", a time of day (hour 0 to 23, minute 0 to 59); either out pointer may be null.
bool ParseClockTime(const std::string& s, int* hour, int* minute) {
  // One or two digits before the colon and exactly two after: "7:05" has its colon at 1 and 4 - 1
  // = 3, so it passes; "07:5" gives 4 - 2 = 2 and is refused.
  const size_t colon = s.find(':');
  if (colon == std::string::npos || colon == 0 || colon > 2 || s.size() - colon != 3) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (i != colon && (s[i] < '0' || s[i] > '9')) return false;
  }
  // Only one or two digits are left on each side by now, so stoi cannot throw.
  const int h = std::stoi(s.substr(0, colon)), m = std::stoi(s.substr(colon + 1));
  if (h > 23 || m > 59) return false;
  if (hour) *hour = h;
  if (minute) *minute = m;
  return true;
}

bool IsIn(const std::string& s, float lo, float hi) {
  float f;
  return tv::ParseFloat(s, &f) && f >= lo && f <= hi;
}

// "±0.5" or "+-0.5" (a tolerance), with its number in *value.
bool IsTolerance(const std::string& s, std::string* value = nullptr) {
  // The sign is more than one byte in UTF-8, so its length comes from the string and is not taken
  // as 1. The number after it is not checked here; CheckProperty does that.
  static const std::string pm = "±";
  std::string rest;
  if (s.rfind(pm, 0) == 0) rest = s.substr(pm.size());
  else if (s.rfind("+-", 0) == 0) rest = s.substr(2);
  else return false;
  if (value) *value = rest;
  return true;
}

// The properties "expect A.property VALUE" reads, and how many values each takes (-1: the
// rest of the line, as text).
int PropertyValues(const std::string& prop) {
  // -2 marks a vector property, which takes one to three numbers. "enabled" counts two words, a
  // component type and true or false. A name that is not in the table gives 0, which CheckProperty
  // reports as unknown.
  static const std::map<std::string, int> known = {
      {"rotation", 1}, {"position", -2}, {"localPosition", -2}, {"anchoredPosition", -2}, {"scale", -2},
      {"size", 2},     {"alpha", 1},     {"fill", 1},           {"value", 1},           {"active", 1},
      {"interactable", 1}, {"sprite", 1}, {"color", 1},        {"enabled", 2},         {"text", -1}};
  auto it = known.find(prop);
  return it == known.end() ? 0 : it->second;
}

// Checks "expect A.property VALUE... [±TOL]"; empty string when fine.
std::string CheckProperty(const std::vector<std::string>& w) {
  const std::string& what = w[1];
  // The last dot separates the property, so the object part may hold dots of its own. The caller
  // has made sure that there is one.
  size_t dot = what.rfind('.');
  std::string prop = what.substr(dot + 1);
  int kind = PropertyValues(prop);
  // A dot in first place means that no object was named.
  if (dot == 0 || kind == 0) return "unknown property '" + prop + "'";
  std::vector<std::string> vals(w.begin() + 2, w.end());
  // Text is accepted before a tolerance is looked for and before the test for missing values, so
  // an empty text can be expected.
  if (kind == -1) return "";  // text: the rest of the line, even empty
  std::string tol;
  if (!vals.empty() && IsTolerance(vals.back(), &tol)) {
    if (!IsIn(tol, 0, kMaxCanvasUnits)) return "a tolerance is a number from 0: " + vals.back();
    vals.pop_back();
  }
  if (vals.empty()) return prop == "color" ? "color takes #rrggbb or #rrggbbaa" : prop + " takes a value";
  if (prop == "active" || prop == "interactable") {
    return vals.size() == 1 && (vals[0] == "true" || vals[0] == "false") ? "" : prop + " takes true or false";
  }
  if (prop == "sprite") return vals.size() == 1 ? "" : "sprite takes a sprite name";
  if (prop == "color") {
    tv::Color c;
    bool hex = vals.size() == 1 && vals[0].size() >= 7 && vals[0][0] == '#' &&
               (vals[0].size() == 7 || vals[0].size() == 9) && tv::Color::Parse(vals[0], &c);
    return hex ? "" : "color takes #rrggbb or #rrggbbaa";
  }
  if (prop == "enabled") {
    return vals.size() == 2 && (vals[1] == "true" || vals[1] == "false") ? ""
                                                                          : "enabled takes a component type and true or false";
  }
  // For "position" this gives 1 to 3 numbers, so a script may check x alone; for "size" both
  // bounds are 2.
  size_t most = kind < 0 ? static_cast<size_t>(3) : static_cast<size_t>(kind);
  size_t least = kind < 0 ? 1 : static_cast<size_t>(kind);
  if (vals.size() < least || vals.size() > most) return prop + " takes " + std::to_string(least) + (least == most ? "" : " to " + std::to_string(most)) + " numbers";
  for (const std::string& v : vals)
    if (!IsIn(v, -kMaxCanvasUnits, kMaxCanvasUnits)) return prop + " takes numbers: " + v;
  if (prop == "size" && (Num(vals[0]) < 0 || Num(vals[1]) < 0)) return "a size is not negative";
  return "";
}

// Checks a line's shape; empty string when fine.
std::string Check(const std::vector<std::string>& w) {
  // Parse skips lines without words, so w[0] exists. n counts the words after the command. What
  // passes here is what Exec and Expect read by index, so a change to a command's form has to be
  // made in both places.
  const std::string& v = w[0];
  size_t n = w.size() - 1;
  auto num = [&](size_t i) { return i < w.size() && IsNumber(w[i]); };
  // `from` is the index where "in" would stand: either the line ends just before it, or "in T"
  // follows and ends the line. For "drag A to B", from is 4: n = 3 passes, and so does n = 5 with
  // "in 2".
  auto optIn = [&](size_t from) {
    return n == from - 1 || (n == from + 1 && w[from] == "in" && IsIn(w[from + 1], 0, kMaxMoveSeconds));
  };
  if (v == "level") return n == 1 && IsWhole(w[1], 1, kMaxCount) ? "" : "level takes a level number";
  if (v == "template") return n == 1 ? "" : "template takes a template name";
  if (v == "wait") return n == 1 && IsIn(w[1], 0, kMaxSeconds) ? "" : "wait takes seconds (0 to 3600)";
  if (v == "frames") return n == 1 && IsWhole(w[1], 0, kMaxFrames) ? "" : "frames takes a count (0 to 216000)";
  if (v == "tap" || v == "press" || v == "release") return n == 1 ? "" : v + " takes one object";
  if (v == "drag") {
    if (n >= 3 && w[2] == "to" && optIn(4)) return "";
    if (n >= 4 && w[2] == "by" && IsIn(w[3], -kMaxCanvasUnits, kMaxCanvasUnits) &&
        IsIn(w[4], -kMaxCanvasUnits, kMaxCanvasUnits) && optIn(5))
      return "";
    return "drag takes: A to B [in T] or A by DX DY [in T] (T up to 60 seconds)";
  }
  if (v == "hold") return n == 2 && IsIn(w[2], 0, kMaxSeconds) ? "" : "hold takes an object and seconds (0 to 3600)";
  if (v == "pinch")
    return n >= 2 && IsIn(w[2], 0.01f, 100) && optIn(3) ? "" : "pinch takes an object and a scale factor (0.01 to 100) [in T]";
  if (v == "touch") {
    if (n == 3 && IsWhole(w[1], 0, 9) && (w[2] == "down" || w[2] == "move")) return "";
    if (n == 2 && IsWhole(w[1], 0, 9) && w[2] == "up") return "";
    return "touch takes: N down A, N move A or N up (N a finger from 0 to 9)";
  }
  if (v == "accel") {
    bool ok = n == 3;
    for (size_t i = 1; ok && i <= 3; ++i) ok = IsIn(w[i], -100, 100);
    return ok ? "" : "accel takes x y z (in g, -100 to 100)";
  }
  if (v == "shake" || v == "turnover" || v == "upright" || v == "flat") return n == 0 ? "" : v + " takes nothing";
  if (v == "tilt") return n == 1 && (w[1] == "left" || w[1] == "right" || w[1] == "up" || w[1] == "down") ? "" : "tilt takes left, right, up or down";
  if (v == "volume") return n == 1 && IsIn(w[1], 0, 1) ? "" : "volume takes 0 to 1";
  // KeyFromName decides which names exist, so a new key needs no change here.
  if (v == "key")
    return (n == 1 || (n == 2 && (w[2] == "down" || w[2] == "up"))) && tv::KeyFromName(w[1]) != tv::Key::None
               ? ""
               : "key takes a key name (Escape, K, F1...) and optionally down or up";
  if (v == "type") return n == 2 ? "" : "type takes an object and the text";
  // 16777216 is 2^24; up to there a float holds each whole number exactly, and the seed is read
  // through Num as a float.
  if (v == "seed") return n == 1 && IsWhole(w[1], 0, 16777216) ? "" : "seed takes a whole number (0 to 16777216)";
  if (v == "lang") return n == 1 && (w[1] == "English" || w[1] == "Persian") ? "" : "lang takes English or Persian";
  // More than two words are fine: Exec joins the rest of the line into the value.
  if (v == "store") return n >= 2 ? "" : "store takes a key and a value";
  if (v == "clock") return n == 1 && IsIn(w[1], -1e9f, 1e9f) ? "" : "clock takes +seconds";
  if (v == "device-clock") return n == 1 && ParseClockTime(w[1], nullptr, nullptr) ? "" : "device-clock takes HH:MM (00:00 to 23:59)";
  if (v == "ads") return n == 1 && (w[1] == "ok" || w[1] == "nofill" || w[1] == "offline") ? "" : "ads takes ok, nofill or offline";
  if (v == "shot") return n == 1 ? "" : "shot takes a file name";
  if (v == "expect") {
    if (n == 1 && (w[1] == "solved")) return "";
    if (n == 2 && w[1] == "not" && w[2] == "solved") return "";
    if (n == 2 && (w[1] == "wrong" || w[1] == "hint" || w[1] == "level")) {
      return IsWhole(w[2], 0, kMaxCount) ? "" : "expect " + w[1] + " takes a whole number";
    }
    if (n == 3 && w[1] == "count") return IsWhole(w[3], 0, kMaxCount) ? "" : "expect count takes an event and a whole number";
    if (n == 2 && (w[1] == "event" || w[1] == "active" || w[1] == "inactive")) return "";
    if (n == 4 && w[2] == "near") return IsIn(w[4], 0, kMaxCanvasUnits) ? "" : "near takes a distance from 0";
    if (n == 3 && w[2] == "above") return "";
    // Tried after "near" and "above", so an object with a dot in its name can still be used in
    // those. A first word with a comma, such as 1.5,2, is a point and has no properties.
    if (n >= 1 && w[1].find('.') != std::string::npos && w[1].find(',') == std::string::npos) return CheckProperty(w);
    return "expect takes: solved, not solved, wrong N, count EVENT N, event NAME, active A, inactive A, hint N, "
           "level N, A.property VALUE [±TOL], A near B DISTANCE or A above B";
  }
  (void)num;
  return "unknown command '" + v + "'";
}

// ---- running --------------------------------------------------------------

struct Runner {
  // Keeps references to the game and the event callback, so both must outlive the Runner. Run
  // creates it as a local for one script.
  Runner(Game& g, const std::function<void(const std::string&)>& events) : game(g), onEvent(events) {}
  Game& game;
  const std::function<void(const std::string&)>& onEvent;
  // Asks for a restart after the first level or template line that starts; `restarted` keeps later
  // ones from being restarted too.
  bool restartAfterStart = false;
  bool restarted = false;
  Result result;
  int wrong = 0;
  // `right` is set by the right-answer event and `solved` by the level's completion. Completion
  // follows with a delay, so the two can differ for a while, and Expect uses both to say what went
  // wrong.
  bool solved = false;
  bool right = false;
  std::map<std::string, int> counts;  // events since the level started

  // Only the first failure is kept, since later ones on the same line are often its consequence.
  // It does not stop the line itself; callers return on their own, and Run stops before the next
  // line.
  void Fail(const Line& l, const std::string& why) {
    if (!result.ok) return;
    result.ok = false;
    result.failure = "line " + std::to_string(l.number) + ": " + l.text + ": " + why;
  }

  // Each frame advances by the same fixed step, so a script plays out in frames and not in wall
  // time.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Step(tv::Time::kFrameStep);
  }

  void WaitSeconds(float s) {
    // With the game's time stopped, the wait is counted in frames at 60 a second. The small
    // subtraction keeps a rounding error from adding a frame: 0.5 s gives ceil(29.999) = 30.
    if (tv::Time::timeScale <= 0) {
      Frames(static_cast<int>(std::ceil(s * 60 - 1e-3)));
      return;
    }
    double start = tv::Time::time;
    // A cap on the frames in case game time runs slower than expected: 1 s at half speed allows
    // 120 + 2. The loop also ends when the time scale drops to 0 on the way, so a pause cannot
    // hang the script.
    int guard = static_cast<int>(std::ceil(s * 60 / tv::Time::timeScale)) + 2;
    while (tv::Time::time - start < s - 1e-4f && guard-- > 0 && tv::Time::timeScale > 0) Frames(1);
  }

  // Every run draws the same random numbers: the seed (kDefaultSeed unless a "seed" line
  // says otherwise) applies as a level starts and again once it exists, so the level's own
  // random choices do not depend on what the rest of the game drew while starting it.
  int64_t seed = kDefaultSeed;
  // There are two generators, and both must start from the seed for a run to repeat.
  void Reseed() {
    tv::Random::Seed(static_cast<uint32_t>(seed));
    RewardRandom::Seed(static_cast<unsigned>(seed));  // the lucky box's draws too
  }

  void OnLevelStart() {
    wrong = 0;
    solved = right = false;
    counts.clear();
  }

  // Starts a level by number or template name (a "level" or "template" line).
  bool StartLevel(const Line& l) {
    // Cleared before the start, so events that the new level raises while starting already count.
    // RestartLevel clears afterwards instead.
    OnLevelStart();
    Reseed();
    // A callback that was not supplied counts as a failed start, which Exec then reports.
    bool ok = l.words[0] == "level" ? game.startLevel && game.startLevel(static_cast<int>(Num(l.words[1])))
                                    : game.startTemplate && game.startTemplate(l.words[1]);
    Reseed();
    Frames(2);
    return ok;
  }

  // Restarts the running level with the reset button, tapped as a player taps it.
  void RestartLevel(const Line& l) {
    GameObject* button = game.resetButton ? game.resetButton() : nullptr;
    tv::Component* before = Level();
    if (!button || !button->activeInHierarchy()) { Fail(l, "restart: the reset button is not shown"); return; }
    Target t;
    t.obj = button;
    // Taken once before the press, so that the press and the release land on the same point.
    Vec2 p = ScreenPos(t);
    Press(p);
    // The fresh level is made and has its first frame in the release's frame: seeded as
    // StartLevel seeds it, so its first-frame draws are the ones the script was written for.
    Reseed();
    Release(p);
    // A different level component is the proof of a restart; the same one, or none, means that the
    // tap did not take.
    tv::Component* after = Level();
    if (!after || after == before) { Fail(l, "restart: the reset button did not start the level afresh"); return; }
    // Cleared only now, so the events of the tap and of the old level are not counted for the
    // fresh one.
    OnLevelStart();
    Reseed();
    Frames(2);
  }

  // An object or a screen point.
  struct Target {
    // Exactly one outcome holds: obj is set, isPoint is true, or error says why not. obj is a
    // plain pointer that is not owned, so use it before running frames that may destroy the
    // object.
    GameObject* obj = nullptr;
    bool isPoint = false;
    Vec2 point;
    std::string error;
  };

  tv::Component* Level() { return game.level ? game.level() : nullptr; }

  // An object by name: the current level's first, then any in the scene. Objects on their
  // way out (destroyed this frame) are never found.
  GameObject* FindByName(const std::string& name) {
    if (tv::Component* level = Level()) {
      GameObject* found = nullptr;
      // The walk does not stop at a match, so `!found` keeps the first one.
      level->gameObject()->ForEachInTree([&](GameObject* g) {
        if (!found && g->name() == name && !g->IsDestroying()) found = g;
      }, true);
      // A level that is being destroyed itself is passed over, and the search goes on in the whole
      // scene.
      if (found && !level->gameObject()->IsDestroying()) return found;
    }
    return GameObject::Find(name, true);
  }

  Target Resolve(const std::string& a) {
    Target t;
    if (a.empty()) { t.error = "no object named"; return t; }
    // It is a point only if both sides of the comma are numbers: with the centre at 540,960,
    // "100,-50" becomes 640,910. Other words with a comma go on to be read as object names.
    size_t comma = a.find(',');
    if (comma != std::string::npos && IsNumber(a.substr(0, comma)) && IsNumber(a.substr(comma + 1))) {
      // Canvas units from the screen centre, y up: the templates' "pos" of an object on the
      // level's root.
      t.isPoint = true;
      t.point = tv::Screen::center() + Vec2{Num(a.substr(0, comma)), Num(a.substr(comma + 1))};
      return t;
    }
    // $field/child/grandchild and %Name/child: a path below the object found.
    size_t slash = a[0] == '@' ? std::string::npos : a.find('/');
    // The part before the first slash is resolved by itself and the rest is looked up below it:
    // "$items/a/b" finds "a/b" under the object in items. Words with @ are left out, because they
    // are one whole path from the level's root.
    if (slash != std::string::npos) {
      t = Resolve(a.substr(0, slash));
      if (!t.error.empty() || t.isPoint) {
        if (t.isPoint) t.error = "a point has no children: " + a;
        return t;
      }
      std::string path = a.substr(slash + 1);
      tv::Transform* tr = path.empty() ? nullptr : t.obj->transform()->Find(path);
      t.obj = tr ? tr->gameObject() : nullptr;
      if (!t.obj) t.error = a.substr(0, slash) + " has no child " + path;
      return t;
    }
    if (a[0] == '%') {
      t.obj = FindByName(a.substr(1));
      if (!t.obj) t.error = "no object named " + a.substr(1);
      return t;
    }
    // The forms below need a running level; %Name was handled above, so it also works without one.
    tv::Component* level = Level();
    if (!level) { t.error = "no level is running"; return t; }
    if (a[0] == '@') {
      if (a == "@") { t.obj = level->gameObject(); return t; }
      // "@a/b" and "@/a/b" mean the same: one or two characters are cut off before the lookup.
      tv::Transform* tr = level->transform()->Find(a.substr(a.size() > 1 && a[1] == '/' ? 2 : 1));
      if (tr) t.obj = tr->gameObject();
      else t.error = "the level has no object at " + a;
      return t;
    }
    if (a[0] == '$') {
      std::string name = a.substr(1);
      // -1 stands for no index given, which is allowed only when the field holds exactly one
      // object.
      int index = -1;
      size_t br = name.find('[');
      if (br != std::string::npos) {
        // For "pieces[12]" the size is 10 and the bracket is at 6, so two characters from 7 are
        // read: "12". The whole rest must be a number from 0, and the word must end with the
        // bracket.
        if (name.back() != ']' || !tv::ParseInt(name.substr(br + 1, name.size() - br - 2), &index) || index < 0) {
          t.error = "bad index in " + a;
          return t;
        }
        name = name.substr(0, br);
      }
      auto& reg = tv::TypeRegistry::Get();
      // typeid on the object gives the level's actual class, although Level returns a plain
      // Component; the fields are registered under that class.
      const tv::TypeInfo* info = reg.Find(std::type_index(typeid(*level)));
      const tv::FieldBinder* f = info ? reg.FindField(info, name) : nullptr;
      if (!f || !f->refs) { t.error = "the level has no reference field " + name; return t; }
      std::vector<tv::Object*> refs = f->refs(level);
      if (index < 0 && refs.size() != 1) {
        t.error = name + " holds " + std::to_string(refs.size()) + " objects: give an index";
        return t;
      }
      size_t i = index < 0 ? 0 : static_cast<size_t>(index);
      // An index past the end and an empty slot end up here alike.
      if (i >= refs.size() || !refs[i]) { t.error = a + " is empty or out of range"; return t; }
      // A field may refer to a game object or to a component; for a component, the object that
      // carries it is meant.
      if (auto* g = dynamic_cast<GameObject*>(refs[i])) t.obj = g;
      else if (auto* c = dynamic_cast<tv::Component*>(refs[i])) t.obj = c->gameObject();
      if (!t.obj) t.error = a + " is not an object";
      return t;
    }
    t.error = "an object is $field, @path, %Name or X,Y: " + a;
    return t;
  }

  // Where an object's drawing starts among the visible graphics (its own graphic, or the
  // first of its children's); -1 when nothing of it is drawn.
  static int DrawIndex(GameObject* g) {
    std::vector<tv::Graphic*> order = tv::RenderSystem::DrawOrder();
    for (size_t i = 0; i < order.size(); ++i)
      for (tv::Transform* t = order[i]->transform(); t; t = t->parent())
        if (t->gameObject() == g) return static_cast<int>(i);
    return -1;
  }

  static Vec2 ScreenPos(const Target& t) {
    if (t.isPoint) return t.point;
    tv::Transform* tr = t.obj->transform();
    // A rect is aimed at by its centre, because its position is the pivot, which may lie on an
    // edge or outside. Other objects have only their position.
    Vec3 w = tr->isRect() ? tr->TransformPoint({tr->rect().center(), 0}) : tr->position();
    return tv::Camera::WorldToScreenPoint(w);
  }

  // On false the failure is already recorded and the caller only has to return. On true, obj is
  // set unless isPoint is.
  bool Get(const Line& l, const std::string& a, Target* t) {
    *t = Resolve(a);
    if (!t->error.empty()) { Fail(l, t->error); return false; }
    return true;
  }

  // A frame runs after each event, so the game sees the press and the release in separate frames
  // and not both at once.
  void Press(Vec2 p, int finger = 0) { tv::InputInjector::PointerDown(finger, p); Frames(1); }
  void Release(Vec2 p, int finger = 0) { tv::InputInjector::PointerUp(finger, p); Frames(1); }

  void Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    // At least four moves, even for a time of 0, so the game sees a movement and not a jump: 0.3 s
    // gives 18 steps, 0.05 s would give 3 and is raised to 4. The last step lands exactly on the
    // target before the release.
    int steps = std::max(4, static_cast<int>(seconds * 60));
    for (int i = 1; i <= steps; ++i) {
      tv::InputInjector::PointerMove(0, Vec2::Lerp(from, to, static_cast<float>(i) / steps));
      Frames(1);
    }
    Release(to);
    Frames(1);
  }

  // Branches in the order in which Check tells the forms apart. The outcome goes through Fail; the
  // return value is true either way.
  bool Expect(const Line& l) {
    const auto& w = l.words;
    const std::string& what = w[1];
    // Waits up to 180 frames, 3 s at 60 a second. The listener in Run sets `solved` during one of
    // them, which ends the wait early.
    if (what == "solved") {
      // The completion follows the right answer after a short delay: give it time.
      for (int i = 0; i < 180 && !solved; ++i) Frames(1);
      if (!solved) Fail(l, right ? "the answer was right but the level did not complete" : "the level was not solved");
      return true;
    }
    if (what == "not") {
      // Does not wait. A right answer counts as solved already, because the completion would
      // follow it.
      if (solved || right) Fail(l, "the level was solved");
      return true;
    }
    if (what == "wrong") {
      if (wrong != static_cast<int>(Num(w[2]))) Fail(l, "wrong answers: " + std::to_string(wrong));
      return true;
    }
    if (what == "event") {
      if (!counts.count(w[2])) Fail(l, "no " + w[2] + " event since the level started");
      return true;
    }
    if (what == "count") {
      // Looked up with find, because [] would add an entry and make a later "expect event" for the
      // same name pass.
      auto it = counts.find(w[2]);
      int got = it == counts.end() ? 0 : it->second;
      if (got != static_cast<int>(Num(w[3])))
        Fail(l, std::to_string(got) + " " + w[2] + " event" + (got == 1 ? "" : "s") + " since the level started");
      return true;
    }
    if (w.size() == 4 && w[2] == "above") {
      Target a, b;
      if (!Get(l, w[1], &a) || !Get(l, w[3], &b)) return true;
      if (a.isPoint || b.isPoint) { Fail(l, "a point is not drawn"); return true; }
      // A higher index is drawn later, so it lies on top. Equal indices mean that both start with
      // the same graphic, as a parent without one of its own and its first drawn child do, and
      // that fails too.
      int ia = DrawIndex(a.obj), ib = DrawIndex(b.obj);
      if (ia < 0) Fail(l, w[1] + " is not drawn");
      else if (ib < 0) Fail(l, w[3] + " is not drawn");
      else if (ia <= ib) Fail(l, w[1] + " is drawn before " + w[3]);
      return true;
    }
    if (what == "hint") {
      // -1 when the game offers no hint count. Check allows only numbers from 0, so the line then
      // fails and never matches by accident. The level number below works the same way.
      int h = game.hints ? game.hints() : -1;
      if (h != static_cast<int>(Num(w[2]))) Fail(l, "hints: " + std::to_string(h));
      return true;
    }
    if (what == "level") {
      int n = game.levelNumber ? game.levelNumber() : -1;
      if (n != static_cast<int>(Num(w[2]))) Fail(l, "level: " + std::to_string(n));
      return true;
    }
    if (what == "active" || what == "inactive") {
      Target t;
      if (!Get(l, w[2], &t)) return true;
      if (t.isPoint) { Fail(l, "a point is not an object"); return true; }
      // An object on its way out counts as inactive, even if it is still active for the rest of
      // the frame.
      bool a = t.obj->activeInHierarchy() && !t.obj->IsDestroying();
      if (a != (what == "active")) Fail(l, w[2] + (a ? " is active" : " is not active"));
      return true;
    }
    if (w.size() == 5 && w[2] == "near") {
      Target a, b;
      if (!Get(l, w[1], &a) || !Get(l, w[3], &b)) return true;
      auto world = [](const Target& t) {
        return t.isPoint ? tv::Camera::ScreenToWorldPoint(t.point) : tv::Camera::ScreenToWorldPoint(ScreenPos(t));
      };
      // Measured in world units, not canvas units. Objects go through their screen point first, so
      // their depth does not add to the distance.
      float d = Vec3::Distance(world(a), world(b));
      if (d > Num(w[4])) Fail(l, "distance " + std::to_string(d));
      return true;
    }
    // A.property VALUE... [±TOL]
    size_t dot = what.rfind('.');
    std::string objName = what.substr(0, dot), prop = what.substr(dot + 1);
    Target t;
    if (!Get(l, objName, &t)) return true;
    if (t.isPoint) { Fail(l, "a point has no properties"); return true; }
    std::vector<std::string> vals(w.begin() + 2, w.end());
    // Used when the line has no tolerance, so that float noise does not fail a value. In the loop
    // below, "10 20 ±0.5" sets tol to 0.5 and leaves 10 and 20 as the values.
    float tol = 0.01f;
    for (size_t i = 0; i < vals.size(); ++i) {
      const std::string& v = vals[i];
      if (v.rfind("±", 0) == 0 || v.rfind("+-", 0) == 0) {
        tol = Num(v.substr(v.rfind("±", 0) == 0 ? std::string("±").size() : 2));
        vals.erase(vals.begin() + static_cast<long>(i), vals.end());
        break;
      }
    }
    tv::Transform* tr = t.obj->transform();
    auto numbers = [&](std::vector<float> got) {
      // Only as many components are compared as the line names: "position 1 2" ignores z. A third
      // number for anchoredPosition gets past Check, but fails here because it has just two.
      if (got.size() < vals.size()) { Fail(l, prop + " has fewer values"); return; }
      for (size_t i = 0; i < vals.size(); ++i) {
        if (!IsNumber(vals[i])) { Fail(l, "expected a number: " + vals[i]); return; }
        float want = Num(vals[i]);
        float diff = std::fabs(got[i] - want);
        // Angles a full turn apart are the same: 359 against -1 differs by 360, which wraps to 0.
        if (prop == "rotation") diff = std::fabs(tv::WrapAngle(got[i] - want));
        if (diff > tol) {
          std::ostringstream s;
          s << prop << " is";
          for (float g : got) s << " " << g;
          Fail(l, s.str());
          return;
        }
      }
    };
    if (prop == "rotation") numbers({tr->eulerAngles().z});
    else if (prop == "position") { Vec3 p = tr->position(); numbers({p.x, p.y, p.z}); }
    else if (prop == "localPosition") { Vec3 p = tr->localPosition(); numbers({p.x, p.y, p.z}); }
    else if (prop == "anchoredPosition") { Vec2 p = tr->anchoredPosition(); numbers({p.x, p.y}); }
    else if (prop == "scale") { Vec3 s = tr->localScale(); numbers({s.x, s.y, s.z}); }
    else if (prop == "size") {
      // As drawn: the rect's sides on screen, where a screen unit is a canvas unit.
      if (!tr->isRect()) { Fail(l, objName + " has no rect"); return true; }
      // Two sides are measured from one corner as distances on screen, so the scaling of the
      // parents counts and a rotation does not change the result.
      tv::Rect r = tr->rect();
      auto at = [&](float x, float y) { return tv::Camera::WorldToScreenPoint(tr->TransformPoint({x, y, 0})); };
      Vec2 o = at(r.x, r.y);
      numbers({(at(r.x + r.width, r.y) - o).Length(), (at(r.x, r.y + r.height) - o).Length()});
    } else if (prop == "value") {
      // A slider's, or a scrollbar's (the gauges some levels build from one).
      if (auto* slider = t.obj->GetComponent<tv::Slider>()) numbers({slider->value});
      else if (auto* bar = t.obj->GetComponent<tv::Scrollbar>()) numbers({bar->value});
      else Fail(l, "no slider on " + objName);
    } else if (prop == "enabled") {
      tv::Component* c = t.obj->GetComponentByTypeName(vals[0]);
      if (!c) { Fail(l, "no " + vals[0] + " on " + objName); return true; }
      bool on = c->enabled() && !c->IsDestroying();
      if (on != (vals[1] == "true")) Fail(l, vals[0] + (on ? " is enabled" : " is disabled"));
    } else if (prop == "color") {
      auto* g = t.obj->GetComponent<tv::Graphic>();
      if (!g) { Fail(l, "no graphic on " + objName); return true; }
      tv::Color want;
      tv::Color::Parse(vals[0], &want);
      // Nine characters are #rrggbbaa; with seven, alpha is neither compared nor shown in the
      // message.
      bool withAlpha = vals[0].size() == 9;
      // Never finer than one step of an 8-bit channel, about 0.0039, since the hex colour in the
      // script cannot be more exact. This matters for a line with ±0; the default of 0.01 is
      // already wider.
      float tolerance = std::max(tol, 1.f / 255);
      const float got[] = {g->color.r, g->color.g, g->color.b, g->color.a};
      const float wanted[] = {want.r, want.g, want.b, want.a};
      for (int i = 0; i < (withAlpha ? 4 : 3); ++i)
        if (std::fabs(got[i] - wanted[i]) > tolerance) {
          std::string hex = g->color.ToHex();
          Fail(l, "color is " + (withAlpha ? hex : hex.substr(0, 7)));
          return true;
        }
    }
    else if (prop == "active") {
      bool want = !vals.empty() && (vals[0] == "true" || vals[0] == "1");
      bool a = t.obj->activeInHierarchy() && !t.obj->IsDestroying();
      if (a != want) Fail(l, std::string("active is ") + (a ? "true" : "false"));
    } else if (prop == "sprite" || prop == "fill" || prop == "alpha") {
      auto* img = t.obj->GetComponent<tv::Image>();
      auto* g = t.obj->GetComponent<tv::Graphic>();
      // Alpha belongs to any graphic, while fill and sprite need an image.
      if (prop == "alpha") {
        if (!g) Fail(l, "no graphic on " + objName);
        else numbers({g->color.a});
      } else if (!img) {
        Fail(l, "no image on " + objName);
      } else if (prop == "fill") {
        numbers({img->fillAmount});
      } else if (vals.empty() || img->sprite != vals[0]) {
        Fail(l, "sprite is " + img->sprite);
      }
    } else {
      // What is left, text and interactable, is compared as exact strings. The words are joined
      // with single spaces, so a text with several spaces in a row must be quoted. No words at all
      // means an empty text.
      std::string got;
      if (!ReadProperty(t.obj, prop, &got)) { Fail(l, "unknown property " + prop); return true; }
      std::string want;
      for (size_t i = 0; i < vals.size(); ++i) want += (i ? " " : "") + vals[i];
      if (got != want) Fail(l, prop + " is \"" + got + "\"");
    }
    return true;
  }

  // Properties of controls that are not in the engine's render layer.
  static bool ReadProperty(GameObject* g, const std::string& prop, std::string* out);

  // Runs one line and returns once its frames have been played. Input held by one line, such as a
  // press, stays held for the next ones until it is let go.
  void Exec(const Line& l) {
    const auto& w = l.words;
    const std::string& v = w[0];
    Target a, b;
    if (v == "level" || v == "template") {
      if (!StartLevel(l)) Fail(l, "the " + v + " could not start");
      else if (restartAfterStart && !restarted) {
        restarted = true;
        RestartLevel(l);
      }
    } else if (v == "wait") {
      WaitSeconds(Num(w[1]));
    } else if (v == "frames") {
      Frames(static_cast<int>(Num(w[1])));
    } else if (v == "tap") {
      if (!Get(l, w[1], &a)) return;
      // Read before the first frame and used for both events: the object may move or be destroyed
      // during the press, and its pointer is not touched again.
      Vec2 p = ScreenPos(a);
      Press(p);
      Release(p);
      Frames(1);
    } else if (v == "press") {
      if (Get(l, w[1], &a)) Press(ScreenPos(a));
    } else if (v == "release") {
      // Resolved afresh, so the finger may be lifted over another object than the one pressed, or
      // where the same one has moved to.
      if (Get(l, w[1], &a)) Release(ScreenPos(a));
    } else if (v == "drag") {
      if (!Get(l, w[1], &a)) return;
      Vec2 from = ScreenPos(a), to;
      float seconds = 0.3f;
      if (w[2] == "to") {
        if (!Get(l, w[3], &b)) return;
        to = ScreenPos(b);
        // Six words are "drag A to B in T". The other form carries two numbers instead of one
        // target, so with a time it has seven.
        if (w.size() == 6) seconds = Num(w[5]);
      } else {
        to = from + Vec2{Num(w[3]), Num(w[4])};
        if (w.size() == 7) seconds = Num(w[6]);
      }
      Drag(from, to, seconds);
    } else if (v == "hold") {
      if (!Get(l, w[1], &a)) return;
      Vec2 p = ScreenPos(a);
      Press(p);
      WaitSeconds(Num(w[2]));
      Release(p);
      Frames(1);
    } else if (v == "pinch") {
      if (!Get(l, w[1], &a)) return;
      Vec2 c = ScreenPos(a);
      float factor = Num(w[2]);
      float seconds = w.size() == 5 ? Num(w[4]) : 0.4f;
      // Each finger starts 120 units from the centre and ends at 120 times the factor: with factor
      // 2 it is at 180 halfway and at 240 in the end. Both go down before a frame runs, so the
      // game sees them together.
      float d0 = 120;
      tv::InputInjector::PointerDown(0, c - Vec2{d0, 0});
      tv::InputInjector::PointerDown(1, c + Vec2{d0, 0});
      Frames(1);
      int steps = std::max(4, static_cast<int>(seconds * 60));
      for (int i = 1; i <= steps; ++i) {
        float d = d0 * (1 + (factor - 1) * i / steps);
        tv::InputInjector::PointerMove(0, c - Vec2{d, 0});
        tv::InputInjector::PointerMove(1, c + Vec2{d, 0});
        Frames(1);
      }
      tv::InputInjector::PointerUp(0);
      tv::InputInjector::PointerUp(1);
      Frames(2);
    } else if (v == "touch") {
      // One finger changes per line, with one frame after it; the others keep their state, so
      // several touch lines build a gesture with many fingers.
      int finger = static_cast<int>(Num(w[1]));
      if (w[2] == "up") {
        tv::InputInjector::PointerUp(finger);
        Frames(1);
        return;
      }
      if (!Get(l, w[3], &a)) return;
      if (w[2] == "down") tv::InputInjector::PointerDown(finger, ScreenPos(a));
      else tv::InputInjector::PointerMove(finger, ScreenPos(a));
      Frames(1);
    } else if (v == "accel") {
      tv::InputInjector::SetAcceleration({Num(w[1]), Num(w[2]), Num(w[3])});
      Frames(1);
    } else if (v == "shake") {
      tv::InputInjector::Shake();
      // Runs as many frames as the shake lasts and two more, so it is over before the next line.
      Frames(tv::Input::kShakeFrames + 2);
    } else if (v == "turnover") {
      tv::InputInjector::SetPose(tv::PhonePose::TurnedOver);
      Frames(2);
    } else if (v == "upright") {
      tv::InputInjector::SetPose(tv::PhonePose::Upright);
      Frames(2);
    } else if (v == "flat") {
      tv::InputInjector::SetPose(tv::PhonePose::Flat);
      Frames(2);
    } else if (v == "tilt") {
      int dx = w[1] == "left" ? -1 : w[1] == "right" ? 1 : 0;
      int dy = w[1] == "up" ? 1 : w[1] == "down" ? -1 : 0;
      tv::InputInjector::Tilt(dx, dy);
      Frames(2);
    } else if (v == "volume") {
      tv::Device::SetMediaVolume(Num(w[1]));
      Frames(2);
    } else if (v == "key") {
      tv::Key k = tv::KeyFromName(w[1]);
      const bool down = w.size() == 3 && w[2] == "down", up = w.size() == 3 && w[2] == "up";
      // Without "down" or "up" both halves run, a frame apart. "key K down" leaves the key held
      // until a matching "up" or the end of the script.
      if (!up) {
        tv::InputInjector::KeyDown(k);
        Frames(1);
      }
      if (!down) {
        tv::InputInjector::KeyUp(k);
        Frames(1);
      }
    } else if (v == "type") {
      if (!Get(l, w[1], &a)) return;
      // The tap comes first to give the field the focus; the text is then typed into whatever has
      // it.
      Vec2 p = ScreenPos(a);
      Press(p);
      Release(p);
      tv::InputInjector::TypeText(w[2]);
      Frames(2);
    } else if (v == "expect") {
      Expect(l);
    } else if (v == "seed") {
      // Takes effect at once for tv::Random, and is kept so that Reseed uses it for both
      // generators at later level starts.
      seed = static_cast<int64_t>(Num(w[1]));
      tv::Random::Seed(static_cast<uint32_t>(seed));
    } else if (v == "lang") {
      if (game.setLanguage) game.setLanguage(w[1]);
      Frames(1);
    } else if (v == "store") {
      std::string value = w[2];  // the rest of the line (a date has a space in it)
      for (size_t k = 3; k < w.size(); ++k) value += " " + w[k];
      if (game.setStore) game.setStore(w[1], value);
    } else if (v == "clock") {
      tv::Clock::Advance(Num(w[1]));
    } else if (v == "device-clock") {
      int hour = 0, minute = 0;
      ParseClockTime(w[1], &hour, &minute);
      // Keeps today's date and replaces only the time of day. The set clock holds until ClearTest,
      // which Run calls before a script starts.
      const tv::DateTime today = tv::DeviceClock::Now();
      tv::DeviceClock::SetForTest(tv::DateTime::FromCivil(today.Year(), today.Month(), today.Day(), hour, minute));
    } else if (v == "ads") {
      if (game.setAds) game.setAds(w[1]);
    } else if (v == "shot") {
      // A missing screenshot callback fails the line. The callbacks for language, store and ads
      // are skipped silently when absent.
      if (!game.screenshot || !game.screenshot(w[1])) Fail(l, "could not write the screenshot");
    }
  }
};

// Returns false when the object has no control that carries the property, which Expect reports as
// a failure. For text, the input field's own value comes before any Text found on the object or
// below it.
bool Runner::ReadProperty(GameObject* g, const std::string& prop, std::string* out) {
  if (prop == "text") {
    if (auto* f = g->GetComponent<tv::InputField>()) { *out = f->text; return true; }
    if (auto* t = g->GetComponentInChildren<tv::Text>(true)) { *out = t->text; return true; }
    return false;
  }
  if (prop == "interactable") {
    if (auto* s = g->GetComponent<tv::Selectable>()) { *out = s->interactable ? "true" : "false"; return true; }
    return false;
  }
  return false;
}

}  // namespace

// Stops at the first bad line with its message in *error. The lines before it stay in *out, so use
// the script only when this returns true.
bool Parse(const std::string& text, Script* out, std::string* error) {
  out->lines.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counts blank lines and comments too, so messages give the line as numbered in the script.
    ++number;
    Line l;
    l.number = number;
    std::string err;
    if (!Split(line, &l.words, &err)) {
      *error = "line " + std::to_string(number) + ": " + err;
      return false;
    }
    if (l.words.empty()) continue;
    std::string bad = Check(l.words);
    if (!bad.empty()) {
      *error = "line " + std::to_string(number) + ": " + bad;
      return false;
    }
    // The line is kept as written, with its quotes and comment, because Fail quotes it in its
    // message.
    size_t a = line.find_first_not_of(" \t");
    l.text = line.substr(a == std::string::npos ? 0 : a);
    while (!l.text.empty() && (l.text.back() == '\r' || l.text.back() == ' ')) l.text.pop_back();
    out->lines.push_back(std::move(l));
  }
  return true;
}

// Plays the lines in order up to the first failure. The game must have booted already, since the
// resets below act on it directly.
Result Run(const Script& script, Game& game, const std::function<void(const std::string&)>& onEvent,
           const RunOptions& options) {
  // A script starts in the game's language at start (Persian) until a "lang" line says
  // otherwise, so it means the same after another script in the same process (the bench
  // plays them all in one), also when it changes the language later on...
  if (game.setLanguage) game.setLanguage("Persian");
  // ... and with the phone as the game starts: in the hand, not tilted (a script before it may
  // have left it turned over).
  tv::InputInjector::SetPose(tv::PhonePose::InHand);
  tv::DeviceClock::ClearTest();  // the device's own clock runs as the machine's until a "device-clock" line
  tv::InputInjector::Tilt(0, 0);
  Runner r(game, onEvent);
  r.restartAfterStart = options.restartAfterStart;
  // Called from inside the frames that the Runner steps. It holds a reference to the local r, so
  // it must be removed before this function returns.
  int id = GameEvents::AddListener([&r](const std::string& name, const nlohmann::json& detail) {
    ++r.counts[name];
    // A popup's events count under their own name too: `expect event POPUP_OPEN:RateBox`.
    if (detail.is_object() && detail.contains("popup") && detail["popup"].is_string())
      ++r.counts[name + ":" + detail["popup"].get<std::string>()];
    if (name == GameEvents::kWrong) ++r.wrong;
    if (name == GameEvents::kRight) r.right = true;
    if (name == GameEvents::kCompleteLevel) r.solved = true;
    // Details that are not an object are left out of the report. The event name and the frame are
    // written last and replace fields of the same name.
    nlohmann::json j = detail.is_object() ? detail : nlohmann::json::object();
    j["event"] = name;
    j["frame"] = tv::Time::frameCount;
    if (r.onEvent) r.onEvent(j.dump());
  });
  // Lets go of input still held from before, so a finger left down does not mix with the first
  // line.
  tv::InputInjector::ReleaseAll();
  for (const Line& l : script.lines) {
    r.Exec(l);
    if (!r.result.ok) break;
  }
  // A script may end or fail between a press and its release; this keeps that input from reaching
  // whatever runs next.
  tv::InputInjector::ReleaseAll();
  GameEvents::RemoveListener(id);
  // Refers to the last level started, because each start clears the flag.
  r.result.solved = r.solved;
  return r.result;
}

// Compares two event logs line by line and describes the first mismatch; an empty result means
// that they agree. A log that ends early also differs: "x, y" against "x" gives event 2, with y
// then (none).
std::string FirstDifference(const std::string& first, const std::string& second) {
  auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) out.push_back(l);
    return out;
  };
  std::vector<std::string> a = lines(first), b = lines(second);
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    if (i < a.size() && i < b.size() && a[i] == b[i]) continue;
    return "event " + std::to_string(i + 1) + " differs between two runs: " + (i < a.size() ? a[i] : "(none)") +
           " then " + (i < b.size() ? b[i] : "(none)");
  }
  return "";
}

}  // namespace playscript
