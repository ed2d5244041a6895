/*
 * OnEnable plays audioClip as a one-shot, so the effect source keeps its own clip.
 */
#include "audio/PlayOnAwake.h"

#include "audio/MusicManager.h"
#include "engine/core/TypeRegistry.h"

void PlayOnAwake::OnEnable() {
  if (MusicManager* m = MusicManager::Instance()) m->PlayOneShot(audioClip, MusicManager::SourceAudio::Effect);
}

TOLVARY_COMPONENT(PlayOnAwake, void, TV_FIELDS(audioClip));
