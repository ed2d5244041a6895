/*
 * Points the GameHooks slots and the input field's display function at the localization code,
 * through lambdas that hold no state. Language, table and locale are looked up when a hook is
 * called, so installing again just assigns the same functions.
 */
#include "localization/LocalizationHooks.h"

#include "core/GameHooks.h"
#include "engine/core/Utf8.h"
#include "engine/ui/InputField.h"
#include "localization/LocalizeComponents.h"
#include "localization/Localization.h"
#include "localization/LocalizationSettings.h"

void InstallLocalizationHooks() {
  GameHooks& h = GameHooks::Get();
  h.localize = [](const std::string& key) { return Localization::Get(key); };
  h.setLanguage = [](const std::string& language) { Localization::SetLanguage(language); };
  // Asking is what starts the initialisation, so the first poll can do the loading itself.
  h.localizationReady = [] { return LocalizationSettings::InitializationOperation().IsDone(); };
  h.setLocalizedText = [](tv::GameObject* textObject, const std::string& key, const std::vector<std::string>& args) {
    SetLocalizedText(textObject, key, args);
  };
  h.prepareLocalizedText = [](tv::GameObject* textObject, const std::string& key,
                              const std::vector<std::string>& args) { PrepareLocalizedText(textObject, key, args); };
  // Typed numbers read in the player's digits (the field keeps 0-9 for the answer checks).
  tv::InputField::DisplayText() = [](const std::string& typed) {
    // The language is checked on each call, so a field drawn after a switch follows it.
    return Localization::IsPersian() ? tv::ToPersianDigits(typed) : typed;
  };
}
