// Language selection, lookup by key, and the shipped text table.
#include "tests/localization/LocalizationFixture.h"

#include "core/StringHelper.h"
#include "engine/core/Paths.h"
#include "localization/LocalizationSettings.h"

// With nothing stored, the first query settles on Persian and writes that choice to the store.
// After a reset, the language found in the store wins instead.
TEST_F(LocalizationTest, FirstUseTakesTheStoredLanguageOrPersian) {
  EXPECT_EQ(Localization::language(), "Persian");
  EXPECT_EQ(Localization::Get("lb_hint"), "راهنما");
  EXPECT_EQ(store().GetString(StringHelper::LANGUAGE), "Persian");

  // The reset drops the language chosen above, so the next query has to read the store again. The
  // store itself stays open, and the table is supplied anew.
  Localization::ResetForTests();
  Localization::SetTableText(kTestTable);
  store().SetString(StringHelper::LANGUAGE, "English");
  EXPECT_EQ(Localization::language(), "English");
  EXPECT_EQ(LocalizationSettings::SelectedLocale().name, "English");
  // The comma inside the quoted cell does not split it, and each doubled quote mark reads back as
  // one.
  EXPECT_EQ(Localization::Get("greet"), "Hello, \"friend\"");
}

TEST_F(LocalizationTest, MissingKeyGivesTheKeyAndLogsOnce) {
  EXPECT_EQ(Localization::Get("no_such_key"), "no_such_key");
  EXPECT_EQ(Localization::Get("no_such_key"), "no_such_key");
  EXPECT_EQ(LogCount("missing key: no_such_key"), 1);
  // A cell left empty falls back to the first language that has the text.
  EXPECT_EQ(Localization::Get("only_en"), "Only English");
}

TEST_F(LocalizationTest, NoTableGivesEmptyTextsAndOneError) {
  Localization::SetTableText("");
  // Without a table a lookup gives empty text, unlike a key missing from a loaded table, which
  // gives the key itself.
  EXPECT_EQ(Localization::Get("lb_hint"), "");
  EXPECT_EQ(Localization::Get("lb_level"), "");
  EXPECT_EQ(LogCount("No localization data present"), 1);
  EXPECT_EQ(LogCount("Localization.csv line 1: the header row is missing"), 1);
  // Start-up still goes on: the initialisation finishes, with the reason.
  EXPECT_TRUE(LocalizationSettings::InitializationOperation().IsDone());
  EXPECT_NE(LocalizationSettings::InitializationOperation().error.find("line 1"), std::string::npos);
}

TEST_F(LocalizationTest, ABadLineIsLoggedAndTheRestOfTheTableServes) {
  Localization::SetTableText("Key,English,Persian\nlb_hint,Hints,راهنما\nbroken,\"x\nlb_level,Level {0},مرحله {0}\n");
  Localization::SetLanguage("English");
  EXPECT_EQ(Localization::Get("lb_hint"), "Hints");
  // Get returns the raw pattern. Filling in {0} is left to FormatText.
  EXPECT_EQ(Localization::Get("lb_level"), "Level {0}");
  EXPECT_EQ(LogCount("Localization.csv line 3: a quoted cell is never closed"), 1);
  EXPECT_EQ(LogCount("No localization data present"), 0);
  EXPECT_TRUE(LocalizationSettings::InitializationOperation().IsDone());
}

TEST_F(LocalizationTest, SwitchingPostsOnlyOnChangeAndFollowsTheLocale) {
  // Counting starts before the first switch, so the post made at start-up is included.
  CountLanguageChanges();
  GameHooks::Get().setLanguage("Persian");  // start-up
  // The first selection counts as a change even though Persian is also the default, so the count
  // goes from 0 to 1.
  EXPECT_EQ(languageChanges, 1);
  EXPECT_EQ(Localize("lb_hint"), "راهنما");

  GameHooks::Get().setLanguage("Persian");
  EXPECT_EQ(languageChanges, 1);  // the same language again: nothing

  // The direct call and the hook act on the same selection, so this is the second change.
  Localization::SetLanguage("English");
  EXPECT_EQ(languageChanges, 2);
  EXPECT_EQ(Localize("lb_hint"), "Hints");
  EXPECT_EQ(store().GetString(StringHelper::LANGUAGE), "English");
}

// The requested name and the active locale part ways here: language() reports Vietnamese, while
// the texts keep coming from English, the last locale that was found.
TEST_F(LocalizationTest, UnknownLanguageKeepsTheLocaleAndForgetsTheChoice) {
  Localization::SetLanguage("English");
  Localization::SetLanguage("Vietnamese");
  EXPECT_EQ(Localization::language(), "Vietnamese");
  // The stored choice is removed, not left at English. As the first test shows, a start without
  // one takes Persian.
  EXPECT_FALSE(store().HasKey(StringHelper::LANGUAGE));
  EXPECT_EQ(LocalizationSettings::SelectedLocale().name, "English");
  EXPECT_EQ(Localization::Get("lb_hint"), "Hints");
  EXPECT_EQ(Localization::LanguageIndex(), 0);
  EXPECT_EQ(LogCount("Language not found: Vietnamese"), 1);
}

TEST_F(LocalizationTest, HooksReportReadinessAndLookUpTexts) {
  EXPECT_TRUE(GameHooks::Get().localizationReady());
  // No language was chosen, so the default Persian pattern is used. The argument goes in as given,
  // so the digit stays ASCII.
  EXPECT_EQ(FormatText(Localize("lb_level"), {"3"}), "مرحله 3");
}

// A plain TEST without the fixture: it loads the shipped file into a table of its own and needs
// neither the store nor the hooks.
TEST(LocalizationContent, ShippedTableIsCompleteInBothLanguages) {
  LocalizationTable t;
  std::vector<std::string> problems;
  ASSERT_TRUE(t.LoadFile(tv::ContentPath("Localization.csv"), &problems)) << problems.front();
  // This must stop the test on a mismatch, because the loop below reads column 0 as English and
  // column 1 as Persian.
  ASSERT_EQ(t.languages(), (std::vector<std::string>{"English", "Persian"}));
  for (const char* key : {"gamename", "lb_level", "lb_day", "lb_share_title_1", "s_Noti", "s_NoConnect", "s_AdFailed",
                          "s_TryAgain", "s_make_game_better", "noti_play_1", "noti_play_2", "noti_play_3", "English",
                          "Persian", "ques_level_900", "hint_level_900", "tips_level_900"})
    EXPECT_TRUE(t.HasKey(key)) << key;
  for (const std::string& key : t.Keys()) {
    const std::string en = *t.Find(key, 0), fa = *t.Find(key, 1);
    EXPECT_FALSE(en.empty()) << key;
    EXPECT_FALSE(fa.empty()) << key;
    // Numbers in Persian texts are written in Persian digits; only placeholders are ASCII.
    std::string stripped = fa;
    // Each pass cuts one placeholder, both braces included. With the braces at bytes 11 and 13, 13
    // - 11 + 1 = 3 bytes go. Otherwise the digit in {0} would fail the check below.
    for (size_t at; (at = stripped.find('{')) != std::string::npos;) stripped.erase(at, stripped.find('}', at) - at + 1);
    EXPECT_EQ(stripped.find_first_of("0123456789"), std::string::npos) << key << ": " << fa;
    // The same placeholders in both languages.
    for (int i = 0; i < 4; ++i) {
      const std::string mark = "{" + std::to_string(i) + "}";
      // Only presence is compared, so a translation may reorder or repeat a placeholder.
      EXPECT_EQ(en.find(mark) != std::string::npos, fa.find(mark) != std::string::npos) << key << " " << mark;
    }
  }
}
