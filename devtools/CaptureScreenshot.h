// Saves a screenshot to the data folder and shows it in an image (a developer aid).
//
//   capture->Capture(preview);   // "<data folder>/Screenshot 2024-06-01.png", then shown in preview
#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Graphic.h"

// A picture read from a file (not from the content folder), drawn over its rect.
class ScreenshotImage : public tv::Graphic {
 public:
  // Reads a PNG; false (and nothing shown) when it cannot be read.
  bool LoadFile(const std::string& path);
  void Clear();
  bool HasPicture() const { return static_cast<bool>(*surface_); }
  int pictureWidth() const { return *surface_ ? (*surface_)->w : 0; }
  int pictureHeight() const { return *surface_ ? (*surface_)->h : 0; }

  void Draw(tv::RenderContext& ctx) override;

 private:
  struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  tv::RuntimeOnly<std::unique_ptr<SDL_Surface, FreeSurface>> surface_;
};

class CaptureScreenshot : public tv::Component {
 public:
  std::string path;

  // The file name for today (the game's clock).
  static std::string FileNameFor(const tv::DateTime& day);
  // Captures the screen to `path` and, at the end of the frame, shows the file in `image`.
  // False when the capture could not be made.
  bool Capture(ScreenshotImage* image);

 private:
  tv::Routine ShowWhenWritten(tv::Ref<ScreenshotImage> image, std::string file);
};
