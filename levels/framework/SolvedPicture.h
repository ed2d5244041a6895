// The solved picture: what the level shows once its answer is right, in the second before the
// level-complete panel (the owl asleep, the door open, the bomb's light green). Put it on the
// level's root next to the level component; on the first frame the level reads solved it shows
// `show` (each popping in from a little smaller), hides `hide` and puts each swap's sprite on
// its image. A level whose result needs its own movement does that in code as well.
#pragma once
#include <vector>

#include "engine/core/AssetName.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

class BaseLevel;

struct SpriteSwap {
  tv::Ref<tv::Image> image;
  tv::SpriteName sprite;
};

TOLVARY_STRUCT(SpriteSwap, TV_FIELDS(image, sprite));

class SolvedPicture : public tv::Component {
 public:
  static constexpr float kPopSeconds = 0.25f;
  static constexpr float kPopFrom = 0.6f;  // of the object's own scale

  std::vector<tv::Ref<tv::GameObject>> show;
  std::vector<tv::Ref<tv::GameObject>> hide;
  std::vector<SpriteSwap> swaps;

  void Update() override;
  bool shown() const { return shown_.value; }

 private:
  void Apply();
  tv::RuntimeOnly<bool> shown_;
};
