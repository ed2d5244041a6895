/*
 * Turns JSON template files into object trees and keeps one sleeping prototype per path to copy
 * from. Prototype parses a file, lets a Builder build it through BuildQuiet, then stores the tree
 * in a cache held to a byte budget; Instantiate copies that prototype and restores its active
 * state. A build has two passes: Node creates objects and components and queues their field
 * values, then Bind writes the values once the whole tree exists. Errors are collected in a list,
 * and a build that added one is destroyed and gives null. The caches are process-wide statics
 * without locks, so calls must not overlap across threads.
 */
#include "engine/core/Template.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <fstream>
#include <memory>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace tv {
namespace {

// One prototype and its bookkeeping. The prototype itself is switched off, so `active` remembers
// what the template asked for, and Instantiate applies it to each copy. `proto` can turn null
// while the entry remains, which Prototype treats as a miss.
struct Cached {
  Ref<GameObject> proto;
  bool active = true;
  size_t bytes = 0;      // estimated size of the prototype tree
  uint64_t lastUse = 0;  // TemplateCache::clock at the last use
};
std::unordered_map<std::string, Cached>& cache() {
  static auto* c = new std::unordered_map<std::string, Cached>();
  return *c;
}

// The prototypes are kept within a byte budget: the least recently used go first, never
// one the game asked to keep (the current level's and the next one's).
struct TemplateCache {
  size_t budget = Templates::kDefaultCacheBudget;
  size_t bytes = 0;
  // A use counter, not a time: each hit or insert takes the next number, so the smallest lastUse
  // belongs to the entry unused for longest.
  uint64_t clock = 0;
  std::vector<std::string> kept;
  bool Kept(const std::string& path) const { return std::find(kept.begin(), kept.end(), path) != kept.end(); }
};
TemplateCache& tcache() {
  static auto* t = new TemplateCache();
  return *t;
}

// What a prototype tree holds in memory, roughly: its objects, transforms and components
// (their own size from the type registry) with the heap blocks of names and lists.
size_t EstimateBytes(GameObject* root) {
  constexpr size_t kBlock = 16;  // allocator overhead of one heap block
  size_t total = 0;
  auto& reg = TypeRegistry::Get();
  root->ForEachInTree([&](GameObject* g) {
    total += sizeof(GameObject) + kBlock + g->name().capacity() + g->tag.capacity();
    total += g->components().capacity() * sizeof(void*) + g->transform()->children().capacity() * sizeof(void*);
    for (const auto& c : g->components()) {
      // Looked up by the component's dynamic type. A type that is unregistered or has no recorded
      // size is counted as large as a Transform, so it still weighs something in the budget.
      const TypeInfo* t = reg.Find(std::type_index(typeid(*c)));
      total += (t && t->size ? t->size : sizeof(Transform)) + kBlock;
    }
  }, true);
  return total;
}

void Evict(const std::string& path) {
  auto it = cache().find(path);
  if (it == cache().end()) return;
  // The subtraction is clamped because the total is unsigned: taking 120 from 100 gives 0 rather
  // than a huge number that would make EvictOverBudget empty the cache.
  tcache().bytes -= std::min(tcache().bytes, it->second.bytes);
  // Never woken, so nothing runs for it: it goes with this frame's destruction.
  if (GameObject* g = it->second.proto.get()) Destroy(g);
  cache().erase(it);
}

// `inUse`: the one just asked for, being instantiated now.
void EvictOverBudget(const std::string& inUse = {}) {
  TemplateCache& t = tcache();
  // Each pass scans the whole cache and drops one entry. With a budget of 100 and entries of 60,
  // 50 and 40 from oldest to newest, the 60 goes, the total falls from 150 to 90 and the loop
  // ends.
  while (t.bytes > t.budget) {
    const std::string* oldest = nullptr;
    uint64_t when = UINT64_MAX;
    for (auto& [k, c] : cache())
      if (c.lastUse < when && !t.Kept(k) && k != inUse) { when = c.lastUse; oldest = &k; }
    if (!oldest) return;  // only kept ones left
    // Passes a copy of the key, since `oldest` points into the map node that Evict erases.
    Evict(std::string(*oldest));
  }
}
// Paths whose prototype is being built right now. It catches a call that comes back into Prototype
// for the same path; parts placed inside a file are watched by Builder::chain instead.
std::unordered_set<std::string>& loading() {
  static auto* l = new std::unordered_set<std::string>();
  return *l;
}

// One template file being built: its name for messages and the object its "@" paths start from.
struct Scope {
  std::string file;
  GameObject* root = nullptr;
};

// A component whose fields are still to be written. Nothing here is owned: the JSON, the scope and
// the component must all outlive Bind, which is why Builder keeps scopes and owned in deques.
struct Pending {
  Component* comp;
  const Json* json;
  std::string objectPath;
  const Scope* scope;
  std::string fieldPrefix;  // "set.Value/Text." for a value given through a placing node's "set"
};

bool ReadFile(const std::string& file, std::string* out);
bool ParseFile(const std::string& path, Json* out, std::vector<std::string>* errors);

// Parsed template files, shared by every build (a part placed nine times is read once).
std::unordered_map<std::string, std::shared_ptr<const Json>>& parsed() {
  static auto* p = new std::unordered_map<std::string, std::shared_ptr<const Json>>();
  return *p;
}

// The state of one build, used once. Node fills `pending` while it creates the tree and Bind
// empties nothing but walks it in order, so a value queued later wins over an earlier one for the
// same field.
struct Builder {
  std::string file;  // the file the build started from
  std::vector<std::string>* errors;
  std::vector<Pending> pending;
  std::deque<Scope> scopes;      // stable addresses: pendings point at them
  std::deque<Json> owned;        // one-field objects made from "set" entries
  std::vector<std::string> chain;  // the files being placed, outermost first
  int objects = 0;
  bool overflow = false;  // a bound was passed: the build is abandoned, with one error

  void Error(const std::string& objectPath, const std::string& what) { Error(file, objectPath, what); }
  void Error(const std::string& where, const std::string& objectPath, const std::string& what) {
    errors->push_back(where + ": " + objectPath + ": " + what);
  }

  // Reads a number or a list of two or three numbers. A single number fills x and y, and a missing
  // z becomes defZ: with defZ 1, the value 2 gives (2, 2, 1). Returns false for other shapes and
  // leaves the message to the caller.
  static bool Vec(const Json& j, Vec3* out, float defZ) {
    if (j.is_number()) { *out = {j.get<float>(), j.get<float>(), defZ}; return true; }
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    for (auto& e : j)
      if (!e.is_number()) return false;
    *out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : defZ};
    return true;
  }

  // Applies the keys that are present and leaves the rest of the transform as it was, so a placing
  // node can override part of what its template set. "rect" is handled first because "pos" is read
  // differently for a rect.
  void ApplyTransform(GameObject* g, const Json& n, const std::string& where, const std::string& path) {
    Transform* t = g->transform();
    // Gives false both for a missing key and for a malformed one, but reports only the malformed
    // one. A plain number passes too, as x and y alike.
    auto v2 = [&](const char* key, Vec2* out) {
      if (!n.contains(key)) return false;
      Vec3 v;
      if (!Vec(n[key], &v, 0)) { Error(where, path, std::string("field '") + key + "': expected [x, y]"); return false; }
      *out = v.xy();
      return true;
    };
    if (n.contains("rect")) {
      if (!n["rect"].is_boolean()) Error(where, path, "field 'rect': expected a bool");
      else t->SetIsRect(n["rect"].get<bool>());
    }
    Vec2 a;
    if (n.contains("anchor")) {
      const Json& an = n["anchor"];
      // Each name stands for a minimum and a maximum anchor corner; "top-stretch" is (0, 1) to (1,
      // 1), the full width along the top edge.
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
        Error(where, path, "field 'anchor': unknown anchor '" + an.get<std::string>() + "'");
      }
    }
    // These follow "anchor" so that one corner of a named anchor can be changed in the same node.
    if (v2("anchorMin", &a)) t->SetAnchorMin(a);
    if (v2("anchorMax", &a)) t->SetAnchorMax(a);
    if (v2("pivot", &a)) t->SetPivot(a);
    if (v2("size", &a)) t->SetSizeDelta(a);
    if (n.contains("pos")) {
      Vec3 p;
      if (!Vec(n["pos"], &p, 0)) Error(where, path, "field 'pos': expected [x, y] or [x, y, z]");
      else if (t->isRect()) {
        // For a rect, x and y are an anchored position while z stays local. The local position is
        // read back afterwards, so writing z keeps the x and y that the anchored position
        // produced.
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
      else Error(where, path, "field 'rot': expected an angle or [x, y, z]");
    }
    if (n.contains("scale")) {
      Vec3 s;
      if (!Vec(n["scale"], &s, 1)) Error(where, path, "field 'scale': expected a number or [x, y(, z)]");
      else t->SetLocalScale(s);
    }
  }

  // tag, layer, active and the transform keys of one node.
  void ApplyNodeKeys(GameObject* g, const Json& n, const std::string& where, const std::string& path) {
    if (n.contains("tag")) {
      if (n["tag"].is_string()) g->tag = n["tag"].get<std::string>();
      else Error(where, path, "field 'tag': expected a string");
    }
    if (n.contains("layer")) {
      if (n["layer"].is_number_integer()) g->layer = n["layer"].get<int>();
      else Error(where, path, "field 'layer': expected an integer");
    }
    if (n.contains("active")) {
      if (n["active"].is_boolean()) g->SetActive(n["active"].get<bool>());
      else Error(where, path, "field 'active': expected a bool");
    }
    ApplyTransform(g, n, where, path);
  }

  // Counts objects over the whole build, parts included, and refuses the one past the limit.
  // `overflow` then stays set, so the refusals that follow add no further messages.
  bool Count(const Scope& scope, const std::string& path) {
    if (overflow) return false;
    if (++objects <= kMaxTemplateObjects) return true;
    overflow = true;
    std::string via;
    for (auto& f : chain) via += (via.empty() ? "" : " > ") + f;
    Error(scope.file, path, "more than " + std::to_string(kMaxTemplateObjects) +
                                " objects in one instantiation (placing " + via + ")");
    return false;
  }

  // Reads and checks a part file; null (with an error in the placing file) when it cannot be used.
  const Json* Part(const std::string& sub, const Scope& scope, const std::string& path) {
    if (!IsContentTemplatePath(sub)) {
      Error(scope.file, path, "field 'template': '" + sub + "' must be a path inside the content folder");
      return nullptr;
    }
    // `chain` includes the file the build started from, so that file uses up one of the allowed
    // levels.
    if (chain.size() >= static_cast<size_t>(kMaxTemplateFiles)) {
      overflow = true;
      Error(scope.file, path, "field 'template': parts nest more than " + std::to_string(kMaxTemplateFiles) +
                                  " files deep at '" + sub + "'");
      return nullptr;
    }
    // Only files still open around this one are compared, so the same part may be placed many
    // times side by side but not inside itself.
    for (auto& f : chain)
      if (f == sub) {
        Error(scope.file, path, "field 'template': '" + sub + "' includes itself");
        return nullptr;
      }
    auto it = parsed().find(sub);
    if (it == parsed().end()) {
      Json j;
      std::vector<std::string> errs;
      if (!ParseFile(sub, &j, &errs)) {
        for (auto& e : errs) errors->push_back(e);
        Error(scope.file, path, "field 'template': '" + sub + "' could not be loaded");
        return nullptr;
      }
      // Only a successful parse is stored; a file that failed is read again the next time it is
      // asked for.
      it = parsed().emplace(sub, std::make_shared<const Json>(std::move(j))).first;
    }
    // The pointer stays good while parsed() holds the entry, even as the map grows, because the
    // JSON sits behind a shared_ptr. ClearCache ends its life.
    return it->second.get();
  }

  // Builds one node of `scope`'s file. A node with "template" builds the part as a scope of its
  // own (its "@" paths start at the placed root), then applies this node's keys on top.
  // `rename` is the placing node's name for a part's root, so object paths in messages are the
  // paths of the built tree.
  GameObject* Node(const Json& n, Transform* parent, const std::string& parentPath, int depth, Scope* scope,
                   const std::string* rename = nullptr) {
    if (!n.is_object()) {
      Error(scope->file, parentPath, "a child must be an object");
      return nullptr;
    }
    // Returns without a message, as the step that set `overflow` has already reported it.
    if (overflow) return nullptr;
    if (depth > kMaxTemplateDepth) {
      overflow = true;
      std::string via;
      for (auto& f : chain) via += (via.empty() ? "" : " > ") + f;
      Error(scope->file, parentPath, "objects nest deeper than " + std::to_string(kMaxTemplateDepth) +
                                         " levels (through " + via + ")");
      return nullptr;
    }
    // A name handed down from the placing node wins over the file's own, and "GameObject" is the
    // fallback.
    const bool named = rename || (n.contains("name") && n["name"].is_string());
    std::string name = rename ? *rename : named ? n["name"].get<std::string>() : "GameObject";
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    GameObject* g = nullptr;
    if (n.contains("template")) {
      if (!n["template"].is_string()) {
        Error(scope->file, path, "field 'template': expected a path");
        return nullptr;
      }
      std::string sub = n["template"].get<std::string>();
      const Json* part = Part(sub, *scope, path);
      if (!part) return nullptr;
      scopes.push_back({sub, nullptr});
      // Growing a deque at its end does not move its elements, so this pointer and those in
      // `pending` survive the scopes added by later parts.
      Scope* inner = &scopes.back();
      chain.push_back(sub);
      // The part gets this node's parent, path and depth, so its root takes the node's place
      // instead of hanging below it. A null rename lets a part keep its own name when the placing
      // node has none.
      g = Node(*part, parent, parentPath, depth, inner, named ? &name : nullptr);
      chain.pop_back();
      if (g && !scope->root) scope->root = g;  // a file whose root is a part
      if (!g) {
        if (!overflow) Error(scope->file, path, "part '" + sub + "' could not be built");
        return nullptr;
      }
      // Rebuilt from the finished object, since the name may have come from the part's file.
      path = parentPath.empty() ? g->name() : parentPath + "/" + g->name();
    } else {
      if (!Count(*scope, path)) return nullptr;
      // A new object starts as a rect when its parent is one; the node's own "rect" key can still
      // change that just below.
      bool rect = parent && parent->isRect();
      g = GameObject::Create(name, parent, rect);
      // The first object created for a file is its root. It is recorded before the children are
      // built, because Bind resolves the file's "@" paths from it.
      if (!scope->root) scope->root = g;
    }
    // For a placed part, the inner Node call has already applied the part's own keys, so the ones
    // applied here override them.
    ApplyNodeKeys(g, n, scope->file, path);
    static const std::unordered_set<std::string> kKeys = {
        "name", "tag", "layer", "active", "rect", "pos", "rot", "scale", "size", "anchor",
        "anchorMin", "anchorMax", "pivot", "components", "children", "template", "set", "comment"};
    // An unknown key does not stop the build, so one run can report several mistakes, but
    // BuildQuiet discards the tree in the end.
    for (auto it = n.begin(); it != n.end(); ++it)
      if (!kKeys.count(it.key())) Error(scope->file, path, "unknown key '" + it.key() + "'");
    if (n.contains("components")) {
      const Json& cs = n["components"];
      if (!cs.is_array()) Error(scope->file, path, "field 'components': expected a list");
      else
        for (const Json& c : cs) {
          if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Error(scope->file, path, "a component needs a \"type\"");
            continue;
          }
          std::string type = c["type"].get<std::string>();
          const TypeInfo* info = TypeRegistry::Get().Find(type);
          if (!info || !info->create) {
            Error(scope->file, path, "unknown component type '" + type + "'");
            continue;
          }
          // A part's component of the same type is overridden, not doubled.
          Component* comp = nullptr;
          if (n.contains("template"))
            for (auto& existing : g->components())
              if (std::type_index(typeid(*existing)) == info->type) comp = existing.get();
          if (!comp) comp = g->Attach(info->create());
          // Only queued, since its values may refer to objects not built yet. A part's own entries
          // were queued during the inner Node call, so the placing node's values are written after
          // them and win.
          pending.push_back({comp, &c, path, scope, ""});
        }
    }
    if (n.contains("set")) {
      if (!n.contains("template")) Error(scope->file, path, "field 'set': only a node with a \"template\" has one");
      else Set(g, n["set"], path, scope);
    }
    if (n.contains("children")) {
      const Json& ch = n["children"];
      if (!ch.is_array()) Error(scope->file, path, "field 'children': expected a list");
      else
        for (const Json& c : ch) {
          Node(c, g->transform(), path, depth + 1, scope);
          if (overflow) break;
        }
    }
    return g;
  }

  // "set": {"Value/Text.text": "45", "Button.interactable": false, "Flame/GameObject.active": true}
  // Each key is [object path inside the part/]Type.field; GameObject.<node key> sets a node key.
  // The values belong to the placing file: their "@" paths start at its root.
  void Set(GameObject* g, const Json& set, const std::string& path, Scope* scope) {
    if (!set.is_object()) {
      Error(scope->file, path, "field 'set': expected an object of \"Object/Type.field\": value");
      return;
    }
    for (auto it = set.begin(); it != set.end(); ++it) {
      const std::string& key = it.key();
      const std::string label = "field 'set." + key + "'";
      // Splits at the last slash and then at the first dot after it: "Value/Text.text" gives the
      // object "Value", the type "Text" and the field "text". Without a slash the part's root is
      // meant.
      size_t slash = key.rfind('/');
      std::string objPath = slash == std::string::npos ? "" : key.substr(0, slash);
      std::string tail = slash == std::string::npos ? key : key.substr(slash + 1);
      size_t dot = tail.find('.');
      // Rejects a tail with no dot, an empty type such as ".text" and an empty field such as
      // "Text.".
      if (dot == std::string::npos || dot == 0 || dot + 1 == tail.size()) {
        Error(scope->file, path, label + ": expected \"Object/Type.field\"");
        continue;
      }
      std::string type = tail.substr(0, dot), field = tail.substr(dot + 1);
      GameObject* target = g;
      if (!objPath.empty()) {
        Transform* t = g->transform()->Find(objPath);
        if (!t) {
          Error(scope->file, path, label + ": no object '" + objPath + "' in the part");
          continue;
        }
        target = t->gameObject();
      }
      std::string targetPath = objPath.empty() ? path : path + "/" + objPath;
      if (type == "GameObject") {
        static const std::unordered_set<std::string> kNodeKeys = {
            "tag", "layer", "active", "rect", "pos", "rot", "scale", "size", "anchor", "anchorMin", "anchorMax", "pivot"};
        if (!kNodeKeys.count(field)) {
          Error(scope->file, path, label + ": '" + field + "' is not a node key that can be set");
          continue;
        }
        // Node keys need no other object, so they are applied at once instead of waiting for Bind.
        // Wrapping the value in a one-key object lets ApplyNodeKeys do the checking.
        ApplyNodeKeys(target, Json{{field, it.value()}}, scope->file, targetPath);
        continue;
      }
      const TypeInfo* info = TypeRegistry::Get().Find(type);
      if (!info) {
        Error(scope->file, path, label + ": unknown component type '" + type + "'");
        continue;
      }
      Component* comp = nullptr;
      for (auto& c : target->components()) {
        const TypeInfo* ci = TypeRegistry::Get().Find(std::type_index(typeid(*c)));
        // Takes the first component that is of the named type or derives from it, while
        // "components" above asks for the exact type.
        if (ci && ci->IsA(type)) { comp = c.get(); break; }
      }
      if (!comp) {
        Error(scope->file, path, label + ": no " + type + " on '" + (objPath.empty() ? g->name() : objPath) + "'");
        continue;
      }
      // The wrapper object has to live until Bind, so it is parked in `owned` and its address
      // queued.
      owned.push_back(Json{{field, it.value()}});
      pending.push_back({comp, &owned.back(), targetPath, scope, "set." + (objPath.empty() ? "" : objPath + "/") + type + "."});
    }
  }

  // Writes the queued values, in queue order, after the last object exists. Each entry's scope
  // supplies the file for messages and the root for "@" paths, so a value given through "set"
  // resolves in the placing file and not in the part.
  void Bind() {
    auto& reg = TypeRegistry::Get();
    for (auto& p : pending) {
      const TypeInfo* info = reg.Find(std::type_index(typeid(*p.comp)));
      LoadContext ctx;
      ctx.file = p.scope->file;
      ctx.objectPath = p.objectPath;
      ctx.root = p.scope->root;
      ctx.errors = errors;
      for (auto it = p.json->begin(); it != p.json->end(); ++it) {
        const std::string& key = it.key();
        if (key == "type" || key == "comment") continue;
        // Handled here rather than through the registry, so it works for components that register
        // no such field.
        if (key == "enabled") {
          if (it.value().is_boolean()) p.comp->SetEnabled(it.value().get<bool>());
          else Error(p.scope->file, p.objectPath, "field '" + p.fieldPrefix + "enabled': expected a bool");
          continue;
        }
        ctx.field = p.fieldPrefix + key;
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
  Builder b;
  b.file = file;
  b.errors = errors;
  // Putting the starting file on the chain lets Part catch a part that places it again.
  b.chain.push_back(file);
  b.scopes.push_back({file, nullptr});
  // The caller's list may already hold messages, so failure is judged by growth, not by the list
  // being non-empty.
  size_t before = errors->size();
  w.BeginConstruction();
  GameObject* root = b.Node(json, parent, "", 0, &b.scopes.front());
  // Stays inside the construction bracket, so the fields are written before the tree can be woken.
  if (root) b.Bind();
  w.EndConstruction();
  if (errors->size() != before) {
    if (root) {
      Destroy(root);
      // Carries out the destruction now, so a failed build leaves no half-made tree waiting in the
      // World.
      w.FlushDestroyed();
    }
    return nullptr;
  }
  return root;
}

bool ParseFile(const std::string& path, Json* out, std::vector<std::string>* errors) {
  if (!IsContentTemplatePath(path)) {
    errors->push_back(path + ": a template path must stay inside the content folder (no \"..\", no absolute path)");
    return false;
  }
  std::string file = Templates::FilePath(path);
  std::string text;
  if (!ReadFile(file, &text)) {
    errors->push_back(path + ": template not found (" + path + ".json)");
    return false;
  }
  *out = Json::parse(text, nullptr, false, true);
  // The parse runs with exceptions off, so a syntax error arrives as a discarded value. Comments
  // in the JSON are accepted.
  if (out->is_discarded()) {
    errors->push_back(path + ": not valid JSON");
    return false;
  }
  return true;
}

}  // namespace

// Accepts relative, slash-separated paths in which each segment is a real name. Backslashes,
// colons and embedded zero bytes are refused, as are empty, "." and ".." segments.
bool IsContentTemplatePath(const std::string& path) {
  if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos ||
      path.find(':') != std::string::npos || path.find('\0') != std::string::npos)
    return false;
  size_t start = 0;
  // The `<=` gives a trailing slash one more round: for "a/" the second segment starts at 2, the
  // end of the string, comes out empty and is refused.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string seg = path.substr(start, end - start);
    if (seg.empty() || seg == "." || seg == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string Templates::FilePath(const std::string& path) { return ContentPath(path + ".json"); }

bool Templates::Exists(const std::string& path) {
  if (!IsContentTemplatePath(path)) return false;  // nothing outside the content folder
  std::ifstream in(FilePath(path));
  return static_cast<bool>(in);
}

// Returns the cached prototype, or loads and builds it on a miss. Errors go to the caller's list
// when there is one. The result belongs to the cache and may be evicted by a later load, so it
// should not be held on to.
GameObject* Templates::Prototype(const std::string& path, std::vector<std::string>* errors) {
  auto it = cache().find(path);
  if (it != cache().end() && it->second.proto) {
    it->second.lastUse = ++tcache().clock;
    return it->second.proto.get();
  }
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
  // Has to be read before the prototype is switched off below, or each copy would come out
  // inactive.
  c.active = proto->activeSelf();
  World::Get().BeginConstruction();
  proto->SetActive(false);
  World::Get().EndConstruction();
  c.proto.Reset(proto);
  c.bytes = EstimateBytes(proto);
  c.lastUse = ++tcache().clock;
  // Must come before the new entry is stored: it takes the old entry's bytes off the total, which
  // would otherwise be counted on top of the new ones.
  Evict(path);  // a dead entry of the same name (its prototype freed elsewhere)
  cache()[path] = c;
  tcache().bytes += c.bytes;
  // The new path is exempt, because Instantiate is about to copy it; a prototype larger than the
  // whole budget therefore stays for now.
  EvictOverBudget(path);
  return proto;
}

GameObject* Templates::Instantiate(const std::string& path, Transform* parent) {
  GameObject* proto = Prototype(path);
  if (!proto) return nullptr;
  // The lookup cannot miss, since Prototype has just found or inserted this entry and spared it
  // from eviction.
  bool active = cache().find(path)->second.active;
  World& w = World::Get();
  // The copy is made inside a construction bracket and starts inactive like its prototype, so it
  // is complete before SetActive wakes it.
  w.BeginConstruction();
  GameObject* g = tv::Instantiate(proto, parent);
  w.EndConstruction();
  g->SetActive(active);  // wakes the copy when its parent is active
  return g;
}

// Builds the template and throws it away, leaving the prototype cache alone. The file itself is
// read afresh, but its parts come from parsed() when present, so a part edited on disk is noticed
// only after ClearCache.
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

// Builds from JSON already in memory and wakes the result. The JSON need only live for the length
// of the call, because Bind is done before BuildQuiet returns. Without an error list the messages
// are logged.
GameObject* Templates::Build(const Json& json, const std::string& file, Transform* parent,
                             std::vector<std::string>* errors) {
  std::vector<std::string> local;
  std::vector<std::string>* errs = errors ? errors : &local;
  GameObject* g = BuildQuiet(json, file, parent, errs);
  if (!errors) for (auto& e : local) Log::Error(e);
  if (g) World::Get().Wake(g);
  return g;
}

// Drops the parsed files and the prototypes, kept ones included. The budget, the keep list and the
// use counter remain as they were.
void Templates::ClearCache() {
  parsed().clear();
  for (auto& [k, c] : cache())
    if (GameObject* g = c.proto.get()) {
      Destroy(g);
    }
  World::Get().FlushDestroyed();
  cache().clear();
  tcache().bytes = 0;
}

// Takes effect at once: a lower budget evicts right away, although kept prototypes may still hold
// the total above it.
void Templates::SetCacheBudget(size_t bytes) {
  tcache().budget = bytes;
  EvictOverBudget();
}

size_t Templates::CacheBudget() { return tcache().budget; }
size_t Templates::CachedBytes() { return tcache().bytes; }
size_t Templates::CachedCount() { return cache().size(); }
bool Templates::IsCached(const std::string& path) {
  auto it = cache().find(path);
  // An entry whose prototype was destroyed elsewhere does not count here, though CachedCount still
  // includes it.
  return it != cache().end() && it->second.proto;
}

// Replaces the whole list and loads nothing. Paths left out of the new list can be evicted from
// this moment, and a path may be listed before it is cached.
void Templates::Keep(std::vector<std::string> paths) {
  tcache().kept = std::move(paths);
  EvictOverBudget();
}

}  // namespace tv
