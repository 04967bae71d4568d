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

// The win's lines after the player's last move, each with its time from that move in frames.
std::vector<std::string> winBy(const std::string& scene, int seed, bool keys) {
    Game g(scene, seed);
    std::optional<key_player::Hands> hands;
    if (keys) hands.emplace();
    const size_t from = g.log().size();
    if (!any_player::playToTheWin(g.h, scene, seed)) return {"not won"};
    hands.reset();
    const double won = g.now();
    g.ok("wait 11");
    std::vector<std::string> out;
    const auto& log = g.log();
    for (size_t i = from; i < log.size(); ++i)
        for (const char* f : {kDance, "spawn misc/myParticles", "] scene "})
            if (log[i].find(f) != std::string::npos) {
                const double t = std::stod(log[i].substr(1));
                out.push_back(std::to_string(std::lround((t - won) * 60)) + " " + f);
            }
    return out;
}

TEST(EveryGameByKeys, IsWonAsByTouchForTwoSeeds) {
    for (const auto& [scene, play] : any_player::players())
        for (int seed : {3, 4}) {
            SCOPED_TRACE(scene + " seed " + std::to_string(seed));
            const auto touch = winBy(scene, seed, false);
            const auto keys = winBy(scene, seed, true);
            EXPECT_EQ(keys, touch);
            EXPECT_EQ(count(keys, "] scene"), 1) << "one next game";
        }
}

} // namespace
