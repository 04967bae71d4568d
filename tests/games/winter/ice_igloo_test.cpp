// The id-matched winter games. Ice tray: a cube in the slot of its colour melts
// away and shows the frozen cube of that colour, with the tray's clink and
// praise 0.7 s later but no chime; a cube of a colour the tray does not know is
// gone without a point. Ice crystals: a matched crystal is gone with the chime,
// praise 0.7 s later. Igloo: a matched piece fits onto its place wherever it was
// let go and stays fitted (counts_once_test). Any other drop returns the
// piece with a try-again. A scripted child finishes all three scenes.
#include "games/theme_menu.h"
#include "winter_fixture.h"

using namespace winter_test;

namespace {

// A match in the tray logs this line. The tests count it and also take its time stamp as the
// moment the 0.7 s delay is measured from.
const char* kClink = "audio _GameController/Soundfx play SoundFx/iceClink";
const char* kTryAgain = "audio _App/Voice play Lines/TryAgain/mistake2";

// A release a little off the centre of `onto`, still on it.
std::string dropNear(Game& g, const std::string& from, const std::string& onto) {
    const engine::Vec3 at = g.h.engine->findPath(onto)->worldPosition();
    return "dragat \"" + from + "\" " + std::to_string(at.x + 25) + " " + std::to_string(at.y - 20);
}

// The cubes are dropped in this order, and the test looks one entry ahead to see that the next
// slot is still empty.
const char* kTray[] = {"darkBlue", "lightBlue", "green", "yellow", "red", "orange"};

TEST(IceTrayGame, EachCubeMeltsIntoItsSlotAndShowsItsFrozenCubeTheSixthEndsLater) {
    Game g("IceTray");
    g.ok("wait 1.1");
    for (int i = 0; i < 6; ++i) {
        const std::string c = kTray[i];
        SCOPED_TRACE(c);
        EXPECT_EQ(g.get("UI Root/Slot_" + c + "/Frozen", "active"), "false");
        auto out = g.ok(dropNear(g, "UI Root/Cube_" + c, "UI Root/Slot_" + c));
        EXPECT_FALSE(exists(g, "UI Root/Cube_" + c));
        EXPECT_EQ(g.get("UI Root/Slot_" + c + "/Frozen", "active"), "true");
        // Shows that a match reveals the frozen cube of its own slot and not the next one too. The
        // last cube is left out because there is no seventh entry to read.
        if (i + 1 < 6) {
            EXPECT_EQ(g.get("UI Root/Slot_" + std::string(kTray[i + 1]) + "/Frozen", "active"), "false");
        }
        EXPECT_EQ(controller(g, "IceTray_Manager.score"), std::to_string(i + 1));
        EXPECT_EQ(count(out, kClink), 1);
        // Counts cannot be negative, so one sum of 0 proves that all three lines are absent. The
        // praise belongs here as well: it must not come in the same output as the clink.
        EXPECT_EQ(count(out, kChime) + count(out, kPraise) + count(out, kMistake), 0);
        // The clink is the zero point for the delays. With a clink at 10.0 the praise is due at
        // 10.7, which the 1.1 s wait covers, so it is also over before the next cube moves and
        // cannot be counted for that one.
        const double matched = stamp(lastOf(out, kClink));
        auto later = g.ok("wait 1.1");
        EXPECT_TRUE(near(stamp(lastOf(later, kPraise)), matched + 0.7)) << lastOf(later, kPraise);
        EXPECT_EQ(count(later, "spawn Prefabs/Zozez_dance"), i == 5 ? 1 : 0);
        if (i == 5) {
            EXPECT_TRUE(near(stamp(lastOf(later, kDance)), matched + 0.7));
        }
    }
}

TEST(IceTrayGame, ACubeOfAColourTheTrayDoesNotKnowMeltsWithoutAPoint) {
    Game g("IceTray");
    g.ok("set \"UI Root/Cube_red\" Drag_IceCube.id \"purple\"");
    // Both ids change together, so cube and slot still match each other and only the tray's own
    // list lacks the colour. Renaming the cube alone would make this an ordinary wrong drop with a
    // try-again.
    g.ok("set \"UI Root/Slot_red\" Surface_IceSlot.id \"purple\"");
    auto out = g.ok(drag("UI Root/Cube_red", "UI Root/Slot_red"));
    EXPECT_FALSE(exists(g, "UI Root/Cube_red"));
    EXPECT_EQ(controller(g, "IceTray_Manager.score"), "0");
    EXPECT_EQ(count(out, kClink) + count(out, kMistake), 0);
    EXPECT_EQ(g.get("UI Root/Slot_red/Frozen", "active"), "false");
}

// The scene names the tray's colours: the controller's ids, in the order of its
// frozen cubes, are the ids of the cube and the slot of each colour.
TEST(IceTrayGame, TheTrayWaitsForTheIdsOfTheScenesCubesInTheOrderOfItsFrozenCubes) {
    Game g("IceTray");
    const engine::json ids = engine::json::parse(controller(g, "IceTray_Manager.cubeIds"));
    ASSERT_EQ(ids.size(), std::size(kTray));
    for (size_t k = 0; k < ids.size(); ++k) {
        const std::string c = kTray[k];
        EXPECT_EQ(ids[k], c);
        EXPECT_EQ(g.get("UI Root/Cube_" + c, "Drag_IceCube.id"), "\"" + c + "\"");
        EXPECT_EQ(g.get("UI Root/Slot_" + c, "Surface_IceSlot.id"), "\"" + c + "\"");
    }
}

TEST(IceCrystalGame, EachCrystalMeltsOnItsPlaceWithTheChimeTheEighthEndsLater) {
    // Eight crystals, so index 7 is the one that must bring the dance.
    const char* kCrystals[] = {"blue", "lightBlue", "violet", "pink", "green", "yellow", "orange", "red"};
    Game g("IceCrystal");
    g.ok("wait 1.1");
    for (int i = 0; i < 8; ++i) {
        const std::string c = kCrystals[i];
        SCOPED_TRACE(c);
        auto out = g.ok(dropNear(g, "UI Root/Crystal_" + c, "UI Root/Place_" + c));
        EXPECT_FALSE(exists(g, "UI Root/Crystal_" + c));
        EXPECT_EQ(controller(g, "IceCrystal_Manager.score"), std::to_string(i + 1));
        EXPECT_EQ(count(out, kChime), 1);
        EXPECT_EQ(count(out, kPraise) + count(out, kMistake), 0);
        // Here the chime marks the match, where the tray has its clink; the praise is again timed
        // from it.
        const double matched = stamp(lastOf(out, kChime));
        auto later = g.ok("wait 1.1");
        EXPECT_TRUE(near(stamp(lastOf(later, kPraise)), matched + 0.7)) << lastOf(later, kPraise);
        EXPECT_EQ(count(later, "spawn Prefabs/Zozez_dance"), i == 7 ? 1 : 0);
        if (i == 7) {
            EXPECT_TRUE(near(stamp(lastOf(later, kDance)), matched + 0.7));
        }
    }
}

// Where a piece must end up, as a local position under the igloo, with z at 0.
struct Spot {
    const char* id;
    float x, y;
};
const Spot kSpots[] = {{"blue", -273, 144}, {"green", -266, -326}, {"yellow", 456, -329}, {"red", 456, 156}};

TEST(FixIglooGame, EachPieceJumpsToItsSpotWithChimeAndPraiseTheFourthDancesLater) {
    Game g("FixIgloo");
    g.ok("wait 1.1");
    int n = 0;
    for (const Spot& s : kSpots) {
        SCOPED_TRACE(s.id);
        const std::string piece = std::string("UI Root/Igloo/Piece_") + s.id;
        auto out = g.ok(dropNear(g, piece, std::string("UI Root/Igloo/Place_") + s.id));
        ++n;
        EXPECT_EQ(localAt(g, piece), (engine::Vec3{s.x, s.y, 0}));
        EXPECT_EQ(controller(g, "FixIgloo_Manager.score"), std::to_string(n));
        EXPECT_EQ(count(out, kChime), 1);
        EXPECT_EQ(count(out, kPraise), 1);
        EXPECT_EQ(count(out, kMistake), 0);
        const double matched = stamp(lastOf(out, kChime));
        auto later = g.ok("wait 1.1");
        EXPECT_EQ(count(later, kDance), n == 4 ? 1 : 0);
        EXPECT_EQ(count(later, "spawn Prefabs/Zozez_dance"), n == 4 ? 1 : 0);
        if (n == 4) {
            EXPECT_TRUE(near(stamp(lastOf(later, kDance)), matched + 0.7));
        }
    }
}

// The scene lays out the igloo: the four colours fit, each place stands at its
// piece's spot, and a piece fits onto its place wherever the place stands.
TEST(FixIglooGame, ThePiecesFitOntoTheirPlacesAsTheSceneLaysThemOut) {
    Game g("FixIgloo");
    const engine::json ids = engine::json::parse(controller(g, "FixIgloo_Manager.fittingIds"));
    ASSERT_EQ(ids.size(), std::size(kSpots));
    for (size_t k = 0; k < ids.size(); ++k) {
        const Spot& s = kSpots[k];
        EXPECT_EQ(ids[k], s.id);
        EXPECT_EQ(localAt(g, std::string("UI Root/Igloo/Place_") + s.id), (engine::Vec3{s.x, s.y, 0}))
            << s.id;
    }
    g.ok("set \"UI Root/Igloo/Place_green\" position [120, -40, 0]");
    g.ok(dropNear(g, "UI Root/Igloo/Piece_green", "UI Root/Igloo/Place_green"));
    EXPECT_EQ(localAt(g, "UI Root/Igloo/Piece_green"), (engine::Vec3{120, -40, 0}));
    EXPECT_EQ(controller(g, "FixIgloo_Manager.score"), "1");
}

TEST(FixIglooGame, APieceOfAnIdWithoutASpotCountsAndStaysWhereItWasLetGo) {
    Game g("FixIgloo");
    g.ok("set \"UI Root/Igloo/Piece_red\" Drag_IglooFix.id \"purple\"");
    g.ok("set \"UI Root/Igloo/Place_red\" Surface_Generic.id \"purple\"");
    g.ok(dropNear(g, "UI Root/Igloo/Piece_red", "UI Root/Igloo/Place_red"));
    EXPECT_EQ(controller(g, "FixIgloo_Manager.score"), "1");
    const engine::Vec3 at = localAt(g, "UI Root/Igloo/Piece_red");
    EXPECT_NE(at, (engine::Vec3{456, 156, 0}));
    EXPECT_NE(at, localAt(g, "UI Root/Igloo/Place_red"));
    // Its place is taken: no other piece fits there now.
    EXPECT_EQ(g.get("UI Root/Igloo/Place_red", "Surface_Generic.id"), "\"alreadycontainsobject\"");
}

struct WrongDrop {
    const char* scene;
    const char* piece;
    const char* onto; // "" for the empty snow
};
const WrongDrop kWrongDrops[] = {
    {"IceTray", "UI Root/Cube_red", "UI Root/Slot_orange"},
    {"IceTray", "UI Root/Cube_green", "UI Root/Cube_red"}, // another cube: no slot
    {"IceTray", "UI Root/Cube_yellow", ""},
    {"IceCrystal", "UI Root/Crystal_blue", "UI Root/Place_lightBlue"},
    {"IceCrystal", "UI Root/Crystal_pink", ""},
    {"FixIgloo", "UI Root/Igloo/Piece_green", "UI Root/Igloo/Place_yellow"},
    {"FixIgloo", "UI Root/Igloo/Piece_red", ""},
};

TEST(IceAndIglooGames, ADropOffItsOwnPlaceReturnsThePieceWithATryAgain) {
    for (const WrongDrop& w : kWrongDrops) {
        SCOPED_TRACE(std::string(w.scene) + ": " + w.piece + " on " + (*w.onto ? w.onto : "the snow"));
        Game g(w.scene);
        const engine::Vec3 start = localAt(g, w.piece);
        auto out = g.ok(*w.onto ? drag(w.piece, w.onto) : "dragat \"" + std::string(w.piece) + "\" 0 470");
        EXPECT_EQ(count(out, kTryAgain), 1);
        EXPECT_EQ(count(out, kChime) + count(out, kClink), 0);
        EXPECT_TRUE(exists(g, w.piece));
        EXPECT_EQ(localAt(g, w.piece), start);
        auto later = g.ok("wait 1");
        EXPECT_EQ(count(later, kPraise), 0);
    }
}

TEST(IceAndIglooPlayer, FinishesEachSceneThenDanceCompletionAndNextGame) {
    for (const char* scene : {"IceTray", "IceCrystal", "FixIgloo"}) {
        for (int seed : {1, 2, 5}) {
            SCOPED_TRACE(std::string(scene) + " seed " + std::to_string(seed));
            Game g(scene, seed);
            ASSERT_TRUE(playWinterScene(g.h, scene));
            const double last = g.now();
            g.ok("wait 8");
            const std::string dance = firstAfter(g.log(), kDance, last - 0.1);
            ASSERT_FALSE(dance.empty());
            EXPECT_TRUE(near(stamp(dance), last + 0.7 - 1.0 / 60) || near(stamp(dance), last + 0.7)) << dance;
            theme_menu::expectDanceLeadsOn(g.log(), last, dance);
        }
    }
}

} // namespace
