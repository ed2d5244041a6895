#include "audio/PlaySoundOnClick.h"

#include "audio/MusicManager.h"
#include "core/GameHooks.h"
#include "core/StringHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace {

void CountActionClick(int action) {
  const std::string key = StringHelper::LocalSave::ACTION_CLICK + std::to_string(action);
  tv::PrefStore& store = tv::PrefStore::Instance();
  store.SetInt(key, store.GetInt(key, 0) + 1, true);
}

void DropListeners(tv::GameObject* go, int& click, int& toggle) {
  if (go) {
    if (auto* b = go->GetComponent<tv::Button>(); b && click) b->onClick.RemoveListener(click);
    if (auto* t = go->GetComponent<tv::Toggle>(); t && toggle) t->onValueChanged.RemoveListener(toggle);
  }
  click = toggle = 0;
}

}  // namespace

void PlaySoundOnClick::PlaySound() {
  if (MusicManager* m = MusicManager::Instance()) m->PlayOneShot(sound, MusicManager::SourceAudio::Effect);
  if (actionClick != 0) {
    if (GameHooks::Get().logActionClick) GameHooks::Get().logActionClick(actionClick);
    else CountActionClick(actionClick);
  }
  tv::Log::Info(StringHelper::StringColor(name(), ColorString::green));
}

void PlaySoundOnClick::Hook() {
  tv::GameObject* go = gameObject();
  if (!go) return;
  tv::Ref<PlaySoundOnClick> self(this);
  // Lasting listeners: a popup that rebinds its button's handlers (Clear, then its own
  // listener) keeps the click and the press count.
  if (auto* b = go->GetComponent<tv::Button>(); b && !clickListener_)
    clickListener_ = b->onClick.AddLastingListener([self](const tv::EventArg&) { if (self) self->PlaySound(); });
  if (auto* t = go->GetComponent<tv::Toggle>(); t && isEnableSoundToggle && !toggleListener_)
    toggleListener_ = t->onValueChanged.AddLastingListener([self](const tv::EventArg&) { if (self) self->PlaySound(); });
}

void PlaySoundOnClick::Awake() { Hook(); }

// A button added after this component (by code) is found before the first frame.
void PlaySoundOnClick::Start() { Hook(); }

// A copy of a live object carries the original's listeners on its button: drop them, so the
// copy's Awake adds its own.
void PlaySoundOnClick::OnCloned() { DropListeners(gameObject(), clickListener_, toggleListener_); }

void PlaySoundOnClick::OnDestroy() { DropListeners(gameObject(), clickListener_, toggleListener_); }

TOLVARY_COMPONENT(PlaySoundOnClick, void,
    TV_FIELDS(actionClick, sound, isEnableSoundToggle)
    TV_METHODS(PlaySound));
