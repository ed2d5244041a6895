/*
 * Takes a screenshot into the data folder and can put the file on screen as a preview. Capture
 * builds a dated path, tries the device first and the renderer second, then starts a routine that
 * waits for the end of the frame before ScreenshotImage loads the file. The loaded pixels stay in
 * a surface the image owns; Draw turns them into a texture each time.
 */
#include "devtools/CaptureScreenshot.h"

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/render/Draw.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

bool ScreenshotImage::LoadFile(const std::string& file) {
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) return false;
  // Converting makes a new surface, so the loaded one is freed whatever the outcome.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!rgba) return false;
  surface_->reset(rgba);
  return true;
}

void ScreenshotImage::Clear() { surface_->reset(); }

void ScreenshotImage::Draw(tv::RenderContext& ctx) {
  SDL_Surface* s = surface_->get();
  if (!s || !ctx.sdl) return;
  // Made for each drawing and dropped at once: a developer's preview, never the renderer's
  // business to keep.
  SDL_Texture* tex = tv::CreateTexture(ctx.sdl, s);
  if (!tex) return;
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  tv::Vec2 px[4], uv[4];
  ctx.Corners(transform(), transform()->rect(), px);
  tv::FullUV(uv);
  tv::DrawQuad(tex, px, uv, ctx.Tint(color));
  SDL_DestroyTexture(tex);
}

std::string CaptureScreenshot::FileNameFor(const tv::DateTime& day) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "Screenshot %04d-%02d-%02d.png", day.Year(), day.Month(), day.Day());
  return buf;
}

bool CaptureScreenshot::Capture(ScreenshotImage* image) {
  path = (std::filesystem::path(tv::Device::DataDir()) / FileNameFor(tv::Clock::Now())).string();
  bool ok = tv::Device::CaptureScreen(path);
  if (!ok && tv::Renderer::Instance().Sdl()) ok = tv::Renderer::Instance().SaveScreenshot(path);
  if (!ok) {
    tv::Log::Warning("[Screenshot] | the screen could not be captured");
    return false;
  }
  tv::Log::Info("[Screenshot] | " + path);
  // The path goes by value because another Capture may change the member before the routine reads
  // it.
  if (image) tv::Routines::Start(this, ShowWhenWritten(tv::Ref<ScreenshotImage>(image), path));
  return true;
}

tv::Routine CaptureScreenshot::ShowWhenWritten(tv::Ref<ScreenshotImage> image, std::string file) {
  co_await tv::WaitEndOfFrame();
  // The Ref may have gone empty during the wait, when the image was destroyed.
  if (!image) co_return;
  if (!image->LoadFile(file)) tv::Log::Warning("[Screenshot] | cannot read " + file);
}

TOLVARY_COMPONENT(ScreenshotImage, tv::Graphic);
TOLVARY_COMPONENT(CaptureScreenshot, void, TV_FIELDS(path));
