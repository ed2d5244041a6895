// A popup hosting a LanguagePanel ("UI/LanguageBox"). The settings screen embeds its own panel
// instead; the box is there for screens that want the choice as a popup.
#pragma once
#include "core/PathPrefabs.h"
#include "engine/core/Object.h"
#include "localization/LanguagePanel.h"
#include "ui/popups/BaseBox.h"

class LanguageBox : public BaseBox {
 public:
  tv::Ref<LanguagePanel> languagePanel;
  LanguageSpriteDictionary flagDict = LanguageSpriteDictionary::Default();

  // Creates the box once, shows it and returns it (null when its template is missing).
  static LanguageBox* Setup() { return Open(instance, PathPrefabs::LANGUAGE_BOX); }

  void Start() override;
  // Each showing only activates the panel.
  void OnStart() override;

  static inline tv::Ref<LanguageBox> instance;
};
