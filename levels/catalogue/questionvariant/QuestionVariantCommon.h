// Per-language question art: each language the level was drawn for has its own question
// object, and only the player's language shows.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace qv {

// Hides every entry's object, logging the language comparison, and shows the entry named
// exactly as the current language; then shows `persian` exactly when the language is
// Persian. `matched` runs with the key of each entry shown ("Persian" for the last one).
// A language with no entry shows nothing.
void ShowForLanguage(std::map<std::string, tv::GameObject*> entries, tv::GameObject* persian,
                     const std::function<void(const std::string&)>& matched = {});

}  // namespace qv
