// Every game can be won with keys alone. The scripted child plays each game twice
// over the same seed, once by touch and once through the focus ring (no tap, no
// drag), and the win must come the same way: the dance, the completion and the next
// scene at the same times after the winning move.
#include "games/any_player.h"
#include "games/blocks/blocks_fixture.h"
#include "games/key_player.h"

#include <cmath>
#include <optional>

using namespace blocks_test;

namespace {

struct Played {
    std::vector<std::string> win;       // the win's lines, each with its time from the last move in frames
    std::vector<std::string> fireworks; // where each burst of fireworks came
};

Played playBy(const std::string& scene, int seed, bool keys) {
    Game g(scene, seed);
    std::optional<key_player::Hands> hands;
    if (keys) hands.emplace();
    const size_t from = g.log().size();
    if (!any_player::playToTheWin(g.h, scene, seed)) return {{"not won"}, {}};
    hands.reset();
    const double won = g.now();
    g.ok("wait 11");
    Played out;
    const auto& log = g.log();
    for (size_t i = from; i < log.size(); ++i) {
        for (const char* f : {kDance, "spawn misc/myParticles", "] scene "})
            if (log[i].find(f) != std::string::npos) {
                const double t = std::stod(log[i].substr(1));
                out.win.push_back(std::to_string(std::lround((t - won) * 60)) + " " + f);
            }
        if (log[i].find("spawn Prefabs/Fireworks ") != std::string::npos) {
            // "spawn KEY NAME X Y": the place, not the name, which counts the bursts still there.
            const auto y = log[i].rfind(' '), x = log[i].rfind(' ', y - 1);
            out.fireworks.push_back(log[i].substr(x + 1));
        }
    }
    return out;
}

TEST(EveryGameByKeys, IsWonAsByTouchForTwoSeeds) {
    for (const auto& [scene, play] : any_player::players())
        for (int seed : {3, 4}) {
            SCOPED_TRACE(scene + " seed " + std::to_string(seed));
            const auto touch = playBy(scene, seed, false).win;
            const auto keys = playBy(scene, seed, true).win;
            EXPECT_EQ(keys, touch);
            EXPECT_EQ(count(keys, "] scene"), 1) << "one next game";
        }
}

// Fireworks come where the finger is; by keys, at the middle of what was chosen, as a
// finger aimed there: a tapped flake, a chest a cube was dropped on, both skates of a pair.
TEST(EveryGameByKeys, FireworksComeAtTheChosenObject) {
    for (const char* scene : {"SnowFlake", "CubesToChests", "Skates"}) {
        SCOPED_TRACE(scene);
        const auto touch = playBy(scene, 3, false).fireworks;
        EXPECT_FALSE(touch.empty());
        EXPECT_EQ(playBy(scene, 3, true).fireworks, touch);
    }
}

} // namespace
