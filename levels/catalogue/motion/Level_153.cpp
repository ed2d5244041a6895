/*
 * Polls the system volume once a frame, scales the sound pictures by it and answers the level when
 * it is low enough.
 */
#include "levels/catalogue/motion/Level_153.h"

#include "audio/MediaVolume.h"
#include "engine/core/TypeRegistry.h"

void Level_153::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  AndroidNativeVolumeService::SetSystemVolume(100);  // limited to the maximum: full volume
}

void Level_153::OnFrame() {
  BaseLevel::OnFrame();
  const float v = AndroidNativeVolumeService::GetSystemVolume();
  for (auto& s : imgSounds)
    if (s) s->SetLocalScale({v, v, v});
  // isDone keeps later quiet frames from answering again.
  if (v <= kQuietVolume && !isDone) {
    RightAnswer();
    isDone = true;
  }
}

TOLVARY_COMPONENT(Level_153, BaseLevel, TV_FIELDS(imgSounds));
