// "Catch every egg": after the play button, an egg drops every half second from a random
// place along the top and the basket, dragged sideways, must catch them all until the
// countdown (timeEnd seconds) runs out. One egg on the ground breaks and the game starts over.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

namespace tv {
class Collider2D;
}

class Level_EggDropGame_Egg;

class Level_EggDropGame : public BaseLevel {
 public:
  static constexpr float kSpawnEvery = 0.5f;
  static constexpr float kSpawnAbove = 200.f;  // canvas units above the spawn markers
  static constexpr float kBreakSeconds = 0.15f;
  static constexpr float kRestartSeconds = 0.6f;  // a broken egg to the restart

  tv::Ref<tv::GameObject> prefabsEgg;  // inactive template of one egg
  tv::Ref<tv::Transform> O_Egg;        // the basket
  tv::Ref<tv::Button> btnPlay;
  tv::Ref<tv::Transform> left, right;  // the spawn range, on the level's root
  tv::Ref<tv::Text> txtTimeReset;      // the countdown
  tv::Ref<tv::Transform> checkFaill;   // the failure line along the screen's bottom edge
  float timeEnd = 10;                  // seconds to keep every egg whole
  tv::Vec3 basketStart{-21, -362, 0};  // where the basket waits before each game

  void StartLevel() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void WrongAnswer() override;
  void UpdateText() override;

  void StartFallingEgg();
  void FailQuest() { WrongAnswer(); }
  void RemoveEgg(Level_EggDropGame_Egg* egg);

  bool running() const { return isStastFallingEgg; }
  int eggsInAir() const { return static_cast<int>(lsEgg.size()); }

 private:
  void SpawnEgg();
  void ShowTime(int seconds);

  std::vector<tv::Ref<Level_EggDropGame_Egg>> lsEgg;
  float timePlay = 0, timeDelay = 0, timeDelta = 0;
  int timeCurrent = 0;
  bool isStastFallingEgg = false;
  bool isFailing = false;
};

// On each egg: the ground ("Respawn") breaks it, the basket ("Finish") keeps it.
class Level_EggDropGame_Egg : public tv::Component {
 public:
  tv::Ref<Level_EggDropGame> levelCurrent;
  tv::Ref<tv::GameObject> iconEgg;
  tv::Ref<tv::GameObject> eggBroken;
  tv::Ref<tv::Rigidbody2D> rb;

  void OnTriggerEnter2D(tv::Collider2D* other) override;
  void OnDisable() override;
  bool landed() const { return isLanded; }

 private:
  bool isLanded = false;
  bool isBroken = false;
  tv::TimerId timer = 0;
};
