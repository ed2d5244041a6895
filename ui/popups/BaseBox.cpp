/*
 * Runs the shared open and close cycle of popup boxes on top of object activation. Activating a
 * stacked box records it, starts the entry tweens and then calls OnStart, which hooks ActionDoOff
 * into the BackObj. Closing goes through the BackObj's DoOff and comes back through that hook.
 * Deactivation ends the cycle, so OnDisable announces the close and runs the pending callback.
 */
#include "ui/popups/BaseBox.h"

#include <vector>

#include "core/GameEvents.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Canvas.h"

void BaseBox::Awake() {
  // A box with its own canvas is drawn as a layer of its own (the back stack numbers it).
  if (auto* c = GetComponent<tv::Canvas>()) c->overrideSorting = true;
  // The authored alpha is kept here because the fades later overwrite color.a. Without a backdrop
  // it stays at -1, which fails DoAppear's check for 0 or more.
  if (backdrop) rt_->backdropAlpha = backdrop->color.a;
}

void BaseBox::OnEnable() {
  GameEvents::Emit(GameEvents::kPopupOpen, {{"popup", gameObject()->name()}});
  if (!isStack) return;
  // A history only: bounded, and without the boxes that are gone.
  std::erase_if(StackBox, [](const tv::Ref<BaseBox>& b) { return !b; });
  // The oldest entry makes room: with 32 entries the first is erased and the new one makes 32
  // again. A reopened box is pushed again, so it can appear more than once.
  if (StackBox.size() >= kStackBoxLimit) StackBox.erase(StackBox.begin());
  StackBox.push_back(tv::Ref<BaseBox>(this));
  SetInteractable(true);
  DoAppear();
  OnStart();
  isClose = false;
}

void BaseBox::OnDisable() {
  GameEvents::Emit(GameEvents::kPopupClose, {{"popup", gameObject()->name()}});
  if (isStack && actionCloseBase) {
    // Moved out and cleared before the call, so the callback runs once and may set a new
    // actionCloseBase for the next closing.
    auto fn = std::move(actionCloseBase);
    actionCloseBase = nullptr;
    fn();
  }
}

void BaseBox::DoAppear() {
  if (backdrop && rt_->backdropAlpha >= 0) {
    tv::Image* img = backdrop.get();
    tv::Tweens::Kill(img);
    float target = rt_->backdropAlpha;
    img->color.a = 0;
    tv::Tweens::Float(img, 0.f, target, kBackdropFadeSeconds, [img](float a) { img->color.a = a; })
        .SetEase(tv::Ease::Linear)
        .SetUpdate(true);
  }
  if (!isAnim || !mainPanel) return;
  tv::Transform* panel = mainPanel.get();
  tv::Tweens::Kill(panel);
  panel->SetLocalScale({0, 0, 1});
  tv::Tweens::Scale(panel, 1.f, kAppearSeconds)
      .SetEase(tv::Ease::OutBack)
      .SetUpdate(true)
      .OnComplete([this] {
        // Read when the tween ends, so a callback set after the opening began still runs. A box
        // without isAnim or mainPanel has returned earlier and does not get here.
        if (actionBoxAppearDone) actionBoxAppearDone();
      });
}

void BaseBox::OnStart() {
  if (!backObj) backObj.Reset(GetComponent<BackObj>());
  if (backObj) {
    backObj->actionDoOff = [this] {
      SetInteractable(false);  // no second tap on a closing box
      ActionDoOff();
    };
  }
}

void BaseBox::ActionDoOff() {
  if (!backdrop || !backObj || backObj->timeAnimClose <= 0) return;
  tv::Image* img = backdrop.get();
  tv::Tweens::Kill(img);
  tv::Tweens::Float(img, img->color.a, 0.f, backObj->timeAnimClose, [img](float a) { img->color.a = a; })
      .SetEase(tv::Ease::Linear)
      .SetUpdate(true);
}

void BaseBox::ScaleOutPanel(float seconds, std::function<void()> onDone) {
  if (!mainPanel) {
    // With no panel to scale, the callback still has to run, or a caller waiting for the end of
    // the close would never continue.
    if (onDone) onDone();
    return;
  }
  tv::Transform* panel = mainPanel.get();
  tv::Tweens::Kill(panel);
  panel->SetLocalScale({1, 1, 1});
  tv::Tweens::Scale(panel, 0.f, seconds)
      .SetEase(tv::Ease::InBack)
      .SetUpdate(true)
      .OnComplete([fn = std::move(onDone)] {
        if (fn) fn();
      });
}

void BaseBox::SetInteractable(bool on) {
  if (auto* g = GetComponent<tv::CanvasGroup>()) g->interactable = on;
}

void BaseBox::Show() { gameObject()->SetActive(true); }

void BaseBox::Reopen() {
  tv::GameObject* g = gameObject();
  // Opened again while its closing runs: start over rather than vanish at the end of the close.
  if (g->activeSelf() && IsClosing()) g->SetActive(false);
  Show();
}

void BaseBox::CloseCurrentBox() {
  if (!backObj) backObj.Reset(GetComponent<BackObj>());
  // The flag makes a repeated close do nothing until the box is opened again.
  if (backObj && !backObj->isDoOffed) {
    backObj->DoOff();
    backObj->isDoOffed = true;
  }
}

void BaseBox::OnClickCloseButton() { CloseCurrentBox(); }

void BaseBox::Close() {
  if (!backObj) backObj.Reset(GetComponent<BackObj>());
  if (backObj) backObj->DoOff();
}

void BaseBox::DestroyBox() {
  if (OnCloseBox) OnCloseBox();
  tv::Destroy(gameObject());
}

TOLVARY_COMPONENT(BaseBox, void,
    TV_FIELDS(mainPanel, backObj, backdrop, isAnim, isStack)
    TV_METHODS(OnClickCloseButton, Close, CloseCurrentBox, Show, Hide, DestroyBox));
