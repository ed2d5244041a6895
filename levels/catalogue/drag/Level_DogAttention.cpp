/*
 * Treats clicks on the four buttons as wrong answers and wins when the bone is dropped far enough
 * from the dog. The distance is checked when the drag ends, not while it lasts. RightAnswer also
 * swaps the dog's picture.
 */
#include "levels/catalogue/drag/Level_DogAttention.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

namespace {
void ShowDog(tv::Transform* dog, const std::string& sprite) {
  if (!dog) return;
  if (auto* img = dog->gameObject()->GetComponent<tv::Image>()) img->sprite = sprite;
}
}  // namespace

void Level_DogAttention::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (auto* b : {theDog.get(), theRock.get(), theSpeaker.get(), theTennisBall.get()})
    if (b) b->onClick.AddListener([this] { WrongAnswer(); });
  ShowDog(transformDog.get(), Dog_happy);
}

void Level_DogAttention::OnEndDrag() { CheckAnswer(); }

void Level_DogAttention::CheckAnswer() {
  if (isEnded || !transformSkull || !transformDog) return;
  const float d = drag::LocalDist(transformSkull.get(), transformDog.get());
  tv::Log::Info("Distance skull to dog " + std::to_string(d));
  // A distance of 49.9 is still too near, 50 is enough. isEnded stops later drops from being
  // judged again.
  if (d >= kFarEnough) {
    isEnded = true;
    RightAnswer();
  }
}

void Level_DogAttention::RightAnswer() {
  // Tested before the pictures change, so a call after the win leaves the scene alone.
  if (IsSolved()) return;
  ShowDog(transformDog.get(), Dog_angry);
  if (transformDog) drag::Pop(transformDog->gameObject());
  drag::Pop(objAlert.get());
  BaseLevel::RightAnswer();
}

TOLVARY_COMPONENT(Level_DogAttention, BaseLevel,
    TV_FIELDS(theDog, theRock, theSpeaker, theTennisBall, transformSkull, transformDog, Dog_angry,
        Dog_happy, objAlert)
    TV_METHODS(OnEndDrag));
