// The game's robustness modes and what the benches share with them.
//
//  - Monkey: random taps, drags, pinches, holds, shakes, turn-overs, tilts and keys on every
//    registry level for a bounded time. Counts COMPLETE_LEVEL per level object: a level object
//    that completes twice is a fault (exit 1).
//  - Soak: scripted play that never ends (the level solutions in a loop, with flushed writes
//    of its own in between), reporting every flushed value of the player's progress on
//    stdout, so a test can kill it at any moment and compare the store with the report.
//
// Soak report lines (one per line, written unbuffered):
//   ready                           the game has started
//   will hint|level|highest V       a flushed write of V is about to happen
//   will passed N 0|1               the same for level N's passed flag
//   state H C U P                   the progress as flushed: hints, current level, highest
//                                   unlocked level, passed level ids ("1,4,7" or "-")
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "devtools/PlayScript.h"

class GameController;

namespace quality {

struct MonkeyOptions {
  float secondsPerLevel = 5;  // game time of random input on each level (frames = 60 x seconds)
  uint32_t seed = 1;
  double timeLimit = 0;       // wall seconds for all levels together (0: none), shared equally
};
// Needs the preference store open. Prints one line per level and a summary; returns 0 when
// no level object completed twice, 1 when one did, 2 when the game could not start.
int RunMonkey(const MonkeyOptions& options);

struct SoakOptions {
  std::string scriptDir;  // the level solutions (<Template>.play); may be empty
  uint32_t seed = 1;
};
// Runs until killed. Needs the preference store open.
int RunSoak(const SoakOptions& options);

// The player's progress as the store holds it.
struct Progress {
  int hint = 0, currentLevel = 0, highestUnlocked = 0;
  std::vector<int> passed;  // registry level ids whose flag is set, ascending
  bool operator==(const Progress&) const = default;
};
// Reads the store; `levelIds` are the levels whose passed flag counts.
Progress ReadProgress(const std::vector<int>& levelIds);
std::string FormatProgress(const Progress& p);  // "state H C U P"
bool ParseProgress(const std::string& line, Progress* out);

// A play-script game bound to the controller: scripts start any registry level (unlocking
// it), and a template outside the registry plays as one more level after the last.
playscript::Game ScriptGame(GameController* gc);
// Closes every open popup (a level's congratulations, the day's reward...) and advances two
// frames, as a player would before going on: a next solution's taps would land on them.
void ClosePopups();
// For a run of many solutions in one process: KeepSaveAsBooted, once the game has booted,
// keeps a copy of the save as it is then; BetweenSolutions, before each next solution, closes
// the popups, puts that copy back (the hints, the progress, the days as a fresh start has
// them) and keeps the lucky chest away as for a solution played alone. What then differs from
// playing it alone is the process's own state, not the player's save.
void KeepSaveAsBooted();
void BetweenSolutions();

// The registry levels' templates in registry order, and the solution file of each that has
// one in `scriptDir` ("" when none).
struct LevelScript {
  int id = 0;
  std::string templateName;
  std::string script;
};
std::vector<LevelScript> RegistryScripts(const std::string& scriptDir);

// Start watching level starts (call before the game boots); then LevelInteractive() is true
// once the current level object has run its first frame and play is on: the first frame
// drawn after that is the first interactive level frame.
void WatchLevelStarts();
bool LevelInteractive();

}  // namespace quality
