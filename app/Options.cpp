/*
 * Turns the argument list into one Options value and holds the help text. ParseOptions walks the
 * arguments from left to right, and options that take a value fetch it through a shared helper
 * that moves the walk on. Problems are reported only through the error field, which also ends the
 * walk, so the caller must look at it before using anything else. Combinations are not checked
 * here: main decides which mode wins when several are given.
 */
#include "app/Options.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/Utf8.h"

namespace {
// The null test comes first so that a missing value counts as a failed parse and never reaches the
// parser.
bool ParseNumber(const char* s, int* out) { return s && tv::ParseInt(s, out); }
}  // namespace

// One string literal joined from adjacent pieces, so the caller frees nothing. It is kept in step
// with ParseOptions by hand, and the defaults it quotes (540x960, seed 1) repeat the initialisers
// in Options.h.
const char* HelpText() {
  return "usage: tolvary [options]\n"
         "  --help                 this text\n"
         "  --version              the game's version and the content folder it reads\n"
         "  --headless             no window and no sound device (tests, servers)\n"
         "  --frames N             run N frames (1/60 s each), then quit\n"
         "  --screenshot FILE      after the last frame, save the screen as PNG\n"
         "  --size WxH             window or headless size in pixels (default 540x960)\n"
         "  --fullscreen           start in full screen (F11 switches)\n"
         "  --level N              start at level N of the registry (unlocking it)\n"
         "  --lang English|Persian start in this language\n"
         "  --data-dir DIR         where saves live (default $XDG_DATA_HOME/tolvary)\n"
         "  --content DIR          the content folder (default: the game's own)\n"
         "  --script FILE          play a script (headless), print one JSON line per game event\n"
         "                         (in a fresh save folder unless --data-dir is given)\n"
         "  --check-solutions DIR  play every level solution in DIR; fail naming each level\n"
         "                         that is not solved or has no solution. Each is played\n"
         "                         twice (the two event streams must match) and once after\n"
         "                         the reset button. DIR may be one .play file\n"
         "  --coverage-only        with --check-solutions DIR: only name the registry levels\n"
         "                         without a solution\n"
         "  --reset-only           with --check-solutions: play each solution only after the\n"
         "                         reset button (with --one-process run apart for the rest)\n"
         "  --one-process          with --check-solutions: play them one after another in one\n"
         "                         process; a solution that fails there is played alone, and\n"
         "                         one that passes alone is named as failing after the others\n"
         "  --restart-first        with --script: tap the reset button as the level starts\n"
         "  --validate             check the content (with --content DIR: that folder): every\n"
         "                         template, sprite, sound, font, text key, level text and text\n"
         "                         table line; lists each fault and fails when there is one\n"
         "  --monkey SECONDS       random input on every level for SECONDS of game time each\n"
         "                         (headless); fails when a level completes twice\n"
         "  --time-limit SECONDS   wall-clock bound of --monkey over all levels\n"
         "  --soak DIR             scripted play of the solutions in DIR until killed, printing\n"
         "                         every flushed progress value (crash-safety test)\n"
         "  --seed N               random seed of --monkey and --soak (default 1)\n"
         "  --exit-after-first-level-frame  quit once the first playable level frame is drawn\n"
         "  --dev                  developer shortcuts\n"
         "  --ads ok|nofill|offline how the stand-in advert network behaves\n"
         "In the game press F1 for the keys that stand in for the phone's senses.\n";
}

// Starts from the defaults in Options.h and overwrites a field for each option found, so a
// repeated option keeps its last value: "--level 3 --level 5" gives 5. After an error the other
// fields may be half filled.
Options ParseOptions(int argc, char** argv) {
  // Takes i by reference because the value is consumed here: the loop's own ++i then lands on the
  // next option. Whatever follows counts as the value, even text that starts with dashes.
  Options o;
  auto need = [&](int& i, const char* flag) -> const char* {
    if (i + 1 >= argc) {
      o.error = std::string(flag) + " needs a value";
      return nullptr;
    }
    return argv[++i];
  };
  // Index 0 is the program name. Testing the error on each turn keeps the first message from being
  // overwritten by a later one.
  for (int i = 1; i < argc && o.error.empty(); ++i) {
    const char* a = argv[i];
    const char* v = nullptr;
    // Names must match in full, so "--level=3" falls through to the unknown option branch; the
    // value has to be a separate argument.
    if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) o.help = true;
    else if (!std::strcmp(a, "--version")) o.version = true;
    else if (!std::strcmp(a, "--headless")) o.headless = true;
    else if (!std::strcmp(a, "--fullscreen")) o.fullscreen = true;
    else if (!std::strcmp(a, "--dev")) o.dev = true;
    else if (!std::strcmp(a, "--validate")) o.validate = true;
    else if (!std::strcmp(a, "--frames")) {
      // When the value is missing, v is null and the && stops there, which leaves the message from
      // need in place. Negative counts are refused, so -1 (run until quit) comes only from the
      // default.
      if ((v = need(i, a)) && (!ParseNumber(v, &o.frames) || o.frames < 0)) o.error = "--frames takes a whole number";
    } else if (!std::strcmp(a, "--level")) {
      // 0 is kept for "the level the player was on", so the smallest number accepted is 1. No
      // upper bound is checked here.
      if ((v = need(i, a)) && (!ParseNumber(v, &o.level) || o.level < 1)) o.error = "--level takes a level number";
    } else if (!std::strcmp(a, "--size")) {
      if ((v = need(i, a))) {
        const char* x = std::strchr(v, 'x');
        int w = 0, h = 0;
        // For "540x960", x points at the separator: the text before it is copied to get a
        // terminated "540", and x + 1 reads "960". Both go into locals first, so a refused size
        // leaves the defaults untouched. Limits are 90 to 8192 wide and 160 to 8192 high.
        if (!x || !ParseNumber(std::string(v, x).c_str(), &w) || !ParseNumber(x + 1, &h) || w < 90 || h < 160 ||
            w > 8192 || h > 8192)
          o.error = "--size takes WIDTHxHEIGHT, for example 540x960";
        else { o.width = w; o.height = h; }
      }
    } else if (!std::strcmp(a, "--screenshot")) { if ((v = need(i, a))) o.screenshot = v; }
    else if (!std::strcmp(a, "--data-dir")) { if ((v = need(i, a))) o.dataDir = v; }
    else if (!std::strcmp(a, "--content")) { if ((v = need(i, a))) o.contentDir = v; }
    else if (!std::strcmp(a, "--script")) { if ((v = need(i, a))) { o.script = v; o.headless = true; } }
    else if (!std::strcmp(a, "--check-solutions")) { if ((v = need(i, a))) { o.checkSolutions = v; o.headless = true; } }
    else if (!std::strcmp(a, "--coverage-only")) o.coverageOnly = true;
    else if (!std::strcmp(a, "--restart-first")) o.restartFirst = true;
    else if (!std::strcmp(a, "--reset-only")) o.resetOnly = true;
    else if (!std::strcmp(a, "--one-process")) o.oneProcess = true;
    else if (!std::strcmp(a, "--ads")) {
      if ((v = need(i, a))) {
        o.ads = v;
        // An empty value is refused too, so an empty o.ads means the option was not given, and
        // InstallEngine then leaves the advert setting alone.
        if (o.ads != "ok" && o.ads != "nofill" && o.ads != "offline") o.error = "--ads takes ok, nofill or offline";
      }
    } else if (!std::strcmp(a, "--lang")) {
      if ((v = need(i, a))) {
        o.lang = v;
        // The comparison is case-sensitive: "english" is an error.
        if (o.lang != "English" && o.lang != "Persian") o.error = "--lang takes English or Persian";
      }
    } else if (!std::strcmp(a, "--monkey")) {
      // Zero is refused because main enters this mode only when monkeySeconds is above 0.
      if ((v = need(i, a)) && (!tv::ParseFloat(v, &o.monkeySeconds) || o.monkeySeconds <= 0))
        o.error = "--monkey takes seconds";
      o.headless = true;
    } else if (!std::strcmp(a, "--time-limit")) {
      // The parser fills a float while timeLimit is a double, hence the local in between.
      float t = 0;
      if ((v = need(i, a)) && (!tv::ParseFloat(v, &t) || t <= 0)) o.error = "--time-limit takes seconds";
      o.timeLimit = t;
    } else if (!std::strcmp(a, "--soak")) {
      if ((v = need(i, a))) { o.soak = v; o.headless = true; }
    } else if (!std::strcmp(a, "--seed")) {
      // main casts the seed to uint32_t, where -1 would turn into 4294967295.
      if ((v = need(i, a)) && (!ParseNumber(v, &o.seed) || o.seed < 0)) o.error = "--seed takes a whole number";
    } else if (!std::strcmp(a, "--exit-after-first-level-frame")) o.exitAfterFirstLevelFrame = true;
    else o.error = std::string("unknown option ") + a + " (try --help)";
  }
  return o;
}
