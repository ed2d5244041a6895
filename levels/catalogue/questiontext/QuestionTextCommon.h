// Shared pieces of the levels played with the question itself and the top bar.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "localization/LocalizeComponents.h"

namespace qt {

// The draggable word of a laid-out question: the parent of its answer area.
inline tv::Transform* WordOf(const LocalizeAnswer& a) { return a.Answer ? a.Answer->parent() : nullptr; }

// Shows the question laid out for the player's language and hides the others: the table's
// entries by language name (exact match), then the separate Persian entry. `matched` runs
// with each entry that matches. A language without an entry shows no question.
void SelectQuestion(std::map<std::string, LocalizeAnswer>& table, LocalizeAnswer& persian,
                    const std::function<void(LocalizeAnswer&)>& matched);

// The object tagged `tag` anywhere in the scene (the top bar's pictures), or null.
tv::GameObject* FindTagged(const char* tag);

// The home scene's top bar (the child of the home scene holding `picture`), or null.
tv::Transform* TopBarOf(tv::GameObject* picture);

// Moves `t` onto the top bar as its last child, keeping its world place: drawn over the bar
// and touched before it, still under the popups. The level must destroy it when it goes
// (it is no longer in the level's tree). False when there is no bar.
bool PutOverBar(tv::Transform* t, tv::GameObject* picture);

// World distance in the x-y plane (z ignored); huge when either is missing.
float Dist2D(const tv::Transform* a, const tv::Transform* b);

}  // namespace qt
