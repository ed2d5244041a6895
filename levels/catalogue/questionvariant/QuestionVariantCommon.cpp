/*
 * Picks the question object for the current language: each entry in turn is switched off, then
 * back on if its name matches exactly, with Persian settled after the loop.
 */
#include "levels/catalogue/questionvariant/QuestionVariantCommon.h"

#include "engine/core/Log.h"
#include "localization/Localization.h"

namespace qv {

void ShowForLanguage(std::map<std::string, tv::GameObject*> entries, tv::GameObject* persian,
                     const std::function<void(const std::string&)>& matched) {
  const std::string language = Localization::language();
  for (auto& [name, obj] : entries) {
    if (obj) obj->SetActive(false);
    const int cmp = language.compare(name);
    tv::Log::Info("Compare " + std::to_string(cmp) + " Localization.language " + language + " item.Key " + name);
    if (cmp != 0) continue;
    if (obj) obj->SetActive(true);
    if (matched) matched(name);
  }
  const bool isPersian = language == "Persian";
  if (persian) persian->SetActive(isPersian);
  // `matched` depends on the language alone, so it runs even when `persian` is null.
  if (isPersian && matched) matched("Persian");
}

}  // namespace qv
