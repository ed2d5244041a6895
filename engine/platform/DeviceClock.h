// The device's own clock, as the player has set it: the local date and time read afresh at
// every call, following every change of the device clock and time zone. It is for what shows
// or asks for the time on the player's phone; rules about elapsed time use tv::Clock, which a
// moved device clock cannot fool.
//
// Tests and play scripts fix it by hand (SetForTest) and let it run on with game time.
#pragma once
#include "engine/core/DateTime.h"

namespace tv {

class DeviceClock {
 public:
  // Current local date and time of the device.
  static DateTime Now();

  // From now on Now() returns `localTime` plus the game time passed since this call
  // (Time::time), until ClearTest.
  static void SetForTest(const DateTime& localTime);
  static bool IsTestTime();
  static void ClearTest();
};

}  // namespace tv
