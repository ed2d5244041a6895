#include <gtest/gtest.h>

#include "devtools/PlayScript.h"

using playscript::Parse;
using playscript::Script;

TEST(PlayScriptParse, AcceptsEveryCommandForm) {
  const char* text = R"(# a solution
level 12
template Level_BalanceTheScale_1
wait 1.5
frames 3
tap $theRock
press $button
release $button
drag $dragUI1 to $posEat in 0.5
drag $dragUI1 by 0 -600
hold $pig 3.2
pinch $mouse 0.5 in 0.5
touch 2 down $cat
touch 2 move 540,960
touch 2 up
accel 0 0 -1
shake
turnover
tilt left
volume 0.3
key Escape
type $inputField "12 34"
expect solved
expect not solved
expect wrong 2
expect event COMPLETE_LEVEL
expect active $objDone
expect hint 1
expect level 13
expect $Can.rotation -5 ±0.5
expect $key near $lock 0.2
seed 7
lang English
store HINT 0
clock +86400
ads offline
shot out.png
)";
  Script s;
  std::string err;
  ASSERT_TRUE(Parse(text, &s, &err)) << err;
  EXPECT_EQ(s.lines.size(), 36u);
  EXPECT_EQ(s.lines[0].number, 2) << "comments and blank lines are skipped, numbers kept";
  EXPECT_EQ(s.lines[20].words.back(), "12 34") << "quotes keep spaces";
}

TEST(PlayScriptParse, RejectsBadLinesNamingTheLine) {
  struct Case { const char* text; const char* expect; };
  const Case cases[] = {
      {"tapp $x", "line 1: unknown command 'tapp'"},
      {"level\n", "line 1: level takes a level number"},
      {"wait -1", "wait takes seconds"},
      {"wait ۱٫۵\ndrag $a sideways $b", "line 2: drag takes"},
      {"key NoSuchKey", "key takes a key name"},
      {"type $a \"unclosed", "a quote is not closed"},
      {"expect", "expect takes"},
      {"tilt sideways", "tilt takes left"},
      {"ads maybe", "ads takes ok"},
  };
  for (const Case& c : cases) {
    Script s;
    std::string err;
    EXPECT_FALSE(Parse(c.text, &s, &err)) << c.text;
    EXPECT_NE(err.find(c.expect), std::string::npos) << c.text << " -> " << err;
  }
}
