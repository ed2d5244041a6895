// Localized labels, numbers, sprites and the language panel.
#include "tests/localization/LocalizationFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LanguagePanel.h"
#include "localization/LocalizationSettings.h"
#include "localization/LocalizeComponents.h"
#include "ui/popups/LanguageBox.h"

namespace {

// With no parent given the label stands on its own. The caller gets the Text component and reaches
// its object through gameObject().
tv::Text* MakeLabel(const std::string& name, tv::Transform* parent = nullptr) {
  tv::GameObject* g = tv::GameObject::Create(name, parent, true);
  return g->AddComponent<tv::Text>();
}

}  // namespace

// Follows one label through three moments: the hook writes its text at once, a language change
// rewrites it while it is shown, and a change made while it is hidden is made up for on showing.
// The argument "12" is kept with the key, so it comes out as ۱۲ in Persian and 12 in English.
TEST_F(LocalizationTest, ShownLabelFollowsTheLanguage) {
  GameHooks::Get().setLanguage("Persian");
  tv::Text* label = MakeLabel("Name");
  label->text = "placeholder";
  // Counting starts after the switch to Persian, so the 1 expected below is the change to English
  // alone.
  CountLanguageChanges();
  GameHooks::Get().setLocalizedText(label->gameObject(), "lb_level", {"12"});
  EXPECT_EQ(label->text, "مرحله ۱۲");
  tv::World::Get().Advance(1);  // the label's first frame: it listens from now on

  Localization::SetLanguage("English");
  EXPECT_EQ(languageChanges, 1);
  EXPECT_EQ(label->text, "Level 12");

  // A hidden label catches up when shown again.
  label->gameObject()->SetActive(false);
  Localization::SetLanguage("Persian");
  // No frame runs before the next check, so the label has to redraw during SetActive itself.
  label->gameObject()->SetActive(true);
  EXPECT_EQ(label->text, "مرحله ۱۲");
}

// Two cases with nothing to localize: a LocalizedText whose key was never set must not blank the
// authored text, neither on its first frame nor on a language change, and an object without a Text
// is turned down.
TEST_F(LocalizationTest, LabelWithoutKeyKeepsItsTextAndObjectWithoutTextIsRefused) {
  tv::Text* label = MakeLabel("Plain");
  label->text = "as authored";
  label->gameObject()->AddComponent<LocalizedText>();
  tv::World::Get().Advance(1);
  Localization::SetLanguage("English");
  EXPECT_EQ(label->text, "as authored");

  tv::GameObject* bare = tv::GameObject::Create("Bare");
  // The refusal must leave no trace: it returns false and adds no LocalizedText to the object.
  EXPECT_FALSE(SetLocalizedText(bare, "lb_hint", {}));
  EXPECT_EQ(bare->GetComponent<LocalizedText>(), nullptr);
}

// A sign changes only as part of a number: the comma in 50,000 stands between digits and becomes
// ٬, while the one in "a, b" stays. An x becomes × before a digit, but not inside a word, so box2
// gives box۲. Digits inside a tag such as <size=40> are kept because they are markup; the lone <
// in 4<5 opens no tag, so both digits around it change.
TEST_F(LocalizationTest, PersianDigitsAndSignsLeaveRichTextTagsAlone) {
  const std::pair<const char*, const char*> cases[] = {
      {"<size=40>12</size> <color=#ff0000>3</color> 4<5", "<size=40>۱۲</size> <color=#ff0000>۳</color> ۴<۵"},
      {"75%", "۷۵٪"},
      {"/ 50,000", "/ ۵۰٬۰۰۰"},
      {"1.5", "۱٫۵"},
      {"x0", "×۰"},
      {"+3 hints x2", "+۳ hints ×۲"},
      // Signs that are not part of a number stay as they are (digits always change).
      {"a, b. box2 x", "a, b. box۲ x"},
  };
  for (auto [in, out] : cases) EXPECT_EQ(PersianDigitsOutsideTags(in), out) << in;
  // LocalFigures depends on the current language: the same input passes through untouched in
  // English and is converted in Persian.
  Localization::SetLanguage("English");
  EXPECT_EQ(LocalFigures("x3 75%"), "x3 75%");
  Localization::SetLanguage("Persian");
  EXPECT_EQ(LocalFigures("x3 75%"), "×۳ ۷۵٪");
}

// SetNumber draws the label at once, before any frame has run. The number is not set again after
// the switch to English, so the component must remember 25 and redraw it with the new language's
// text and digits.
TEST_F(LocalizationTest, NumberLabelUsesPersianDigitsInPersian) {
  GameHooks::Get().setLanguage("Persian");
  tv::Text* label = MakeLabel("Hints");
  auto* n = label->gameObject()->AddComponent<UILocalizeWithNumber>();
  n->txtText = label;
  n->key = "lb_hint";
  n->SetNumber(25);
  EXPECT_EQ(label->text, "راهنما ۲۵");
  tv::World::Get().Advance(1);
  Localization::SetLanguage("English");
  EXPECT_EQ(label->text, "Hints 25");
}

TEST_F(LocalizationTest, ImageSpriteFollowsTheLocale) {
  Localization::SetLanguage("Persian");
  tv::GameObject* g = tv::GameObject::Create("Flag", nullptr, true);
  auto* img = g->AddComponent<tv::Image>();
  img->sprite = "authored";
  auto* ev = g->AddComponent<LocalizeImageEvent>();
  std::vector<std::string> raised;
  // Records the sprite name carried by each event, so the test can tell a real update from a
  // language change that raised nothing.
  ev->onUpdateAsset.AddListener([&](const tv::EventArg& a) { raised.push_back(std::get<std::string>(a.value)); });
  ev->localizedImage.byLocale = {{"English", "flag_en"}, {"Persian", "flag_fa"}};
  // The sprites by locale are filled in after the component was added, so they are applied by hand
  // here.
  ev->Apply();
  EXPECT_EQ(img->sprite, "flag_fa");

  Localization::SetLanguage("English");
  EXPECT_EQ(img->sprite, "flag_en");
  Localization::SetLanguage("Arabic");  // not a locale: what is shown stays
  EXPECT_EQ(img->sprite, "flag_en");
  // Two entries for three languages so far: Arabic has no sprite in the table, so it raised no
  // event either.
  EXPECT_EQ(raised, (std::vector<std::string>{"flag_fa", "flag_en"}));

  g->SetActive(false);  // disabled: no longer follows
  Localization::SetLanguage("Persian");
  EXPECT_EQ(img->sprite, "flag_en");
  g->SetActive(true);
  EXPECT_EQ(img->sprite, "flag_fa");
}

// Choose does two things: it returns the entry for the current language and switches the questions
// on or off to match. With no entry for the language, as with French here, it returns null and
// hides the question that was showing, so callers must be ready for null.
TEST_F(LocalizationTest, LocalizeAnswerShowsOnlyTheCurrentLanguagesArt) {
  Localization::SetLanguage("English");
  std::map<std::string, LocalizeAnswer> answers;
  for (const char* lang : {"English", "Persian", "Vietnamese"})
    answers[lang].Question = tv::GameObject::Create(std::string("Q_") + lang);
  EXPECT_EQ(LocalizeAnswer::Choose(answers), &answers["English"]);
  EXPECT_TRUE(answers["English"].Question->activeSelf());
  EXPECT_FALSE(answers["Persian"].Question->activeSelf());
  Localization::SetLanguage("French");
  EXPECT_EQ(LocalizeAnswer::Choose(answers), nullptr);
  EXPECT_FALSE(answers["English"].Question->activeSelf());
}

// Builds a panel the way it is used: a grid to hold the items, one sample item to copy, and two
// callbacks that are only counted, the first for a language choice and the second for closing.
class LanguagePanelTest : public LocalizationTest {
 protected:
  void SetUp() override {
    LocalizationTest::SetUp();
    Localization::SetLanguage("Persian");
    tv::GameObject* root = tv::GameObject::Create("LanguagePanel", nullptr, true);
    panel = root->AddComponent<LanguagePanel>();
    panel->parentGroup = tv::GameObject::Create("Grid", root->transform(), true)->transform();
    tv::GameObject* sample = tv::GameObject::Create("Sample", root->transform(), true);
    auto* item = sample->AddComponent<LanguageItem>();
    item->languageText = MakeLabel("Label", sample->transform());
    item->selectedImage = tv::GameObject::Create("Check", sample->transform(), true)->AddComponent<tv::Image>();
    item->onSprite = "on";
    item->offSprite = "off";
    // The sample is only a pattern and stays hidden, yet the items built from it must be active,
    // which the first test checks.
    sample->SetActive(false);
    panel->sampleFlagButton = item;
    panel->Init(LanguageSpriteDictionary::Default(), [this] { ++changed; }, [this] { ++closed; });
    tv::World::Get().Advance(1);
  }
  // The index is not checked, so a test should first make sure that the panel has built enough
  // items.
  LanguageItem* Item(int i) const { return panel->items()[static_cast<size_t>(i)].get(); }

  LanguagePanel* panel = nullptr;
  int changed = 0, closed = 0;
};

// LanguageName knows more languages, Hungarian for one, but the default dictionary gives just two
// items, English first and Persian second. The other tests rely on that order when they click item
// 0 to get English.
TEST_F(LanguagePanelTest, BuildsOneItemPerLanguageWithTheCurrentSelected) {
  ASSERT_EQ(panel->items().size(), 2u);
  EXPECT_EQ(Item(0)->gameObject()->name(), "English");
  EXPECT_EQ(Item(0)->gameObject()->transform()->parent(), panel->parentGroup.get());
  EXPECT_TRUE(Item(0)->gameObject()->activeSelf());
  EXPECT_EQ(Item(0)->languageText->text, "انگلیسی");  // localized names when not in English
  EXPECT_EQ(Item(1)->languageText->text, "فارسی");
  EXPECT_FALSE(Item(0)->isSelected());
  EXPECT_TRUE(Item(1)->isSelected());
  EXPECT_EQ(Item(1)->selectedImage->sprite, "on");
  EXPECT_EQ(Item(0)->selectedImage->sprite, "off");
  EXPECT_EQ(LanguageItem::GetLanguageText(LanguageName::Hungarian), "Hungarian");  // missing key: its name
}

// A click sets the language, redraws the labels and selection, then runs both callbacks.
// CHANGE_LANGUAGE is tied to a real change, while the callbacks run on each click, so the counts
// part ways on the second one.
TEST_F(LanguagePanelTest, ClickingAnItemSwitchesRedrawsAndCloses) {
  tv::Text* label = MakeLabel("Title");
  auto* lt = label->gameObject()->AddComponent<LocalizedText>();
  lt->SetKey("lb_hint");
  CountLanguageChanges();

  Item(0)->OnClickFlagButton();
  EXPECT_EQ(Localization::language(), "English");
  EXPECT_EQ(label->text, "Hints");  // redrawn by the panel even before its first frame
  EXPECT_TRUE(Item(0)->isSelected());
  EXPECT_FALSE(Item(1)->isSelected());
  EXPECT_EQ(languageChanges, 1);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(LanguageItem::GetLanguageText(LanguageName::Persian), "Persian");  // English shows names

  // The same language again: no CHANGE_LANGUAGE, but the actions still run.
  Item(0)->OnClickFlagButton();
  EXPECT_EQ(languageChanges, 1);
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(closed, 2);

  // Dismissing closes without choosing, so only the closing count moves, from 2 to 3.
  panel->OnClickDismiss();
  EXPECT_EQ(closed, 3);
  EXPECT_EQ(changed, 2);
}

TEST_F(LanguagePanelTest, BoxInitialisesItsPanelAndClosesWithIt) {
  tv::GameObject* g = tv::GameObject::Create("LanguageBox", nullptr, true);
  auto* back = g->AddComponent<BackObj>();
  // Closing takes time; 0.1 is well inside the 0.3 seconds advanced at the end, so the box is
  // hidden by the last check.
  back->timeAnimClose = 0.1f;
  auto* box = g->AddComponent<LanguageBox>();
  // The box's panel: a copy of the fixture's, under the box, before its first frame.
  tv::GameObject* p = tv::Instantiate(panel->gameObject(), g->transform());
  box->languagePanel = p->GetComponent<LanguagePanel>();
  tv::World::Get().Advance(1);
  ASSERT_EQ(box->languagePanel->items().size(), 2u);

  // The test never calls Init on this copy, so both its items and its closing callback must come
  // from the box.
  box->languagePanel->items()[0]->OnClickFlagButton();
  EXPECT_EQ(Localization::language(), "English");
  tv::World::Get().AdvanceSeconds(0.3f);
  EXPECT_FALSE(g->activeSelf());  // closed through the box
}
