// The whole play cycle on the built assets, through real input only.
//
// Tested: from the main menu, Play; sixteen games in the order the game list
// draws them, each finished by the scripted player with taps and drags; the
// seventeenth draw is "GameEnd", whose level loader asks for the review prompt
// behind the parent gate; the gate's sum is answered, "Later" leads home, and a
// second cycle runs through a full list of sixteen again.
// End state: each cycle played each game scene once, no error line, and the
// prompt came after each cycle. One cycle's simulated and wall time are printed.
#include "cycle.h"

#include <iostream>

using namespace blocks_test;

namespace {

TEST(PlayCycle, SixteenGamesThenGameEndTheReviewPromptHomeAndAFullSecondCycle) {
    const std::string missing = missingScenes();
    ASSERT_TRUE(missing.empty()) << "game scenes not built yet: " << missing;
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Harness h{{}, KUBIKO_BUILT_ASSETS};
        h.failOnUndeclaredErrors();
        startSeeded(h, seed);

        const CycleResult first = playCycle(h);
        ASSERT_EQ(first.order.size(), 16u);
        std::cout << "[ cycle    ] seed " << seed << ": one cycle took " << first.simulated
                  << " s simulated, " << first.wall << " s wall\n";
        reviewThenHome(h);
        // Home again: the list is full for the next Play.
        EXPECT_EQ(engine::json::parse(h.value("get _App MyLumenSingleton.gamesList")).size(), 16u);
        const size_t before = transcript().size();

        const CycleResult second = playCycle(h);
        ASSERT_EQ(second.order.size(), 16u);
        // The second cycle starts its count afresh.
        const std::vector<std::string> since(transcript().begin() + long(before), transcript().end());
        EXPECT_FALSE(firstAfter(since, "log levelCounter 0").empty());
        EXPECT_EQ(sceneNow(h) == "GameEnd" ? nextScene(h, "GameEnd", 6) : sceneNow(h), "ParentGate");

        std::vector<std::string> sorted1 = first.order, sorted2 = second.order;
        std::sort(sorted1.begin(), sorted1.end());
        std::sort(sorted2.begin(), sorted2.end());
        std::vector<std::string> all(catalogue::gameScenes.begin(), catalogue::gameScenes.end());
        std::sort(all.begin(), all.end());
        EXPECT_EQ(sorted1, all);
        EXPECT_EQ(sorted2, all);
        EXPECT_NE(first.order, second.order) << "two cycles drew the same order";
        for (auto& l : transcript())
            EXPECT_EQ(l.find("] error "), std::string::npos) << l;
    }
}

// Each scene load of the cycle came from a draw of the level loader, in the order drawn.
TEST(PlayCycle, EveryGameIsLoadedByTheDrawThatNamedIt) {
    const std::string missing = missingScenes();
    ASSERT_TRUE(missing.empty()) << "game scenes not built yet: " << missing;
    Harness h{{}, KUBIKO_BUILT_ASSETS};
    h.failOnUndeclaredErrors();
    startSeeded(h, 9);
    const CycleResult c = playCycle(h);
    ASSERT_EQ(c.order.size(), 16u);
    // "levelCounter N" is logged before the N-th draw loads its scene.
    std::vector<std::string> loads;
    int counter = -1;
    for (auto& l : transcript()) {
        if (auto at = l.find("log levelCounter "); at != std::string::npos)
            counter = std::stoi(l.substr(at + 17));
        if (auto at = l.find("] scene "); at != std::string::npos) {
            const std::string name = l.substr(at + 8);
            if (isGameScene(name)) {
                EXPECT_EQ(counter, int(loads.size())) << name;
                loads.push_back(name);
            }
        }
    }
    EXPECT_EQ(loads, c.order);
}

} // namespace
