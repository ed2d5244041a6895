#include "audio/MediaVolume.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace {

// The platform audio manager is looked up once; on the desktop it is always there.
void EnsureAudioManager() {
  static const bool ready = [] {
    tv::Log::Info("[AndroidNativeVolumeService] Android Audio Manager successfully set up");
    return true;
  }();
  (void)ready;
}

}  // namespace

int AndroidNativeVolumeService::GetStreamMaxVolume() {
  EnsureAudioManager();
  return tv::Device::kVolumeSteps;
}

int AndroidNativeVolumeService::GetStreamVolume() {
  EnsureAudioManager();
  return tv::Device::GetMediaVolumeStep();
}

void AndroidNativeVolumeService::SetStreamVolume(int index, int flags) {
  const int max = GetStreamMaxVolume();
  index = std::clamp(index, 0, max);
  // The device maps k / max back to step k exactly.
  tv::Device::SetMediaVolume(static_cast<float>(index) / static_cast<float>(max), (flags & FLAGSHOWUI) != 0);
}

float AndroidNativeVolumeService::GetSystemVolume() {
  const int max = GetStreamMaxVolume();
  if (max <= 0) return 0.f;
  return std::clamp(static_cast<float>(GetStreamVolume()) / static_cast<float>(max), 0.f, 1.f);
}

void AndroidNativeVolumeService::SetSystemVolume(float volume) {
  if (std::isnan(volume)) return;
  const int max = GetStreamMaxVolume();
  // Limit before converting: a request of 100 x the maximum means "as loud as it goes". The
  // fraction is dropped; the tiny epsilon keeps k / max from landing just under index k.
  const float wanted = std::clamp(volume, 0.f, 1.f) * static_cast<float>(max);
  SetStreamVolume(static_cast<int>(std::floor(wanted + 1e-4f)), FLAGSHOWUI);
}
