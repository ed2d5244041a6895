// The contact sheet: every level of the registry at its start, one PNG, labelled with its
// number and class. For looking at the whole game at once, in either language.
//
//   tolvary_contact_sheet OUT.png [--lang English|Persian] [--columns N] [--seconds S] [--levels A-B] [--size WxH]
//   --levels keeps the registry numbers A to B; --size renders each level at that screen shape.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/DataManager.h"
#include "core/GameController.h"
#include "core/GameHooks.h"
#include "boot/Boot.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/platform/PrefStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  std::string out, lang = "English";
  int columns = 8;
  float seconds = 1.0f;
  int first = 1, last = 1 << 30, w = 540, h = 960;
  // Splits at the first separator and needs a whole number on both sides: "3-12" gives 3 and 12,
  // and "3" alone fails. It may have written the first number before it fails, which does no harm
  // because a failure ends the run with the usage text.
  auto pair = [](const std::string& v, int* a, int* b, char sep) {
    size_t at = v.find(sep);
    return at != std::string::npos && tv::ParseInt(v.substr(0, at), a) && tv::ParseInt(v.substr(at + 1), b);
  };
  bool bad = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // An option that comes last, without its value, matches none of these branches and ends in
    // bad, as does a second plain argument after the output name.
    if (a == "--lang" && i + 1 < argc) lang = argv[++i];
    else if (a == "--columns" && i + 1 < argc) tv::ParseInt(argv[++i], &columns);
    else if (a == "--seconds" && i + 1 < argc) tv::ParseFloat(argv[++i], &seconds);
    else if (a == "--levels" && i + 1 < argc) bad |= !pair(argv[++i], &first, &last, '-') || first > last;
    else if (a == "--size" && i + 1 < argc) bad |= !pair(argv[++i], &w, &h, 'x');
    else if (out.empty() && a[0] != '-') out = a;
    else bad = true;
  }
  if (bad || w < 90 || h < 90 || w > 4096 || h > 4096) {
    std::fprintf(stderr, "usage: %s\n", "tolvary_contact_sheet OUT.png [--lang English|Persian] [--columns N] [--seconds S] [--levels A-B] [--size WxH]");
    return 2;
  }
  if (out.empty() || columns < 1) { std::fprintf(stderr, "tolvary_contact_sheet: name the output PNG\n"); return 2; }
  // The last argument 0 keeps a driver the caller has already chosen in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  tv::Renderer& r = tv::Renderer::Instance();
  if (!r.Init(true, w, h)) { std::fprintf(stderr, "%s\n", r.LastError().c_str()); return 1; }

  std::error_code ec;
  // mkdtemp replaces the X's in place, so it needs a writable buffer. dir points into tmpl, which
  // therefore has to live until the folder is removed at the end.
  std::string tmpl = (fs::temp_directory_path(ec) / "tolvary-sheet-XXXXXX").string();
  char* dir = mkdtemp(tmpl.data());
  if (!dir || !tv::PrefStore::Instance().Open(dir)) return 1;
  InstallGame(true);
  GameRoots roots = StartHeadlessGame();
  // Set before the first level starts, so that each level is built and drawn in the chosen
  // language.
  GameHooks::Get().setLanguage(lang);
  GameController* gc = roots.controller;
  // A copy, so sorting and filtering leave the controller's registry as it is.
  std::vector<DataLevel> rows = gc->Levels().lsLevel;
  std::sort(rows.begin(), rows.end(), [](const DataLevel& a, const DataLevel& b) { return a.ID < b.ID; });
  rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const DataLevel& d) { return d.ID < first || d.ID > last; }),
             rows.end());

  // With the default 540x960 screen a picture is 216x384. Both sides shrink by the same 2/5, so
  // the shape is kept apart from rounding.
  const int tw = w * 2 / 5, th = h * 2 / 5, label = 44, pad = 12;
  // Rounds up so that a last, partly filled row gets its space: 20 levels in 8 columns give 27 / 8
  // = 3 rows.
  const int rowsN = (static_cast<int>(rows.size()) + columns - 1) / columns;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * (tw + pad) + pad, rowsN * (th + label + pad) + pad, 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 58, 60, 78));
  tv::TextStyle style;
  style.sizePx = 17;
  style.color = tv::Color::White();
  style.hAlign = tv::HAlign::Left;
  int i = 0;
  for (const DataLevel& row : rows) {
    DataManager::SetLevelUnlocked(row.ID);
    gc->StartLevel(row.ID);
    // The picture shows the level after this much world time, not its very first frame.
    tv::World::Get().AdvanceSeconds(seconds);
    r.BeginFrame({0.96f, 0.94f, 0.90f, 1});
    tv::RenderSystem::Draw();
    r.EndFrame();
    // With the defaults a cell is 228 wide and 440 high, so tile 9 stands in column 1, row 1, at
    // 240, 452. Its picture starts 44 lower, under the caption.
    int cx = pad + (i % columns) * (tw + pad), cy = pad + (i / columns) * (th + label + pad);
    SDL_Rect dst{cx, cy + label, tw, th};
    SDL_BlitScaled(r.HeadlessSurface(), nullptr, sheet, &dst);
    std::string caption = std::to_string(row.ID) + "  " + row.PrefabName;
    // Without a rendered text the tile keeps its picture and goes without a caption.
    if (SDL_Surface* t = tv::RenderText(caption, style, tw, label)) {
      SDL_Rect at{cx, cy, tw, label};
      SDL_BlitSurface(t, nullptr, sheet, &at);
      SDL_FreeSurface(t);
    }
    ++i;
  }
  int rc = IMG_SavePNG(sheet, out.c_str()) == 0 ? 0 : 1;
  if (rc) std::fprintf(stderr, "tolvary_contact_sheet: could not write %s\n", out.c_str());
  else std::printf("%s: %d levels (%s)\n", out.c_str(), i, lang.c_str());
  SDL_FreeSurface(sheet);
  // The world's objects go while the store and the renderer are still up, and the store is closed
  // before its folder is deleted.
  tv::World::Get().Clear();
  tv::PrefStore::Instance().Close();
  fs::remove_all(dir, ec);
  r.Shutdown();
  SDL_Quit();
  return rc;
}
