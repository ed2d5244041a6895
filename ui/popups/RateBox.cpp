/*
 * Runs the rating prompt from the level check to the store. CheckShowRate compares a passed level
 * with the configured list, and OfferRating opens the box unless five stars were already given.
 * Show resets the choice and leaves StartTut to run once the box has appeared; Update then lights
 * the tutorial stars one by one. Choosing a star ends the tutorial and sets rate, which Rate needs
 * above 0 before it closes the box and acts.
 */
#include "ui/popups/RateBox.h"

#include <cctype>
#include <climits>
#include <cstdlib>

#include "core/Config.h"
#include "core/DataManager.h"
#include "core/GameHooks.h"
#include "core/PathPrefabs.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Device.h"
#include "localization/Localization.h"
#include "ui/HomeScene.h"
#include "ui/popups/ConfirmBox.h"

namespace {
void SetShown(tv::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

// One part of the level list as an integer: optional blanks and sign around decimal digits,
// within int range.
bool ParseLevel(const std::string& s, int* out) {
  size_t i = 0, n = s.size();
  while (i < n && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  while (n > i && std::isspace(static_cast<unsigned char>(s[n - 1]))) --n;
  bool neg = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  // Rejects an empty part, blanks alone and a lone sign, so an empty list matches no level.
  if (i >= n) return false;
  long long v = 0;
  for (; i < n; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    v = v * 10 + (s[i] - '0');
    // Stopping here keeps v from overflowing on long digit strings. The limit is one above INT_MAX
    // because -2147483648 is a valid int; the unsigned form 2147483648 passes this test and is
    // refused after the sign is applied.
    if (v > static_cast<long long>(INT_MAX) + 1) return false;
  }
  v = neg ? -v : v;
  if (v > INT_MAX || v < INT_MIN) return false;
  *out = static_cast<int>(v);
  return true;
}
}  // namespace

bool RateBox::BoolConfig(const std::string& key, bool def) {
  const auto& fn = GameHooks::Get().rateBoolConfig;
  return fn ? fn(key, def) : def;
}

std::string RateBox::StringConfig(const std::string& key, const std::string& def) {
  const auto& fn = GameHooks::Get().rateStringConfig;
  return fn ? fn(key, def) : def;
}

RateBox* RateBox::Setup() { return Open(instance, PathPrefabs::RATE_BOX); }

void RateBox::OfferRating() {
  tv::Log::Info("Show Rate");
  if (DataManager::IsRated_5_Star()) return;
  if (RateBox* box = Setup()) box->Show();
}

bool RateBox::IsRateLevel(const std::string& list, int levelPass) {
  size_t start = 0;
  while (true) {
    size_t dot = list.find('.', start);
    // For "7.15" the first part is "7"; start then moves to 2, no further dot is found, and the
    // rest, "15", is the last part.
    std::string part = list.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    int level = 0;
    // A bad part hides whatever follows it: in "7.x.20" level 7 matches, but level 20 is never
    // reached.
    if (!ParseLevel(part, &level)) return false;
    if (level == levelPass) return true;
    if (dot == std::string::npos) return false;
    start = dot + 1;
  }
}

void RateBox::CheckShowRate(int levelPass) {
  if (IsRateLevel(StringConfig("levels_show_rate", kDefaultRateLevels), levelPass)) OfferRating();
}

// ---- Opening and the tutorial ---------------------------------------------------

void RateBox::Show() {
  SetShown(animTut.get(), false);
  isTut = false;
  // Set before BaseBox::Show so that the callback is in place when the box finishes appearing.
  actionBoxAppearDone = [this] { StartTut(); };
  for (auto& s : starsActive)
    if (s) s->gameObject()->SetActive(false);
  rate = 0;  // a new opening starts without a choice
  BaseBox::Show();
}

void RateBox::StartTut() {
  if (!BoolConfig("on_off_tut_rate", true)) return;
  // The appearance callback may arrive when the box is already hidden or closing; the tutorial
  // must not start then.
  if (!gameObject()->activeInHierarchy() || IsClosing()) return;
  // A near-zero vector means the position is not recorded yet. Recording it again on later
  // openings could pick up a place where the slide had left the hand.
  if (animHand && posStartHand.SqrLength() < 1e-10f) posStartHand = animHand->position();
  SetShown(animTut.get(), true);
  isTut = true;
  ResetTutHandle();
}

void RateBox::ResetTutHandle() {
  for (auto& s : starsTutObj) SetShown(s.get(), false);
  timer = 0;
  indexStarTut = 0;
  if (animHand) {
    tv::Transform* hand = animHand.get();
    // An old slide must stop before the hand is put back, or it would go on moving the hand away
    // from its start.
    tv::Tweens::Kill(hand);
    hand->SetPosition(posStartHand);
    // Along the stars the way they are read: to the left in Persian.
    const float travelX = Localization::IsPersian() ? -kHandTravelX : kHandTravelX;
    tv::Tweens::LocalMoveX(hand, travelX, kHandTravelSeconds).SetEase(tv::Ease::InOutSine).SetUpdate(true);
  }
  isTut = true;
}

void RateBox::Update() {
  if (!isTut) return;
  timer += tv::Time::unscaledDeltaTime;  // the box runs on real time, like its animations
  if (timer < timeStar) return;
  // With timeStar at 0.3, stars 0 to 4 light at about 0.3 to 1.5 seconds, which matches the hand's
  // 1.5 second slide. The sixth step, near 1.8 seconds, finds index 5 and ends the tutorial, so
  // the last star stays visible for one more interval.
  if (indexStarTut > kStars - 1) {
    ResetTut();
    isTut = false;
    return;
  }
  // The scene may supply fewer tutorial stars than kStars; the missing ones still take their time
  // step.
  if (indexStarTut < static_cast<int>(starsTutObj.size())) SetShown(starsTutObj[indexStarTut].get(), true);
  timer = 0;
  ++indexStarTut;
}

void RateBox::ResetTut() {
  ++currentNumTut;
  if (currentNumTut >= 1) {
    EndTut();
    tv::Timers::CancelAll(this);
  }
}

void RateBox::EndTut() {
  isTut = false;
  SetShown(animTut.get(), false);
  if (animHand) tv::Tweens::Kill(animHand.get());
}

// ---- Choosing -------------------------------------------------------------------

void RateBox::OnClickStar(int idStar) {
  // Ids count from 0 and are checked against the stars the scene supplies. Id 2 lights stars 0, 1
  // and 2 and gives a rate of 3.
  if (idStar < 0 || idStar >= static_cast<int>(starsActive.size())) return;
  EndTut();
  for (int i = 0; i < static_cast<int>(starsActive.size()); ++i)
    if (starsActive[i]) starsActive[i]->gameObject()->SetActive(i <= idStar);
  rate = idStar + 1;
}

void RateBox::OpenStore() { HomeScene::OpenStoreOrLink(Config::OPEN_LINK_RATE); }

void RateBox::Rate() {
  if (rate <= 0 || IsClosing()) return;
  // Copied before Close, so the branches below work on the choice as it was when confirmed.
  int stars = rate;
  Close();
  if (stars <= 3) {
    if (BoolConfig("on_rate_low", true)) {
      if (ConfirmBox* box = ConfirmBox::Setup())
        box->AddMessageYesHasCloseBtn(Localization::Get("s_Noti"), Localization::Get("s_make_game_better"), [] {});
    } else {
      OpenStore();
    }
    return;
  }
  OpenStore();
  // OfferRating reads this flag. Four stars open the store without setting it, so the prompt can
  // return at another listed level.
  if (stars == kStars) DataManager::SetIsRated_5_Star(true);
}

void RateBox::LateAction() {
  if (!IsClosing()) Close();
}

void StarRate::OnPointerEnter(tv::PointerEventData&) {
  tv::Log::Info("Enter " + std::to_string(IDStar));
  if (controller) controller->OnClickStar(IDStar);
}

TOLVARY_COMPONENT(RateBox, BaseBox,
    TV_FIELDS(rateBtn, lateBtn, starsActive, textDialog, animTut, starsTutObj, animHand, timeStar)
    TV_METHODS(Rate, LateAction, OnClickStar, EndTut));

TOLVARY_COMPONENT(StarRate, void, TV_FIELDS(IDStar, controller));
