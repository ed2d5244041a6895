/*
 * Supplies the untemplated half of the manager singletons: keeping an object across scene loads
 * and naming a type. The container keeps itself in Awake, then runs Init on the managers below it
 * in Start.
 */
#include "core/Managers.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "core/Startup.h"
#include "engine/core/Transform.h"

namespace managers_detail {

void KeepAcrossLoads(tv::Component* c) {
  if (!c || !c->transform()) return;
  // Only a top-level object can be kept (keeping the root above it would keep a whole screen).
  if (c->transform()->parent()) {
    tv::Log::Warning("[Managers] " + c->name() + " is not a top-level object: not kept across scene loads");
    return;
  }
  GameScenes::DontDestroyOnLoad(c->gameObject());
}

std::string TypeNameOf(const std::type_info& type) {
  if (const tv::TypeInfo* info = tv::TypeRegistry::Get().Find(std::type_index(type))) return info->name;
  int status = 0;
  // The demangler returns a malloc'd buffer, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  // A failed demangling falls back to the raw type name, so the result is still usable for an
  // object name or log.
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace managers_detail

void Managers::Awake() { managers_detail::KeepAcrossLoads(this); }

void Managers::Start() {
  if (!gameObject()) return;
  for (ManagerBase* m : gameObject()->GetComponentsInChildren<ManagerBase>(true)) m->Init();
}

TOLVARY_COMPONENT(Managers, void);
