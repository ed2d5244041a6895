#include "localization/LocalizationHooks.h"

#include "core/GameHooks.h"
#include "localization/LocalizeComponents.h"
#include "localization/Localization.h"
#include "localization/LocalizationSettings.h"

void InstallLocalizationHooks() {
  GameHooks& h = GameHooks::Get();
  h.localize = [](const std::string& key) { return Localization::Get(key); };
  h.setLanguage = [](const std::string& language) { Localization::SetLanguage(language); };
  h.localizationReady = [] { return LocalizationSettings::InitializationOperation().IsDone(); };
  h.setLocalizedText = [](tv::GameObject* textObject, const std::string& key, const std::vector<std::string>& args) {
    SetLocalizedText(textObject, key, args);
  };
}
