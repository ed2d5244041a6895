// The registry of component types: how to create, clone, load from a template and
// call methods by name. One registration line per class, in its .cpp; members are named once:
//
//   TOLVARY_COMPONENT(Level_Sample, BaseLevel, TV_FIELDS(dragUI1, speed) TV_METHODS(OnTV));
//
// TV_FIELDS(a, b) stands for .Field("a", &Self::a).Field("b", &Self::b) (Self is the type
// being registered) and TV_METHODS likewise for .Method. The long form is still there for a
// template name that differs from the member's, or an overloaded method:
//
//   TOLVARY_COMPONENT(Level_Sample, BaseLevel, TV_FIELDS(dragUI1) .Field("Speed", &Level_Sample::speed));
//
// Plain data records used as fields (arrays of them in templates) register with
// TOLVARY_STRUCT(Type, TV_FIELDS(a, b)).
#pragma once
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/AssetName.h"
#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace tv {

class GameObject;
class Transform;

using Json = nlohmann::json;

// Where template values come from while a template is being built.
struct LoadContext {
  std::string file;        // the template's resource path, for messages
  std::string objectPath;  // the object being bound, for messages
  std::string field;       // the field being bound, for messages
  GameObject* root = nullptr;
  std::vector<std::string>* errors = nullptr;
  // Resolves "@", "@a/b" (from the template root), "%Name" (anywhere in the scene, by name).
  GameObject* ResolvePath(const std::string& ref) const;
  void Error(const std::string& what) const;
};

using RemapFn = std::function<Object*(Object*)>;

template <class T> struct StructInfo;  // specialised by TOLVARY_STRUCT

namespace detail {
// A JSON number that is a whole number a long long holds exactly (false otherwise).
inline bool WholeNumber(const Json& j, long long* out) {
  if (j.is_number_unsigned()) {
    const unsigned long long u = j.get<unsigned long long>();
    if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return false;
    *out = static_cast<long long>(u);
    return true;
  }
  if (j.is_number_integer()) { *out = j.get<long long>(); return true; }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    if (!(d >= -9.2e18 && d <= 9.2e18) || d != std::floor(d)) return false;
    *out = static_cast<long long>(d);
    return true;
  }
  return false;
}
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type { using type = T; };
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type { using type = T; };
template <class T> struct IsMap : std::false_type {};
template <class V> struct IsMap<std::map<std::string, V>> : std::true_type { using type = V; };
template <class T, class = void> struct HasStructInfo : std::false_type {};
template <class T> struct HasStructInfo<T, std::void_t<decltype(StructInfo<T>::Get())>> : std::true_type {};
template <class T> struct IsAssetName : std::false_type {};
template <AssetKind K> struct IsAssetName<AssetName<K>> : std::true_type {};
}  // namespace detail

// Tells the active AssetUseRecorder (if any) that the field being read names an asset.
void RecordAssetUse(AssetKind kind, const std::string& name, const LoadContext& ctx);
// Reads one field value of type F from JSON; false (with ctx.Error) on a bad value.
template <class F> bool ReadField(const Json& j, F& out, LoadContext& ctx);
// Points references that lead into a cloned tree at the clone's objects.
template <class F> void RemapField(F& v, const RemapFn& remap);
template <class F> void CollectRefs(const F& v, std::vector<Object*>& out);


struct FieldBinder {
  std::string name;
  std::function<bool(Component*, const Json&, LoadContext&)> read;
  std::function<void(Component*, const RemapFn&)> remap;
  // The objects a reference field (or a list or dictionary of them) points at, in order;
  // empty for other fields. Play scripts address objects through these ("$dragUI1[2]").
  std::function<std::vector<Object*>(Component*)> refs;
};

struct MethodBinder {
  std::function<void(Component*, const EventArg&)> call;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::type_index base = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::function<std::unique_ptr<Component>(const Component&)> clone;
  uint8_t phases = kPhasesAll;  // the per-frame calls the type overrides (PhasesOf)
  size_t size = 0;              // sizeof the type (memory estimates)
  std::vector<FieldBinder> fields;
  std::unordered_map<std::string, MethodBinder> methods;
  bool IsA(const std::string& typeName) const;
};

class TypeRegistry {
 public:
  static TypeRegistry& Get();
  const TypeInfo* Find(const std::string& name) const;
  const TypeInfo* Find(std::type_index t) const;
  const TypeInfo* Base(const TypeInfo* t) const { return t ? Find(t->base) : nullptr; }
  // Field and method lookups that include the base types.
  const FieldBinder* FindField(const TypeInfo* t, const std::string& name) const;
  const MethodBinder* FindMethod(const TypeInfo* t, const std::string& name) const;
  // Every field binder of t and its bases.
  void ForEachField(const TypeInfo* t, const std::function<void(const FieldBinder&)>& fn) const;
  std::vector<std::string> Names() const;
  // Adds a type. A second type under a name already taken is refused (the first stays) and
  // the refusal is kept in Errors(), which --validate reports; false then.
  bool Add(TypeInfo info);
  // Registration faults found so far ("type 'X' is registered twice ...").
  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  std::unordered_map<std::string, TypeInfo> byName_;
  std::unordered_map<std::type_index, std::string> byType_;
  std::vector<std::string> errors_;
};

template <class T>
class TypeBinder {
 public:
  explicit TypeBinder(TypeInfo* info) : info_(info) {}
  template <class F> TypeBinder& Field(const char* name, F T::*member) {
    info_->fields.push_back(FieldBinder{
        name,
        [member](Component* c, const Json& j, LoadContext& ctx) {
          return ReadField(j, static_cast<T*>(c)->*member, ctx);
        },
        [member](Component* c, const RemapFn& remap) { RemapField(static_cast<T*>(c)->*member, remap); },
        [member](Component* c) {
          std::vector<Object*> out;
          CollectRefs(static_cast<T*>(c)->*member, out);
          return out;
        }});
    return *this;
  }
  template <class R, class... A> TypeBinder& Method(const char* name, R (T::*fn)(A...)) {
    static_assert(sizeof...(A) <= 1, "event methods take at most one argument");
    info_->methods[name] = MethodBinder{[fn](Component* c, const EventArg& arg) {
      T* self = static_cast<T*>(c);
      if constexpr (sizeof...(A) == 0) {
        (self->*fn)();
      } else {
        using Arg = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
        (self->*fn)(ConvertArg<Arg>(arg));
      }
    }};
    return *this;
  }

  template <class Arg> static Arg ConvertArg(const EventArg& a);

 private:
  TypeInfo* info_;
};

// Plain records: the same field binders, without a component.
template <class S>
class StructBinder {
 public:
  struct Binder {
    std::string name;
    std::function<bool(S&, const Json&, LoadContext&)> read;
    std::function<void(S&, const RemapFn&)> remap;
    std::function<void(const S&, std::vector<Object*>&)> refs;
  };
  template <class F> StructBinder& Field(const char* name, F S::*member);
  std::vector<Binder> fields;
};

// Lets a registration with no fields still be a statement with an effect.
template <class B> B& BinderRef(B& b) { return b; }

template <class T, class Base>
int RegisterComponent(const char* name, const std::function<void(TypeBinder<T>&)>& bind) {
  TypeInfo info;
  std::string full = name;
  size_t colon = full.rfind("::");
  info.name = colon == std::string::npos ? full : full.substr(colon + 2);  // "tv::Image" -> "Image"
  info.type = typeid(T);
  info.base = std::is_same_v<Base, void> ? std::type_index(typeid(void)) : std::type_index(typeid(Base));
  info.phases = PhasesOf<T>();
  info.size = sizeof(T);
  if constexpr (std::is_default_constructible_v<T>) info.create = [] { return std::make_unique<T>(); };
  if constexpr (std::is_copy_constructible_v<T>)
    info.clone = [](const Component& c) { return std::make_unique<T>(static_cast<const T&>(c)); };
  TypeBinder<T> b(&info);
  bind(b);
  TypeRegistry::Get().Add(std::move(info));
  return 0;
}

// ---- field readers --------------------------------------------------------

bool ReadVec(const Json& j, float* out, int n, LoadContext& ctx);
bool ReadEventList(const Json& j, EventList& out, LoadContext& ctx);
void RemapEventList(EventList& e, const RemapFn& remap);

template <class F> bool ReadField(const Json& j, F& out, LoadContext& ctx) {
  if constexpr (std::is_same_v<F, bool>) {
    if (j.is_boolean()) { out = j.get<bool>(); return true; }
    if (j.is_number_integer()) { out = j.get<long long>() != 0; return true; }
    ctx.Error("expected a bool"); return false;
  } else if constexpr (std::is_enum_v<F>) {
    long long v = 0;
    if (detail::WholeNumber(j, &v) && v >= INT_MIN && v <= INT_MAX) { out = static_cast<F>(v); return true; }
    ctx.Error("expected an integer (enum)"); return false;
  } else if constexpr (std::is_integral_v<F>) {
    // Range-checked before the cast: a number the field cannot hold is an error, not a wrap.
    long long v = 0;
    if (detail::WholeNumber(j, &v)) {
      if (v < static_cast<long long>(std::numeric_limits<F>::min()) ||
          (v > 0 && static_cast<unsigned long long>(v) > static_cast<unsigned long long>(std::numeric_limits<F>::max()))) {
        ctx.Error("integer out of range"); return false;
      }
      out = static_cast<F>(v); return true;
    }
    ctx.Error("expected an integer"); return false;
  } else if constexpr (std::is_floating_point_v<F>) {
    if (j.is_number()) {
      const double d = j.get<double>();
      if (std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<F>::max())) {
        out = static_cast<F>(d); return true;
      }
      ctx.Error("number out of range"); return false;
    }
    ctx.Error("expected a number"); return false;
  } else if constexpr (std::is_same_v<F, std::string>) {
    if (j.is_string()) { out = j.get<std::string>(); return true; }
    ctx.Error("expected a string"); return false;
  } else if constexpr (detail::IsAssetName<F>::value) {
    if (!j.is_string()) { ctx.Error("expected a name"); return false; }
    out = j.get<std::string>();
    RecordAssetUse(F::kind, out, ctx);
    return true;
  } else if constexpr (std::is_same_v<F, Vec2>) {
    return ReadVec(j, &out.x, 2, ctx);
  } else if constexpr (std::is_same_v<F, Vec3>) {
    return ReadVec(j, &out.x, 3, ctx);
  } else if constexpr (std::is_same_v<F, Color>) {
    if (j.is_string() && Color::Parse(j.get<std::string>(), &out)) return true;
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
      float v[4] = {1, 1, 1, 1};
      for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) { ctx.Error("expected a colour"); return false; }
        v[i] = j[i].get<float>();
      }
      out = {v[0], v[1], v[2], v[3]};
      return true;
    }
    ctx.Error("expected a colour (\"#rrggbb\" or [r,g,b,a])"); return false;
  } else if constexpr (detail::IsRef<F>::value) {
    using Target = typename detail::IsRef<F>::type;
    if (j.is_null()) { out.Reset(); return true; }
    if (!j.is_string()) { ctx.Error("expected a reference (\"@path\")"); return false; }
    GameObject* g = ctx.ResolvePath(j.get<std::string>());
    if (!g) { ctx.Error("reference not found: " + j.get<std::string>()); return false; }
    Target* t = nullptr;
    if constexpr (std::is_same_v<Target, GameObject>) {
      t = g;
    } else if constexpr (std::is_same_v<Target, Transform>) {
      t = g->transform();
    } else {
      for (auto& c : g->components())
        if ((t = dynamic_cast<Target*>(c.get()))) break;
    }
    if (!t) { ctx.Error("no component of the field's type on " + j.get<std::string>()); return false; }
    out.Reset(t);
    return true;
  } else if constexpr (detail::IsVector<F>::value) {
    if (!j.is_array()) { ctx.Error("expected an array"); return false; }
    F tmp;
    tmp.resize(j.size());
    bool ok = true;
    std::string field = ctx.field;
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.field = field + "[" + std::to_string(i) + "]";
      if constexpr (std::is_same_v<typename detail::IsVector<F>::type, bool>) {
        bool b = false;
        ok = ReadField(j[i], b, ctx) && ok;
        tmp[i] = b;
      } else {
        ok = ReadField(j[i], tmp[i], ctx) && ok;
      }
    }
    ctx.field = field;
    out = std::move(tmp);
    return ok;
  } else if constexpr (detail::IsMap<F>::value) {
    if (!j.is_object()) { ctx.Error("expected an object (dictionary)"); return false; }
    F tmp;
    bool ok = true;
    std::string field = ctx.field;
    for (auto it = j.begin(); it != j.end(); ++it) {
      ctx.field = field + "." + it.key();
      ok = ReadField(it.value(), tmp[it.key()], ctx) && ok;
    }
    ctx.field = field;
    out = std::move(tmp);
    return ok;
  } else if constexpr (std::is_same_v<F, EventList>) {
    return ReadEventList(j, out, ctx);
  } else if constexpr (detail::HasStructInfo<F>::value) {
    if (!j.is_object()) { ctx.Error("expected an object"); return false; }
    auto& info = StructInfo<F>::Get();
    bool ok = true;
    std::string field = ctx.field;
    for (auto it = j.begin(); it != j.end(); ++it) {
      const typename StructBinder<F>::Binder* b = nullptr;
      for (auto& f : info.fields)
        if (f.name == it.key()) b = &f;
      ctx.field = field + "." + it.key();
      if (!b) { ctx.Error("unknown field"); ok = false; continue; }
      ok = b->read(out, it.value(), ctx) && ok;
    }
    ctx.field = field;
    return ok;
  } else {
    static_assert(sizeof(F) == 0, "this field type cannot be read from a template");
    return false;
  }
}

template <class F> void RemapField(F& v, const RemapFn& remap) {
  if constexpr (detail::IsRef<F>::value) {
    using Target = typename detail::IsRef<F>::type;
    if (auto* raw = v.get()) {
      Object* o = remap(raw);
      if (o != raw) v.Reset(dynamic_cast<Target*>(o));
    }
  } else if constexpr (detail::IsVector<F>::value) {
    if constexpr (!std::is_same_v<typename detail::IsVector<F>::type, bool>)
      for (auto& e : v) RemapField(e, remap);
  } else if constexpr (detail::IsMap<F>::value) {
    for (auto& [k, e] : v) RemapField(e, remap);
  } else if constexpr (std::is_same_v<F, EventList>) {
    RemapEventList(v, remap);
  } else if constexpr (detail::HasStructInfo<F>::value) {
    for (auto& f : StructInfo<F>::Get().fields) f.remap(v, remap);
  }
}

template <class F> void CollectRefs(const F& v, std::vector<Object*>& out) {
  if constexpr (detail::IsRef<F>::value) {
    out.push_back(v.get());
  } else if constexpr (detail::IsVector<F>::value) {
    if constexpr (!std::is_same_v<typename detail::IsVector<F>::type, bool>)
      for (auto& e : v) CollectRefs(e, out);
  } else if constexpr (detail::IsMap<F>::value) {
    for (auto& [k, e] : v) CollectRefs(e, out);
  } else if constexpr (detail::HasStructInfo<F>::value) {
    for (auto& f : StructInfo<F>::Get().fields) f.refs(v, out);
  }
}

template <class S>
template <class F>
StructBinder<S>& StructBinder<S>::Field(const char* name, F S::*member) {
  fields.push_back(Binder{name, [member](S& s, const Json& j, LoadContext& ctx) { return ReadField(j, s.*member, ctx); },
                          [member](S& s, const RemapFn& r) { RemapField(s.*member, r); },
                          [member](const S& s, std::vector<Object*>& out) { CollectRefs(s.*member, out); }});
  return *this;
}

template <class T>
template <class Arg>
Arg TypeBinder<T>::ConvertArg(const EventArg& a) {
  if constexpr (std::is_same_v<Arg, int>) {
    if (auto* p = std::get_if<int>(&a.value)) return *p;
    if (auto* p = std::get_if<float>(&a.value)) return static_cast<int>(*p);
    if (auto* p = std::get_if<bool>(&a.value)) return *p ? 1 : 0;
    return 0;
  } else if constexpr (std::is_same_v<Arg, float>) {
    if (auto* p = std::get_if<float>(&a.value)) return *p;
    if (auto* p = std::get_if<int>(&a.value)) return static_cast<float>(*p);
    return 0.f;
  } else if constexpr (std::is_same_v<Arg, bool>) {
    if (auto* p = std::get_if<bool>(&a.value)) return *p;
    if (auto* p = std::get_if<int>(&a.value)) return *p != 0;
    return false;
  } else if constexpr (std::is_same_v<Arg, std::string>) {
    if (auto* p = std::get_if<std::string>(&a.value)) return *p;
    return std::string();
  } else if constexpr (std::is_same_v<Arg, Transform*>) {
    if (auto* p = std::get_if<Ref<Transform>>(&a.value)) return p->get();
    return nullptr;
  } else {
    static_assert(sizeof(Arg) == 0, "unsupported event argument type");
  }
}

}  // namespace tv

namespace tv::detail {
// Registrations are named by __COUNTER__, not the line: a batched (unity) build puts several
// files in one translation unit. (A declaration, not only a macro: precompiled headers cached
// with sloppy defines see the change.)
inline constexpr int kRegistrationNaming = 2;
}  // namespace tv::detail

#define TOLVARY_CAT2_(a, b) a##b
#define TOLVARY_CAT_(a, b) TOLVARY_CAT2_(a, b)

// Registers a component type: TOLVARY_COMPONENT(Type, BaseType or void, .Field(...).Method(...));
#define TOLVARY_COMPONENT(T, BASE, ...)                                                         \
  static const int TOLVARY_CAT_(tolvary_registered_, __COUNTER__) =                            \
      ::tv::RegisterComponent<T, BASE>(#T, [](::tv::TypeBinder<T>& b) {                       \
        using Self [[maybe_unused]] = T;                                                        \
        ::tv::BinderRef(b) __VA_ARGS__;                                                         \
      })

// TV_FIELDS(a, b, ...) / TV_METHODS(a, b, ...): up to 256 members, each named once.
#define TOLVARY_PARENS_ ()
#define TOLVARY_EXPAND_(...) TOLVARY_EXPAND4_(TOLVARY_EXPAND4_(TOLVARY_EXPAND4_(TOLVARY_EXPAND4_(__VA_ARGS__))))
#define TOLVARY_EXPAND4_(...) TOLVARY_EXPAND3_(TOLVARY_EXPAND3_(TOLVARY_EXPAND3_(TOLVARY_EXPAND3_(__VA_ARGS__))))
#define TOLVARY_EXPAND3_(...) TOLVARY_EXPAND2_(TOLVARY_EXPAND2_(TOLVARY_EXPAND2_(TOLVARY_EXPAND2_(__VA_ARGS__))))
#define TOLVARY_EXPAND2_(...) TOLVARY_EXPAND1_(TOLVARY_EXPAND1_(TOLVARY_EXPAND1_(TOLVARY_EXPAND1_(__VA_ARGS__))))
#define TOLVARY_EXPAND1_(...) __VA_ARGS__
#define TOLVARY_FOR_EACH_(macro, ...) __VA_OPT__(TOLVARY_EXPAND_(TOLVARY_FOR_EACH_STEP_(macro, __VA_ARGS__)))
#define TOLVARY_FOR_EACH_STEP_(macro, a, ...) macro(a) __VA_OPT__(TOLVARY_FOR_EACH_AGAIN_ TOLVARY_PARENS_(macro, __VA_ARGS__))
#define TOLVARY_FOR_EACH_AGAIN_() TOLVARY_FOR_EACH_STEP_
#define TOLVARY_FIELD_(m) .Field(#m, &Self::m)
#define TOLVARY_METHOD_(m) .Method(#m, &Self::m)
#define TV_FIELDS(...) TOLVARY_FOR_EACH_(TOLVARY_FIELD_, __VA_ARGS__)
#define TV_METHODS(...) TOLVARY_FOR_EACH_(TOLVARY_METHOD_, __VA_ARGS__)

// Declares a plain record type's fields (in a header, at namespace scope outside any namespace).
#define TOLVARY_STRUCT(S, ...)                                   \
  template <> struct tv::StructInfo<S> {                         \
    static ::tv::StructBinder<S>& Get() {                        \
      static ::tv::StructBinder<S> b = [] {                      \
        using Self [[maybe_unused]] = S;                         \
        ::tv::StructBinder<S> x;                                 \
        ::tv::BinderRef(x) __VA_ARGS__;                          \
        return x;                                                \
      }();                                                       \
      return b;                                                  \
    }                                                            \
  }
