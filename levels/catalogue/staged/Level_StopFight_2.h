// Two boys fight over a pile of money. Strike the match on the stone and burn every bundle:
// nothing left to fight over. An unlit match does nothing; each bundle burns once, however
// often the match passes over it.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

class Level_StopFight_2 : public BaseLevel {
 public:
  static constexpr int kMaxMoneys = 10;
  static constexpr float kBurnSeconds = 1.0f;

  tv::Ref<tv::Transform> _match;       // the match (dragged)
  tv::Ref<tv::GameObject> _matchFire;  // its flame
  tv::Ref<tv::Transform> _stone;       // the striking stone
  std::vector<tv::Ref<tv::GameObject>> _moneys;
  std::vector<tv::Ref<tv::GameObject>> _moneyFires;
  float _minDistance = 0.3f;           // world units from the flame to a bundle
  tv::Ref<tv::GameObject> _boys;        // the boys fighting
  tv::Ref<tv::GameObject> _boysSprite;  // ... and at peace, shown once the money is gone

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnMatchBeginDrag();
  void OnMatchDrag();
  void OnMatchEndDrag();
  void HoverOverMoney(int i);

  int MoneyCount() const { return _moneyCount; }
  bool MatchOnFire() const { return _isMatchOnFire; }

 private:
  void BurnMoney(int i);
  bool _isMatchOnFire = false, _isHoldingMatch = false;
  int _moneyCount = 0;
  float stoneMinX = 0, stoneMaxX = 0, stoneMinY = 0, stoneMaxY = 0;
  std::vector<bool> _moneysStatus;
};
