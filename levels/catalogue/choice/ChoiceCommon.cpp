#include "levels/catalogue/choice/ChoiceCommon.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "localization/Localization.h"
#include "services/AdManager.h"
#include "ui/ConfirmBox.h"

namespace choice {

void RequestVideo(BaseLevel* level, std::function<void()> reward) {
  AdManager* ads = AdManager::Instance();
  if (!ads || !level) return;
  tv::Ref<BaseLevel> self(level);
  ads->ShowRewarded(
      [self, reward] {
        if (self && reward) reward();
      },
      [] {
        if (ConfirmBox* box = ConfirmBox::Setup())
          box->AddMessageYes(Localization::Get("s_Noti"), Localization::Get("s_AdFailed"), nullptr);
      });
}

float FlatDistance(const tv::Transform* a, const tv::Transform* b) {
  if (!a || !b) return 1e9f;
  const tv::Vec3 pa = a->position(), pb = b->position();
  return tv::Vec2::Distance({pa.x, pa.y}, {pb.x, pb.y});
}

}  // namespace choice
