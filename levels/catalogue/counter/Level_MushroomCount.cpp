/*
 * Adds a cloud to the counter: enough taps bring the rain and the mushrooms, and until then
 * CounterAccepted refuses even the right number. The tap count drives both the cloud's picture and
 * that condition.
 */
#include "levels/catalogue/counter/Level_MushroomCount.h"

#include <algorithm>

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/tap/TapCommon.h"

// Called from CounterLevel::OnFirstFrame, so the tap counts are set before ShowCloud first reads
// them.
void Level_MushroomCount::ChooseAnswer() {
  *countTap = 0;
  *countNeedTap = 2;
  resultAnswer = 4;
}

void Level_MushroomCount::OnFirstFrame() {
  CounterLevel::OnFirstFrame();
  if (imgThemeRain) imgThemeRain->SetActive(false);
  ShowCloud();
}

void Level_MushroomCount::ShowCloud() {
  if (!cloud || sprCloud.empty()) return;
  // Taps past the end keep the last picture: with three pictures, tap 5 shows index 2.
  const size_t at = std::min(static_cast<size_t>(*countTap), sprCloud.size() - 1);
  if (tv::Image* img = cloud->gameObject()->GetComponent<tv::Image>()) img->sprite = sprCloud[at];
}

void Level_MushroomCount::OnClickCloud() {
  ++*countTap;
  ShowCloud();
  if (cloud) {
    tv::Tweens::Kill(cloud->transform(), true);
    tv::Tweens::PunchScale(cloud->transform(), {0.08f, 0.08f, 0}, 0.25f, 6, 0.5f);
  }
  if (*countTap < *countNeedTap) return;
  if (imgThemeRain) imgThemeRain->SetActive(true);
  float delay = 0.3f;
  for (auto& m : mushroom) {
    // Mushrooms already up are skipped, so more taps do not replay them. The delay grows only for
    // those shown: four start at 0.3, 0.45, 0.6 and 0.75 s.
    if (!m || m->activeSelf()) continue;
    m->SetActive(true);
    m->transform()->SetLocalScale({0, 0, 1});
    tv::Tweens::Scale(m->transform(), 1.0f, 0.35f).SetDelay(delay).SetEase(tv::Ease::OutBack);
    delay += 0.15f;
  }
}

TOLVARY_COMPONENT(Level_MushroomCount, CounterLevel, TV_FIELDS(mushroom, cloud, imgThemeRain, sprCloud)
    TV_METHODS(OnClickCloud));
