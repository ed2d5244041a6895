#include "engine/core/Template.h"

#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace tv {
namespace {

struct Cached {
  Ref<GameObject> proto;
  bool active = true;
};
std::unordered_map<std::string, Cached>& cache() {
  static auto* c = new std::unordered_map<std::string, Cached>();
  return *c;
}
std::unordered_set<std::string>& loading() {
  static auto* l = new std::unordered_set<std::string>();
  return *l;
}

struct Pending {
  Component* comp;
  const Json* json;
  std::string objectPath;
};

struct Builder {
  std::string file;
  std::vector<std::string>* errors;
  std::vector<Pending> pending;
  std::vector<Json> keep;  // owns nothing; json lives in the caller

  void Error(const std::string& objectPath, const std::string& what) {
    std::string msg = file + ": " + objectPath + ": " + what;
    errors->push_back(msg);
  }

  static bool Vec(const Json& j, Vec3* out, float defZ) {
    if (j.is_number()) { *out = {j.get<float>(), j.get<float>(), defZ}; return true; }
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    for (auto& e : j)
      if (!e.is_number()) return false;
    *out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : defZ};
    return true;
  }

  void ApplyTransform(GameObject* g, const Json& n, const std::string& path) {
    Transform* t = g->transform();
    auto v2 = [&](const char* key, Vec2* out) {
      if (!n.contains(key)) return false;
      Vec3 v;
      if (!Vec(n[key], &v, 0)) { Error(path, std::string("field '") + key + "': expected [x, y]"); return false; }
      *out = v.xy();
      return true;
    };
    if (n.contains("rect")) {
      if (!n["rect"].is_boolean()) Error(path, "field 'rect': expected a bool");
      else t->SetIsRect(n["rect"].get<bool>());
    }
    Vec2 a;
    if (n.contains("anchor")) {
      const Json& an = n["anchor"];
      static const std::unordered_map<std::string, std::pair<Vec2, Vec2>> kNamed = {
          {"stretch", {{0, 0}, {1, 1}}}, {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
          {"top", {{0.5f, 1}, {0.5f, 1}}}, {"bottom", {{0.5f, 0}, {0.5f, 0}}},
          {"left", {{0, 0.5f}, {0, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
          {"top-stretch", {{0, 1}, {1, 1}}}, {"bottom-stretch", {{0, 0}, {1, 0}}},
          {"top-left", {{0, 1}, {0, 1}}}, {"top-right", {{1, 1}, {1, 1}}},
          {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom-right", {{1, 0}, {1, 0}}}};
      if (an.is_string() && kNamed.count(an.get<std::string>())) {
        auto p = kNamed.at(an.get<std::string>());
        t->SetAnchors(p.first, p.second);
      } else if (v2("anchor", &a)) {
        t->SetAnchors(a, a);
      } else if (an.is_string()) {
        Error(path, "field 'anchor': unknown anchor '" + an.get<std::string>() + "'");
      }
    }
    if (v2("anchorMin", &a)) t->SetAnchorMin(a);
    if (v2("anchorMax", &a)) t->SetAnchorMax(a);
    if (v2("pivot", &a)) t->SetPivot(a);
    if (v2("size", &a)) t->SetSizeDelta(a);
    if (n.contains("pos")) {
      Vec3 p;
      if (!Vec(n["pos"], &p, 0)) Error(path, "field 'pos': expected [x, y] or [x, y, z]");
      else if (t->isRect()) {
        t->SetAnchoredPosition(p.xy());
        Vec3 lp = t->localPosition();
        t->SetLocalPosition({lp.x, lp.y, p.z});
      } else {
        t->SetLocalPosition(p);
      }
    }
    if (n.contains("rot")) {
      const Json& r = n["rot"];
      Vec3 e;
      if (r.is_number()) t->SetLocalEulerAngles({0, 0, r.get<float>()});
      else if (Vec(r, &e, 0) && r.size() == 3) t->SetLocalEulerAngles(e);
      else Error(path, "field 'rot': expected an angle or [x, y, z]");
    }
    if (n.contains("scale")) {
      Vec3 s;
      if (!Vec(n["scale"], &s, 1)) Error(path, "field 'scale': expected a number or [x, y(, z)]");
      else t->SetLocalScale(s);
    }
  }

  GameObject* Node(const Json& n, Transform* parent, const std::string& parentPath, int depth) {
    if (!n.is_object()) {
      Error(parentPath, "a child must be an object");
      return nullptr;
    }
    if (depth > 64) {
      Error(parentPath, "objects nest too deep");
      return nullptr;
    }
    std::string name = n.contains("name") && n["name"].is_string() ? n["name"].get<std::string>() : "GameObject";
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    GameObject* g = nullptr;
    if (n.contains("template")) {
      if (!n["template"].is_string()) {
        Error(path, "field 'template': expected a path");
        return nullptr;
      }
      std::string sub = n["template"].get<std::string>();
      std::vector<std::string> subErrors;
      GameObject* proto = Templates::Prototype(sub, &subErrors);
      for (auto& e : subErrors) errors->push_back(e);
      if (!proto) {
        Error(path, "nested template '" + sub + "' could not be loaded");
        return nullptr;
      }
      bool active = true;
      auto it = cache().find(sub);
      if (it != cache().end()) active = it->second.active;
      g = tv::Instantiate(proto, parent);
      g->SetActive(active);
      g->SetName(name == "GameObject" ? proto->name() : name);
    } else {
      bool rect = parent && parent->isRect();
      g = GameObject::Create(name, parent, rect);
    }
    if (n.contains("tag")) {
      if (n["tag"].is_string()) g->tag = n["tag"].get<std::string>();
      else Error(path, "field 'tag': expected a string");
    }
    if (n.contains("layer")) {
      if (n["layer"].is_number_integer()) g->layer = n["layer"].get<int>();
      else Error(path, "field 'layer': expected an integer");
    }
    if (n.contains("active")) {
      if (n["active"].is_boolean()) g->SetActive(n["active"].get<bool>());
      else Error(path, "field 'active': expected a bool");
    }
    ApplyTransform(g, n, path);
    static const std::unordered_set<std::string> kKeys = {
        "name", "tag", "layer", "active", "rect", "pos", "rot", "scale", "size", "anchor",
        "anchorMin", "anchorMax", "pivot", "components", "children", "template", "comment"};
    for (auto it = n.begin(); it != n.end(); ++it)
      if (!kKeys.count(it.key())) Error(path, "unknown key '" + it.key() + "'");
    if (n.contains("components")) {
      const Json& cs = n["components"];
      if (!cs.is_array()) Error(path, "field 'components': expected a list");
      else
        for (const Json& c : cs) {
          if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Error(path, "a component needs a \"type\"");
            continue;
          }
          std::string type = c["type"].get<std::string>();
          const TypeInfo* info = TypeRegistry::Get().Find(type);
          if (!info || !info->create) {
            Error(path, "unknown component type '" + type + "'");
            continue;
          }
          // A nested template's component of the same type is overridden, not doubled.
          Component* comp = nullptr;
          if (n.contains("template"))
            for (auto& existing : g->components())
              if (std::type_index(typeid(*existing)) == info->type) comp = existing.get();
          if (!comp) comp = g->Attach(info->create());
          pending.push_back({comp, &c, path});
        }
    }
    if (n.contains("children")) {
      const Json& ch = n["children"];
      if (!ch.is_array()) Error(path, "field 'children': expected a list");
      else
        for (const Json& c : ch) Node(c, g->transform(), path, depth + 1);
    }
    return g;
  }

  void Bind(GameObject* root) {
    auto& reg = TypeRegistry::Get();
    for (auto& p : pending) {
      const TypeInfo* info = reg.Find(std::type_index(typeid(*p.comp)));
      LoadContext ctx;
      ctx.file = file;
      ctx.objectPath = p.objectPath;
      ctx.root = root;
      ctx.errors = errors;
      for (auto it = p.json->begin(); it != p.json->end(); ++it) {
        const std::string& key = it.key();
        if (key == "type" || key == "comment") continue;
        if (key == "enabled") {
          if (it.value().is_boolean()) p.comp->SetEnabled(it.value().get<bool>());
          else Error(p.objectPath, "field 'enabled': expected a bool");
          continue;
        }
        ctx.field = key;
        const FieldBinder* f = reg.FindField(info, key);
        if (!f) {
          ctx.Error("unknown field of " + info->name);
          continue;
        }
        f->read(p.comp, it.value(), ctx);
      }
    }
  }
};

bool ReadFile(const std::string& file, std::string* out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  *out = ss.str();
  return true;
}

// Builds under construction; the result is not woken. Null on any error.
GameObject* BuildQuiet(const Json& json, const std::string& file, Transform* parent, std::vector<std::string>* errors) {
  World& w = World::Get();
  Builder b{file, errors, {}, {}};
  size_t before = errors->size();
  w.BeginConstruction();
  GameObject* root = b.Node(json, parent, "", 0);
  if (root) b.Bind(root);
  w.EndConstruction();
  if (errors->size() != before) {
    if (root) {
      Destroy(root);
      w.FlushDestroyed();
    }
    return nullptr;
  }
  return root;
}

bool ParseFile(const std::string& path, Json* out, std::vector<std::string>* errors) {
  std::string file = Templates::FilePath(path);
  std::string text;
  if (!ReadFile(file, &text)) {
    errors->push_back(path + ": template not found (" + path + ".json)");
    return false;
  }
  *out = Json::parse(text, nullptr, false, true);
  if (out->is_discarded()) {
    errors->push_back(path + ": not valid JSON");
    return false;
  }
  return true;
}

}  // namespace

std::string Templates::FilePath(const std::string& path) { return ContentPath(path + ".json"); }

bool Templates::Exists(const std::string& path) {
  std::ifstream in(FilePath(path));
  return static_cast<bool>(in);
}

GameObject* Templates::Prototype(const std::string& path, std::vector<std::string>* errors) {
  auto it = cache().find(path);
  if (it != cache().end() && it->second.proto) return it->second.proto.get();
  std::vector<std::string> local;
  std::vector<std::string>* errs = errors ? errors : &local;
  if (loading().count(path)) {
    errs->push_back(path + ": template includes itself");
    return nullptr;
  }
  Json json;
  if (!ParseFile(path, &json, errs)) {
    if (!errors) for (auto& e : local) Log::Error(e);
    return nullptr;
  }
  loading().insert(path);
  GameObject* proto = BuildQuiet(json, path, nullptr, errs);
  loading().erase(path);
  if (!proto) {
    if (!errors) for (auto& e : local) Log::Error(e);
    return nullptr;
  }
  // Prototypes stay out of the scene: not a root, inactive, never woken.
  World::Get().RemoveRoot(proto);
  Cached c;
  c.active = proto->activeSelf();
  World::Get().BeginConstruction();
  proto->SetActive(false);
  World::Get().EndConstruction();
  c.proto.Reset(proto);
  cache()[path] = c;
  return proto;
}

GameObject* Templates::Instantiate(const std::string& path, Transform* parent) {
  GameObject* proto = Prototype(path);
  if (!proto) return nullptr;
  bool active = cache()[path].active;
  World& w = World::Get();
  w.BeginConstruction();
  GameObject* g = tv::Instantiate(proto, parent);
  w.EndConstruction();
  g->SetActive(active);  // wakes the copy when its parent is active
  return g;
}

bool Templates::Validate(const std::string& path, std::vector<std::string>* errors) {
  size_t before = errors->size();
  Json json;
  if (!ParseFile(path, &json, errors)) return false;
  GameObject* g = BuildQuiet(json, path, nullptr, errors);
  if (g) {
    Destroy(g);
    World::Get().FlushDestroyed();
  }
  return errors->size() == before;
}

GameObject* Templates::Build(const Json& json, const std::string& file, Transform* parent,
                             std::vector<std::string>* errors) {
  std::vector<std::string> local;
  std::vector<std::string>* errs = errors ? errors : &local;
  GameObject* g = BuildQuiet(json, file, parent, errs);
  if (!errors) for (auto& e : local) Log::Error(e);
  if (g) World::Get().Wake(g);
  return g;
}

void Templates::ClearCache() {
  for (auto& [k, c] : cache())
    if (GameObject* g = c.proto.get()) {
      Destroy(g);
    }
  World::Get().FlushDestroyed();
  cache().clear();
}

}  // namespace tv
