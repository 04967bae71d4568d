// The fair menu shows each fair game and opens it, and the game says its task.
#include "fair_fixture.h"

using namespace fair_test;

namespace {

struct Entry {
    const char* entry;
    const char* scene;
};
const Entry kEntries[] = {{"AlphabetBears", "AlphabetBears"},
                          {"Balloons", "Balloons"},
                          {"WhatTime", "WhatTime"},
                          {"ClockCards", "ClockCards"},
                          {"FixClock", "FixClock"}};

TEST(FairMenu, EachEntryOpensItsGameWhichSpeaksItsTask) {
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.entry);
        Game g("Menu_FairLearning");
        EXPECT_FALSE(g.h.engine->findPath("UI Root/Placeholder")->activeSelf());
        g.ok(std::string("tap UI Root/Games/") + e.entry);
        g.ok("frames 1");
        EXPECT_EQ(values(g.h, "scene").at(0), e.scene);
        EXPECT_EQ(count(g.log(), std::string("audio _Instruction play Lines/UserMessages/") + e.scene), 1);
    }
}

} // namespace
