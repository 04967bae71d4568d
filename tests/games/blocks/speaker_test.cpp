// The speaker pressed while the instruction is still being said starts it
// afresh: the first telling stops, so the child hears one instruction, whole.
#include "blocks_fixture.h"

using namespace blocks_test;

namespace {

TEST(Speaker, PressedDuringTheInstructionStartsItAfresh) {
    // Scenes whose instruction is a sequence: the line, the number, the rest.
    for (const char* scene : {"Torches", "SheepShear", "FeedVirur"}) {
        SCOPED_TRACE(scene);
        Game g(scene, 2);
        g.ok("wait 0.5"); // halfway through the first line (1 s in the fixture)
        ASSERT_TRUE(tap(g.h, "UI Root/Speaker"));
        const double pressed = g.now();
        g.ok("wait 3.5");
        // The number is said once, a line's length after the press, not after the first telling.
        const auto numbers = testing_support::grep(g.log(), "Narration play Lines/Numbers/");
        ASSERT_EQ(numbers.size(), 1u) << testing::PrintToString(numbers);
        EXPECT_GE(stamp(numbers[0]), pressed + 0.95) << numbers[0];
    }
}

} // namespace
