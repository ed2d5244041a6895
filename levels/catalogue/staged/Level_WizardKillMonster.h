// The wizard's star flies straight, and a wall stands between him and the monster. Put the
// two bent pipes in their places, then tap the wizard: the star goes through both pipes and
// round the wall. A pipe out of place lets the star fly off, which is a wrong answer.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Animation.h"
#include "levels/framework/BaseLevel.h"

class Level_WizardKillMonster : public BaseLevel {
 public:
  tv::Ref<tv::Transform> place1, place2;  // the right places of the pipes
  tv::Ref<tv::Transform> _pipe1, _pipe2;
  tv::Ref<tv::GameObject> _star;
  tv::Ref<tv::Transform> _starStartPos, _starEndPos;
  float _starSpeed = 6;     // world units a second
  float _destination = 3;   // world units a stray star flies
  tv::Ref<tv::Animation> _wizardAnimation, _monsterAnimation;
  std::string wizardClip = "Cast";   // the clips they play
  std::string monsterClip = "Hit";

  void OnFirstFrame() override;
  void OnFrame() override;
  void EndDragPipe1();
  void EndDragPipe2();
  void OnClickWizard();

  bool Shooting() const { return _isShooting; }
  bool CorrectPipe1() const { return _correctPipe1; }
  bool CorrectPipe2() const { return _correctPipe2; }

 private:
  struct Box {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool Contains(tv::Vec3 p) const { return p.x > minX && p.x < maxX && p.y > minY && p.y < maxY; }
  };
  static Box BoxOf(const tv::Transform* t);
  // Starts leg `leg` (1 to 3) from where the star is.
  void StartLeg(int leg);
  void EndLeg();

  Box box1_, box2_;
  bool _isShooting = false, _correctPipe1 = false, _correctPipe2 = false;
  int leg_ = 0;
  bool stray_ = false;
  tv::Vec3 dir_;
  float legLength_ = 0, travelled_ = 0;
};
