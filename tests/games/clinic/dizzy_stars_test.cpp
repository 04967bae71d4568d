// The dizzy stars: the number asked for, on screen and aloud; every tapped star
// goes, praises and pops; the one that reaches the number completes at once,
// and later ones complete nothing more.
#include "clinic_fixture.h"

using namespace clinic_test;

namespace {

constexpr const char* kPop = "audio _GameController/Soundfx play SoundFx/pop";

int seedFor(int n) {
    for (int seed = 1; seed < 500; ++seed) {
        engine::Random r{uint64_t(seed)};
        if (r.range(3, 8) == n) return seed;
    }
    return -1;
}

std::string star(int k) {
    return "UI Root/Stars/Star_" + std::to_string(k);
}

TEST(DizzyStarsGame, AsksForTheDrawnNumberOnScreenAndAloud) {
    std::set<int> asked;
    for (int seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        Game g("DizzyStars", seed);
        engine::Random r{uint64_t(seed)};
        const int n = r.range(3, 8);
        asked.insert(n);
        EXPECT_EQ(g.get("_GameController", "DizzyStars.winningNumber"), std::to_string(n));
        EXPECT_EQ(text(g.h, "UI Root/GameMessage", "Label.text"),
                  "Help the dizzy patient TAP " + std::to_string(n) + " STARS");
        EXPECT_EQ(g.h.engine->random().next(), r.next()) << "nothing else was drawn";
        if (seed > 3) continue;
        // "Tap", the number, "stars", each once the one before has ended (lines last 1 s here).
        g.ok("wait 2.5");
        const auto first = lastOf(g.log(), "play Lines/UserMessages/DizzyStars_1");
        const auto number = lastOf(g.log(), "play Lines/Numbers/" + std::to_string(n));
        const auto second = lastOf(g.log(), "play Lines/UserMessages/DizzyStars_2");
        ASSERT_FALSE(first.empty());
        ASSERT_FALSE(number.empty());
        ASSERT_FALSE(second.empty());
        EXPECT_TRUE(near(stamp(number), stamp(first) + 1)) << number;
        EXPECT_TRUE(near(stamp(second), stamp(number) + 1)) << second;
        // The speaker says it all again.
        auto again = g.ok("tap UI Root/Speaker");
        EXPECT_EQ(count(again, "play Lines/UserMessages/DizzyStars_1"), 1);
    }
    EXPECT_EQ(asked, (std::set<int>{3, 4, 5, 6, 7}));
}

TEST(DizzyStarsGame, EachTapPraisesTheNumberAskedForCompletesOnce) {
    for (int n : {3, 5, 7}) {
        SCOPED_TRACE(n);
        Game g("DizzyStars", seedFor(n));
        ASSERT_EQ(g.get("_GameController", "DizzyStars.winningNumber"), std::to_string(n));
        const int order[] = {4, 1, 7, 2, 6, 3, 5};
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE("tap " + std::to_string(i + 1));
            g.ok("wait 1.2"); // the praise line before has ended
            auto out = g.ok("tap " + star(order[i]));
            // Past the number the game is won: the star still pops, with no praise.
            EXPECT_EQ(count(out, kPraise), i + 1 <= n ? 1 : 0);
            EXPECT_EQ(count(out, kPop), 1);
            EXPECT_EQ(count(out, kCompletion), i + 1 == n ? 1 : 0);
            EXPECT_EQ(g.h.engine->findPath(star(order[i])), nullptr) << "the star is gone";
            EXPECT_EQ(g.get("_GameController", "DizzyStars.score"), std::to_string(i + 1));
            EXPECT_EQ(count(out, kDance), 0);
            if (i + 1 >= n + 1 && i + 1 < 7) break; // one tap past the number is enough
        }
        g.ok("wait 1");
        EXPECT_EQ(count(g.log(), kCompletion), 1);
    }
}

} // namespace
