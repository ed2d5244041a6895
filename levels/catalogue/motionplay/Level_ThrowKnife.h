// "Knife throw": a tap anywhere throws the ready knife up at the spinning log. Ten knives
// stuck in the log win; a knife that hits one already stuck starts the level again.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

class Level_ThrowKnife;

// A knife: flies along its own up axis once thrown, sticks in the log (tag "Wood"); its
// point or body meeting anything else is a crash.
class Level_ThrowKnife_Knife : public tv::Component {
 public:
  float speed = 0;  // world units a second (a template value)
  bool isMoveKinfe = false;
  tv::Ref<Level_ThrowKnife> controller;

  void Init(Level_ThrowKnife* c);
  void MoveKnife() { isMoveKinfe = true; }

  void Update() override;
  void OnTriggerEnter2D(tv::Collider2D* other) override;
  void OnCollisionEnter2D(const tv::Collision2D& collision) override;

 private:
  void Stop();
};

class Level_ThrowKnife : public BaseLevel {
 public:
  static constexpr float kRespawnSeconds = 0.5f;
  static constexpr float kWoodDegreesPerFrame = 1.f;

  tv::Ref<Level_ThrowKnife_Knife> knife;  // the knife template (an inactive object)
  tv::Ref<tv::Text> scoreTxt;
  tv::Ref<tv::Transform> posStartKnife;   // where knives wait, and their parent
  tv::Ref<tv::Transform> wood;
  tv::Ref<Level_ThrowKnife_Knife> knifeObj;  // the knife ready to throw (none while one flies)

  void OnFirstFrame() override;
  void OnFrame() override;
  void UpdateText() override;

  // A knife stuck in the log.
  void AddScore();
  bool isEnd() const { return isEnd_; }
  int currentScore() const { return currentScore_; }
  // A knife hit something that is not the log.
  void KnifeCrashed();

 private:
  void SpawnKnife();
  Level_ThrowKnife_Knife* GetKnife();
  void ShowScore();
  void RotateWood();

  int currentScore_ = 0;
  int maxScore = 10;
  bool isEnd_ = false;
  std::vector<tv::Ref<Level_ThrowKnife_Knife>> pool;
};
