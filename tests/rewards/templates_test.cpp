// Every reward template loads without an error.
#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/core/Template.h"

// Validates a fixed list of UI templates against the content folder; a failed path doesn't stop
// the loop, and each collected error becomes its own failure, so one run names every fault.
TEST(RewardTemplates, EveryOneLoads) {
  tv::SetContentRoot(TOLVARY_TEST_DIR "/../content");
  for (const char* path : {"UI/Panel_Congratulation", "UI/Panel_Hint", "UI/Panel_MoreHint", "UI/SkipBox",
                           "UI/Panel_DailyReward", "UI/RewardLuckyBox", "UI/RewardShowBox", "UI/RewardReceivedBox",
                           "UI/Panel_BGChooser", "UI/RewardLuckyGame"}) {
    std::vector<std::string> errors;
    EXPECT_TRUE(tv::Templates::Validate(path, &errors)) << path;
    for (const std::string& e : errors) ADD_FAILURE() << e;
  }
}
