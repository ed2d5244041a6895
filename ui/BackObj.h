// A popup's place in the back stack, its show and hide clips and its close buttons.
//
// Activating the object pushes it on the back stack (BaseScenes), plays "Show" and lets the
// close buttons close it. DoOff closes it: off the stack at once, "Hide" and the box's own
// closing tween (actionDoOff), then, after timeAnimClose seconds of real time, the object is
// deactivated (kept for the next opening). Everything runs in real time, so popups close
// while the game is paused.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

class BackObj : public tv::Component {
 public:
  static constexpr const char* SHOW_STRING = "Show";
  static constexpr const char* HIDE_STRING = "Hide";

  // ---- Scene values ----
  tv::Ref<tv::Button> closeBtn, closeBtn2;  // optional: buttons that close the popup
  tv::Ref<tv::Animation> animPopUp;         // the clip player (this object's when not set)
  // Optional clips, registered as "Show" and "Hide" (a clip without tracks is no clip).
  tv::AnimationClip popUpShow, popUpHide;
  bool allowBack = true;       // the back key may close this popup
  float timeAnimClose = 0;     // seconds from DoOff until the object is deactivated
  bool isPopup = true;         // the object has its own canvas that takes part in the drawing order
  tv::Ref<tv::Canvas> popupCanvas;  // this object's when not set

  // ---- State ----
  std::vector<std::string> nameClips;
  std::function<void()> delegateOnThisPopUpShow, delegateOnThisPopUpHide;  // one-shot
  std::function<void()> actionDoOff;      // called when the hide starts (the box's ActionDoOff)
  std::function<void()> actionChangeLayer;  // after the drawing order changed
  bool isDoOffed = false;
  int IDLayerIndexPopup = 0;
  int indexSortingLayerPopup = 0;

  // Closes the popup (nothing when it is already closing).
  void DoOff();
  // Closes at once, without the hide.
  void DoOffNotDelay();
  // Activates the object.
  void ShowStack();
  // Plays a registered clip (nothing for an unknown name).
  void PlayAnim(const std::string& name);
  // Length of the hide clip (0 without one).
  float getHideLenght() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  tv::Routine HideRoutine();
  void SetCloseButtons(bool enabled);
  struct Runtime {
    int listener1 = 0, listener2 = 0;
    tv::Ref<tv::Button> wired1, wired2;
    tv::RoutineId hide = 0;
  };
  tv::RuntimeOnly<Runtime> rt_;
};
