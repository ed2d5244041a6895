/*
 * Keeps labels, sprites and fonts in step with the language. Text components look their key up in
 * Localization and listen for CHANGE_LANGUAGE from Start to OnDestroy. Asset components follow the
 * selected locale in LocalizationSettings from OnEnable to OnDisable. The functions at the end set
 * a key on a text object, or queue the texture for a text before it is shown.
 */
#include "localization/LocalizeComponents.h"

#include "core/GameHooks.h"
#include "engine/core/Log.h"
#include "engine/render/SpritePrefetch.h"
#include "localization/Localization.h"
#include "localization/LocalizationSettings.h"

namespace {

std::string ForDisplay(std::string text, bool persianDigits) {
  return persianDigits && Localization::IsPersian() ? PersianDigitsOutsideTags(text) : text;
}

}  // namespace

// ---- LocalizeBehaviour -------------------------------------------------------------

void LocalizeBehaviour::Start() {
  // Guards against registering twice. The handler is stored because OnDestroy has to pass it back
  // to remove it.
  if (*listening_) return;
  *onChangeLanguage_ = EventHandler(std::function<void()>([this] { OnLocalize(); }));
  Events::RegisterListener(EventID::CHANGE_LANGUAGE, *onChangeLanguage_);
  *listening_ = true;
}

// The handler captures this, so it must be gone before the component is.
void LocalizeBehaviour::OnDestroy() {
  if (!*listening_) return;
  Events::RemoveListener(EventID::CHANGE_LANGUAGE, *onChangeLanguage_);
  *listening_ = false;
}

// ---- LocalizedText -------------------------------------------------------------

tv::Text* LocalizedText::Target() const {
  // An assigned txtText wins over the Text on the same object.
  if (tv::Text* t = txtText.get()) return t;
  return GetComponent<tv::Text>();
}

// Key and arguments are stored, not just shown, so a later Refresh can build the text again in
// another language.
void LocalizedText::SetKey(const std::string& newKey, const std::vector<std::string>& args) {
  key = newKey;
  arguments = args;
  Refresh();
}

std::string LocalizedText::Resolve() const {
  // Digits are converted after the arguments are filled in, so numbers passed as arguments change
  // too, and a placeholder such as {0} still has its ASCII digit when FormatText sees it.
  return ForDisplay(FormatText(Localization::Get(key), arguments), persianDigits);
}

void LocalizedText::Refresh() {
  if (key.empty()) return;  // a label without an entry keeps its own text
  if (tv::Text* t = Target()) t->SetText(Resolve());
}

// ---- UILocalizeWithNumber -------------------------------------------------------

void UILocalizeWithNumber::SetNumber(int value) {
  number = value;
  Refresh();
}

void UILocalizeWithNumber::Refresh() {
  tv::Text* t = txtText.get();
  if (!t) t = GetComponent<tv::Text>();
  if (!t) return;
  // The number follows the text after a space: "Level" and 7 give "Level 7".
  t->SetText(ForDisplay(Localization::Get(key) + " " + std::to_string(number), true));
}

// ---- LocalizeAnswer -------------------------------------------------------------

LocalizeAnswer* LocalizeAnswer::Choose(std::map<std::string, LocalizeAnswer>& answers) {
  const std::string lang = Localization::language();
  // Points into the caller's map, and stays null when no entry bears the current language's name;
  // all the questions are then hidden.
  LocalizeAnswer* chosen = nullptr;
  for (auto& [name, answer] : answers) {
    if (answer.Question) answer.Question->SetActive(false);
    if (name == lang) chosen = &answer;
  }
  if (chosen && chosen->Question) chosen->Question->SetActive(true);
  return chosen;
}

// ---- Per-locale assets ------------------------------------------------------------

std::string AssetForSelectedLocale(const std::map<std::string, std::string>& byLocale) {
  auto it = byLocale.find(LocalizationSettings::SelectedLocale().name);
  return it == byLocale.end() ? std::string() : it->second;
}

void LocaleFollower::OnEnable() {
  // 0 stands for "not listening", so enabling twice adds one listener.
  if (*listener_ == 0)
    *listener_ = LocalizationSettings::AddSelectedLocaleChanged([this](const Locale&) { Apply(); });
  // A locale change while disabled went unheard, so the asset is brought up to date on every
  // enable.
  Apply();
}

void LocaleFollower::OnDisable() {
  if (*listener_ == 0) return;
  LocalizationSettings::RemoveSelectedLocaleChanged(*listener_);
  *listener_ = 0;
}

void LocalizeImageEvent::Apply() {
  const std::string sprite = localizedImage.Current();
  // With no asset name the present sprite stays and the event is not raised.
  if (sprite.empty()) return;
  tv::Image* img = image.get();
  if (!img) img = GetComponent<tv::Image>();
  if (img) img->sprite = sprite;
  // Raised even when no Image was found, so listeners can use the sprite by themselves.
  onUpdateAsset.Invoke(sprite);
}

void LocalizeFontEvent::Apply() {
  const std::string font = localizedFont.Current();
  if (font.empty()) return;
  tv::Text* t = txtText.get();
  if (!t) t = GetComponent<tv::Text>();
  if (t) t->font = font;
  onUpdateAsset.Invoke(font);
}

void LocalizeFontMaterialEvent::Apply() {
  const std::string material = localizedMaterial.Current();
  if (!material.empty()) onUpdateAsset.Invoke(material);
}

// ---- The level texts' entry point -------------------------------------------------

bool SetLocalizedText(tv::GameObject* textObject, const std::string& key, const std::vector<std::string>& args) {
  if (!textObject) return false;
  LocalizedText* lt = textObject->GetComponent<LocalizedText>();
  // The component is added on first use and reused afterwards, so later calls replace its key
  // instead of stacking components.
  if (!lt) {
    if (!textObject->GetComponent<tv::Text>()) {
      tv::Log::Warning("[Localization] " + textObject->name() + " has no Text to show \"" + key + "\" on");
      return false;
    }
    lt = textObject->AddComponent<LocalizedText>();
  }
  lt->SetKey(key, args);
  return true;
}

void PrepareLocalizedText(tv::GameObject* textObject, const std::string& key, const std::vector<std::string>& args) {
  if (!textObject) return;
  LocalizedText* lt = textObject->GetComponent<LocalizedText>();
  // Must pick the same Text that SetLocalizedText would write to, or the texture is prepared for
  // the wrong label.
  tv::Text* t = lt ? lt->Target() : textObject->GetComponent<tv::Text>();
  if (!t) return;
  std::string shown;
  if (!key.empty()) {
    const bool digits = lt ? lt->persianDigits : true;  // as a LocalizedText added by SetLocalizedText
    // Same steps as Resolve, but with the key and arguments passed in, because the label still
    // holds its old ones and must not change yet.
    shown = ForDisplay(FormatText(Localization::Get(key), args), digits);
  } else {
    shown = lt && !lt->key.empty() ? lt->Resolve() : t->text;  // what the label will show by itself
  }
  tv::SpritePrefetch::Instance().QueueMainTask(t->TextureMaker(shown));
}

TOLVARY_COMPONENT(LocalizeBehaviour, void);
TOLVARY_COMPONENT(RefreshableBehaviour, void);
TOLVARY_COMPONENT(LocalizedText, LocalizeBehaviour,
    TV_FIELDS(key, arguments, txtText, persianDigits)
    TV_METHODS(Refresh));
TOLVARY_COMPONENT(UILocalizeWithNumber, LocalizeBehaviour,
    TV_FIELDS(txtText, key, number)
    TV_METHODS(SetNumber));
TOLVARY_COMPONENT(LocaleFollower, void);
TOLVARY_COMPONENT(LocalizeImageEvent, LocaleFollower, TV_FIELDS(localizedImage, image, onUpdateAsset));
TOLVARY_COMPONENT(LocalizeFontEvent, LocaleFollower,
    TV_FIELDS(localizedFont, txtText, outline, onUpdateAsset));
TOLVARY_COMPONENT(LocalizeFontMaterialEvent, LocaleFollower, TV_FIELDS(localizedMaterial, onUpdateAsset));
