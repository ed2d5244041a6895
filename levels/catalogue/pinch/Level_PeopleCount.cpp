/*
 * Accepts the typed count only after both mountains have been enlarged. Each scale watch freezes
 * its mountain and activates its climbers, and OnClickOK reads that active state directly, with no
 * separate flag to keep in step.
 */
#include "levels/catalogue/pinch/Level_PeopleCount.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/pinch/PinchCommon.h"

void Level_PeopleCount::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  auto watch = [this](tv::Transform* mount, ZoomObject* zoom, tv::GameObject* done) {
    if (!mount) return;
    // The callback runs after this lambda's parameters are gone, so it captures its own references
    // and tests them when it fires.
    tv::Ref<ZoomObject> z(zoom);
    tv::Ref<tv::GameObject> shown(done);
    pinch::WatchScale(this, mount, maxMountScale, [z, shown] {
      if (z) z->isCanZoom = false;
      if (shown) shown->SetActive(true);
    });
  };
  watch(Mount1Scale.get(), zoomObject1.get(), objDone1.get());
  watch(Mount2Scale.get(), zoomObject2.get(), objDone2.get());
  if (btOK) btOK->onClick.AddListener(std::function<void()>([this] { OnClickOK(); }));
  resultAnswer = 7;
}

void Level_PeopleCount::OnClickOK() {
  const bool revealed = objDone1 && objDone1->activeSelf() && objDone2 && objDone2->activeSelf();
  const std::string text = inputField ? inputField->text : std::string();
  int typed = 0;
  // Tested left to right: typed is compared only after ParseAnswer succeeds, and non-empty text
  // proves inputField is set, which the tinting below relies on.
  if (revealed && !text.empty() && ParseAnswer(text, &typed) && typed == resultAnswer) {
    RightAnswer();
    // The accepted answer turns green.
    if (tv::Image* field = inputField->GetComponent<tv::Image>()) field->color = tv::Color{0.78f, 0.9f, 0.79f};
  } else {
    WrongAnswer();
  }
}

TOLVARY_COMPONENT(Level_PeopleCount, BaseLevel,
    TV_FIELDS(Mount1Scale, Mount2Scale, zoomObject1, zoomObject2, maxMountScale, objDone1, objDone2, btOK, inputField)
    TV_METHODS(OnClickOK));
