// One torch of Level_LitTorchs: whether it burns, where a flame catches it and its own
// flame (hidden while unlit).
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

struct Torch {
  bool isFired = false;
  tv::Ref<tv::Transform> posSetFire;
  tv::Ref<tv::GameObject> fire;
};

TOLVARY_STRUCT(Torch, TV_FIELDS(isFired, posSetFire, fire));
