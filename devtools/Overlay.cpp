/*
 * Keeps one shared State of end times in SDL milliseconds: the device callbacks set them, and the
 * per-frame draw shows each item until its time has passed. The draw also polls for due
 * notifications, so banners appear only while frames are being drawn. Positions are in design
 * units, shifted to the centre of the real screen and turned into output pixels just before
 * drawing.
 */
#include "devtools/Overlay.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Screen.h"
#include "engine/render/Draw.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"

namespace {

// Each "until" is an SDL_GetTicks value; 0 means nothing to show, since no tick count is below it.
struct State {
  uint32_t vibrateUntil = 0;
  uint32_t volumeUntil = 0;
  float volume = 0;
  uint32_t bannerUntil = 0;
  std::string banner;
  uint32_t nextPoll = 0;
};
State& S() {
  static State s;
  return s;
}

// A rect in the designed 1080x1920 screen (origin bottom-left), centred in the real screen
// (taller or wider), as output pixels.
void ScreenRect(float x, float y, float w, float h, tv::Vec2 out[4]) {
  tv::Renderer& r = tv::Renderer::Instance();
  x += (tv::Screen::width - tv::Screen::kDesignWidth) * 0.5f;
  y += (tv::Screen::height - tv::Screen::kDesignHeight) * 0.5f;
  // Corners run bottom-left, bottom-right, top-right, top-left. Label pairs them by index with the
  // texture corners from FullUV.
  out[0] = r.LogicalScreenToPixel({x, y});
  out[1] = r.LogicalScreenToPixel({x + w, y});
  out[2] = r.LogicalScreenToPixel({x + w, y + h});
  out[3] = r.LogicalScreenToPixel({x, y + h});
}

void Box(float x, float y, float w, float h, tv::Color c) {
  tv::Vec2 q[4];
  ScreenRect(x, y, w, h, q);
  tv::DrawSolidQuad(q, c);
}

void Label(const std::string& text, float x, float y, float w, float h, float size, tv::HAlign align) {
  tv::Renderer& r = tv::Renderer::Instance();
  float k = r.PixelsPerWorldUnit() / 192.f;  // pixels per logical unit
  tv::TextStyle style;
  // Text is rendered at output pixel size rather than stretched; adding 0.5 rounds to nearest, so
  // 40 units at k 0.75 give 30 pixels.
  style.sizePx = static_cast<int>(size * k + 0.5f);
  style.color = tv::Color::White();
  style.hAlign = align;
  style.vAlign = tv::VAlign::Middle;
  int bw = static_cast<int>(w * k), bh = static_cast<int>(h * k);
  if (bw <= 0 || bh <= 0 || style.sizePx <= 0) return;
  SDL_Texture* t = tv::TextCache::Get(r.Sdl(), text, style, bw, bh);
  if (!t) return;
  tv::Vec2 q[4], uv[4];
  ScreenRect(x, y, w, h, q);
  tv::FullUV(uv);
  tv::DrawQuad(t, q, uv, tv::Color::White());
}

}  // namespace

void InstallDesktopOverlay() {
  // Short buzzes are held for at least 150 ms, or a 20 ms one would be gone after a frame or two.
  tv::Device::SetVibrationCueCallback([](int ms) { S().vibrateUntil = SDL_GetTicks() + static_cast<uint32_t>(ms < 150 ? 150 : ms); });
  tv::Device::SetVolumeBarCallback([](float v) {
    S().volume = v;
    S().volumeUntil = SDL_GetTicks() + 1500;
  });
  tv::Notifications::SetShowCallback([](const tv::Notifications::Notification& n) {
    S().banner = n.title.empty() ? n.body : n.title + "\n" + n.body;
    S().bannerUntil = SDL_GetTicks() + 4000;
  });
}

void DrawDesktopOverlay() {
  State& s = S();
  uint32_t now = SDL_GetTicks();
  if (now >= s.nextPoll) {
    tv::Notifications::PollNow();
    s.nextPoll = now + 1000;
  }
  if (now < s.vibrateUntil) {
    // The phone would buzz: a pulsing frame round the screen.
    tv::Color c{1.f, 0.45f, 0.35f, 0.85f};
    // Hugging the real screen's edges, whatever its shape.
    const float ox = (tv::Screen::width - tv::Screen::kDesignWidth) * 0.5f;
    const float oy = (tv::Screen::height - tv::Screen::kDesignHeight) * 0.5f;
    const float W = static_cast<float>(tv::Screen::width), H = static_cast<float>(tv::Screen::height);
    // Box adds the centring offset, so it is taken off here: on a screen 120 units wider than the
    // design, ox is 60 and x = -60 lands on the real left edge.
    Box(-ox, -oy, W, 14, c);
    Box(-ox, H - 14 - oy, W, 14, c);
    Box(-ox, -oy, 14, H, c);
    Box(W - 14 - ox, -oy, 14, H, c);
  }
  if (now < s.volumeUntil) {
    Box(990, 660, 60, 600, {0.1f, 0.1f, 0.15f, 0.8f});
    // The bar grows upwards from its foot: a volume of 0.5 gives a height of 290.
    Box(1000, 670, 40, 580 * tv::Clamp01(s.volume), {0.55f, 0.85f, 1.f, 1.f});
  }
  if (now < s.bannerUntil) {
    Box(40, 1640, 1000, 220, {0.12f, 0.12f, 0.18f, 0.92f});
    Label(s.banner, 80, 1650, 920, 200, 40, tv::HAlign::Left);
  }
  if (tv::Input::helpVisible) {
    // Two columns: the key, then what it does (a line is "KEY<two or more spaces>WHAT").
    std::vector<std::string> lines = tv::Input::HelpLines();
    const float row = 100, bottom = 160, height = 80 + row * static_cast<float>(lines.size());
    Box(40, bottom, 1000, height, {0.08f, 0.08f, 0.12f, 0.9f});
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string& l = lines[i];
      size_t gap = l.find("  ");
      std::string key = gap == std::string::npos ? l : l.substr(0, gap);
      std::string what = gap == std::string::npos ? "" : l.substr(l.find_first_not_of(' ', gap));
      // With three lines the panel is 380 high, so the rows start at 400, 300 and 200, leaving 40
      // units free above and below.
      float y = bottom + height - 40 - row * static_cast<float>(i + 1);  // y runs up: first line on top
      Label(key, 70, y, 330, row, 30, tv::HAlign::Left);
      Label(what, 410, y, 610, row, 30, tv::HAlign::Left);
    }
  }
}
