// The browser build's libraries, linked by path and run under node: each one starts and does
// one real piece of work (Persian text shaped and drawn, an SVG rasterised, a sound mixed
// linked, a database written, a body falling, a paragraph reordered).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <box2d/box2d.h>
#include <fribidi.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>

static int passes = 0, fails = 0;
static void check(bool ok, const char* what) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
  ++(ok ? passes : fails);
}

int main() {
  check(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0, "SDL starts");

  check(TTF_Init() == 0, "SDL_ttf starts");
  TTF_Font* font = TTF_OpenFont("/fonts/NotoSansArabic-Regular.ttf", 32);
  check(font != nullptr, "the Arabic font opens");
  if (font) {
    TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
    TTF_SetFontScriptName(font, "Arab");
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, "مرحله ۱", SDL_Color{0, 0, 0, 255});
    check(s && s->w > 20 && s->h > 20, "Persian text is shaped and drawn");
    if (s) SDL_FreeSurface(s);
    TTF_CloseFont(font);
  }

  const char* svg = "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><rect width='16' height='16' fill='#ff0000'/></svg>";
  SDL_RWops* rw = SDL_RWFromConstMem(svg, static_cast<int>(std::strlen(svg)));
  SDL_Surface* img = IMG_Load_RW(rw, 1);
  check(img && img->w == 16, "SDL_image rasterises an SVG");
  if (img) SDL_FreeSurface(img);

  // Under node there is no audio device (and without threads no dummy one): linked only.
  check(Mix_Linked_Version()->major == 2, "SDL_mixer links");

  sqlite3* db = nullptr;
  bool dbOk = sqlite3_open(":memory:", &db) == SQLITE_OK &&
              sqlite3_exec(db, "create table kv(k text primary key, v); insert into kv values('CurrentLevel', 2);",
                           nullptr, nullptr, nullptr) == SQLITE_OK;
  check(dbOk, "SQLite writes a table");
  sqlite3_close(db);

  b2World world(b2Vec2(0, -9.81f));
  b2BodyDef def;
  def.type = b2_dynamicBody;
  b2Body* body = world.CreateBody(&def);
  b2CircleShape circle;
  circle.m_radius = 0.5f;
  body->CreateFixture(&circle, 1);
  for (int i = 0; i < 50; ++i) world.Step(0.02f, 8, 3);
  check(body->GetPosition().y < -4, "Box2D lets a body fall");

  const FriBidiChar text[] = {0x0633, 0x0644, 0x0627, 0x0645, ' ', 'A', 'B'};
  FriBidiCharType types[7];
  FriBidiLevel levels[7];
  FriBidiParType dir = FRIBIDI_PAR_ON;
  fribidi_get_bidi_types(text, 7, types);
  check(fribidi_get_par_embedding_levels(types, 7, &dir, levels) != 0 && dir == FRIBIDI_PAR_RTL,
        "FriBidi finds a right-to-left paragraph");

  TTF_Quit();
  SDL_Quit();
  std::printf("%d passed, %d failed\n", passes, fails);
  return fails ? 1 : 0;
}
