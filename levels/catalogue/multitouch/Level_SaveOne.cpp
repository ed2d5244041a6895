/*
 * Adds the Space key as one more press on top of the touches that HoldCountLevel handles.
 */
#include "levels/catalogue/multitouch/Level_SaveOne.h"

#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"

void Level_SaveOne::OnFrame() {
  HoldCountLevel::OnFrame();
  if (tv::Input::GetKeyDown(tv::Key::Space)) Press(1);
  if (tv::Input::GetKeyUp(tv::Key::Space)) {
    // Judged before Release(1), while the key's own press has not yet been taken back.
    CheckAnswer();
    Release(1);
  }
}

TOLVARY_COMPONENT(Level_SaveOne, HoldCountLevel, );
