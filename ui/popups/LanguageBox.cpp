/*
 * Gives the embedded language panel its flags and a callback through which it can close this box.
 */
#include "ui/popups/LanguageBox.h"

#include "engine/core/TypeRegistry.h"

void LanguageBox::Start() {
  if (languagePanel) languagePanel->Init(flagDict, nullptr, [this] { Close(); });
}

void LanguageBox::OnStart() {
  if (languagePanel) languagePanel->gameObject()->SetActive(true);
}

TOLVARY_COMPONENT(LanguageBox, BaseBox, TV_FIELDS(languagePanel, flagDict));
