// The clock repair: each number tile says its number when it is picked up (and
// only the clock's twelve numbers are said); a tile dropped on its own place
// stays there with fireworks and the chime, praised at once, and the twelfth
// brings the dance 0.5 s later instead of praise; a wrong drop sends the tile
// back to where the child saw it.
#include "fair_fixture.h"

using namespace fair_test;

namespace {

const char* kSaid = "audio _GameController/Narration oneshot ";

std::string tile(int n) {
    return "UI Root/Number_" + std::to_string(n);
}
std::string place(int n) {
    return "UI Root/Place_" + std::to_string(n);
}

TEST(FixClock, APickedUpNumberIsSaidAndAnythingElseIsSilent) {
    Game g("FixClock");
    for (int n = 1; n <= 12; ++n) {
        auto out =
            g.ok("call _GameController FixClock_Manager.AudioWhenDragged \"" + std::to_string(n) + "\"");
        EXPECT_EQ(count(out, kSaid + std::string("Lines/Numbers/") + std::to_string(n)), 1) << n;
    }
    for (const char* other : {"0", "13", "x", "alreadycontainsobject"}) {
        auto out =
            g.ok(std::string("call _GameController FixClock_Manager.AudioWhenDragged \"") + other + "\"");
        EXPECT_EQ(count(out, kSaid), 0) << other;
        EXPECT_EQ(count(out, "SoundFx/"), 0) << other;
    }
}

TEST(FixClock, AWrongDropIsTheTryAgainLineAndTheTileGoesBackToWhereItWasShown) {
    Game g("FixClock", 4);
    const std::string shown = g.get(tile(3), "position");
    auto out = g.ok(drag(tile(3), place(5)));
    EXPECT_EQ(count(out, kSaid + std::string("Lines/Numbers/3")), 1) << "said when picked up";
    EXPECT_EQ(count(out, kMistake), 1);
    EXPECT_EQ(g.get(tile(3), "position"), shown);
    EXPECT_EQ(g.get("_GameController", "FixClock_Manager.score"), "0");
    g.ok("wait 1.2");
    out = g.ok("dragat \"" + tile(3) + "\" -250 -60");
    EXPECT_EQ(count(out, kMistake), 1) << "a drop on the bare face";
    EXPECT_EQ(g.get(tile(3), "position"), shown);
}

// The tiles stand in shuffled places, so which tile starts where differs by seed.
TEST(FixClock, TheNumberTilesTradePlacesBySeed) {
    std::set<std::string> firsts;
    for (int seed = 1; seed <= 6; ++seed) {
        Game g("FixClock", seed);
        firsts.insert(g.get(tile(1), "position"));
    }
    EXPECT_GT(firsts.size(), 1u);
}

TEST(FixClock, ElevenNumbersArePraisedAtOnceAndTheTwelfthDancesHalfASecondLater) {
    Game g("FixClock", 2);
    const int order[] = {12, 3, 6, 9, 1, 2, 4, 5, 7, 8, 10, 11};
    for (int i = 0; i < 12; ++i) {
        const int n = order[i];
        SCOPED_TRACE("number " + std::to_string(n));
        auto out = g.ok(drag(tile(n), place(n)));
        EXPECT_EQ(count(out, "spawn Prefabs/Fireworks"), 1);
        EXPECT_EQ(count(out, kChime), 1);
        EXPECT_EQ(count(out, kMistake), 0);
        EXPECT_EQ(g.get(tile(n), "position"), g.get(place(n), "position")) << "it stays on its place";
        EXPECT_EQ(g.get(tile(n), "Custom_Drag.enabled"), "false");
        EXPECT_EQ(g.get("_GameController", "FixClock_Manager.score"), std::to_string(i + 1));
        const double at = stamp(lastOf(out, kChime));
        auto later = g.ok("wait 1.2");
        if (i < 11) {
            EXPECT_EQ(count(out, kPraise), 1);
            EXPECT_EQ(count(later, kDance), 0);
        } else {
            EXPECT_EQ(count(out, kPraise) + count(later, kPraise), 0);
            EXPECT_TRUE(near(stamp(firstAfter(later, kDance)), at + 0.5)) << testing::PrintToString(later);
        }
    }
}

TEST(FixClock, APlaceTakenIsNoPlaceForAnotherTile) {
    Game g("FixClock", 3);
    g.ok(drag(tile(7), place(7)));
    g.ok("wait 1.2");
    EXPECT_EQ(g.get(place(7), "Surface_Generic.id"), "\"alreadycontainsobject\"");
    auto out = g.ok(drag(tile(8), place(7)));
    EXPECT_EQ(count(out, kMistake), 1);
    EXPECT_EQ(g.get("_GameController", "FixClock_Manager.score"), "1");
}

} // namespace
