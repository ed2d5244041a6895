// One tile of the level-select grid. Its look follows the player's progress each time it
// is shown: locked (the grey base with a lock), unlocked (the face and the "play" mark)
// or passed (the face and the check). The extra tile after the last level is the
// coming-soon tile, which cannot be pressed.
#pragma once
#include <vector>

#include "core/EventDispatcher.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LevelButton : public tv::Component {
 public:
  enum class Look { Locked, Unlocked, Passed, ComingSoon };

  int ID = 0;
  tv::Ref<tv::Text> txtName;
  tv::Ref<tv::Image> imgState;  // shown for unlocked levels
  // [0] always shown, [1] unlocked and not passed, [2] passed.
  std::vector<tv::Ref<tv::GameObject>> toggle;
  tv::Ref<tv::Button> clickOnLevelBtn;
  tv::Ref<tv::GameObject> activeObj, commingObj;  // the normal look and the coming-soon look

  void OnClick();
  void CommingSoonLevel();
  // Shows the look of the level's progress now.
  void RefreshLook();
  // The look shown now.
  Look CurrentLook() const;
  void SetText();

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  struct Runtime {
    EventHandler onChangeLanguage;
    bool listening = false;
    int clickListener = 0;
    bool comingSoon = false;
  };
  tv::RuntimeOnly<Runtime> rt_;
};
