// Painting igloos: a paint pot sets the paint and shows it; only the igloo of
// that paint takes it (red before any pot), turns painted and takes no more
// taps; the fourth starts the dance 0.8 s later. The shuffle keeps the places
// and the scale of each place; a scripted child paints all four.
#include "winter_fixture.h"

using namespace winter_test;

namespace {

// The order of painting; yellow, at index 3, is the one that must start the dance.
const char* kIglooColours[] = {"red", "blue", "green", "yellow"};

std::string igloo(const std::string& c) {
    return "UI Root/Igloos/Igloo_" + c;
}
std::string pot(const std::string& c) {
    return "UI Root/Brushes/Brush_" + c;
}
// Colours and picture names come back from the engine in quotes, scores and booleans without, so
// only expected texts go through this.
std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

TEST(PaintIglooGame, EachPaintPaintsItsOwnIglooOnceWithFireworksChimeAndPraiseLater) {
    Game g("PaintIgloo");
    for (int i = 0; i < 4; ++i) {
        const std::string c = kIglooColours[i];
        SCOPED_TRACE(c);
        // The pot has to be tapped before the igloo: the paint of the previous round stays in use
        // until then, and the igloo would answer with a try-again.
        auto picked = g.ok("tap " + pot(c));
        EXPECT_EQ(count(picked, "audio _GameController/BrushSound play SoundFx/brush"), 1);
        EXPECT_EQ(controller(g, "PaintIgloo_Manager.activeColor"), quoted(c));
        EXPECT_EQ(g.get("UI Root/PaintInUse", "Picture.picture"), quoted("Textures/PaintIgloo/paint_" + c));
        auto out = g.ok("tap " + igloo(c));
        EXPECT_EQ(g.get(igloo(c), "Picture.picture"), quoted("Textures/PaintIgloo/igloo_" + c + "_painted"));
        // The disabled button is the state behind the rule that a painted igloo takes no more
        // taps.
        EXPECT_EQ(g.get(igloo(c), "Button.isEnabled"), "false");
        EXPECT_EQ(count(out, "spawn Prefabs/Fireworks"), 1);
        EXPECT_EQ(count(out, kChime), 1);
        EXPECT_EQ(count(out, kPraise), 0) << "the praise comes 0.7 s later";
        EXPECT_EQ(controller(g, "PaintIgloo_Manager.score"), std::to_string(i + 1));
        const double painted = stamp(lastOf(out, kChime));
        // Long enough for the praise at 0.7 s and the dance at 0.8 s: painted at 5.0, they come at
        // 5.7 and 5.8. The extra tap below therefore starts with nothing pending.
        auto later = g.ok("wait 1.6");
        EXPECT_TRUE(near(stamp(lastOf(later, kPraise)), painted + 0.7)) << lastOf(later, kPraise);
        EXPECT_EQ(count(later, kDance), i == 3 ? 1 : 0);
        if (i == 3) {
            EXPECT_TRUE(near(stamp(lastOf(later, kDance)), painted + 0.8));
        }
        // A painted igloo takes no more taps.
        auto again = g.ok("tap " + igloo(c));
        // The fitting paint is still in use, so the silence is due to the igloo being painted and
        // not to a wrong colour. One sum of 0 rules out all three reactions.
        EXPECT_EQ(count(again, "Fireworks") + count(again, "magic-chime") + count(again, "TryAgain"), 0);
    }
    // Checked again after the loop: the four extra taps added neither a point nor a second dance.
    EXPECT_EQ(controller(g, "PaintIgloo_Manager.score"), "4");
    EXPECT_EQ(count(g.log(), kDance), 1);
}

// One tap that does not fit the paint in use, which is red when no pot was tapped first.
struct WrongTap {
    const char* what;
    const char* potFirst; // "" for none
    const char* iglooTapped;
};
const WrongTap kWrongTaps[] = {
    {"blue igloo before any paint (the paint starts red)", "", "blue"},
    {"yellow igloo before any paint", "", "yellow"},
    {"red igloo with green paint", "green", "red"},
    {"green igloo with blue paint", "blue", "green"},
};

TEST(PaintIglooGame, AnIglooOfAnotherColourOnlyGetsATryAgain) {
    for (const WrongTap& w : kWrongTaps) {
        SCOPED_TRACE(w.what);
        Game g("PaintIgloo");
        if (*w.potFirst) g.ok("tap " + pot(w.potFirst));
        auto out = g.ok("tap " + igloo(w.iglooTapped));
        EXPECT_EQ(count(out, "audio _App/Voice play Lines/TryAgain/mistake2"), 1);
        for (const char* none : {"spawn", "magic-chime", "picture "})
            EXPECT_EQ(count(out, none), 0) << none;
        // A wrong tap must leave the igloo open, or it could no longer be painted with the right
        // colour.
        EXPECT_EQ(g.get(igloo(w.iglooTapped), "Button.isEnabled"), "true");
        EXPECT_EQ(controller(g, "PaintIgloo_Manager.score"), "0");
    }
    // With no pot taken, the red igloo is the right one.
    Game g("PaintIgloo");
    g.ok("tap " + igloo("red"));
    EXPECT_EQ(controller(g, "PaintIgloo_Manager.score"), "1");
}

TEST(PaintIglooGame, TheShuffleKeepsThePlacesAndEachPlaceItsScale) {
    // The scene's places, as listed: two in front, then the two behind.
    const std::vector<std::pair<std::string, float>> places = {{"[-250, -250, 0]", 1.9f},
                                                               {"[250, -250, 0]", 1.9f},
                                                               {"[-300, 100, 0]", 1.45f},
                                                               {"[300, 110, 0]", 1.58f}};
    // For each colour, the sizes it had over the seeds. The two front places share 1.9, so they
    // count as one size.
    std::map<std::string, std::set<float>> scalesSeen;
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game g("PaintIgloo", seed);
        // A multiset, so that two igloos on one place show up as a duplicate. A plain set would
        // hide the second, and only the empty place would tell.
        std::multiset<std::string> at;
        for (const char* c : kIglooColours) {
            const std::string where = g.get(igloo(c), "worldposition");
            at.insert(where);
            // The size belongs to the place and not to the colour: whichever igloo lands on [-300,
            // 100, 0] must have 1.45 on all three axes.
            const engine::Vec3 s = g.h.engine->findPath(igloo(c))->localScale;
            bool known = false;
            for (auto& [place, scale] : places)
                if (place == where) {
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
        // The manager's own list must keep the scene's order under every seed; only the igloos
        // move between the places.
        EXPECT_EQ(controller(g, "PaintIgloo_Manager.positionsToSetScale"),
                  "[[-250, -250, 0], [250, -250, 0], [-300, 100, 0], [300, 110, 0]]");
    }
    // An igloo that stayed on the front places would show {1.9} alone and fail, so this proves
    // that the shuffle really mixes front and back.
    for (auto& [c, seen] : scalesSeen)
        EXPECT_GE(seen.size(), 2u) << "the " << c << " igloo shows in more than one size over the seeds";
}

TEST(PaintIglooGame, TooFewIgloosIsOneErrorLineAndNothingMoves) {
    Game g("PaintIgloo");
    g.h.expectError("4 igloos needed, the scene gives 2");
    // Taken after the game has started, so it is the place the first shuffle gave, and the failed
    // second one must leave it as it is.
    const std::string before = g.get(igloo("red"), "worldposition");
    // The list is cut to two igloos, the number the expected error names, and the shuffle is then
    // called by hand on it.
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

TEST(PaintIglooPlayer, PaintsAllFourThenDanceCompletionAndNextGame) {
    for (int seed : {1, 2, 5}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game g("PaintIgloo", seed);
        ASSERT_TRUE(playWinterScene(g.h, "PaintIgloo"));
        // The last chime belongs to the fourth igloo, and the dance is timed from it.
        const double last = stamp(lastOf(g.log(), kChime));
        // The ending takes 0.8 + 2.8 + 3.75 = 7.35 s and one frame; a shorter wait would cut off
        // the next scene.
        g.ok("wait 7.5");
        const std::string dance = firstAfter(g.log(), kDance, last);
        ASSERT_FALSE(dance.empty());
        EXPECT_TRUE(near(stamp(dance), last + 0.8)) << dance;
        EXPECT_EQ(count(g.log(), "spawn Prefabs/Zozez_dance"), 1);
        const std::string done = firstAfter(g.log(), "spawn misc/myParticles", last);
        ASSERT_FALSE(done.empty());
        EXPECT_TRUE(near(stamp(done), stamp(dance) + 2.8)) << done;
        // The search starts at the completion, so a scene line from before it is not mistaken for
        // the next game.
        const std::string next = firstAfter(g.log(), "] scene ", stamp(done));
        ASSERT_FALSE(next.empty()) << "no next game";
        EXPECT_TRUE(near(stamp(next), stamp(done) + 3.75 + 1.0 / 60)) << next;
    }
}

} // namespace
