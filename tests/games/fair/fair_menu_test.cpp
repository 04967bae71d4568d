// The fair menu shows each fair game and opens it, and the game says its task.
#include "fair_fixture.h"
#include "games/theme_menu.h"

using namespace fair_test;

namespace {

struct Entry {
    const char* entry;
    const char* scene;
    // How the task is said; most games on _Instruction, with the scene's own line.
    const char* task = nullptr;
};
const Entry kEntries[] = {
    {"AlphabetBears", "AlphabetBears"},
    {"Balloons", "Balloons"},
    {"WhatTime", "WhatTime"},
    {"ClockCards", "ClockCards"},
    {"FixClock", "FixClock"},
    {"CottonCandy", "CottonCandy"},
    {"MatchCards", "MatchCards"},
    {"ToyGrid", "ToyGrid"},
    {"MatchToys", "MatchToys"},
    {"Padlock", "Padlock"},
    {"ShapeToBoard", "ShapeToBoard"},
    {"MakeClown", "MakeClown"},
    {"Stuntman", "Stuntman"},
    {"RollacoasterKids", "RollacoasterKids"},
    {"HauntedHouse", "HauntedHouse"},
    // The colour drawn at the start is in the line.
    {"KnockDuck", "KnockDuck", "audio _GameController/UserMessage play Lines/UserMessages/5_"}};

TEST(FairMenu, EachEntryOpensItsGameWhichSpeaksItsTask) {
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.entry);
        Game g("Menu_FairLearning");
        EXPECT_FALSE(g.h.engine->findPath("UI Root/Placeholder")->activeSelf());
        theme_menu::tapTile(g, e.entry);
        g.ok("frames 1");
        EXPECT_EQ(values(g.h, "scene").at(0), e.scene);
        const std::string task =
            e.task ? e.task : std::string("audio _Instruction play Lines/UserMessages/") + e.scene;
        EXPECT_EQ(count(g.log(), task), 1);
    }
}

} // namespace
