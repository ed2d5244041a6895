#include "levels/catalogue/motion/Level_MakeItDark_1.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

void Level_MakeItDark_1::OnFrame() {
  BaseLevel::OnFrame();
  if (!isHolding || isEnd) return;
  time += tv::Time::deltaTime;
  if (time < kHoldSeconds) return;
  isEnd = true;
  if (bgHide) bgHide->color = tv::Color(0, 0, 0, 0.5f);
  RightAnswer();
}

TOLVARY_COMPONENT(Level_MakeItDark_1, BaseLevel,
    .Field("bgHide", &Level_MakeItDark_1::bgHide)
    .Method("OnClickDown", &Level_MakeItDark_1::OnClickDown)
    .Method("OnClickUp", &Level_MakeItDark_1::OnClickUp));
