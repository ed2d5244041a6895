// Play scripts: plain-text level solutions that drive the real input path headlessly at
// the fixed 60 Hz step. One command a line, '#' starts a comment:
//
//   level 12 | template Level_BalanceTheScale_1
//   wait 1.5                       game seconds
//   frames 3                       logic frames
//   tap A | press A | release A
//   drag A to B [in 0.5] | drag A by DX DY [in 0.5]     (DX DY in canvas units)
//   hold A 3.2
//   pinch A 0.5 [in 0.5]           two fingers about A, scale factor
//   touch N down A | touch N move A | touch N up
//   accel X Y Z | shake | turnover | upright | flat | tilt left|right|up|down
//   volume 0.3 | key Escape | type A 12
//   expect solved | expect not solved | expect wrong 2 | expect event COMPLETE_LEVEL
//   expect active A | expect inactive A | expect hint 1 | expect level 13
//   expect A.rotation -5 [±0.5]    also .position .localPosition .scale .active .sprite
//                                  .text .alpha .fill .interactable
//   expect A near B 0.2            world distance at most 0.2
//   seed 7 | lang English | store HINT 0 (the value is the rest of the line) | clock +86400 | ads ok|nofill|offline
//   shot out.png
//
// A (an object) is $field or $field[i] (a reference field of the level class), @path (from
// the level's template root), %Name (any object by name; %Name/child/path below it) or X,Y
// (a screen point, 1080x1920).
#pragma once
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
};

struct Result {
  bool ok = true;
  std::string failure;  // "line 7: expect solved: the level was not solved"
  bool solved = false;
};

// Runs the script; every game event is passed to `onEvent` as one JSON line.
Result Run(const Script& script, Game& game, const std::function<void(const std::string&)>& onEvent);

}  // namespace playscript
