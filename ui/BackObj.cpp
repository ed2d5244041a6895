/*
 * Opens and closes a popup through the component callbacks. OnEnable plays the show clip, joins
 * the BaseScenes stack and wires the close buttons; OnDisable unwires them and leaves the stack.
 * DoOff starts HideRoutine, which deactivates the object at its end and so leads to OnDisable as
 * well. isDoOffed blocks a second close until the next OnEnable clears it.
 */
#include "ui/BackObj.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "ui/BaseScenes.h"

namespace {
bool HasClip(const tv::AnimationClip& c) { return !c.tracks.empty(); }
}  // namespace

void BackObj::Awake() {
  if (!animPopUp) animPopUp.Reset(GetComponent<tv::Animation>());
  if (!popupCanvas) popupCanvas.Reset(GetComponent<tv::Canvas>());
  nameClips.clear();
  auto add = [this](tv::AnimationClip clip, const char* name) {
    if (!HasClip(clip)) return;
    if (!animPopUp) {
      animPopUp.Reset(gameObject()->AddComponent<tv::Animation>());
      // OnEnable starts the show clip itself.
      animPopUp->playAutomatically = false;
    }
    animPopUp->useUnscaledTime = true;  // popups animate while the game is paused
    clip.name = name;
    auto& clips = animPopUp->clips;
    // A clip already listed under this name gives way to the new one, so Play finds a single
    // match.
    clips.erase(std::remove_if(clips.begin(), clips.end(),
                               [&](const tv::AnimationClip& c) { return c.name == name; }),
                clips.end());
    clips.push_back(clip);
    nameClips.push_back(name);
  };
  add(popUpShow, SHOW_STRING);
  add(popUpHide, HIDE_STRING);
}

void BackObj::OnEnable() {
  isDoOffed = false;
  // A hide cut short by a new opening must not go on playing over it.
  if (animPopUp && !nameClips.empty()) animPopUp->Stop();
  PlayAnim(SHOW_STRING);
  BaseScenes::AddNewBackObj(this);
  SetCloseButtons(true);
  if (delegateOnThisPopUpShow) {
    // Emptied before the call, so the callback can set a new one for the next opening.
    auto fn = std::move(delegateOnThisPopUpShow);
    delegateOnThisPopUpShow = nullptr;
    fn();
  }
}

void BackObj::SetCloseButtons(bool enabled) {
  Runtime& r = *rt_;
  // Uses the button and id remembered at wiring, so the listener is removed even when closeBtn has
  // been pointed at another button since.
  auto unwire = [](tv::Ref<tv::Button>& wired, int& id) {
    if (wired && id) wired->onClick.RemoveListener(id);
    wired.Reset();
    id = 0;
  };
  unwire(r.wired1, r.listener1);
  unwire(r.wired2, r.listener2);
  if (!enabled) return;
  if (closeBtn) {
    closeBtn->SetInteractable(true);
    r.wired1 = closeBtn;
    r.listener1 = closeBtn->onClick.AddListener(std::function<void()>([this] { DoOff(); }));
  }
  if (closeBtn2) {
    closeBtn2->SetInteractable(true);
    r.wired2 = closeBtn2;
    r.listener2 = closeBtn2->onClick.AddListener(std::function<void()>([this] { DoOff(); }));
  }
}

void BackObj::DoOff() {
  if (isDoOffed) return;
  isDoOffed = true;
  if (!gameObject()->activeInHierarchy()) {  // nothing to hide
    BaseScenes::Remove(this);
    return;
  }
  rt_->hide = tv::Routines::Start(this, HideRoutine());
}

tv::Routine BackObj::HideRoutine() {
  if (closeBtn) closeBtn->SetInteractable(false);
  if (closeBtn2) closeBtn2->SetInteractable(false);
  BaseScenes::Remove(this);
  PlayAnim(HIDE_STRING);
  // The popup is already off the stack and marked as closing, so a DoOff from inside this callback
  // does nothing.
  if (actionDoOff) actionDoOff();
  // The wait is timeAnimClose, not the clip's length: a longer hide clip is cut off by the
  // deactivation.
  co_await tv::WaitRealtime(timeAnimClose);
  gameObject()->SetActive(false);
}

// Does nothing during a running hide, which then finishes by itself. The second removal, from
// OnDisable, finds no entry and calls no hook.
void BackObj::DoOffNotDelay() {
  if (isDoOffed) return;
  BaseScenes::Remove(this);
  gameObject()->SetActive(false);
}

void BackObj::ShowStack() { gameObject()->SetActive(true); }

void BackObj::PlayAnim(const std::string& name) {
  if (!animPopUp) return;
  // Only clips registered in Awake count, even if the player holds others.
  if (std::find(nameClips.begin(), nameClips.end(), name) == nameClips.end()) return;
  animPopUp->Play(name);
}

float BackObj::getHideLenght() const { return HasClip(popUpHide) ? popUpHide.Duration() : 0.f; }

void BackObj::OnDisable() {
  SetCloseButtons(false);
  // Deactivated without DoOff (by its owner, or the scene going away): off the stack too, so
  // the back key never lands on a popup that is not there.
  if (gameObject()->IsDestroying()) {
    // Leaves without the emptied hook and without renumbering, unlike Remove.
    BaseScenes::ClearEntry(this);
  } else {
    BaseScenes::Remove(this);
  }
  if (delegateOnThisPopUpHide) {
    auto fn = std::move(delegateOnThisPopUpHide);
    delegateOnThisPopUpHide = nullptr;
    fn();
  }
}

void BackObj::OnDestroy() { BaseScenes::ClearEntry(this); }

TOLVARY_COMPONENT(BackObj, void,
    TV_FIELDS(closeBtn, closeBtn2, animPopUp, popUpShow, popUpHide, allowBack, timeAnimClose, isPopup,
        popupCanvas)
    TV_METHODS(DoOff, DoOffNotDelay, ShowStack));
