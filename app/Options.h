// The game's command line.
#pragma once
#include <string>
#include <vector>

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool fullscreen = false;
  bool dev = false;
  bool validate = false;
  int frames = -1;  // -1: run until quit
  int width = 540, height = 960;
  int level = 0;    // 0: the level the player was on
  std::string screenshot;
  std::string dataDir;
  std::string contentDir;
  std::string script;
  std::string checkSolutions;  // a folder of .play files, or one
  bool coverageOnly = false;   // --check-solutions: only that every registry level has a solution
  bool resetOnly = false;      // --check-solutions: only the run after the reset button (the slow builds)
  bool oneProcess = false;     // --check-solutions: all in this process, one after another
  bool restartFirst = false;   // --script: tap the reset button right after the level starts
  std::string lang;
  std::string ads;  // ok | nofill | offline: how the stand-in advert network behaves
  float monkeySeconds = 0;  // > 0: random input on every registry level for this long each
  std::string soak;         // a folder of .play files: scripted play until killed
  int seed = 1;
  double timeLimit = 0;     // wall seconds for --monkey (0: none)
  bool exitAfterFirstLevelFrame = false;
  std::string error;  // set when the command line is wrong
};

Options ParseOptions(int argc, char** argv);
const char* HelpText();
