// Painting igloos (each paint on its own igloo: colour_taps_test): the shuffle
// keeps the places and the scale of each place; too few igloos is an error.
#include "winter_fixture.h"

using namespace winter_test;

namespace {

// Runs the PaintIgloo scene through text commands and checks what its manager leaves behind. The
// first test starts a fresh game for each of eight seeds and compares every igloo's position and
// scale with a table of places. The other two call the manager's methods directly, one with a
// shortened igloo list and one for the two answer handlers.
const char* kIglooColours[] = {"red", "blue", "green", "yellow"};

std::string igloo(const std::string& c) {
    return "UI Root/Igloos/Igloo_" + c;
}

TEST(PaintIglooGame, TheShuffleKeepsThePlacesAndEachPlaceItsScale) {
    // The scene's places, as listed: two in front, then the two behind.
    const std::vector<std::pair<std::string, float>> places = {{"[-250, -250, 0]", 1.9f},
                                                               {"[250, -250, 0]", 1.9f},
                                                               {"[-300, 100, 0]", 1.45f},
                                                               {"[300, 110, 0]", 1.58f}};
    std::map<std::string, std::set<float>> scalesSeen;
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game g("PaintIgloo", seed);
        // A multiset, so two igloos on one place would show up as a difference from the expected
        // four.
        std::multiset<std::string> at;
        for (const char* c : kIglooColours) {
            const std::string where = g.get(igloo(c), "worldposition");
            at.insert(where);
            const engine::Vec3 s = g.h.engine->findPath(igloo(c))->localScale;
            bool known = false;
            for (auto& [place, scale] : places)
                if (place == where) {
                    // Without this flag an igloo standing on no listed place would skip the scale
                    // check and pass unnoticed.
                    known = true;
                    EXPECT_EQ(s, (engine::Vec3{scale, scale, scale})) << c << " at " << where;
                }
            EXPECT_TRUE(known) << c << " at " << where;
            scalesSeen[c].insert(s.x);
        }
        std::multiset<std::string> expected;
        for (auto& [place, scale] : places)
            expected.insert(place);
        EXPECT_EQ(at, expected);
        // The manager's own list must still be in scene order after the shuffle, since scales
        // belong to places.
        EXPECT_EQ(controller(g, "PaintIgloo_Manager.positionsToSetScale"),
                  "[[-250, -250, 0], [250, -250, 0], [-300, 100, 0], [300, 110, 0]]");
    }
    // Both front places have scale 1.9, so an igloo that only swapped between those two would
    // yield one size and fail here.
    for (auto& [c, seen] : scalesSeen)
        EXPECT_GE(seen.size(), 2u) << "the " << c << " igloo shows in more than one size over the seeds";
}

TEST(PaintIglooGame, TooFewIgloosIsOneErrorLineAndNothingMoves) {
    Game g("PaintIgloo");
    g.h.expectError("4 igloos needed, the scene gives 2");
    // Red stays in the shortened list below, so it is an igloo that a partial shuffle could still
    // move.
    const std::string before = g.get(igloo("red"), "worldposition");
    g.ok("set _GameController PaintIgloo_Manager.igloos [\"UI Root/Igloos/Igloo_red\", \"UI "
         "Root/Igloos/Igloo_blue\"]");
    auto out = g.ok("call _GameController PaintIgloo_Manager.RandomizeObjectPositions");
    EXPECT_EQ(count(out, "error"), 1);
    EXPECT_EQ(g.get(igloo("red"), "worldposition"), before);
}

TEST(PaintIglooGame, TheSceneBindingsTryAgainAndCorrectAnswer) {
    Game g("PaintIgloo");
    auto wrong = g.ok("call _GameController PaintIgloo_Manager.TryAgain");
    EXPECT_EQ(count(wrong, kMistake), 1);
    g.ok("wait 1.2");
    auto right = g.ok("call _GameController PaintIgloo_Manager.CorrectAnswer");
    EXPECT_EQ(count(right, kPraise), 1);
    EXPECT_EQ(count(right, "spawn misc/myParticles"), 1);
    EXPECT_EQ(count(right, kDance), 0) << "the completion comes at once, without a dance";
}

} // namespace
