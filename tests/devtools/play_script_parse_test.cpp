/*
 * Tests the play-script parser alone: no scene is built and no script is run. One long script must
 * be accepted with its line numbers and quoted words intact, and a table of bad scripts must be
 * refused with messages that say what was expected. Parse returns whether it succeeded and fills
 * either the script or the error text. Objects such as $theRock are not looked up at this stage,
 * so a line can parse without any object behind it.
 */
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
touch 2 move 0,-300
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
expect count RIGHT 1
expect $list[2]/Label.color #ff8800
expect $panel/Lid/Knob.color #ff880080 ±0.02
expect %Card.size 300 120 ±1
expect $a above $b
expect $btnGo.enabled Button false
expect %Volume.value 0.5
seed 7
lang English
store HINT 0
clock +86400
device-clock 09:05
ads offline
shot out.png
key Space down
key Space up
)";
  Script s;
  std::string err;
  ASSERT_TRUE(Parse(text, &s, &err)) << err;
  // One entry for each command below the opening comment. A new line in the text raises this
  // number, and one placed before the type command also shifts the index 20 used below.
  EXPECT_EQ(s.lines.size(), 46u);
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
      {"key Space sideways", "key takes a key name"},
      {"type $a \"unclosed", "a quote is not closed"},
      {"expect", "expect takes"},
      {"tilt sideways", "tilt takes left"},
      {"ads maybe", "ads takes ok"},
      {"device-clock 24:00", "device-clock takes HH:MM"},
      {"device-clock 9:5", "device-clock takes HH:MM"},
      {"device-clock 09", "device-clock takes HH:MM"},
      // Numbers a line cannot mean name the line.
      {"wait 1\nwait 99999999999", "line 2: wait takes seconds"},
      {"frames 99999999999999", "line 1: frames takes a count"},
      {"frames 2.5", "frames takes a count"},
      {"frames -1", "frames takes a count"},
      {"hold $a -1", "hold takes an object and seconds"},
      {"hold $a nan", "hold takes an object and seconds"},
      {"drag $a by 0 1e12", "drag takes"},
      {"drag $a to $b in 86400", "drag takes"},
      {"pinch $a 0", "pinch takes"},
      {"touch -1 up", "touch takes"},
      {"touch 99999999999 up", "touch takes"},
      {"level 0", "level takes a level number"},
      {"level 2.5", "level takes a level number"},
      {"seed -3", "seed takes a whole number"},
      {"volume 2", "volume takes 0 to 1"},
      {"expect wrong -1", "expect wrong takes a whole number"},
      {"expect count RIGHT", "expect takes"},
      {"expect count RIGHT 1.5", "expect count takes"},
      {"expect $a near $b -1", "near takes a distance"},
      {"expect $a.rotation 5 ±-1", "a tolerance is a number from 0"},
      // Expectations of what is shown take values of their kind.
      {"expect $a.color red", "color takes #rrggbb"},
      {"expect $a.color #ff88", "color takes #rrggbb"},
      {"expect $a.size 300", "size takes 2 numbers"},
      {"expect $a.size -3 4", "a size is not negative"},
      {"expect $a.enabled Button", "enabled takes a component type"},
      {"expect $a.enabled Button maybe", "enabled takes a component type"},
      {"expect $a.active yes", "active takes true or false"},
      {"expect $a.value", "value takes a value"},
      {"expect $a.colour #ffffff", "unknown property 'colour'"},
      {"expect $a above", "expect takes"},
  };
  for (const Case& c : cases) {
    // A new script and error text for each case, so that no message can be left over from the one
    // before.
    Script s;
    std::string err;
    EXPECT_FALSE(Parse(c.text, &s, &err)) << c.text;
    // Looks for a part of the message, so the wording around it may change; the cases that begin
    // with "line" also fix which line is blamed.
    EXPECT_NE(err.find(c.expect), std::string::npos) << c.text << " -> " << err;
  }
}
