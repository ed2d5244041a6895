// Font files by family and pixel size, opened once and cached.
//
// A family maps to three faces: Noto Sans for Latin text, Noto Sans Arabic for Persian and
// Arabic, and Noto Color Emoji. The directory defaults to the system Noto folder and is
// overridden by the environment variable TOLVARY_FONT_DIR (or SetDirectory, which wins).
// A missing font is logged once with tv::Log::Error and Get returns nullptr; callers draw
// nothing for that face instead of crashing.
#pragma once
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace tv {

enum class FontFace { Latin, Arabic, Emoji };

namespace Fonts {

// The emoji font only has one bitmap strike: this many pixels per em, glyphs 136x128.
constexpr int kEmojiStrikePx = 109;
constexpr int kEmojiCellW = 136;
constexpr int kEmojiCellH = 128;

// Opens (or returns the cached) font. family is "regular" or "bold" (anything else is treated
// as "regular" with a warning). For FontFace::Emoji the size is ignored: the one strike is
// returned. The pointer stays valid until Clear() or until the cache evicts it: use it right
// away and ask again next time instead of keeping it.
TTF_Font* Get(const std::string& family, int sizePx, FontFace face);

// File name of a face, e.g. "NotoSansArabic-Bold.ttf".
std::string FileName(const std::string& family, FontFace face);
// The folder fonts are read from (with a trailing '/').
std::string Directory();
// Overrides the folder for this process; "" goes back to TOLVARY_FONT_DIR / the default.
void SetDirectory(const std::string& dir);

// Closes every cached font (and forgets which missing files were already reported).
void Clear();
// Clear() and TTF_Quit() if Fonts started SDL_ttf.
void Shutdown();

}  // namespace Fonts
}  // namespace tv
