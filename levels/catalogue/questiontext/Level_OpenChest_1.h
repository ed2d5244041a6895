// The chest is locked and no key lies about: the key is the picture on the top bar's hint
// button. It can be dragged down onto the keyhole; tapping the chest does nothing but fail.
#pragma once
#include <string>

#include "core/EventDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"

class Level_OpenChest_1 : public BaseLevel {
 public:
  static constexpr const char* kTopKeyTag = "ImageKeyHintTop";
  static constexpr float kReach = 0.25f;  // world units from the keyhole (x, y and z)

  tv::Ref<tv::Button> theBox;  // the chest; its image shows boxClose or boxOpen
  tv::SpriteName boxClose, boxOpen;
  tv::Ref<tv::Transform> Key;         // the level's key, laid over the top bar's picture
  tv::Ref<tv::Transform> EndKeyMove;  // the keyhole

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;
  void EndDrag(tv::Transform* rect);

  // True while a menu (home, level list, settings) covers the level.
  static bool MenuOpen();

 private:
  void DeleteKey();
  void ShowTopPicture(bool shown);

  tv::RuntimeOnly<EventHandler> deleteKeyAction;
  tv::RuntimeOnly<bool> listening_, keyPutAway_;
  tv::RuntimeOnly<tv::Vec3> keyStart_;
  tv::Ref<tv::GameObject> topPicture_;
};
