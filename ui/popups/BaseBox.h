// The base of every popup box. A box is built once from its template ("UI/...") by its
// class's static Setup, kept in a static reference and re-activated for every later opening;
// closing only deactivates it.
//
// Opening (activating the object): the box pushes itself on StackBox, scales its mainPanel in
// (0 -> 1 in 0.5 s, back-out ease, real time) over its dimmed backdrop, then calls OnStart,
// where subclasses fill their texts and buttons. The BackObj on the same object puts it on the
// back stack and gives its canvas the drawing order. Closing goes through the BackObj's DoOff,
// which calls the box's ActionDoOff (where boxes start their closing tween).
//
//   class ConfirmBox : public BaseBox {
//     static ConfirmBox* Setup() { return Open(instance, PathPrefabs::CONFIRM_POPUP); }
//   };
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "ui/BackObj.h"

class BaseBox : public tv::Component {
 public:
  static constexpr float kAppearSeconds = 0.5f;
  static constexpr float kBackdropFadeSeconds = 0.25f;
  static constexpr size_t kStackBoxLimit = 32;

  // Every box that opened with isStack (kept as the history of openings).
  static inline std::vector<tv::Ref<BaseBox>> StackBox;

  // ---- Scene values ----
  tv::Ref<tv::Transform> mainPanel;  // scaled in by the opening animation
  tv::Ref<BackObj> backObj;          // this object's when not set
  tv::Ref<tv::Image> backdrop;       // optional dimmed backdrop: faded in on opening, out on closing
  bool isAnim = true;                // play the opening scale animation
  bool isStack = true;               // take part in the opening sequence when activated

  // ---- State ----
  std::function<void()> OnCloseBox;            // called by DestroyBox
  std::function<void()> actionCloseBase;       // one-shot: when a stacked box is deactivated
  std::function<void()> actionBoxAppearDone;   // when the opening animation ends
  bool isClose = false;

  virtual void OnClickCloseButton();
  virtual void OnStart();
  // The closing has begun (the BackObj's hide): fades the backdrop out over the close time.
  virtual void ActionDoOff();
  virtual void DoAppear();
  virtual void Show();
  virtual void Hide() {}
  virtual void CloseCurrentBox();
  virtual void Close();
  // OnCloseBox, then destroys the object.
  void DestroyBox();
  static BaseBox* currentBaseBox() { return nullptr; }

  // True from DoOff until the box opens again.
  bool IsClosing() const { return backObj && backObj->isDoOffed; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The shared closing tween of the message boxes: mainPanel from scale 1 to 0 with a back-in
  // ease in real time; onDone when it ends.
  void ScaleOutPanel(float seconds, std::function<void()> onDone = {});

  // The static Setup of each box: builds the box from `path` under `parent` (the top level when
  // null) the first time, and (re)opens it. A box still closing is opened afresh. Null (logged)
  // when the template is missing or has no T.
  template <class T>
  static T* Open(tv::Ref<T>& instance, const std::string& path, tv::Transform* parent = nullptr) {
    if (!instance) {
      tv::GameObject* g = tv::Templates::Instantiate(path, parent);
      if (!g) {
        tv::Log::Error("[Popup] | cannot create " + path);
        return nullptr;
      }
      T* box = g->GetComponent<T>();
      if (!box) {
        tv::Log::Error("[Popup] | " + path + " has no box component");
        tv::Destroy(g);
        return nullptr;
      }
      instance.Reset(box);
    }
    instance->Reopen();
    return instance.get();
  }

 private:
  void Reopen();
  void SetInteractable(bool on);
  struct Runtime {
    float backdropAlpha = -1;  // the backdrop's authored alpha
  };
  tv::RuntimeOnly<Runtime> rt_;
};
