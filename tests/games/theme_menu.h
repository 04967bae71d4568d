#pragma once
// How a theme game is reached and how it ends, as a child sees it: the arrows of
// its theme menu turn the pages until its tile shows, the tile opens the game,
// which says its task; after the last right move come the dance, the
// completion and the next game: one of the play cycle for a game loaded on its
// own (a game opened from its tile leads on to its theme, see theme_run_test).
#include "games/blocks/cycle.h"

#include <string>
#include <vector>

namespace theme_menu {

template <class Game> void tapTile(Game& g, const std::string& tile) {
    const std::string path = "UI Root/Games/" + tile;
    g.ok("frames 1"); // the menu lays out its first page as it starts
    auto shown = [&] {
        const auto* o = g.h.engine->findPath(path);
        return o && o->activeInHierarchy();
    };
    for (int page = 0; page < 10 && !shown(); ++page) {
        g.ok("tap UI Root/NextPage");
        g.ok("frames 1");
    }
    g.ok("tap " + path);
}

// The menu opens `scene`, whose instruction speaks its task.
template <class Game> void expectOpensAndSpeaks(const std::string& menu, const std::string& scene) {
    using namespace blocks_test;
    Game g(menu);
    tapTile(g, scene);
    g.ok("frames 1");
    EXPECT_EQ(values(g.h, "scene").at(0), scene);
    EXPECT_EQ(count(g.log(), "audio _Instruction play Lines/UserMessages/" + scene), 1);
}

// For a game loaded on its own: the level loader draws a game of the play cycle
// 3.75 s after the completion line `done`.
inline void expectNextGameAfter(const std::vector<std::string>& log, const std::string& done) {
    using namespace blocks_test;
    std::string drawn;
    for (auto& l : log)
        if (auto at = l.find("] scene ");
            drawn.empty() && at != std::string::npos && stamp(l) > stamp(done)) {
            drawn = l.substr(at + 8);
            EXPECT_GE(stamp(l), stamp(done) + 3.75 - 1e-6) << l;
            EXPECT_LE(stamp(l), stamp(done) + 3.75 + 2.0 / 60 + 1e-6) << l;
        }
    EXPECT_TRUE(isGameScene(drawn)) << "next: '" << drawn << "'";
}

// In `log`, after the last right move at `last`: the dance line `dance` (of
// `dancer`), once, the characters giving way to it; the completion 2.8 s after
// it; and (for a game loaded on its own) a game of the play cycle 3.75 s after that.
inline void expectDanceLeadsOn(const std::vector<std::string>& log, double last, const std::string& dance,
                               const std::string& dancer = game_test::kDance) {
    using namespace blocks_test;
    EXPECT_EQ(count(log, dancer), 1);
    EXPECT_TRUE(near(stamp(firstAfter(log, "destroy UI Root/Virur", last)), stamp(dance)));
    EXPECT_TRUE(near(stamp(firstAfter(log, "destroy UI Root/Zozez", last)), stamp(dance)));
    const std::string done = firstAfter(log, "spawn misc/myParticles", last);
    ASSERT_FALSE(done.empty());
    EXPECT_TRUE(near(stamp(done), stamp(dance) + 2.8)) << done;
    expectNextGameAfter(log, done);
}

// The same, with the dance of `dancer` due `danceAfter` after the last right move.
inline void expectDanceCompletionAndNextGame(const std::vector<std::string>& log, double last,
                                             double danceAfter,
                                             const std::string& dancer = game_test::kDance) {
    using namespace blocks_test;
    const std::string dance = firstAfter(log, dancer, last);
    ASSERT_FALSE(dance.empty()) << "no " << dancer;
    EXPECT_TRUE(near(stamp(dance), last + danceAfter)) << dance;
    expectDanceLeadsOn(log, last, dance, dancer);
}

} // namespace theme_menu
