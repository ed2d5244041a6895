// The background chooser: a carousel of background cards; the centred card shows a use button,
// or, while locked, the count of videos still to watch and a button that plays one.
//
//   BGChooser::Setup();   // opens it (the settings' background button)
#pragma once
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/Backgrounds.h"
#include "ui/popups/BaseBox.h"

// One card of the carousel.
class BGCard : public tv::Component {
 public:
  tv::Ref<tv::Image> imgBG;
  tv::Ref<tv::GameObject> lockObj, usedObj;
  void Init(const DataBG& data, bool used);
};

// The backgrounds of the chooser's template (empty when it cannot be read).
const BGData& DefaultBackgrounds();

class BGController : public tv::Component {
 public:
  static constexpr float kCardSpacing = 520.f;

  // ---- Scene values ----
  BGData data;  // the backgrounds, in carousel order
  tv::Ref<tv::Carousel> carousel;
  tv::Ref<BGCard> cardPrefab;
  tv::Ref<tv::Button> btnShowVideo, btnUse;
  tv::Ref<tv::Text> txtUse, txtNumVideoWatch;
  tv::Ref<tv::GameObject> lockedNote;  // optional: "watch videos to unlock" under a locked card

  // ---- State ----
  int indexBGSelect = 0;

  // The centred card changed (or the chooser opened on the one in use).
  void SetUIBG(int index);
  void OnlickSetBGIndex();
  void OnClickWatchVideo();
  // A watched video counts toward the centred background.
  void OnVideoWatched();
  // Back to the background in use (each opening).
  void Refresh();
  // The carousel takes the centred card as its own (once the panel has its full size).
  void SettleCarousel();
  void OnClickNext();
  void OnClickPrev();

  void Awake() override;

 private:
  // Builds the cards from the list (once).
  void EnsureCards();
  void RefreshCards();
  std::vector<tv::Ref<BGCard>> cards_;
};

class BGChooser : public BaseBox {
 public:
  static constexpr const char* kTemplate = "UI/Panel_BGChooser";
  static constexpr float kCloseSeconds = 0.5f;
  static inline tv::Ref<BGChooser> instance;

  tv::Ref<BGController> controller;  // this object's when not set

  static BGChooser* Setup();
  void OnStart() override;
  void ActionDoOff() override;
};
