/*
 * Keeps the table that tells weak handles whether their object still exists. Construction claims a
 * slot and records its generation; destruction raises the generation and offers the slot for
 * reuse. A handle is good only while its stored generation matches the slot's.
 */
#include "engine/core/Object.h"

namespace tv {
namespace {
struct Slot {
  uint32_t gen = 1;
  Object* obj = nullptr;
};
struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used: a default handle is null
  std::vector<uint32_t> free;
  size_t live = 0;
  uint64_t nextId = 1;
};
Table& table() {
  static Table* t = new Table();  // outlives every static object
  return *t;
}
}  // namespace

Object::Object() { Register(); }
Object::Object(const Object&) { Register(); }

void Object::Register() {
  Table& t = table();
  if (!t.free.empty()) {
    slot_ = t.free.back();
    t.free.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
  }
  gen_ = t.slots[slot_].gen;
  t.slots[slot_].obj = this;
  id_ = t.nextId++;
  ++t.live;
}

Object::~Object() {
  Table& t = table();
  Slot& s = t.slots[slot_];
  s.obj = nullptr;
  // A handle to slot 5, generation 1 stops matching here, even once a new object takes slot 5 with
  // generation 2. Derived destructors have already run, so handles still resolve during them.
  ++s.gen;
  t.free.push_back(slot_);
  --t.live;
}

bool Object::IsAlive(uint32_t slot, uint32_t gen) {
  const Table& t = table();
  return slot != 0 && slot < t.slots.size() && t.slots[slot].gen == gen;
}

Object* Object::Lookup(uint32_t slot, uint32_t gen) {
  return IsAlive(slot, gen) ? table().slots[slot].obj : nullptr;
}

size_t Object::LiveCount() { return table().live; }

}  // namespace tv
