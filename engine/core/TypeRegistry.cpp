/*
 * Keeps the table of component types and uses it to bind template data and to call methods by
 * name. Registrations arrive through Add; lookups then start at a component's exact type and climb
 * through its registered bases. While a template loads, LoadContext resolves object references and
 * gathers errors, and ReadEventList checks each call against the registry before storing it. At
 * run time EventList::Invoke passes the stored calls to InvokeMethod, which repeats the lookup on
 * the live components.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tv {

// Created on first use, so static registrations in other source files can run in any order. It is
// never deleted, which keeps it usable while other statics are being destroyed.
TypeRegistry& TypeRegistry::Get() {
  static TypeRegistry* r = new TypeRegistry();
  return *r;
}

// Only a different C++ type under a taken name is refused. Adding the same type again under its
// name replaces the earlier entry.
bool TypeRegistry::Add(TypeInfo info) {
  auto taken = byName_.find(info.name);
  if (taken != byName_.end() && taken->second.type != info.type) {
    errors_.push_back("type '" + info.name + "' is registered twice (" + taken->second.type.name() + " and " +
                      info.type.name() + "): the second is refused");
    Log::Error(errors_.back());
    return false;
  }
  byType_[info.type] = info.name;
  std::string name = info.name;
  byName_[name] = std::move(info);
  return true;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &it->second;
}

// Goes from type to name to entry. A base of void, or one that was not registered, gives null
// here, and that is what ends the base-class walks below.
const TypeInfo* TypeRegistry::Find(std::type_index t) const {
  auto it = byType_.find(t);
  return it == byType_.end() ? nullptr : Find(it->second);
}

// The derived type is searched first, so its field hides a base field of the same name.
const FieldBinder* TypeRegistry::FindField(const TypeInfo* t, const std::string& name) const {
  for (; t; t = Base(t))
    for (auto& f : t->fields)
      if (f.name == name) return &f;
  return nullptr;
}

const MethodBinder* TypeRegistry::FindMethod(const TypeInfo* t, const std::string& name) const {
  for (; t; t = Base(t)) {
    auto it = t->methods.find(name);
    if (it != t->methods.end()) return &it->second;
  }
  return nullptr;
}

// Visits the type's own fields before those of its bases; a name present in both is visited twice.
void TypeRegistry::ForEachField(const TypeInfo* t, const std::function<void(const FieldBinder&)>& fn) const {
  for (; t; t = Base(t))
    for (auto& f : t->fields) fn(f);
}

std::vector<std::string> TypeRegistry::Names() const {
  std::vector<std::string> out;
  for (auto& [k, v] : byName_) out.push_back(k);
  return out;
}

bool TypeInfo::IsA(const std::string& typeName) const {
  auto& reg = TypeRegistry::Get();
  for (const TypeInfo* t = this; t; t = reg.Base(t))
    if (t->name == typeName) return true;
  return false;
}

// ---- loading helpers ------------------------------------------------------

GameObject* LoadContext::ResolvePath(const std::string& ref) const {
  if (ref.empty()) return nullptr;
  if (ref[0] == '%') return GameObject::Find(ref.substr(1), true);
  if (ref[0] != '@' || !root) return nullptr;
  if (ref == "@") return root;
  // Both "@a/b" and "@/a/b" search for "a/b" below the root. Reading ref[1] is fine because a lone
  // "@" has already returned.
  Transform* t = root->transform()->Find(ref.substr(ref[1] == '/' ? 2 : 1));
  return t ? t->gameObject() : nullptr;
}

void LoadContext::Error(const std::string& what) const {
  std::string msg = file + ": " + objectPath + (field.empty() ? "" : ": field '" + field + "'") + ": " + what;
  if (errors) errors->push_back(msg);
  else Log::Error(msg);
}

void RecordAssetUse(AssetKind kind, const std::string& name, const LoadContext& ctx) {
  if (AssetUseRecorder* r = AssetUseRecorder::Active()) r->uses.push_back({kind, name, ctx.file, ctx.objectPath, ctx.field});
}

// Writes straight into out, which must point at n consecutive floats, with n at most 3. Components
// not given keep their values: [5, 6] read with n = 3 sets x and y and leaves z alone. An error at
// a later element leaves the earlier ones written.
bool ReadVec(const Json& j, float* out, int n, LoadContext& ctx) {
  if (j.is_array() && static_cast<int>(j.size()) >= 2 && static_cast<int>(j.size()) <= n) {
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) { ctx.Error("expected numbers"); return false; }
      out[i] = j[i].get<float>();
    }
    return true;
  }
  if (j.is_object()) {
    const char* keys[] = {"x", "y", "z"};
    for (int i = 0; i < n; ++i)
      if (j.contains(keys[i]) && j[keys[i]].is_number()) out[i] = j[keys[i]].get<float>();
    return true;
  }
  ctx.Error("expected a vector [x, y" + std::string(n == 3 ? ", z]" : "]"));
  return false;
}

// Appends to out without clearing it. A bad entry is reported and skipped while the rest are still
// read, so one load can show several mistakes; the result is then false although the good calls
// were added.
bool ReadEventList(const Json& j, EventList& out, LoadContext& ctx) {
  if (!j.is_array()) { ctx.Error("expected a list of calls"); return false; }
  bool ok = true;
  for (const Json& c : j) {
    if (!c.is_object() || !c.contains("method") || !c["method"].is_string()) {
      ctx.Error("a call needs \"target\" and \"method\"");
      ok = false;
      continue;
    }
    EventCall call;
    std::string target = c.value("target", std::string("@"));
    GameObject* g = ctx.ResolvePath(target);
    if (!g) { ctx.Error("call target not found: " + target); ok = false; continue; }
    call.target.Reset(g);
    call.method = c["method"].get<std::string>();
    call.component = c.value("component", std::string());
    // The method must exist on some registered component of the target.
    bool found = false;
    for (auto& comp : g->components()) {
      // typeid gives the component's dynamic type, so methods of the derived class are found even
      // though the list holds base pointers.
      const TypeInfo* t = TypeRegistry::Get().Find(std::type_index(typeid(*comp)));
      if (t && (call.component.empty() || t->IsA(call.component)) && TypeRegistry::Get().FindMethod(t, call.method))
        found = true;
    }
    if (!found) { ctx.Error("no component on " + target + " has a method '" + call.method + "'"); ok = false; continue; }
    if (c.contains("arg")) {
      const Json& a = c["arg"];
      // The integer test must come before is_number, which is also true for integers: 3 is stored
      // as an int, 3.5 as a float.
      if (a.is_boolean()) call.arg = a.get<bool>();
      else if (a.is_number_integer()) call.arg = a.get<int>();
      else if (a.is_number()) call.arg = a.get<float>();
      else if (a.is_string()) {
        std::string s = a.get<std::string>();
        if (!s.empty() && s[0] == '@') {
          GameObject* tg = ctx.ResolvePath(s);
          if (!tg) { ctx.Error("argument not found: " + s); ok = false; continue; }
          call.arg = tg->transform();
        } else {
          call.arg = s;
        }
      } else if (a.is_object() && a.contains("string") && a["string"].is_string()) {
        call.arg = a["string"].get<std::string>();  // a string that starts with '@'
      }
    }
    out.AddCall(std::move(call));
  }
  return ok;
}

// A call can refer to objects in two places, its target and a Transform argument, and both must be
// redirected. The component is stored as a name and needs no change.
void RemapEventList(EventList& e, const RemapFn& remap) {
  for (auto& c : e.calls()) {
    if (GameObject* g = c.target.get()) c.target.Reset(dynamic_cast<GameObject*>(remap(g)));
    if (auto* t = std::get_if<Ref<Transform>>(&c.arg.value))
      if (Transform* tr = t->get()) t->Reset(dynamic_cast<Transform*>(remap(tr)));
  }
}

// ---- events ---------------------------------------------------------------

EventArg::EventArg(Transform* t) : value(Ref<Transform>(t)) {}

// The first component in order that has the method gets the call, and the search ends there.
// Returning at once also means the component list is not touched after a handler that may have
// changed it.
bool InvokeMethod(GameObject* target, const std::string& component, const std::string& method, const EventArg& arg) {
  if (!target) return false;
  auto& reg = TypeRegistry::Get();
  for (size_t i = 0; i < target->components().size(); ++i) {
    Component* c = target->components()[i].get();
    const TypeInfo* t = reg.Find(std::type_index(typeid(*c)));
    if (!t || (!component.empty() && !t->IsA(component))) continue;
    if (const MethodBinder* m = reg.FindMethod(t, method)) {
      m->call(c, arg);
      return true;
    }
  }
  Log::Warning("no method '" + method + "' on " + target->name());
  return false;
}

void EventList::Invoke(const EventArg& dynamicArg) const {
  // Copies: a handler may rebind this list.
  std::vector<EventCall> calls = calls_;
  // As a result, a listener removed by a handler still runs in this round, and one that is added
  // waits for the next Invoke. Stored calls run before listeners, and a call's own argument takes
  // precedence over dynamicArg.
  std::vector<Listener> listeners = listeners_;
  for (auto& c : calls)
    if (GameObject* g = c.target.get()) InvokeMethod(g, c.component, c.method, c.arg.empty() ? dynamicArg : c.arg);
  for (auto& l : listeners) l.fn(dynamicArg);
}

int EventList::AddListener(std::function<void()> fn) {
  return AddListener(std::function<void(const EventArg&)>([fn = std::move(fn)](const EventArg&) { fn(); }));
}

int EventList::AddListener(std::function<void(const EventArg&)> fn) {
  int id = nextId_++;
  listeners_.push_back({id, std::move(fn)});
  return id;
}

// Shares the id counter with AddListener. The true marks the entry as lasting, so
// RemoveAllListeners and Clear keep it; RemoveListener with its id still removes it.
int EventList::AddLastingListener(std::function<void(const EventArg&)> fn) {
  int id = nextId_++;
  listeners_.push_back({id, std::move(fn), true});
  return id;
}

void EventList::RemoveListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; }),
                   listeners_.end());
}

void EventList::RemoveAllListeners() {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return !l.lasting; }),
                   listeners_.end());
}

void EventList::Clear() {
  RemoveAllListeners();
  calls_.clear();
}

}  // namespace tv
