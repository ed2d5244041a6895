/*
 * Start hands musicClip to the music manager, where an empty name changes nothing.
 */
#include "audio/PlayMusic.h"

#include "audio/MusicManager.h"
#include "engine/core/TypeRegistry.h"

void PlayMusic::Start() {
  if (MusicManager* m = MusicManager::Instance()) m->PlayMusic(musicClip);
}

TOLVARY_COMPONENT(PlayMusic, void, TV_FIELDS(musicClip));
