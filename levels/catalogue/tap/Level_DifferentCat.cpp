#include "levels/catalogue/tap/Level_DifferentCat.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_DifferentCat::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  tap::Wire(dog0.get(), [this] { RightAnswer(); });
  for (tv::Button* b : {dog1.get(), dog2.get(), dog3.get(), dog4.get(), dog5.get()})
    tap::Wire(b, [this] { WrongAnswer(); });
}

TOLVARY_COMPONENT(Level_DifferentCat, BaseLevel,
    .Field("dog0", &Level_DifferentCat::dog0)
    .Field("dog1", &Level_DifferentCat::dog1)
    .Field("dog2", &Level_DifferentCat::dog2)
    .Field("dog3", &Level_DifferentCat::dog3)
    .Field("dog4", &Level_DifferentCat::dog4)
    .Field("dog5", &Level_DifferentCat::dog5));
