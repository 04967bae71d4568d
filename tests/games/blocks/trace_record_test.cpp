// Recorded traces: what the driver saw of whole play cycles and of one scripted
// game of each block scene, held line for line against the traces stored in
// tests/traces/. A change to scenes, templates or game code that a child or the
// driver could notice shows here as the first line that differs.
//
// Tested: play cycles for seeds 1, 2 and 3 (menu, sixteen games, "GameEnd", the
// gate, "Later", home) and each block scene played to the next draw, seed 1.
// End state: each transcript equals its stored trace.
//
// After a deliberate change, write the traces anew and read the diff:
//     KUBIKO_WRITE_TRACES=1 ctest --preset debug -R TraceRecord
#include "cycle.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace blocks_test;

namespace {

std::string tracePath(const std::string& name) {
    return std::string(KUBIKO_TRACES) + "/" + name + ".trace";
}

std::vector<std::string> readLines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

// Compares a transcript with its stored trace, or stores it when asked to.
void holdAgainstStored(const std::string& name, const std::vector<std::string>& got) {
    if (std::getenv("KUBIKO_WRITE_TRACES")) {
        std::ofstream out(tracePath(name), std::ios::binary);
        for (auto& l : got)
            out << l << '\n';
        return;
    }
    const std::vector<std::string> want = readLines(tracePath(name));
    ASSERT_FALSE(want.empty()) << "no stored trace " << tracePath(name);
    const size_t n = std::min(want.size(), got.size());
    for (size_t i = 0; i < n; ++i)
        if (want[i] != got[i]) {
            std::ostringstream around;
            for (size_t k = i > 3 ? i - 3 : 0; k < std::min(n, i + 4); ++k)
                around << (k == i ? "> " : "  ") << got[k] << '\n';
            FAIL() << name << ": line " << i + 1 << " differs\n  stored: " << want[i]
                   << "\n  now:    " << got[i] << "\n"
                   << around.str();
        }
    EXPECT_EQ(got.size(), want.size()) << name << ": the traces differ in length";
}

TEST(TraceRecord, PlayCyclesForSeedsOneTwoThree) {
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Harness h{{}, KUBIKO_BUILT_ASSETS};
        h.failOnUndeclaredErrors();
        startSeeded(h, seed);
        ASSERT_EQ(playCycle(h).order.size(), 16u);
        reviewThenHome(h);
        holdAgainstStored("cycle_seed" + std::to_string(seed), transcript());
    }
}

TEST(TraceRecord, OneScriptedGameOfEachBlockScene) {
    for (const char* scene : catalogue::gameScenes) {
        SCOPED_TRACE(scene);
        Game g(scene, 1);
        ASSERT_TRUE(playScene(g.h, scene));
        g.ok("wait 7.5");
        holdAgainstStored(std::string("game_") + scene, g.log());
    }
}

} // namespace
