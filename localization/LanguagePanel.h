// The language choice: one LanguageItem button per offered language inside a LanguagePanel.
// The panel's template holds a sample item (languageText, selectedImage with on/off sprites and
// a Button whose onClick calls "OnClickFlagButton"), a grid to put the items in and a close button.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AssetName.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LanguageName.h"

// The languages offered to the player, in display order.
struct LanguageSpriteDictionary {
  std::vector<LanguageName> Value;
  // English, then Persian: the two languages the game ships with.
  static LanguageSpriteDictionary Default();
};
TOLVARY_STRUCT(LanguageSpriteDictionary, TV_FIELDS(Value));

class LanguageItem : public tv::Component {
 public:
  tv::Ref<tv::Text> languageText;
  tv::Ref<tv::Image> selectedImage;
  tv::SpriteName onSprite, offSprite;

  void Init(LanguageName language, std::function<void(LanguageItem*)> clickAction);
  // With English shown: the language's own name ("Persian"); otherwise its text in the table
  // (the table holds a key per language name).
  static std::string GetLanguageText(LanguageName language);
  void ActiveSelected(bool isSelect);
  void OnClickFlagButton();

  void OnEnable() override;

  std::optional<LanguageName> language() const { return _language.value; }
  bool isSelected() const { return selected_.value; }

 private:
  void SetLabel();
  tv::RuntimeOnly<std::optional<LanguageName>> _language;
  tv::RuntimeOnly<std::function<void(LanguageItem*)>> _clickAction;
  tv::RuntimeOnly<bool> selected_;
};

class LanguagePanel : public tv::Component {
 public:
  tv::Ref<tv::Transform> parentGroup;
  tv::Ref<LanguageItem> sampleFlagButton;
  tv::Ref<tv::Button> closeButton;

  // Builds one item per language of the list (replacing earlier ones), marks the current one.
  void Init(const LanguageSpriteDictionary& languageList, std::function<void()> changeLanguageAction,
            std::function<void()> closeAction);
  // Sets the language, redraws every LocalizeBehaviour in the scene, then runs the change and
  // close actions (also when the language did not change).
  void OnClickLanguage(const std::string& language);
  void OnClickDismiss();
  // Marks only `item` as selected.
  void OnSelectFlagItem(LanguageItem* item);

  const std::vector<tv::Ref<LanguageItem>>& items() const { return _flagItems.value; }

  void Start() override;
  void OnDestroy() override;

 private:
  tv::RuntimeOnly<std::vector<tv::Ref<LanguageItem>>> _flagItems;
  tv::RuntimeOnly<std::function<void()>> _changeLanguageAction;
  tv::RuntimeOnly<std::function<void()>> _closeAction;
  tv::RuntimeOnly<int> closeListener_;
};
