// Base of everything that lives in the scene, and the generation-checked handle
// that refers to it. A handle to a destroyed object reads as null, never dangles.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tv {

class Object {
 public:
  Object();
  // A copy is a new object with a new identity.
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return gen_; }
  // Unique for the life of the process (never reused).
  uint64_t instanceId() const { return id_; }

  // True while the handle table still knows this object.
  static bool IsAlive(uint32_t slot, uint32_t gen);
  static Object* Lookup(uint32_t slot, uint32_t gen);
  static size_t LiveCount();

 private:
  void Register();
  uint32_t slot_ = 0, gen_ = 0;
  uint64_t id_ = 0;
};

// Weak, generation-checked reference. Cheap to copy; get() is one table lookup.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Reset(p); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) { Reset(o.get()); }

  void Reset(T* p = nullptr) {
    if (p) { ptr_ = p; slot_ = p->slot(); gen_ = p->generation(); }
    else { ptr_ = nullptr; slot_ = 0; gen_ = 0; }
  }
  T* get() const { return ptr_ && Object::IsAlive(slot_, gen_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  // Identity comparison (two handles to the same object), alive or not.
  bool Same(const Ref& o) const { return ptr_ == o.ptr_ && slot_ == o.slot_ && gen_ == o.gen_; }
  // The raw pointer even if dead; only for identity and remapping.
  T* unsafe_raw() const { return ptr_; }

 private:
  T* ptr_ = nullptr;
  uint32_t slot_ = 0, gen_ = 0;
};

// Wraps a member that belongs to a live instance only: copying a component
// (cloning an object) gives the copy a default-constructed value.
template <class T>
struct RuntimeOnly {
  T value{};
  RuntimeOnly() = default;
  RuntimeOnly(const RuntimeOnly&) {}
  RuntimeOnly& operator=(const RuntimeOnly&) { return *this; }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }
  T& operator*() { return value; }
  const T& operator*() const { return value; }
};

}  // namespace tv
