// The game-test harness can fail: an error line that a test did not declare
// fails it, and one it declared does not.
#include "games/shared/game_fixture.h"

#include <gtest/gtest-spi.h>

using namespace game_test;

namespace {

TEST(GameHarness, AnUndeclaredErrorLineFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            Game g("BreakBlocks");
            g.h.engine->error("a fault nobody expected");
        },
        "error a fault nobody expected");
}

TEST(GameHarness, ADeclaredErrorLinePasses) {
    Game g("BreakBlocks");
    g.h.expectError("a fault this test provokes");
    g.h.engine->error("a fault this test provokes");
}

} // namespace
