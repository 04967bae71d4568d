#pragma once
// Shared pieces of the winter-game tests: the block games' run on the built
// assets, its trace lookups and timings, and the winter player.
#include "games/shared/game_fixture.h"
#include "player_winter.h"

namespace winter_test {

using namespace game_test;
using namespace winter_player;

// The member of the scene's controller, as the driver answers it.
inline std::string controller(Game& g, const std::string& member) {
    return g.get("_GameController", member);
}

// The task, once said through: `said` + "1", the number `n`, then `said` + "2".
inline void expectTaskSaidWith(Game& g, const std::string& said, int n) {
    g.ok("wait 4");
    auto lines = testing_support::grep(g.log(), "audio _GameController/Voice play ");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(said + "1"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Lines/Numbers/" + std::to_string(n)), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(said + "2"), std::string::npos) << lines[2];
}

// The number games' four answer buttons, "UI Root/Number_<i>".
inline std::string numberButton(int i) {
    return "UI Root/Number_" + std::to_string(i);
}

// Label 0 shows `n`, the others three different wrong numbers from 1 to 10; the
// buttons stand on the row's four places, in a shuffled order.
inline void expectNumberButtons(Game& g, int n) {
    EXPECT_EQ(text(g.h, numberButton(0) + "/Label", "Label.text"), std::to_string(n));
    std::set<int> wrong;
    for (int i = 1; i < 4; ++i) {
        const int v = std::stoi(text(g.h, numberButton(i) + "/Label", "Label.text"));
        EXPECT_NE(v, n);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 10);
        wrong.insert(v);
    }
    EXPECT_EQ(wrong.size(), 3u);
    std::multiset<std::string> at;
    for (int i = 0; i < 4; ++i)
        at.insert(g.get(numberButton(i), "worldposition"));
    EXPECT_EQ(at, (std::multiset<std::string>{"[-330, -380, 0]", "[-110, -380, 0]", "[110, -380, 0]",
                                              "[330, -380, 0]"}));
}

// The three wrong numbers, one after another: a try-again (not said over itself) and nothing more.
inline void tapWrongNumbers(Game& g) {
    for (int i = 1; i < 4; ++i) {
        auto out = g.ok("tap " + numberButton(i));
        EXPECT_EQ(count(out, "TryAgain/"), i == 1 ? 1 : 0) << "the try-again is not said over itself";
        EXPECT_EQ(count(out, "spawn"), 0);
    }
}

// The right number `n`: said, with fireworks; returns the time of its chime.
inline double tapRightNumber(Game& g, int n) {
    auto out = g.ok("tap " + numberButton(0));
    EXPECT_EQ(count(out, "audio _GameController/Narration oneshot Lines/Numbers/" + std::to_string(n)), 1);
    EXPECT_EQ(count(out, "spawn Prefabs/Fireworks"), 1);
    return stamp(lastOf(out, kChime));
}

} // namespace winter_test
