#include "levels/framework/PlayOnAwake.h"

#include "engine/core/TypeRegistry.h"
#include "levels/framework/MusicManager.h"

void PlayOnAwake::OnEnable() {
  if (MusicManager* m = MusicManager::Instance()) m->PlayOneShot(audioClip, MusicManager::SourceAudio::Effect);
}

TOLVARY_COMPONENT(PlayOnAwake, void, TV_FIELDS(audioClip));
