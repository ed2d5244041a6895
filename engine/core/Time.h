// Game time (scaled) and real time, advanced once per logic frame by the World.
#pragma once
#include <cstdint>

namespace tv {

struct Time {
  static inline float timeScale = 1.0f;
  static inline float deltaTime = 0;          // scaled, this frame
  static inline float unscaledDeltaTime = 0;  // real, this frame
  // Seconds since start, summed in double: a float sum of 1/60 s steps is off by a frame
  // within minutes of play, so a duration measured on it (a wait, a press, a countdown) came
  // out a frame long once a session had run a while.
  static inline double time = 0;              // scaled seconds since start
  static inline double unscaledTime = 0;      // real seconds since start
  static inline float fixedDeltaTime = 0.02f; // the physics step (50 Hz)
  static inline double fixedTime = 0;
  static inline bool inFixedStep = false;
  static inline int64_t frameCount = 0;
  // The logic step: the main loop runs frames of exactly this length (60 Hz).
  static constexpr float kFrameStep = 1.0f / 60.0f;
  static void Reset() {
    timeScale = 1; deltaTime = unscaledDeltaTime = time = unscaledTime = fixedTime = 0;
    frameCount = 0; inFixedStep = false;
  }
};

}  // namespace tv
