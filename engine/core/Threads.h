// Work that runs beside the game: on a thread of its own where the platform has threads, inline
// where it has none. The browser build has no threads (std::thread throws there, and a
// std::async task never runs), so the music, the analytics start and the like run in place.
#pragma once
#include <thread>
#include <utility>

namespace tv {

#ifdef __EMSCRIPTEN__
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

// Starts f on a new thread, or runs it here and returns a thread that is not joinable.
template <class F>
std::thread StartWorker(F&& f) {
  if constexpr (kHasThreads) {
    return std::thread(std::forward<F>(f));
  } else {
    std::forward<F>(f)();
    return std::thread();
  }
}

}  // namespace tv
