// The one renderer of the game: an SDL window (portrait 9:16 at first, resizable to any
// shape without bars, HiDPI aware, F11 full screen) or, headless, a software renderer drawing into an RGBA
// surface of a fixed size. Both draw the same frame through the same SDL_Renderer.
//
// Coordinate spaces (all y-up except "pixels"):
//  - pixels: the renderer's output pixels, origin top-left, y down. In a HiDPI window
//    these are device pixels, not window points. The logical screen covers them all.
//  - logical screen: Screen::width x Screen::height canvas units (1080x1920 as designed;
//    1080 wide on taller outputs, 1920 tall on wider ones), origin bottom-left, y up (the
//    game's "screen" coordinates, what the MainCanvas covers).
//  - world: orthographic camera of size 5 (10 world units tall), 192 canvas units per
//    world unit, world origin at the screen centre (when the camera sits at 0,0), y up.
#pragma once
#include <SDL.h>

#include <string>

#include "engine/core/Math.h"

namespace tv {

class Renderer {
 public:
  // The designed logical screen (see Screen::FitToOutput for the real one).
  static constexpr float kLogicalWidth = 1080.f;
  static constexpr float kLogicalHeight = 1920.f;
  static constexpr float kCanvasUnitsPerWorldUnit = 192.f;
  static constexpr float kDefaultOrthoSize = 5.f;

  static Renderer& Instance();

  // Headless: a software renderer on a widthPx x heightPx RGBA surface, no window.
  // Window: an SDL window of widthPx x heightPx points (0 = pick a 9:16 size that fits the
  // display). Fails with a message (LastError()) when no display is available.
  bool Init(bool headless, int widthPx, int heightPx, bool fullscreen = false, bool vsync = true);
  void Shutdown();
  bool IsInitialised() const { return renderer_ != nullptr; }
  bool IsHeadless() const { return headless_; }
  const std::string& LastError() const { return error_; }

  SDL_Renderer* Sdl() const { return renderer_; }
  SDL_Window* Window() const { return window_; }
  SDL_Surface* HeadlessSurface() const { return surface_; }

  // Clears the whole output to `clear`.
  void BeginFrame(Color clear);
  // Presents (window) or flushes the drawing into the surface (headless).
  void EndFrame();
  // Writes the current output as a PNG. Call after EndFrame (or between draws).
  bool SaveScreenshot(const std::string& path);

  void ToggleFullscreen();
  bool IsFullscreen() const { return fullscreen_; }
  // Re-reads the output size and recomputes the logical screen; BeginFrame calls it, call it
  // also on SDL_WINDOWEVENT_SIZE_CHANGED if coordinates are needed before the next frame.
  void UpdateViewport();

  // Output size in pixels and the rectangle the logical screen covers (all of it).
  int OutputWidth() const { return outW_; }
  int OutputHeight() const { return outH_; }
  SDL_FRect Viewport() const { return vp_; }

  // Camera (orthographic, looking down -z). Size = half the visible height in world units.
  void SetCamera(Vec2 center, float orthoSize = kDefaultOrthoSize);
  Vec2 CameraCenter() const { return camCenter_; }
  float CameraSize() const { return camSize_; }

  float PixelsPerWorldUnit() const { return vp_.h / (2.f * camSize_); }
  float PixelsPerCanvasUnit() const { return vp_.h / logicalH_; }
  float LogicalWidth() const { return logicalW_; }
  float LogicalHeight() const { return logicalH_; }

  Vec2 WorldToPixel(Vec3 world) const;
  Vec3 PixelToWorld(Vec2 px) const;
  // Logical screen (1080x1920, origin bottom-left) <-> output pixels.
  Vec2 LogicalScreenToPixel(Vec2 screen) const;
  Vec2 PixelToLogicalScreen(Vec2 px) const;
  // A mouse position in window coordinates (points; SDL events) -> logical screen.
  Vec2 WindowToLogicalScreen(Vec2 windowPos) const;
  // Logical screen <-> world (independent of the output size).
  Vec3 LogicalScreenToWorld(Vec2 screen) const;
  Vec2 WorldToLogicalScreen(Vec3 world) const;
  // Affine map from world units to output pixels (y flipped), for drawing.
  Mat4 WorldToPixelMatrix() const;

 private:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  void ComputeViewport(int outW, int outH);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  bool headless_ = false;
  bool fullscreen_ = false;
  bool ownsVideo_ = false;
  std::string error_;
  int outW_ = 1080, outH_ = 1920;
  SDL_FRect vp_{0, 0, 1080, 1920};
  float logicalW_ = kLogicalWidth, logicalH_ = kLogicalHeight;
  Vec2 camCenter_{};
  float camSize_ = kDefaultOrthoSize;
};

// 0..1 float colour -> 8-bit SDL colour (clamped, rounded).
SDL_Color ToSdlColor(Color c);

}  // namespace tv
