// Components that show localized text and assets and follow language changes.
//
//   LocalizedText         a label's key and arguments ("lb_level" + ["12"] -> "مرحله ۱۲")
//   UILocalizeWithNumber  a label "<text of key> <number>"
//   LocalizeImageEvent    an Image's sprite per locale ({"English": "flag_en", "Persian": "flag_fa"})
//   LocalizeFontEvent     a Text's font per locale
//   LocalizeFontMaterialEvent   a font material name per locale (raised as an event)
//   LocalizeAnswer        a level's per-language question art and answer area
//
// Texts re-read their key on every CHANGE_LANGUAGE and when they are enabled; assets follow the
// selected locale. Persian texts get Persian digits (the label then lays itself out right to
// left from its first letter).
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "engine/core/AssetName.h"
#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A component that redraws itself when the language changes. It hears CHANGE_LANGUAGE from its
// first frame until it is destroyed (also while disabled, so it is right when shown again), and
// the language panel calls OnLocalize on every one in the scene.
class LocalizeBehaviour : public tv::Component {
 public:
  virtual void OnLocalize() = 0;
  void Start() override;
  void OnDestroy() override;

 private:
  tv::RuntimeOnly<EventHandler> onChangeLanguage_;
  tv::RuntimeOnly<bool> listening_;
};

// A component the screens ask to redraw itself.
class RefreshableBehaviour : public tv::Component {
 public:
  virtual void OnRefresh() = 0;
};

// The localized-string component on a text: shows Localization::Get(key) with "{0}", "{1}", ...
// replaced by the arguments.
class LocalizedText : public LocalizeBehaviour {
 public:
  tv::TextKey key;
  std::vector<std::string> arguments;
  tv::Ref<tv::Text> txtText;   // the label; default: the Text on this object
  bool persianDigits = true;   // write numbers with Persian digits in Persian

  // Sets the entry and shows it at once.
  void SetKey(const std::string& newKey, const std::vector<std::string>& args = {});
  // Shows the current text of the entry (nothing while there is no key).
  void Refresh();
  // The text Refresh would show.
  std::string Resolve() const;

  void OnLocalize() override { Refresh(); }
  void OnEnable() override { Refresh(); }
  tv::Text* Target() const;
};

// Shows "<text of key> <number>" on txtText when enabled, before its first frame and on every
// language change.
class UILocalizeWithNumber : public LocalizeBehaviour {
 public:
  tv::Ref<tv::Text> txtText;
  tv::TextKey key;
  int number = 0;

  void SetNumber(int value);
  void Refresh();
  void OnLocalize() override { Refresh(); }
  void OnEnable() override { Refresh(); }
  void Start() override {
    LocalizeBehaviour::Start();
    Refresh();
  }
};

// One language's variant of a level's question art and its answer area. Levels keep a
// dictionary of these by language name and use the entry of Localization::language().
struct LocalizeAnswer {
  tv::Ref<tv::GameObject> Question;
  tv::Ref<tv::Transform> Answer;

  // Hides every entry's Question and shows the one whose name equals Localization::language()
  // (exact comparison); returns that entry, or null when none matches.
  static LocalizeAnswer* Choose(std::map<std::string, LocalizeAnswer>& answers);
};
TOLVARY_STRUCT(LocalizeAnswer, TV_FIELDS(Question, Answer));

// ---- Per-locale assets -------------------------------------------------------------

// A per-locale asset: its name by locale name ("English", "Persian"). A locale without an
// entry keeps what is shown.
std::string AssetForSelectedLocale(const std::map<std::string, std::string>& byLocale);

struct LocalizedImage {
  std::map<std::string, tv::SpriteName> byLocale;
  std::string Current() const { return AssetForSelectedLocale({byLocale.begin(), byLocale.end()}); }
};
struct LocalizedFont {
  std::map<std::string, tv::FontName> byLocale;  // "regular", "bold"
  std::string Current() const { return AssetForSelectedLocale({byLocale.begin(), byLocale.end()}); }
};
struct LocalizedFontMaterial {
  std::map<std::string, std::string> byLocale;  // material names
  std::string Current() const { return AssetForSelectedLocale(byLocale); }
};
TOLVARY_STRUCT(LocalizedImage, TV_FIELDS(byLocale));
TOLVARY_STRUCT(LocalizedFont, TV_FIELDS(byLocale));
TOLVARY_STRUCT(LocalizedFontMaterial, TV_FIELDS(byLocale));

// Follows the selected locale while enabled; Apply runs on enable and on every change.
class LocaleFollower : public tv::Component {
 public:
  virtual void Apply() = 0;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

 private:
  tv::RuntimeOnly<int> listener_;
};

// Raises onUpdateAsset with the locale's sprite name (a string argument) and puts the sprite
// on `image` (default: the Image on this object).
class LocalizeImageEvent : public LocaleFollower {
 public:
  LocalizedImage localizedImage;
  tv::Ref<tv::Image> image;
  tv::EventList onUpdateAsset;
  void Apply() override;
};

// Raises onUpdateAsset with the locale's font name and sets it on `txtText` (default: the Text
// on this object). `outline` is kept for the label styles that draw an outline.
class LocalizeFontEvent : public LocaleFollower {
 public:
  LocalizedFont localizedFont;
  tv::Ref<tv::Text> txtText;
  bool outline = false;
  tv::EventList onUpdateAsset;
  void Apply() override;
};

// Raises onUpdateAsset with the locale's font material name.
class LocalizeFontMaterialEvent : public LocaleFollower {
 public:
  LocalizedFontMaterial localizedMaterial;
  tv::EventList onUpdateAsset;
  void Apply() override;
};

// Shows `key` with `args` on the object's label through its LocalizedText (added when the object
// has a Text but no LocalizedText yet). False when the object has no Text.
bool SetLocalizedText(tv::GameObject* textObject, const std::string& key, const std::vector<std::string>& args);
// Has the texture of that label made soon, in the frame slice of art made ahead (the next
// level's question while the level-complete panel is up), leaving the label as it is. An
// empty key: what the label shows by itself (its own key, else its text).
void PrepareLocalizedText(tv::GameObject* textObject, const std::string& key, const std::vector<std::string>& args);
