// The shared ends of the reward popups: a grant of hints, the notice after a failed video,
// and the numbers they show.
#pragma once
#include <functional>
#include <string>

// Adds `value` hints, opens the reward-received popup with it; the shared end of every grant.
void GrantHints(int value);
// The "s_Noti" message with `messageKey`; `onYes` runs after its yes button closed it.
void NotifyMessage(const std::string& messageKey, std::function<void()> onYes = {});
// Whole numbers as the player reads them (Persian digits in Persian).
std::string RewardNumber(int value);
