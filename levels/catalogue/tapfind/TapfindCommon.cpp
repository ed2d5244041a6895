#include "levels/catalogue/tapfind/TapfindCommon.h"

#include "core/DataManager.h"
#include "engine/core/Tween.h"
#include "engine/ui/TweenExt.h"
#include "levels/framework/BaseLevel.h"

namespace tapfind {

void DrawCircle(tv::Image* circle, float seconds, std::function<void()> done, bool stopRunning) {
  if (!circle) {
    if (done) done();
    return;
  }
  if (stopRunning) tv::Tweens::Kill(circle);
  circle->fillAmount = 0;
  circle->gameObject()->SetActive(true);
  tv::TweenRef t = tv::DoFillAmount(circle, 1, seconds).SetEase(tv::Ease::Linear);
  if (done) t.OnComplete(std::move(done));
}

void NoteFirstHint(BaseLevel& level) {
  if (DataManager::SuggestedHint()) return;
  DataManager::SetSuggestedHint(true);
  level.DisposeHand();
}

}  // namespace tapfind
