// "Light the match": one strike on the box never lights it. Every pass of the match head over
// the striking strip counts; the third makes a flame appear, the fourth to sixth let it grow,
// and the sixth is the win.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_LitMatchstick;

// On the match head: counts the times a collider tagged "Finish" (the strip) enters its trigger.
class Level_LitMatchstick_Fire : public tv::Component {
 public:
  tv::Ref<Level_LitMatchstick> level;
  int count = 0;

  void OnTriggerEnter2D(tv::Collider2D* other) override;
};

class Level_LitMatchstick : public BaseLevel {
 public:
  static constexpr int kStrikesToWin = 6;

  tv::Ref<tv::Image> viewFire;  // the flame, transparent at first
  std::string spFire1, spFire2, spFire3;

  // 1: the flame becomes opaque; 2, 3, 4: the growing flames; anything else: nothing.
  void SetView(int viewIndex);
  // One more strike on the strip (the count after it).
  void Strike(int count);
};
