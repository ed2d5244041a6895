// A draggable object that always comes back: at the end of every drag it returns to where it
// stood before the first frame. Templates add it to a decoy or a prop that must not stay moved.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Level_39_Box : public tv::Component {
 public:
  void Start() override;
  void EndDrag();
  // Meeting other objects changes nothing.
  void OnTriggerEnter2D(tv::Collider2D*) override {}

 private:
  tv::Vec3 start_;
};
