/*
 * Helpers for levels that use the question's words and the top bar as playing pieces. They pick
 * the question layout for the current language, find the bar by climbing from one of its pictures,
 * move objects onto it and measure flat distances. Missing objects give null, false or a huge
 * distance instead of a crash.
 */
#include "levels/catalogue/questiontext/QuestionTextCommon.h"

#include "core/GameHooks.h"
#include "engine/core/Math.h"
#include "localization/Localization.h"

namespace qt {

void SelectQuestion(std::map<std::string, LocalizeAnswer>& table, LocalizeAnswer& persian,
                    const std::function<void(LocalizeAnswer&)>& matched) {
  const std::string lang = Localization::language();
  for (auto& [name, answer] : table) {
    if (answer.Question) answer.Question->SetActive(false);
    if (name != lang) continue;
    if (answer.Question) answer.Question->SetActive(true);
    matched(answer);
  }
  if (lang == "Persian") {
    if (persian.Question) persian.Question->SetActive(true);
    // Runs after the table, so if that also has a "Persian" entry, this one has the last word.
    matched(persian);
  } else if (persian.Question) {
    persian.Question->SetActive(false);
  }
}

// Inactive ones too: a level that is going may still hide the picture this frame.
tv::GameObject* FindTagged(const char* tag) { return tv::GameObject::FindWithTag(tag, true); }

tv::Transform* TopBarOf(tv::GameObject* picture) {
  tv::Transform* root = GameHooks::Get().homeRoot();
  if (!root || !picture) return nullptr;
  for (tv::Transform* t = picture->transform(); t; t = t->parent())
    if (t->parent() == root) return t;
  return nullptr;
}

bool PutOverBar(tv::Transform* t, tv::GameObject* picture) {
  tv::Transform* bar = TopBarOf(picture);
  if (!t || !bar) return false;
  t->SetParent(bar, true);
  t->SetAsLastSibling();
  return true;
}

float Dist2D(const tv::Transform* a, const tv::Transform* b) {
  // Larger than any reach a level tests for, so a missing object never counts as close.
  if (!a || !b) return 1e9f;
  tv::Vec3 d = a->position() - b->position();
  return tv::Vec2{d.x, d.y}.Length();
}

}  // namespace qt
