/*
 * Checks the motion reading against a squared threshold of 10, about 3.16 g, and logs each hit.
 */
#include "levels/catalogue/shake/ShakeSense.h"

#include "engine/core/Log.h"
#include "levels/catalogue/motion/MotionSense.h"

namespace shake {

bool Shaken() {
  if (!motion::ShakeTest(kShakeSqr)) return false;
  tv::Log::Info("Shakeeeeeeeeee");
  return true;
}

}  // namespace shake
