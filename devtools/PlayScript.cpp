#include "devtools/PlayScript.h"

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
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace playscript {
namespace {

using tv::GameObject;
using tv::Vec2;
using tv::Vec3;
using tv::World;

// ---- parsing --------------------------------------------------------------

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
    if (c == '#') break;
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

float Num(const std::string& s) {
  float f = 0;
  tv::ParseFloat(s, &f);
  return f;
}

// Checks a line's shape; empty string when fine.
std::string Check(const std::vector<std::string>& w) {
  const std::string& v = w[0];
  size_t n = w.size() - 1;
  auto num = [&](size_t i) { return i < w.size() && IsNumber(w[i]); };
  auto optIn = [&](size_t from) { return n == from - 1 || (n == from + 1 && w[from] == "in" && num(from + 1)); };
  if (v == "level") return n == 1 && num(1) ? "" : "level takes a level number";
  if (v == "template") return n == 1 ? "" : "template takes a template name";
  if (v == "wait") return n == 1 && num(1) && Num(w[1]) >= 0 ? "" : "wait takes seconds";
  if (v == "frames") return n == 1 && num(1) && Num(w[1]) >= 0 ? "" : "frames takes a count";
  if (v == "tap" || v == "press" || v == "release") return n == 1 ? "" : v + " takes one object";
  if (v == "drag") {
    if (n >= 3 && w[2] == "to" && optIn(4)) return "";
    if (n >= 4 && w[2] == "by" && num(3) && num(4) && optIn(5)) return "";
    return "drag takes: A to B [in T] or A by DX DY [in T]";
  }
  if (v == "hold") return n == 2 && num(2) ? "" : "hold takes an object and seconds";
  if (v == "pinch") return n >= 2 && num(2) && Num(w[2]) > 0 && optIn(3) ? "" : "pinch takes an object and a scale factor [in T]";
  if (v == "touch") {
    if (n >= 2 && num(1) && ((w[2] == "down" || w[2] == "move") && n == 3)) return "";
    if (n == 2 && num(1) && w[2] == "up") return "";
    return "touch takes: N down A, N move A or N up";
  }
  if (v == "accel") return n == 3 && num(1) && num(2) && num(3) ? "" : "accel takes x y z";
  if (v == "shake" || v == "turnover" || v == "upright" || v == "flat") return n == 0 ? "" : v + " takes nothing";
  if (v == "tilt") return n == 1 && (w[1] == "left" || w[1] == "right" || w[1] == "up" || w[1] == "down") ? "" : "tilt takes left, right, up or down";
  if (v == "volume") return n == 1 && num(1) ? "" : "volume takes 0 to 1";
  if (v == "key") return n == 1 && tv::KeyFromName(w[1]) != tv::Key::None ? "" : "key takes a key name (Escape, K, F1...)";
  if (v == "type") return n == 2 ? "" : "type takes an object and the text";
  if (v == "seed") return n == 1 && num(1) ? "" : "seed takes a number";
  if (v == "lang") return n == 1 && (w[1] == "English" || w[1] == "Persian") ? "" : "lang takes English or Persian";
  if (v == "store") return n >= 2 ? "" : "store takes a key and a value";
  if (v == "clock") return n == 1 && num(1) ? "" : "clock takes +seconds";
  if (v == "ads") return n == 1 && (w[1] == "ok" || w[1] == "nofill" || w[1] == "offline") ? "" : "ads takes ok, nofill or offline";
  if (v == "shot") return n == 1 ? "" : "shot takes a file name";
  if (v == "expect") {
    if (n == 1 && (w[1] == "solved")) return "";
    if (n == 2 && w[1] == "not" && w[2] == "solved") return "";
    if (n == 2 && (w[1] == "wrong" || w[1] == "hint" || w[1] == "level") && num(2)) return "";
    if (n == 2 && (w[1] == "event" || w[1] == "active" || w[1] == "inactive")) return "";
    if (n == 4 && w[2] == "near" && num(4)) return "";
    if (n >= 2 && w[1].find('.') != std::string::npos) return "";
    return "expect takes: solved, not solved, wrong N, event NAME, active A, inactive A, hint N, level N, "
           "A.property VALUE [±TOL] or A near B DISTANCE";
  }
  return "unknown command '" + v + "'";
}

// ---- running --------------------------------------------------------------

struct Runner {
  Game& game;
  const std::function<void(const std::string&)>& onEvent;
  Result result;
  int wrong = 0;
  bool solved = false;
  bool right = false;
  std::set<std::string> seen;

  void Fail(const Line& l, const std::string& why) {
    if (!result.ok) return;
    result.ok = false;
    result.failure = "line " + std::to_string(l.number) + ": " + l.text + ": " + why;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Step(tv::Time::kFrameStep);
  }

  void WaitSeconds(float s) {
    if (tv::Time::timeScale <= 0) {
      Frames(static_cast<int>(std::ceil(s * 60 - 1e-3)));
      return;
    }
    float start = tv::Time::time;
    int guard = static_cast<int>(std::ceil(s * 60 / tv::Time::timeScale)) + 2;
    while (tv::Time::time - start < s - 1e-4f && guard-- > 0 && tv::Time::timeScale > 0) Frames(1);
  }

  // A seed given before a level applies again once the level exists, so the level's own
  // random choices do not depend on what the rest of the game drew while starting it.
  int64_t seed = -1;
  void Reseed() {
    if (seed >= 0) tv::Random::Seed(static_cast<uint32_t>(seed));
  }

  void OnLevelStart() {
    wrong = 0;
    solved = right = false;
    seen.clear();
  }

  // An object or a screen point.
  struct Target {
    GameObject* obj = nullptr;
    bool isPoint = false;
    Vec2 point;
    std::string error;
  };

  tv::Component* Level() { return game.level ? game.level() : nullptr; }

  Target Resolve(const std::string& a) {
    Target t;
    if (a.empty()) { t.error = "no object named"; return t; }
    size_t comma = a.find(',');
    if (comma != std::string::npos && IsNumber(a.substr(0, comma)) && IsNumber(a.substr(comma + 1))) {
      t.isPoint = true;
      t.point = {Num(a.substr(0, comma)), Num(a.substr(comma + 1))};
      return t;
    }
    if (a[0] == '%') {
      // %Name, or %Name/child/path below the first object of that name
      const size_t slash = a.find('/');
      t.obj = GameObject::Find(a.substr(1, slash == std::string::npos ? std::string::npos : slash - 1), true);
      if (t.obj && slash != std::string::npos) {
        tv::Transform* tr = t.obj->transform()->Find(a.substr(slash + 1));
        t.obj = tr ? tr->gameObject() : nullptr;
      }
      if (!t.obj) t.error = "no object named " + a.substr(1);
      return t;
    }
    tv::Component* level = Level();
    if (!level) { t.error = "no level is running"; return t; }
    if (a[0] == '@') {
      if (a == "@") { t.obj = level->gameObject(); return t; }
      tv::Transform* tr = level->transform()->Find(a.substr(a.size() > 1 && a[1] == '/' ? 2 : 1));
      if (tr) t.obj = tr->gameObject();
      else t.error = "the level has no object at " + a;
      return t;
    }
    if (a[0] == '$') {
      std::string name = a.substr(1);
      int index = -1;
      size_t br = name.find('[');
      if (br != std::string::npos) {
        if (name.back() != ']' || !tv::ParseInt(name.substr(br + 1, name.size() - br - 2), &index) || index < 0) {
          t.error = "bad index in " + a;
          return t;
        }
        name = name.substr(0, br);
      }
      auto& reg = tv::TypeRegistry::Get();
      const tv::TypeInfo* info = reg.Find(std::type_index(typeid(*level)));
      const tv::FieldBinder* f = info ? reg.FindField(info, name) : nullptr;
      if (!f || !f->refs) { t.error = "the level has no reference field " + name; return t; }
      std::vector<tv::Object*> refs = f->refs(level);
      if (index < 0 && refs.size() != 1) {
        t.error = name + " holds " + std::to_string(refs.size()) + " objects: give an index";
        return t;
      }
      size_t i = index < 0 ? 0 : static_cast<size_t>(index);
      if (i >= refs.size() || !refs[i]) { t.error = a + " is empty or out of range"; return t; }
      if (auto* g = dynamic_cast<GameObject*>(refs[i])) t.obj = g;
      else if (auto* c = dynamic_cast<tv::Component*>(refs[i])) t.obj = c->gameObject();
      if (!t.obj) t.error = a + " is not an object";
      return t;
    }
    t.error = "an object is $field, @path, %Name or X,Y: " + a;
    return t;
  }

  static Vec2 ScreenPos(const Target& t) {
    if (t.isPoint) return t.point;
    tv::Transform* tr = t.obj->transform();
    Vec3 w = tr->isRect() ? tr->TransformPoint({tr->rect().center(), 0}) : tr->position();
    return tv::Camera::WorldToScreenPoint(w);
  }

  bool Get(const Line& l, const std::string& a, Target* t) {
    *t = Resolve(a);
    if (!t->error.empty()) { Fail(l, t->error); return false; }
    return true;
  }

  void Press(Vec2 p, int finger = 0) { tv::InputInjector::PointerDown(finger, p); Frames(1); }
  void Release(Vec2 p, int finger = 0) { tv::InputInjector::PointerUp(finger, p); Frames(1); }

  void Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    int steps = std::max(4, static_cast<int>(seconds * 60));
    for (int i = 1; i <= steps; ++i) {
      tv::InputInjector::PointerMove(0, Vec2::Lerp(from, to, static_cast<float>(i) / steps));
      Frames(1);
    }
    Release(to);
    Frames(1);
  }

  bool Expect(const Line& l) {
    const auto& w = l.words;
    const std::string& what = w[1];
    if (what == "solved") {
      // The completion follows the right answer after a short delay: give it time.
      for (int i = 0; i < 180 && !solved; ++i) Frames(1);
      if (!solved) Fail(l, right ? "the answer was right but the level did not complete" : "the level was not solved");
      return true;
    }
    if (what == "not") {
      if (solved || right) Fail(l, "the level was solved");
      return true;
    }
    if (what == "wrong") {
      if (wrong != static_cast<int>(Num(w[2]))) Fail(l, "wrong answers: " + std::to_string(wrong));
      return true;
    }
    if (what == "event") {
      if (!seen.count(w[2])) Fail(l, "no " + w[2] + " event since the level started");
      return true;
    }
    if (what == "hint") {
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
      if (got.size() < vals.size()) { Fail(l, prop + " has fewer values"); return; }
      for (size_t i = 0; i < vals.size(); ++i) {
        if (!IsNumber(vals[i])) { Fail(l, "expected a number: " + vals[i]); return; }
        float want = Num(vals[i]);
        float diff = std::fabs(got[i] - want);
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
    else if (prop == "active") {
      bool want = !vals.empty() && (vals[0] == "true" || vals[0] == "1");
      bool a = t.obj->activeInHierarchy() && !t.obj->IsDestroying();
      if (a != want) Fail(l, std::string("active is ") + (a ? "true" : "false"));
    } else if (prop == "sprite" || prop == "fill" || prop == "alpha") {
      auto* img = t.obj->GetComponent<tv::Image>();
      auto* g = t.obj->GetComponent<tv::Graphic>();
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

  void Exec(const Line& l) {
    const auto& w = l.words;
    const std::string& v = w[0];
    Target a, b;
    if (v == "level") {
      OnLevelStart();
      if (!game.startLevel || !game.startLevel(static_cast<int>(Num(w[1])))) Fail(l, "the level could not start");
      Reseed();
      Frames(2);
    } else if (v == "template") {
      OnLevelStart();
      if (!game.startTemplate || !game.startTemplate(w[1])) Fail(l, "the template could not start");
      Reseed();
      Frames(2);
    } else if (v == "wait") {
      WaitSeconds(Num(w[1]));
    } else if (v == "frames") {
      Frames(static_cast<int>(Num(w[1])));
    } else if (v == "tap") {
      if (!Get(l, w[1], &a)) return;
      Vec2 p = ScreenPos(a);
      Press(p);
      Release(p);
      Frames(1);
    } else if (v == "press") {
      if (Get(l, w[1], &a)) Press(ScreenPos(a));
    } else if (v == "release") {
      if (Get(l, w[1], &a)) Release(ScreenPos(a));
    } else if (v == "drag") {
      if (!Get(l, w[1], &a)) return;
      Vec2 from = ScreenPos(a), to;
      float seconds = 0.3f;
      if (w[2] == "to") {
        if (!Get(l, w[3], &b)) return;
        to = ScreenPos(b);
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
      tv::InputInjector::KeyDown(k);
      Frames(1);
      tv::InputInjector::KeyUp(k);
      Frames(1);
    } else if (v == "type") {
      if (!Get(l, w[1], &a)) return;
      Vec2 p = ScreenPos(a);
      Press(p);
      Release(p);
      tv::InputInjector::TypeText(w[2]);
      Frames(2);
    } else if (v == "expect") {
      Expect(l);
    } else if (v == "seed") {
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
    } else if (v == "ads") {
      if (game.setAds) game.setAds(w[1]);
    } else if (v == "shot") {
      if (!game.screenshot || !game.screenshot(w[1])) Fail(l, "could not write the screenshot");
    }
  }
};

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

bool Parse(const std::string& text, Script* out, std::string* error) {
  out->lines.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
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
    size_t a = line.find_first_not_of(" \t");
    l.text = line.substr(a == std::string::npos ? 0 : a);
    while (!l.text.empty() && (l.text.back() == '\r' || l.text.back() == ' ')) l.text.pop_back();
    out->lines.push_back(std::move(l));
  }
  return true;
}

Result Run(const Script& script, Game& game, const std::function<void(const std::string&)>& onEvent) {
  Runner r{game, onEvent, {}, 0, false, false, {}, -1};
  int id = GameEvents::AddListener([&r](const std::string& name, const nlohmann::json& detail) {
    r.seen.insert(name);
    if (name == "WRONG") ++r.wrong;
    if (name == "RIGHT") r.right = true;
    if (name == "COMPLETE_LEVEL") r.solved = true;
    nlohmann::json j = detail.is_object() ? detail : nlohmann::json::object();
    j["event"] = name;
    j["frame"] = tv::Time::frameCount;
    if (r.onEvent) r.onEvent(j.dump());
  });
  tv::InputInjector::ReleaseAll();
  for (const Line& l : script.lines) {
    r.Exec(l);
    if (!r.result.ok) break;
  }
  tv::InputInjector::ReleaseAll();
  GameEvents::RemoveListener(id);
  r.result.solved = r.solved;
  return r.result;
}

}  // namespace playscript
