// Remote configuration: the caller's default, unless the tester's override file says otherwise.
#include "ServicesFixture.h"

namespace {

// Checks how a setting is chosen between the caller's default and the override file in the data
// folder. The file takes effect on Reload, so a test writes it, calls Reload and then asks. The
// fixture's own Reload runs before a test has written anything. A value of the wrong kind counts
// as missing, so the plain getters fall back to the default and report no error.
class RemoteConfigTest : public ServicesTest {};

TEST_F(RemoteConfigTest, WithoutOverridesEveryGetterGivesItsDefault) {
  EXPECT_FALSE(RemoteConfigController::GetBoolConfig("on_share_add_hint", false));
  EXPECT_TRUE(RemoteConfigController::GetBoolConfig("on_off_mix_button_next", true));
  EXPECT_EQ(RemoteConfigController::GetIntConfig("percent_reward_3_accumulate", 10), 10);
  EXPECT_FLOAT_EQ(RemoteConfigController::GetFloatConfig("delay_show_reward_in_level", 210.f), 210.f);
  EXPECT_EQ(RemoteConfigController::GetStringConfig("levels_show_rate", "7.15"), "7.15");
  EXPECT_EQ(RemoteConfigController::GetIntConfig("no_such_key", -3), -3);
  int out = 5;
  EXPECT_FALSE(RemoteConfigController::GetJsonConfig("anything", out));
  // The JSON getter has no default to return: it gives false and resets the output, here from 5 to
  // 0.
  EXPECT_EQ(out, 0);
}

TEST_F(RemoteConfigTest, TheOverrideFileWinsForValuesOfTheRightKind) {
  WriteFile(RemoteConfigController::kOverrideFile, R"({
    "on_share_add_hint": true, "percent_2_lucky_box": 60, "time_appear_reward_in_level": 1.25,
    "levels_show_rate": "3.5", "on_rate_low": "yes", "num_reward_accumulate": 2.5,
    "delay_level_mix_button_next": 99999999999, "list": [1, 2]})");
  RemoteConfigController::Reload();
  EXPECT_TRUE(RemoteConfigController::GetBoolConfig("on_share_add_hint", false));
  EXPECT_EQ(RemoteConfigController::GetIntConfig("percent_2_lucky_box", 45), 60);
  EXPECT_FLOAT_EQ(RemoteConfigController::GetFloatConfig("time_appear_reward_in_level", 3.5f), 1.25f);
  // A whole number is accepted where a float is asked for, but not the reverse: 2.5 read as an int
  // below gives the default 1.
  EXPECT_FLOAT_EQ(RemoteConfigController::GetFloatConfig("percent_2_lucky_box", 1.f), 60.f);
  EXPECT_EQ(RemoteConfigController::GetStringConfig("levels_show_rate", "7"), "3.5");
  // Wrong kinds and out-of-range numbers give the default.
  EXPECT_TRUE(RemoteConfigController::GetBoolConfig("on_rate_low", true));
  EXPECT_EQ(RemoteConfigController::GetIntConfig("num_reward_accumulate", 1), 1);
  // 99999999999 does not fit in a 32-bit int, so it is refused and not wrapped.
  EXPECT_EQ(RemoteConfigController::GetIntConfig("delay_level_mix_button_next", 5), 5);
  std::vector<int> list;
  EXPECT_TRUE(RemoteConfigController::GetJsonConfig("list", list));
  EXPECT_EQ(list, (std::vector<int>{1, 2}));
  std::string notAList = "x";
  EXPECT_FALSE(RemoteConfigController::GetJsonConfig("list", notAList));
  EXPECT_EQ(notAList, "");
}

TEST_F(RemoteConfigTest, AnUnreadableFileIsIgnored) {
  // Broken syntax, valid JSON that is not an object, and an empty file.
  for (const char* text : {"{not json", "[true]", ""}) {
    SCOPED_TRACE(text);
    WriteFile(RemoteConfigController::kOverrideFile, text);
    RemoteConfigController::Reload();
    EXPECT_FALSE(RemoteConfigController::GetBoolConfig("on_share_add_hint", false));
  }
}

}  // namespace
