// Play scripts: plain-text level solutions that drive the real input path headlessly at
// the fixed 60 Hz step. One command a line; '#' starts a comment (except a colour value,
// #rrggbb or #rrggbbaa); docs/play-scripts.md has the rules every solution follows.
//
//   level 12 | template Level_BalanceTheScale_1
//   wait 1.5                       game seconds (0 to 3600)
//   frames 3                       logic frames (a whole number, 0 to 216000)
//   tap A | press A | release A
//   drag A to B [in 0.5] | drag A by DX DY [in 0.5]     (DX DY in canvas units, y up)
//   hold A 3.2
//   pinch A 0.5 [in 0.5]           two fingers about A, scale factor
//   touch N down A | touch N move A | touch N up        (N a finger, 0 to 9)
//   accel X Y Z | shake | turnover | upright | flat | tilt left|right|up|down
//   volume 0.3 | key Escape | type A 12
//   key Space down | key Space up  a key held down across the lines between
//   expect solved | expect not solved | expect wrong 2 | expect event COMPLETE_LEVEL
//   expect count RIGHT 1           how many of an event since the level started
//   expect event POPUP_OPEN:RateBox  a popup's events also count as NAME:popup
//   expect active A | expect inactive A | expect hint 1 | expect level 13
//   expect A.rotation -5 [±0.5]    also .position .localPosition .anchoredPosition .scale
//                                  (1 to 3 numbers), .alpha .fill .value (a slider's
//                                  or a scrollbar's),
//                                  .active true|false .interactable true|false .sprite NAME
//                                  .text THE REST OF THE LINE
//   expect A.color #rrggbb[aa]     the graphic's colour (alpha compared only when given)
//   expect A.size 300 120 [±1]     as drawn, in canvas units (the rect times every scale)
//   expect A.enabled Button false  a component's enabled state, by type name
//   expect A above B               A is drawn after B (over it where they meet)
//   expect A near B 0.2            world distance at most 0.2
//   seed 7 | lang English | store HINT 0 (the value is the rest of the line) | clock +86400 | ads ok|nofill|offline
//   device-clock 09:05             the device's own clock (engine/platform/DeviceClock.h) shows
//                                  today at 09:05 and runs on with game time
//   shot out.png
//
// A (an object) is one of
//   $field, $field[i]     a reference field of the level class (a list takes an index)
//   @path                 from the level's template root (@Pans/Box1)
//   %Name                 by name: in the current level first, then anywhere in the scene
//   X,Y                   a point in canvas units from the screen centre, y up: the same
//                         numbers as the template "pos" of an object on the level's root
//                         (the level root stretches over the 1080x1920 canvas), so 0,0 is
//                         the middle of the screen and -540,-960 its bottom-left corner
// and $field, $field[i] and %Name may go on to a child: $field/child/grandchild, $list[2]/child.
// Objects being destroyed (a level just replaced by its reset) are never found.
//
// Numbers a line cannot mean (a wait of years, a negative count, NaN) are line errors.
// Every run seeds the random numbers with kDefaultSeed unless a "seed" line says otherwise;
// the seed applies again as each level starts and once it exists.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace playscript {

struct Line {
  int number = 0;
  std::string text;                // as written, for messages
  std::vector<std::string> words;  // split on white space; "..." keeps spaces
};

struct Script {
  std::vector<Line> lines;
};

// Parses and checks every line's command and argument count. False with a message
// ("line 3: unknown command 'tapp'") on the first bad line.
bool Parse(const std::string& text, Script* out, std::string* error);

// What the runner needs from the game.
struct Game {
  std::function<bool(int number)> startLevel;
  std::function<bool(const std::string& templateName)> startTemplate;
  std::function<tv::Component*()> level;  // the current level's component
  std::function<int()> levelNumber;       // registry number of the current level
  std::function<int()> hints;
  std::function<void(const std::string& language)> setLanguage;
  std::function<void(const std::string& mode)> setAds;  // ok | nofill | offline
  std::function<void(const std::string& key, const std::string& value)> setStore;
  std::function<bool(const std::string& file)> screenshot;
  std::function<tv::GameObject*()> resetButton;  // the in-level button that starts the level afresh
};

// The seed of every run's random numbers unless the script says "seed N".
constexpr int64_t kDefaultSeed = 1;

struct RunOptions {
  // Right after the first "level" or "template" line the reset button is tapped, and the
  // rest of the script plays on the fresh level object (a solution must hold after a reset).
  bool restartAfterStart = false;
};

struct Result {
  bool ok = true;
  std::string failure;  // "line 7: expect solved: the level was not solved"
  bool solved = false;
};

// Runs the script; every game event is passed to `onEvent` as one JSON line. A script without a
// `lang` line plays in Persian, the language the game starts in.
Result Run(const Script& script, Game& game, const std::function<void(const std::string&)>& onEvent,
           const RunOptions& options = {});

// Two runs' event streams (one JSON line an event): "" when they are the same, else the
// first event that differs ("event 4 differs between two runs: A then B").
std::string FirstDifference(const std::string& first, const std::string& second);

}  // namespace playscript
