// Puts the reward screens into the game: the level-complete panel, the hint, more-hint and
// skip boxes, the daily reward, the lucky box and button, the reward-received popup and the
// backgrounds reach the game flow through GameHooks (and the home scene's plug-in points).
//
//   InstallRewards();   // once at start-up, after InstallHomeScene() (and again after GameHooks::Reset())
#pragma once

// Sets GameHooks: showCongratulation, showHintPanel, showMoreHintPanel, showLuckyBoxClaim,
// showLuckyBox, showDailyReward, initLuckyInLevel, setBG, openSkipBox,
// openDailyReward, showRewardReceived; showRewarded through AdManager and rewardBool,
// rewardInt, rewardFloat through RemoteConfigController.
void InstallRewards();
