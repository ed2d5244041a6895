/*
 * Keeps listeners in a map under ids counted up from 1 and calls them in id order; one removed
 * during an Emit still hears that event.
 */
#include "core/GameEvents.h"

#include <map>

namespace GameEvents {
namespace {
std::map<int, Listener>& listeners() {
  static auto* l = new std::map<int, Listener>();
  return *l;
}
int nextId = 1;
}  // namespace

void Emit(const std::string& name, const nlohmann::json& detail) {
  auto copy = listeners();  // a listener may remove itself
  for (auto& [id, l] : copy) l(name, detail);
}

int AddListener(Listener l) {
  int id = nextId++;
  listeners()[id] = std::move(l);
  return id;
}

void RemoveListener(int id) { listeners().erase(id); }
}  // namespace GameEvents
