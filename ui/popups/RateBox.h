// The five-star rating prompt, opened after some levels (the "levels_show_rate" list), with a
// pointing hand that shows once per opening how to slide across the stars.
//
// The stars follow the finger (StarRate: entering a star selects it and those before it).
// Rate with 1 to 3 stars thanks the player (or, with "on_rate_low" off, opens the store);
// with 4 or 5 it opens the store page, and 5 stars also stops the prompt for good.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/BaseBox.h"

class RateBox : public BaseBox {
 public:
  static constexpr int kStars = 5;
  static constexpr float kHandTravelX = 290.f;   // where the hand slides to (canvas units, local x)
  static constexpr float kHandTravelSeconds = 1.5f;
  static constexpr const char* kDefaultRateLevels = "7.15.20.30.40.50.60.70.80.90.100.110.120.130";
  static inline tv::Ref<RateBox> instance;

  // The remote switches and the level list the box reads (key, default), through the hooks
  // rateBoolConfig and rateStringConfig; unset, the defaults hold.
  static bool BoolConfig(const std::string& key, bool def);
  static std::string StringConfig(const std::string& key, const std::string& def);

  // ---- Scene values ----
  tv::Ref<tv::Button> rateBtn, lateBtn;
  std::vector<tv::Ref<tv::Image>> starsActive;  // the chosen stars, 0..4
  tv::Ref<tv::Text> textDialog;
  tv::Ref<tv::GameObject> animTut;               // the tutorial overlay
  std::vector<tv::Ref<tv::GameObject>> starsTutObj;  // its five stars
  tv::Ref<tv::Transform> animHand;
  float timeStar = 0.3f;  // seconds between tutorial stars

  // ---- State ----
  int rate = 0;
  tv::Vec3 posStartHand;  // the hand's first world position (recorded at the first tutorial)
  float timer = 0;
  int indexStarTut = 0;
  int currentNumTut = 0;
  bool isTut = false;

  // Builds the box on first use (top level of the scene), opens it and returns it.
  static RateBox* Setup();
  // Opens the box unless the player already gave five stars ("Show Rate").
  static void OfferRating();
  // After a passed level: opens the offer when levelPass is on the "levels_show_rate" list.
  static void CheckShowRate(int levelPass);
  // The list check: true when `levelPass` comes up among the "."-separated integers before
  // any part that is not one (a malformed part ends the check quietly).
  static bool IsRateLevel(const std::string& list, int levelPass);

  void Show() override;
  void Rate();
  void LateAction();
  void OnClickStar(int idStar);
  void ResetTut();
  void ResetTutHandle();
  void EndTut();

  void Update() override;

 private:
  void StartTut();
  static void OpenStore();
};

// One star of the rating box: a finger entering it selects it.
class StarRate : public tv::Component, public tv::IPointerEnterHandler {
 public:
  int IDStar = 0;
  tv::Ref<RateBox> controller;

  void OnPointerEnter(tv::PointerEventData& e) override;
};
