// Twenty full play cycles with the scripted player, headless. After the first
// cycle nothing grows: resident memory, the engine's objects, its scheduled calls
// and sequences. KUBIKO_SOAK_CYCLES changes the number of cycles.
#include "games/blocks/cycle.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

using namespace blocks_test;

namespace {

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Snapshot {
    size_t objects, scheduled;
    long rssKb;
};

TEST(Soak, TwentyPlayCyclesLeaveNothingBehind) {
    const std::string missing = missingScenes();
    ASSERT_TRUE(missing.empty()) << "game scenes not built yet: " << missing;
    const char* env = std::getenv("KUBIKO_SOAK_CYCLES");
    const int cycles = env ? std::max(2, std::atoi(env)) : 20;
    Harness h{{}, KUBIKO_BUILT_ASSETS};
    startSeeded(h, 5);
    std::vector<Snapshot> home; // taken in the main menu after each cycle
    for (int c = 0; c < cycles; ++c) {
        SCOPED_TRACE("cycle " + std::to_string(c + 1));
        transcript().clear(); // the test's own record would grow otherwise
        ASSERT_EQ(playCycle(h).order.size(), 16u);
        // The prompt comes until it has been put off twice in this run; then "GameEnd" stays.
        if (c < 2) {
            reviewThenHome(h);
        } else {
            run(h, "wait 1");
            ASSERT_EQ(sceneNow(h), "GameEnd");
            ASSERT_TRUE(tap(h, "UI Root/Home"));
            ASSERT_EQ(nextScene(h, "GameEnd", 2), "MainMenu");
        }
        run(h, "wait 2");
        home.push_back({h.engine->objectCount(), h.engine->scheduledCount(), residentKb()});
        for (auto& l : transcript())
            ASSERT_EQ(l.find("] error "), std::string::npos) << l;
    }
    for (size_t i = 1; i < home.size(); ++i) {
        EXPECT_EQ(home[i].objects, home[0].objects) << "after cycle " << i + 1;
        EXPECT_EQ(home[i].scheduled, home[0].scheduled) << "after cycle " << i + 1;
    }
#ifndef KUBIKO_SANITIZED
    // The sanitizers' quarantine holds freed memory on purpose; only a plain build can tell.
    EXPECT_LT(home.back().rssKb - home[1].rssKb, 4096)
        << "resident memory grew from " << home[1].rssKb << " kB to " << home.back().rssKb << " kB";
#endif
    std::cout << "[ soak     ] " << cycles << " cycles; in the menu: " << home.back().objects << " objects, "
              << home.back().scheduled << " scheduled, " << home.back().rssKb
              << " kB resident (after cycle 2: " << home[1].rssKb << " kB)\n";
}

} // namespace
