/*
 * Opens an SDL renderer on a window or, headless, on a memory surface, and maps points between
 * output pixels, the logical screen and the world. Init chooses the target; each frame then runs
 * BeginFrame, the drawing, EndFrame. The mappings rest on the stored output size, logical size and
 * camera, so they give designed values before Init and follow a resize only once UpdateViewport
 * has run. Shutdown puts those designed values back, and Init itself uses it to start afresh and
 * to undo a failed start.
 */
#include "engine/render/Renderer.h"

#include "engine/platform/Screen.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Draw.h"
#include "engine/render/SpriteAtlas.h"

namespace tv {

// Clamping has to come before the cast: 1.2 would otherwise become 306 and wrap to 50 in a byte.
// Rounding sends 0.5 (127.5) to 128.
SDL_Color ToSdlColor(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f)); };
  return SDL_Color{b(c.r), b(c.g), b(c.b), b(c.a)};
}

Renderer& Renderer::Instance() {
  static Renderer r;
  return r;
}

// The default 1080x1920 members go through ComputeViewport, so Screen holds usable sizes even
// before Init.
Renderer::Renderer() { ComputeViewport(outW_, outH_); }
Renderer::~Renderer() = default;  // Shutdown is explicit: SDL may already be gone at exit.

bool Renderer::Init(bool headless, int widthPx, int heightPx, bool fullscreen, bool vsync) {
  // A second Init releases the first window and renderer. Shutdown leaves error_ alone, which is
  // why the failure paths below can call it and still report their message.
  Shutdown();
  error_.clear();
  headless_ = headless;
  fullscreen_ = false;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    // The hint must be set before the subsystem starts, since the driver is picked there. A driver
    // named in the environment takes precedence.
    if (headless && !SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error_ = std::string("cannot start video: ") + SDL_GetError();
      if (!headless) error_ += " (no display available? run with --headless)";
      Log::Error("[Render] " + error_);
      return false;
    }
    // Remembered so that Shutdown quits video only if this class started it.
    ownsVideo_ = true;
  }
  if (headless) {
    if (widthPx <= 0) widthPx = 540;
    if (heightPx <= 0) heightPx = 960;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // renderer_ is null after Shutdown, so this one test also catches a surface that could not be
    // created.
    if (!renderer_) {
      error_ = std::string("cannot create the headless renderer: ") + SDL_GetError();
      Log::Error("[Render] " + error_);
      Shutdown();
      return false;
    }
  } else {
    const char* driver = SDL_GetCurrentVideoDriver();
    // These drivers would open a window nobody can see, so windowed mode treats them as having no
    // display.
    if (driver && (!SDL_strcmp(driver, "dummy") || !SDL_strcmp(driver, "offscreen"))) {
      error_ = std::string("no display available (video driver \"") + driver + "\"); run with --headless";
      Log::Error("[Render] " + error_);
      Shutdown();
      return false;
    }
    if (widthPx <= 0 || heightPx <= 0) {
      // A 9:16 window that fits comfortably on the display.
      SDL_Rect usable{0, 0, 1280, 800};
      // The rectangle's starting values serve when the query fails. A usable height of 800 gives a
      // window of 720 by 405. Both sizes are replaced even if only one was missing.
      SDL_GetDisplayUsableBounds(0, &usable);
      heightPx = std::max(320, static_cast<int>(usable.h * 0.9f));
      widthPx = heightPx * 9 / 16;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow("Tolvary", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthPx, heightPx, flags);
    if (!window_) {
      error_ = std::string("cannot open a window: ") + SDL_GetError() + " (no display available? run with --headless)";
      Log::Error("[Render] " + error_);
      Shutdown();
      return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    // Falls back to software drawing, without the vsync request, when no accelerated renderer can
    // be made.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      error_ = std::string("cannot create a renderer: ") + SDL_GetError();
      Log::Error("[Render] " + error_);
      Shutdown();
      return false;
    }
    // fullscreen_ is still false here, so the toggle turns it on.
    if (fullscreen) ToggleFullscreen();
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  UpdateViewport();
  return true;
}

// Works on a half-built state too, as each handle is tested and then nulled. Textures go before
// the renderer, and the renderer before the surface or window it draws to.
void Renderer::Shutdown() {
  SpriteAtlas::Instance().Clear();  // textures belong to this renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  // The designed screen and camera again, for whoever starts the next renderer.
  ComputeViewport(static_cast<int>(kLogicalWidth), static_cast<int>(kLogicalHeight));
  SetCamera({0, 0}, kDefaultOrthoSize);
  // Comes last because the window and renderer need the video subsystem until they are destroyed.
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  ownsVideo_ = false;
  fullscreen_ = false;
}

void Renderer::ToggleFullscreen() {
  if (!window_) return;
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  UpdateViewport();
}

void Renderer::SetCamera(Vec2 center, float orthoSize) {
  camCenter_ = center;
  // The size is a divisor in the world mappings, so zero, negative, tiny and NaN values all fall
  // back to the default.
  camSize_ = orthoSize > 1e-4f ? orthoSize : kDefaultOrthoSize;
}

void Renderer::UpdateViewport() {
  // With neither surface nor renderer, the last known size is kept.
  int w = outW_, h = outH_;
  if (surface_) {
    w = surface_->w;
    h = surface_->h;
  } else if (renderer_) {
    SDL_GetRendererOutputSize(renderer_, &w, &h);
  }
  ComputeViewport(w, h);
}

void Renderer::ComputeViewport(int w, int h) {
  // At least one pixel each way keeps later divisions away from zero, for instance when a window
  // reports no area.
  outW_ = std::max(1, w);
  outH_ = std::max(1, h);
  // The logical screen covers the whole output: the designed 9:16 fits inside and the
  // screen grows along the longer side (taller phones, tablets), so there are no bars.
  Vec2 logical = Screen::FitToOutput(outW_, outH_);
  logicalW_ = logical.x;
  logicalH_ = logical.y;
  // Screen gets whole units, while logicalW_ and logicalH_ keep the fraction that the mappings
  // use.
  Screen::width = static_cast<int>(std::lround(logical.x));
  Screen::height = static_cast<int>(std::lround(logical.y));
  vp_ = SDL_FRect{0, 0, static_cast<float>(outW_), static_cast<float>(outH_)};
}

void Renderer::BeginFrame(Color clear) {
  if (!renderer_) return;
  // The game moves one camera (tv::Camera: shakes, pans); draw from where it is.
  SetCamera(Camera::position, Camera::orthographicSize);
  UpdateViewport();
  // Drops any render target or clip left from earlier drawing, so the clear reaches the whole
  // output.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Blending is off for the clear, so the colour replaces the old frame instead of mixing with it;
  // it is turned on again below for the sprites.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_Color c = ToSdlColor(clear);
  if (!FillOpaque(renderer_, vp_, c)) {
    // Used when FillOpaque returns false; alpha is forced to 255 whatever the clear colour holds.
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::EndFrame() {
  if (!renderer_) return;
  if (headless_) SDL_RenderFlush(renderer_);
  else SDL_RenderPresent(renderer_);
}

bool Renderer::SaveScreenshot(const std::string& path) {
  if (!renderer_) return false;
  bool ok = false;
  if (surface_) {
    // SDL queues draw commands, so they must be carried out before the surface is read.
    SDL_RenderFlush(renderer_);
    ok = IMG_SavePNG(surface_, path.c_str()) == 0;
  } else {
    // A window has no surface to read, so its pixels are copied into a temporary one. ok stays
    // false if the allocation or the read fails.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, outW_, outH_, 32, SDL_PIXELFORMAT_RGBA32);
    if (s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0)
      ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (s) SDL_FreeSurface(s);
  }
  if (!ok) Log::Error("[Render] cannot save screenshot \"" + path + "\": " + SDL_GetError());
  return ok;
}

// The camera centre lands mid-viewport and y flips. At 1080x1920 with size 5 a unit is 192 pixels,
// so with the camera at the origin (1, 2) maps to (732, 576).
Vec2 Renderer::WorldToPixel(Vec3 w) const {
  float ppu = PixelsPerWorldUnit();
  return {vp_.x + vp_.w * 0.5f + (w.x - camCenter_.x) * ppu, vp_.y + vp_.h * 0.5f - (w.y - camCenter_.y) * ppu};
}

// Exact inverse of WorldToPixel for x and y; the depth is lost and comes back as 0.
Vec3 Renderer::PixelToWorld(Vec2 px) const {
  float ppu = PixelsPerWorldUnit();
  return {camCenter_.x + (px.x - vp_.x - vp_.w * 0.5f) / ppu, camCenter_.y - (px.y - vp_.y - vp_.h * 0.5f) / ppu, 0.f};
}

// On a 540x960 output k is 0.5, so (100, 200) maps to (50, 860).
Vec2 Renderer::LogicalScreenToPixel(Vec2 s) const {
  float k = PixelsPerCanvasUnit();
  return {vp_.x + s.x * k, vp_.y + vp_.h - s.y * k};
}

Vec2 Renderer::PixelToLogicalScreen(Vec2 px) const {
  float k = PixelsPerCanvasUnit();
  return {(px.x - vp_.x) / k, (vp_.y + vp_.h - px.y) / k};
}

Vec2 Renderer::WindowToLogicalScreen(Vec2 pos) const {
  if (window_) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // On a 540-point window with 1080 output pixels, point 100 becomes pixel 200. Without a window
    // the position is taken as pixels already.
    if (ww > 0 && wh > 0) pos = {pos.x * outW_ / ww, pos.y * outH_ / wh};  // points -> pixels
  }
  return PixelToLogicalScreen(pos);
}

Vec3 Renderer::LogicalScreenToWorld(Vec2 s) const {
  // At the designed size this is 10 / 1920, so 192 canvas units to the right of the centre is one
  // world unit.
  float unitsPerCanvas = (2.f * camSize_) / logicalH_;
  return {camCenter_.x + (s.x - logicalW_ * 0.5f) * unitsPerCanvas,
          camCenter_.y + (s.y - logicalH_ * 0.5f) * unitsPerCanvas, 0.f};
}

Vec2 Renderer::WorldToLogicalScreen(Vec3 w) const {
  float canvasPerUnit = logicalH_ / (2.f * camSize_);
  return {logicalW_ * 0.5f + (w.x - camCenter_.x) * canvasPerUnit,
          logicalH_ * 0.5f + (w.y - camCenter_.y) * canvasPerUnit};
}

// WorldToPixel multiplied out, with the translation in elements 12 and 13; change both together.
// With the camera at y 1, 192 pixels a unit and a height of 1920, m[13] is 1152, and world y 1
// lands at 1152 - 192 = 960, the middle.
Mat4 Renderer::WorldToPixelMatrix() const {
  float ppu = PixelsPerWorldUnit();
  Mat4 m;
  m.m[0] = ppu;    // x -> x
  m.m[5] = -ppu;   // y -> -y
  m.m[12] = vp_.x + vp_.w * 0.5f - camCenter_.x * ppu;
  m.m[13] = vp_.y + vp_.h * 0.5f + camCenter_.y * ppu;
  return m;
}

}  // namespace tv
