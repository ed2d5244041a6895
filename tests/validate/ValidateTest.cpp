// The content check on a small content folder of its own (tests/validate/content): one sound
// level, and one level and one popup with a fault of each kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/Validate.h"
#include "engine/core/Paths.h"
#include "engine/core/Template.h"

namespace {

// Points the game at another content folder for one test (templates are cached by path).
class ScopedContent {
 public:
  explicit ScopedContent(const std::string& dir) : old_(tv::ContentRoot()) {
    tv::Templates::ClearCache();
    tv::SetContentRoot(dir);
  }
  ~ScopedContent() {
    tv::Templates::ClearCache();
    tv::SetContentRoot(old_);
  }

 private:
  std::string old_;
};

}  // namespace

TEST(ValidateContent, NamesEveryFaultWithItsFileObjectAndField) {
  ScopedContent content(std::string(TOLVARY_TEST_DIR) + "/validate/content");
  const std::vector<std::string> errors = quality::ValidateContent();
  const std::vector<std::string> expected = {
      // The broken line is left out; the tip on the next line still counts.
      "texts/tap.csv line 7: text after the closing quote of a cell",
      // Two spellings of one word: the ezafe after he.
      "Localization.csv line 3: lb_daily: the ezafe after he is written \u0647\u0654, not \u0647\u200c\u06cc: "
      "\u062c\u0627\u06cc\u0632\u0647\u200c\u06cc \u0631\u0648\u0632\u0627\u0646\u0647",
      "Levels/Level_Faulty: Level_Faulty/Same: field 'onClick': no component on @ has a method 'OnClickNowhere'",
      "UI/Box: Box/Mute: a Button without its click sound (PlaySoundOnClick)",
      // The template does not load, and its texts are still checked.
      "texts/tap.csv line 6: hint_level_2 (level 2): the Persian text is empty",
      "Levels/Level_Faulty: Level_Faulty/Iron: field 'sprite': no sprite 'no_such_sprite' (sprites/no_such_sprite.svg "
      "or .png, emoji:X or shape:...)",
      "UI/Box: Box: field 'sound': no sound 'chime' (sounds/chime.wav or .ogg, or a built-in one)",
      "UI/Box: Box/Title: field 'font': no font 'italic' (\"regular\" or \"bold\")",
      "UI/Box: Box/Title: field 'key': no text 'lb_missing' in the text tables",
  };
  // Level_Good (a file sprite, an emoji, a bold font, a text key, wired methods, all three
  // texts in both languages) gives none.
  EXPECT_EQ(errors, expected);
}

TEST(ValidateContent, MissingTemplateAndTextsOfARegistryRow) {
  ScopedContent content(std::string(TOLVARY_TEST_DIR) + "/validate/missing");
  EXPECT_EQ(quality::ValidateContent(),
            (std::vector<std::string>{
                "levels.json: level 1: no template Levels/Level_Nowhere.json",
                "levels.json: level 1 (Level_Nowhere): text 'ques_level_7' is missing from the text tables",
                "levels.json: level 1 (Level_Nowhere): text 'hint_level_7' is missing from the text tables",
                "levels.json: level 1 (Level_Nowhere): text 'tips_level_7' is missing from the text tables",
            }));
}
