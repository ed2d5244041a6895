/*
 * Plans sprite art ahead of its first draw and moves it through queues. Requests gathered from a
 * tree of Graphics become raster jobs on the main thread; jobs that may leave that thread go to
 * the worker, the others wait for the frame slice. Both routes hand their surfaces to the atlas
 * with OfferReady, and the frame slice spends what is left of its budget having the atlas adopt
 * them. One mutex guards the two job queues and the busy and stop flags; the main tasks are pushed
 * and run without it.
 */
#include "engine/render/SpritePrefetch.h"

#include <atomic>
#include <chrono>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Threads.h"
#include "engine/core/Transform.h"
#include "engine/render/Draw.h"
#include "engine/render/Graphic.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace tv {

namespace {

// Set at the end of the constructor and cleared first in the destructor. Pump reads this instead
// of calling Instance(), so pumping frames does not by itself create the object and its thread.
std::atomic<SpritePrefetch*> g_prefetch{nullptr};

void Collect(GameObject* go, const RenderContext& ctx, std::vector<SpriteRequest>* out) {
  for (auto& c : go->components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) g->SpriteRequests(ctx, out);
  // The active test is made on the child before the call, not on go itself, which is how an
  // inactive root still gets walked.
  for (Transform* child : go->transform()->children())
    if (child->gameObject()->activeSelf()) Collect(child->gameObject(), ctx, out);
}

double MicrosSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

void CollectSpriteRequests(GameObject* root, const RenderContext& ctx, std::vector<SpriteRequest>* out) {
  if (root) Collect(root, ctx, out);
}

SpritePrefetch& SpritePrefetch::Instance() {
  static SpritePrefetch p;
  return p;
}

SpritePrefetch::SpritePrefetch() {
  SpriteAtlas::Instance();  // made first, so it outlives the worker at exit
  // Without threads (the browser) there is no worker: all planned art is made in the frame slice.
  if constexpr (kHasThreads) worker_ = std::thread([this] { Run(); });
  g_prefetch = this;
}

SpritePrefetch::~SpritePrefetch() {
  g_prefetch = nullptr;
  {
    // stop_ changes under the lock so that the worker cannot test its condition, miss the change
    // and then sleep through the notify.
    std::lock_guard<std::mutex> lock(mu_);
    stop_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  // A job in progress is finished first; the worker sees stop_ on its next turn.
  if (worker_.joinable()) worker_.join();
}

void SpritePrefetch::Run() {
  for (;;) {
    RasterJob job;
    {
      std::unique_lock<std::mutex> lock(mu_);
      // Cleared only after the previous job's surfaces were offered, so Finish cannot return while
      // some are still on their way.
      busy_ = false;
      if (jobs_.empty()) idle_.notify_all();
      wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
      if (stop_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      // Set under the same lock as the pop: the job is at no moment missing from both the queue
      // and the busy flag.
      busy_ = true;
    }
    // Runs without the lock, so the main thread can queue and pump while a job is being
    // rasterised.
    for (auto& [key, surface] : SpriteAtlas::Make(job)) SpriteAtlas::Instance().OfferReady(key, surface, job.generation);
  }
}

void SpritePrefetch::Queue(const std::vector<SpriteRequest>& requests) {
  SpriteAtlas& atlas = SpriteAtlas::Instance();
  std::unordered_set<std::string> seen;
  std::vector<RasterJob> planned;
  for (const SpriteRequest& r : requests) {
    RasterJob job;
    // seen lives for one call, so it removes duplicates within this batch only.
    if (atlas.PlanJob(r.name, r.w, r.h, r.exact, &job) && seen.insert(job.key).second) planned.push_back(std::move(job));
  }
  if (planned.empty()) return;
  {
    std::lock_guard<std::mutex> lock(mu_);
    // Without threads nothing would empty jobs_, so all jobs go to the main queue.
    for (auto& job : planned) (job.MainThreadOnly() || !kHasThreads ? mainJobs_ : jobs_).push_back(std::move(job));
  }
  wake_.notify_one();
}

void SpritePrefetch::QueueMainTask(std::function<void()> task) {
  if (task) mainTasks_.push_back(std::move(task));
}

void SpritePrefetch::QueueTemplate(const std::string& path, Transform* parent,
                                   const std::function<void(GameObject* copy)>& alsoOnCopy) {
  // Reset before the early return, so a call that plans nothing reports 0.
  lastRequests_ = 0;
  if (!DrawTarget() || !Templates::Exists(path)) return;
  // The copy is laid out where the real one will be, under an inactive stand-in that covers
  // the parent's rect, so it gets the same sizes without waking any of its components.
  GameObject* holder = GameObject::Create("ArtPlan", parent, true);
  holder->SetActive(false);
  holder->transform()->SetAnchors({0, 0}, {1, 1});
  holder->transform()->SetSizeDelta({0, 0});
  holder->transform()->SetAnchoredPosition({0, 0});
  std::vector<SpriteRequest> requests;
  if (GameObject* copy = Templates::Instantiate(path, holder->transform())) {
    RenderContext ctx;
    ctx.sdl = DrawTarget();
    ctx.worldToPixel = Renderer::Instance().WorldToPixelMatrix();
    CollectSpriteRequests(copy, ctx, &requests);
    if (alsoOnCopy) alsoOnCopy(copy);
  }
  Destroy(holder);
  lastRequests_ = requests.size();
  Queue(requests);
}

void SpritePrefetch::Pump(double budgetMicros) {
  if (SpritePrefetch* p = g_prefetch.load()) p->PumpMain(budgetMicros);
}

void SpritePrefetch::PumpMain(double budgetMicros) {
  auto t0 = std::chrono::steady_clock::now();
  SpriteAtlas& atlas = SpriteAtlas::Instance();
  while (!mainTasks_.empty()) {
    // Moved out and popped before it runs, so a task may itself queue another one.
    std::function<void()> task = std::move(mainTasks_.front());
    mainTasks_.pop_front();
    task();
    // Tested after the task, so one runs even on a zero budget. Returning here also puts off jobs
    // and adoption to a later frame: with a budget of 2000, a first task of 2500 microseconds uses
    // up the slice.
    if (MicrosSince(t0) >= budgetMicros) return;
  }
  for (;;) {
    RasterJob job;
    {
      std::lock_guard<std::mutex> lock(mu_);
      if (mainJobs_.empty()) break;
      job = std::move(mainJobs_.front());
      mainJobs_.pop_front();
    }
    // A draw may have made this texture itself since the job was planned.
    if (!atlas.Cached(job.key))
      for (auto& [key, surface] : SpriteAtlas::Make(job)) atlas.OfferReady(key, surface, job.generation);
    if (MicrosSince(t0) >= budgetMicros) break;
  }
  double left = budgetMicros - MicrosSince(t0);
  if (left > 0 && atlas.ReadyCount() > 0) atlas.AdoptReady(left);
}

void SpritePrefetch::Finish() {
  std::unique_lock<std::mutex> lock(mu_);
  // Looks at the worker's queue only; main-thread jobs and tasks may still be waiting. Without
  // threads it returns at once.
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

// A job the worker has already taken is still made and offered.
void SpritePrefetch::Cancel() {
  std::lock_guard<std::mutex> lock(mu_);
  jobs_.clear();
  mainJobs_.clear();
  mainTasks_.clear();
}

size_t SpritePrefetch::Queued() const {
  std::lock_guard<std::mutex> lock(mu_);
  return jobs_.size() + mainJobs_.size() + (busy_ ? 1 : 0);
}

}  // namespace tv
