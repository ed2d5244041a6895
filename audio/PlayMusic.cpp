#include "levels/framework/PlayMusic.h"

#include "engine/core/TypeRegistry.h"
#include "levels/framework/MusicManager.h"

void PlayMusic::Start() {
  if (MusicManager* m = MusicManager::Instance()) m->PlayMusic(musicClip);
}

TOLVARY_COMPONENT(PlayMusic, void, TV_FIELDS(musicClip));
