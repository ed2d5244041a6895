// Art made before it is first drawn. A level's sprites are planned on the main thread (the
// textures its Graphics will ask for, at the sizes they will be drawn), rasterised on a
// worker thread, and offered to the atlas, which turns them into textures at the start of a
// frame within a small slice of time, or at once when a draw asks for one first.
//
// What is drawn never depends on how far the worker got: a texture that is not ready is made
// on the spot, as it always was, and one made ahead has the same pixels (SpriteAtlas::Make).
// PNG and emoji go through libraries that are not safe off the main thread: they are made in
// the frame slice instead, and so are texts (QueueMainTask).
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/SpriteAtlas.h"

namespace tv {

class GameObject;
class Transform;
struct RenderContext;

// One texture a Graphic asks the atlas for when it is drawn: Get, or GetExact when `exact`.
struct SpriteRequest {
  std::string name;
  float w = 0, h = 0;
  bool exact = false;
};

// The requests of every Graphic under root as it stands (root itself may be inactive; below
// it, inactive objects are left out, as the render pass leaves them out).
void CollectSpriteRequests(GameObject* root, const RenderContext& ctx, std::vector<SpriteRequest>* out);

class SpritePrefetch {
 public:
  static SpritePrefetch& Instance();
  // Main thread. Queues the jobs of these requests that the atlas has not got.
  void Queue(const std::vector<SpriteRequest>& requests);
  // Main thread. Lays out a copy of a template under `parent` (inactive, never woken, gone
  // at the end of the frame), and queues the art of what it would draw first. Also parses
  // the template now instead of at its first use. Nothing happens without a renderer.
  // `alsoOnCopy` is called with the laid-out copy before it goes (to plan its texts).
  void QueueTemplate(const std::string& path, Transform* parent,
                     const std::function<void(GameObject* copy)>& alsoOnCopy = {});
  // Main thread. Work that must stay on this thread (texts), run in the frame slice, at
  // least one a frame.
  void QueueMainTask(std::function<void()> task);
  // Main thread, start of a frame: main-thread jobs and offered pixels into textures, for
  // about `budgetMicros`. A no-op until something was queued.
  static void Pump(double budgetMicros);
  // Waits until the worker has made all it was given (tests, bench).
  void Finish();
  // Forgets what is queued and not started.
  void Cancel();
  size_t Queued() const;
  // Requests queued by the last QueueTemplate (tests, bench).
  size_t LastTemplateRequests() const { return lastRequests_; }

  ~SpritePrefetch();
  SpritePrefetch(const SpritePrefetch&) = delete;
  SpritePrefetch& operator=(const SpritePrefetch&) = delete;

 private:
  SpritePrefetch();
  void Run();
  void PumpMain(double budgetMicros);

  mutable std::mutex mu_;
  std::condition_variable wake_, idle_;
  std::deque<RasterJob> jobs_;      // for the worker
  std::deque<RasterJob> mainJobs_;  // PNG and emoji, for the frame slice
  std::deque<std::function<void()>> mainTasks_;  // main thread only
  bool busy_ = false, stop_ = false;
  std::thread worker_;
  size_t lastRequests_ = 0;
};

}  // namespace tv
