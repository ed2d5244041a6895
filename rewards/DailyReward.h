// The once-a-day check of the daily reward: on the first call of a new calendar day the next
// card of the seven-day cycle becomes claimable and the panel opens.
#pragma once
#include <vector>

#include "engine/core/DateTime.h"

namespace DailyReward {
constexpr int kDays = 7;
// Hints of the seven cards when the game config gives none.
inline const std::vector<int> kDefaultValues{1, 1, 2, 1, 2, 2, 3};

// True when a new day began (the panel was opened).
bool ShowDailyReward();
// True when `later` falls on a later local calendar day than `earlier`.
bool IsLaterDay(const tv::DateTime& earlier, const tv::DateTime& later);
// The same, with both days counted in one zone (offset in seconds east of UTC).
bool IsLaterDayInZone(const tv::DateTime& earlier, const tv::DateTime& later, int zoneOffsetSeconds);
// Hints of card i: the game config's lsDailyRewardWood, else the defaults (0 past the end).
int ValueOfDay(int index);
}  // namespace DailyReward
