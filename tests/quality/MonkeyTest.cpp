// Monkey play: random taps, drags, pinches, holds, multi-finger touches, shakes, turn-overs,
// tilts and keys on every registry level for a bounded time. The game must not crash, no level
// object may complete twice, and in the sanitizer build the child's address, leak and
// undefined-behaviour checks (inherited ASAN_OPTIONS / UBSAN_OPTIONS) must stay silent.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/core/TempDir.h"
#include "tests/quality/Child.h"

TEST(Monkey, EveryLevelSurvivesRandomInput) {
  const std::string game = quality_test::GameBinary();
  ASSERT_TRUE(std::filesystem::exists(game)) << game;
  TempDir dir;
  quality_test::Child child({game, "--headless", "--monkey", "6", "--time-limit", "45", "--seed", "20240601",
                             "--data-dir", dir.path()},
                            /*withStderr=*/true);
  ASSERT_TRUE(child.started());
  int status = child.Wait(240);
  EXPECT_EQ(status, 0) << child.output();
  EXPECT_NE(child.output().find("no level object completed twice"), std::string::npos) << child.output();
}
