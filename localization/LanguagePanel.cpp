/*
 * Builds language buttons from a sample and applies the one the player picks. A click runs from
 * the item's stored action to the panel, which marks the item, switches Localization to that
 * language, redraws the localized components and runs the caller's two actions. Calling Init again
 * replaces the items and both actions.
 */
#include "localization/LanguagePanel.h"

#include "engine/core/GameObject.h"
#include "localization/LocalizeComponents.h"
#include "localization/Localization.h"

LanguageSpriteDictionary LanguageSpriteDictionary::Default() {
  return LanguageSpriteDictionary{{LanguageName::English, LanguageName::Persian}};
}

// ---- LanguageItem ---------------------------------------------------------------

void LanguageItem::Init(LanguageName language, std::function<void(LanguageItem*)> clickAction) {
  *_language = language;
  *_clickAction = std::move(clickAction);
  SetLabel();
}

std::string LanguageItem::GetLanguageText(LanguageName language) {
  const std::string name = LanguageNameString(language);
  // The language names double as table keys: with Persian in use, "English" is looked up like
  // other texts, with the same fallbacks when it has no translation.
  if (Localization::language() == "English") return name;
  return Localization::Get(name);
}

void LanguageItem::ActiveSelected(bool isSelect) {
  *selected_ = isSelect;
  if (selectedImage) selectedImage->sprite = isSelect ? onSprite : offSprite;
}

void LanguageItem::OnClickFlagButton() {
  if (*_clickAction) (*_clickAction)(this);
}

void LanguageItem::OnEnable() {
  // An item can be enabled before Init gives it a language, and then there is nothing to write.
  // Later this renews the label when the item is shown again, as the language may have changed
  // meanwhile.
  if (_language->has_value()) SetLabel();
}

void LanguageItem::SetLabel() {
  if (languageText && _language->has_value()) languageText->SetText(GetLanguageText(**_language));
}

// ---- LanguagePanel ----------------------------------------------------------------

void LanguagePanel::Init(const LanguageSpriteDictionary& languageList, std::function<void()> changeLanguageAction,
                         std::function<void()> closeAction) {
  for (auto& old : *_flagItems)
    if (old) tv::Destroy(old->gameObject());
  _flagItems->clear();
  _flagItems->reserve(languageList.Value.size());
  const std::string current = Localization::language();
  for (LanguageName language : languageList.Value) {
    // Without a sample there is nothing to clone, so the list stays empty, but the actions below
    // are still stored.
    if (!sampleFlagButton) break;
    tv::GameObject* go = tv::Instantiate(sampleFlagButton->gameObject(), parentGroup.get());
    const std::string name = LanguageNameString(language);
    go->SetName(name);
    go->SetActive(true);  // the sample itself is usually hidden
    LanguageItem* item = go->GetComponent<LanguageItem>();
    // The name is captured by value because the loop's variable ends with each pass. Marking comes
    // before OnClickLanguage, whose actions may rebuild the panel and destroy the clicked item.
    item->Init(language, [this, name](LanguageItem* clicked) {
      OnSelectFlagItem(clicked);
      OnClickLanguage(name);
    });
    item->ActiveSelected(name == current);
    _flagItems->emplace_back(item);
  }
  *_changeLanguageAction = std::move(changeLanguageAction);
  *_closeAction = std::move(closeAction);
}

void LanguagePanel::OnClickLanguage(const std::string& language) {
  Localization::SetLanguage(language);
  for (LocalizeBehaviour* b : tv::GameObject::FindObjectsOfType<LocalizeBehaviour>()) b->OnLocalize();
  // Copies: an action may close (and re-initialise) the panel.
  const auto change = *_changeLanguageAction;
  const auto close = *_closeAction;
  if (change) change();
  if (close) close();
}

void LanguagePanel::OnClickDismiss() {
  const auto close = *_closeAction;
  if (close) close();
}

void LanguagePanel::OnSelectFlagItem(LanguageItem* item) {
  for (auto& i : *_flagItems)
    if (i) i->ActiveSelected(i.get() == item);
}

void LanguagePanel::Start() {
  // 0 stands for no listener held, so a repeated call can't register a second one.
  if (closeButton && *closeListener_ == 0) *closeListener_ = closeButton->onClick.AddListener([this] { OnClickDismiss(); });
}

void LanguagePanel::OnDestroy() {
  // The listener captures this panel and the button may outlive it, so it has to be removed here.
  if (closeButton && *closeListener_ != 0) closeButton->onClick.RemoveListener(*closeListener_);
  *closeListener_ = 0;
}

TOLVARY_COMPONENT(LanguageItem, void,
    TV_FIELDS(languageText, selectedImage, onSprite, offSprite)
    TV_METHODS(OnClickFlagButton));
TOLVARY_COMPONENT(LanguagePanel, void,
    TV_FIELDS(parentGroup, sampleFlagButton, closeButton)
    TV_METHODS(OnClickLanguage, OnClickDismiss));
