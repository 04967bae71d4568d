// The polar bear: two to six teeth shown, the right number on label 0 and three
// other numbers on the rest, the buttons shuffled; the start button counts the
// teeth 2 s apart; a right answer stops the counting, says the number, praises
// 1 s and dances 1.8 s later; counting again starts from one.
#include "winter_fixture.h"

using namespace winter_test;

namespace {

// Plays the PolarBear scene with fixed seeds and checks the drawn number, the counting and the
// answers. The tests read the winning number n from the manager and derive the rest from it: of
// seven teeth, indexed 0 to 6, the first 7 - n are hidden, so the first shown tooth is 7 - n.
// Timing is checked by comparing the stamps of log lines, so the waits must be long enough for the
// expected lines to appear.
std::string tooth(int k) {
    return "UI Root/Bear/Teeth/Tooth_" + std::to_string(k);
}
int winning(Game& g) {
    return std::stoi(controller(g, "PolarBearManager.winningNum"));
}
// Only the start of the log line: alone it matches any counted number, with a number appended it
// matches that one.
constexpr const char* kCount = "audio _GameController/Counting oneshot Lines/Numbers/";

TEST(PolarBearGame, TheTeethShownAndTheNumbersOnTheButtonsFollowTheDraw) {
    std::set<int> seen;
    for (int seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game g("PolarBear", seed);
        const int n = winning(g);
        seen.insert(n);
        ASSERT_GE(n, 2);
        ASSERT_LE(n, 6);
        // For n = 5 this is 2: teeth 0 and 1 are inactive and the list runs from tooth 2 to tooth
        // 6.
        EXPECT_EQ(controller(g, "PolarBearManager.teethToRemove"), std::to_string(7 - n));
        // The first 7 - n teeth are gone; the list holds the others, in order.
        std::string listed = "[";
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(g.get(tooth(k), "active"), k < 7 - n ? "false" : "true") << tooth(k);
            if (k >= 7 - n) listed += std::string(listed.size() > 1 ? ", " : "") + "\"" + tooth(k) + "\"";
        }
        EXPECT_EQ(controller(g, "PolarBearManager.teeth"), listed + "]");
        expectNumberButtons(g, n);
    }
    // Fails if any number from 2 to 6 is not drawn within the thirty seeds.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5, 6}));
}

TEST(PolarBearGame, StartCountsEachShownTooth2sApartThenStops) {
    Game g("PolarBear", 4);
    const int n = winning(g);
    auto out = g.ok("tap UI Root/StartButton");
    EXPECT_EQ(count(out, "destroy UI Root/StartButton"), 1);
    // The first number is spoken at the tap itself, so number i + 1 is due at start + 2i.
    const double start = stamp(lastOf(out, kCount));
    EXPECT_EQ(g.get(tooth(7 - n), "TweenScale.enabled"), "true") << "the first tooth shown grows";
    // The last number falls at 2(n - 1) seconds, so this leaves 5 s in which a surplus count would
    // show.
    g.ok("wait " + std::to_string(2 * n + 3));
    auto counted = testing_support::grep(g.log(), kCount);
    ASSERT_EQ(counted.size(), size_t(n));
    for (int i = 0; i < n; ++i) {
        EXPECT_NE(counted[size_t(i)].find(kCount + std::to_string(i + 1)), std::string::npos)
            << counted[size_t(i)];
        EXPECT_TRUE(near(stamp(counted[size_t(i)]), start + 2.0 * i)) << counted[size_t(i)];
    }
    EXPECT_EQ(count(g.log(), kChime), n);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(g.get(tooth(k), "TweenScale.enabled"), "false") << tooth(k);
    EXPECT_EQ(count(g.log(), kDance), 0);
}

TEST(PolarBearGame, ARightAnswerDuringTheCountingStopsItSaysTheNumberPraisesAndDances) {
    Game g("PolarBear", 9);
    const int n = winning(g);
    g.ok("tap UI Root/StartButton");
    // Numbers fall at 0 and 2 s; a third would be due at 4 s, within the wait that follows the
    // answer.
    g.ok("wait 2.5"); // two teeth counted
    const double at = tapRightNumber(g, n);
    g.ok("wait 2");
    EXPECT_EQ(count(g.log(), kCount), 2) << "the counting stopped";
    EXPECT_TRUE(near(stamp(firstAfter(g.log(), kPraise, at)), at + 1)) << firstAfter(g.log(), kPraise, at);
    EXPECT_TRUE(near(stamp(firstAfter(g.log(), kDance, at)), at + 1.8)) << firstAfter(g.log(), kDance, at);
}

TEST(PolarBearGame, AnAnswerBeforeStartTakesTheStartButtonAndAWrongOneOnlyTriesAgain) {
    Game g("PolarBear", 2);
    tapWrongNumbers(g);
    g.ok("wait 1.2");
    auto out = g.ok("tap UI Root/Number_0");
    EXPECT_EQ(count(out, "destroy UI Root/StartButton"), 1);
    g.ok("wait 2");
    EXPECT_EQ(count(g.log(), kDance), 1);
}

TEST(PolarBearGame, CountingAgainStartsFromOneWithTheTeethAtRest) {
    Game g("PolarBear", 4);
    const int n = winning(g);
    // Tooth first + 2 is read below; with n = 2 that would be index 7, past the last tooth.
    ASSERT_GE(n, 3);
    g.ok("tap UI Root/StartButton");
    g.ok("wait 2.5");
    auto again = g.ok("call _GameController PolarBearManager.CallScaleTeeth");
    EXPECT_EQ(count(again, std::string(kCount) + "1"), 1);
    const int first = 7 - n;
    EXPECT_EQ(g.h.engine->findPath(tooth(first))->localScale, (engine::Vec3{1.3f, 1.3f, 1.3f}));
    EXPECT_EQ(g.h.engine->findPath(tooth(first + 1))->localScale, (engine::Vec3{1.75f, 1.75f, 1.75f}));
    // This tooth is mirrored by a negative x scale, so putting the teeth back to rest must keep
    // each one's sign.
    EXPECT_EQ(g.h.engine->findPath(tooth(first + 2))->localScale, (engine::Vec3{-1.75f, 1.75f, 1.75f}));
    g.ok("wait " + std::to_string(2 * n + 1));
    auto counted = testing_support::grep(g.log(), kCount);
    // With n = 4 that is 2 + 4 = 6; the interrupted count, had it run on, would add more.
    EXPECT_EQ(counted.size(), size_t(2 + n)) << "two before, then all afresh";
}

} // namespace
