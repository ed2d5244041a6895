// "Get out of the graveyard": the hero must hold the gate to open it, but the zombies on
// patrol turn round at the sound of it long before it is open. Switching on the radio at the
// far end lures them away, and then the gate can be held open all the way.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

class Level_EscapeZombies : public BaseLevel {
 public:
  enum class StateZombie { Patrol = 0, WatchRadio = 1, LookPlayer = 2, Attack = 3, Idle = 4, None = 100 };

  static constexpr float kFacing = 0.5f;          // a zombie's x scale facing right (the hero)
  static constexpr float kArrived = 0.2f;         // world units from a patrol point
  static constexpr float kReach = 0.3f;           // world units from the hero or the radio
  static constexpr float kAttackSeconds = 1.5f;
  static constexpr float kMinTurnPercent = 0.7f;  // the gate is heard somewhere in 70-80 %
  static constexpr float kMaxTurnPercent = 0.8f;
  static constexpr float kGateSunkY = -286.f;
  static constexpr float kHeroOutX = 500.f;
  static constexpr float kOpenSeconds = 0.5f;

  std::vector<tv::Ref<tv::SkeletonAnimation>> zombies;
  std::vector<tv::Ref<tv::Transform>> checkPointZombie;
  tv::Ref<tv::Transform> posPlayer, posRadio;
  tv::Ref<tv::SkeletonAnimation> player;
  tv::Ref<tv::Transform> gateObj;
  tv::Ref<tv::GameObject> lockObj, onRadioObj, radioMusicObj, tabTutObj;
  tv::Ref<tv::GameObject> progessBar;
  tv::Ref<tv::Image> valueBar;
  tv::Ref<tv::Text> valueBarTxt;
  tv::Ref<tv::GameObject> panelRestartLevel;
  float speedPatrolZombie = 0, speedMoveToPlayerZombie = 0, speedMoveToRadioZombie = 0;
  float minRandomTimeIdle = 0, maxRandomTimeIdle = 0;
  float speedOpenGate = 0;

  void OnFirstFrame() override;
  void OnFrame() override;
  void RightAnswer() override;
  void OpenGate();
  void OnPointerUp();
  void OpenRadio();
  void RestartHanle();

  StateZombie State() const { return *state_; }
  float PercentOpenGate() const { return *percentOpenGate_; }

 private:
  void StepZombies();
  void StepPatrol();
  void WatchTest();
  void StepIdle();
  void StepLookPlayer();
  void StepAttack();
  void StepWatchRadio();
  void StepGate();
  void OpenTheGate();
  void PlayAll(const char* name);
  void FaceAll(float xScale);
  static void SetXScale(tv::Transform* t, float x);

  tv::RuntimeOnly<bool> isRight_, isOpenGate_, isTuted_, zombieEndState_, radioOn_;
  tv::RuntimeOnly<StateZombie> state_;
  tv::RuntimeOnly<int> checkPoint_;
  tv::RuntimeOnly<float> timeIdle_, randomTimeIdle_, timeAttack_, percentOpenGate_, randomPercentGate_;
};
