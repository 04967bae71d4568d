// The drag-to-target block games through real drags on the built scenes:
// targets and their delays (praise at once, the dance 0.5 s after the last
// piece; in "FixAnimals" praise 0.5 s later and the dance at once), the names
// said at every pick-up, the cow and the dog speaking on the drop that completes
// them, and scene data that lets each piece count once and fit a small screen
// (the scripted player finishes them: blocks_player_test).
#include "blocks_fixture.h"
#include "engine/ui/drag_drop_item.h"
#include "mechanics/custom_drag.h"
#include "player_placing.h"

using namespace blocks_test;

namespace {

const char* kDrop = "_GameController/Soundfx play SoundFx/place";

// Index of the first line containing needle, or -1.
struct Placing {
    const char* scene;
    const char* controller;
    int target;
};
const Placing kPlacing[] = {
    {"ShapeBoard", "ShapeBoard_Manager", 7},       {"CubesToChests", "CubesToChests", 5},
    {"CubesToFurnaces", "CubeFurnace_Manager", 7}, {"FixHouse", "FixHouse_Manager", 6},
    {"Armour_Boy", "AddArmour_Manager", 4},        {"Armour_Girl", "AddArmour_Manager", 4},
};

TEST(PlacingGames, EachDropPraisedAtOnceAndTheTargetDropDancesHalfASecondLater) {
    for (const Placing& p : kPlacing) {
        SCOPED_TRACE(p.scene);
        Game g(p.scene, 3);
        g.ok("wait 1.1"); // the instruction (1 s in the fixture) has ended
        const size_t offered = values(g.h, "find Custom_Drag").size();
        EXPECT_GE(offered, size_t(p.target));
        for (int drop = 1; drop <= p.target; ++drop) {
            SCOPED_TRACE("drop " + std::to_string(drop));
            std::string piece, place;
            ASSERT_TRUE(nextPlacing(g.h, piece, place));
            auto out = g.ok(drag(piece, place));
            EXPECT_EQ(g.get("_GameController", std::string(p.controller) + ".score"), std::to_string(drop));
            // The drop sound, then the chime; praise after them unless this is the last piece.
            const long sound = indexOf(out, kDrop), chime = indexOf(out, kChime),
                       praise = indexOf(out, kPraise);
            ASSERT_GE(sound, 0);
            EXPECT_GT(chime, sound);
            EXPECT_EQ(count(out, kMistake), 0);
            if (drop < p.target) {
                EXPECT_GT(praise, chime);
                EXPECT_EQ(count(out, kPraise), 1);
                g.ok("wait 1.1");
                continue;
            }
            EXPECT_EQ(praise, -1);
            const double last = stamp(out[size_t(chime)]);
            auto after = g.ok("wait 1");
            EXPECT_EQ(count(after, kPraise), 0);
            ASSERT_EQ(count(after, kDance), 1);
            EXPECT_TRUE(near(stamp(lastOf(after, kDance)), last + 0.5));
        }
        // Cubes vanish into their chest or furnace, the other pieces stay snapped in place; the
        // cubes beyond the target stay on offer (five of six finish "CubesToChests").
        const bool consumed = std::string(p.scene).rfind("Cubes", 0) == 0;
        EXPECT_EQ(values(g.h, "find Custom_Drag").size(), consumed ? offered - size_t(p.target) : offered);
    }
}

struct Naming {
    const char* scene;
    const char* prefix; // "" for the scenes whose pieces are not named
};
const Naming kNaming[] = {
    {"ShapeBoard", "Lines/Misc/"},
    {"CubesToChests", "Lines/Colors/"},
    {"CubesToFurnaces", "Lines/Colors/"},
    {"FixHouse", ""},
    {"Armour_Girl", ""},
    {"FixAnimals", ""},
};

TEST(PlacingGames, EveryPickUpNamesThePieceOverWhatIsBeingSaid) {
    for (const Naming& n : kNaming) {
        SCOPED_TRACE(n.scene);
        Game g(n.scene, 2);
        std::string piece, place;
        ASSERT_TRUE(nextPlacing(g.h, piece, place));
        const std::string id = text(g.h, piece, "Custom_Drag.id");
        const std::string name = std::string("_GameController/Narration oneshot ") + n.prefix + id;
        const std::string home = g.get(piece, "position");
        // Two wrong drops in a row, the second while the first try-again line still plays, then the right
        // one.
        const std::vector<std::string> moves = {"dragat \"" + piece + "\" 0 500",
                                                "dragat \"" + piece + "\" 0 500", drag(piece, place)};
        for (size_t m = 0; m < moves.size(); ++m) {
            const std::string& cmd = moves[m];
            SCOPED_TRACE(std::to_string(m + 1) + ": " + cmd);
            auto out = g.ok(cmd);
            if (*n.prefix) {
                EXPECT_EQ(count(out, name), 1);
                EXPECT_EQ(count(out, "Narration"), 1);
            } else {
                EXPECT_EQ(count(out, "Lines/Misc/") + count(out, "Lines/Colors/"), 0);
            }
            if (cmd.rfind("dragat", 0) == 0) {
                // The second try-again line is held back: the first is still being said.
                EXPECT_EQ(count(out, kMistake), m == 0 ? 1 : 0);
                EXPECT_EQ(g.get(piece, "position"), home);
            }
        }
    }
}

TEST(PlacingGames, EachPieceCountsOnceAndEverythingThatMattersFitsA4To3Screen) {
    for (auto& [scene, target] : placingTargets()) {
        SCOPED_TRACE(scene);
        Game g(scene, 1);
        engine::Engine& e = *g.h.engine;
        int pieces = 0, lowestPiece = 1 << 30, highestPlace = -(1 << 30);
        e.forEachObject([&](engine::GameObject& o) {
            auto* w = o.getComponent<engine::Widget>();
            auto* drag = o.getComponent<Custom_Drag>();
            auto* surface = o.getComponent<Surface_Generic>();
            if (!drag && !surface) return;
            SCOPED_TRACE(o.path());
            ASSERT_TRUE(w && w->catchTouches);
            EXPECT_EQ(o.parent(), e.find("UI Root")) << "pieces snap by local position";
            const engine::Vec3 p = o.worldPosition();
            const engine::Vec2 s = w->worldSize();
            EXPECT_GE(std::max(s.x, s.y), 150.f);
            EXPECT_GE(p.x - s.x / 2, -720.f);
            EXPECT_LE(p.x + s.x / 2, 720.f);
            EXPECT_GE(p.y - s.y / 2, -540.f);
            EXPECT_LE(p.y + s.y / 2, 540.f);
            if (drag) {
                ++pieces;
                EXPECT_TRUE(drag->matchPosition || drag->destroyMe);
                lowestPiece = std::min(lowestPiece, w->depth);
            } else {
                highestPlace = std::max(highestPlace, w->depth);
            }
        });
        EXPECT_GE(pieces, scene == "GridCopy" ? 5 : target);
        EXPECT_GT(lowestPiece, highestPlace);
        EXPECT_EQ(values(g.h, "findtag Player").size(), 2u);
        EXPECT_FALSE(values(g.h, "find Speaker_UserMessage").empty());
    }
}

struct AnimalOrder {
    std::vector<std::string> parts;
    int cowAt, dogAt; // the drop (1..4) on which each animal speaks
};

// A chest or a furnace answers the cube it takes: it pops and throws a little
// burst; a wrong drop leaves it still.
TEST(PlacingGames, TheChestOrFurnaceAnswersARightDrop) {
    for (const char* scene : {"CubesToChests", "CubesToFurnaces"}) {
        SCOPED_TRACE(scene);
        Game g(scene, 3);
        g.ok("wait 1.1");
        std::string piece, place;
        ASSERT_TRUE(nextPlacing(g.h, piece, place));
        for (auto& other : values(g.h, "find Surface_Generic"))
            if (other != place &&
                text(g.h, other, "Surface_Generic.id") != text(g.h, piece, "Custom_Drag.id")) {
                g.ok(drag(piece, other));
                EXPECT_EQ(g.get(other, "TweenScale.enabled"), "false") << "a wrong drop moved " << other;
                break;
            }
        g.ok(drag(piece, place));
        EXPECT_EQ(g.get(place, "TweenScale.enabled"), "true");
        g.ok("wait 0.5");
        EXPECT_EQ(g.get(place, "TweenScale.enabled"), "false"); // settled back at its size
    }
}

TEST(FixAnimalsGame, AnAnimalSpeaksOnItsSecondPartPraiseComesLaterAndTheFourthDances) {
    const AnimalOrder orders[] = {
        {{"chead", "cbody", "dbody", "dhead"}, 2, 4},
        {{"dbody", "dhead", "cbody", "chead"}, 4, 2},
        {{"cbody", "dhead", "chead", "dbody"}, 3, 4},
    };
    for (const AnimalOrder& o : orders) {
        SCOPED_TRACE(o.parts[0] + " " + o.parts[1] + " " + o.parts[2] + " " + o.parts[3]);
        Game g("FixAnimals", 6);
        g.ok("wait 1.1");
        for (int drop = 1; drop <= 4; ++drop) {
            SCOPED_TRACE("drop " + std::to_string(drop));
            const std::string& part = o.parts[size_t(drop - 1)];
            auto out = g.ok(drag("UI Root/Part_" + part, "UI Root/Place_" + part));
            EXPECT_EQ(g.get("_GameController", "FixAnimals.score"), std::to_string(drop));
            EXPECT_EQ(g.get("UI Root/Part_" + part, "position"), g.get("UI Root/Place_" + part, "position"));
            EXPECT_GE(indexOf(out, kChime), 0);
            EXPECT_EQ(count(out, "_GameController/Soundfx oneshot SoundFx/cow"), drop == o.cowAt ? 1 : 0);
            EXPECT_EQ(count(out, "_GameController/Soundfx oneshot SoundFx/dog"), drop == o.dogAt ? 1 : 0);
            EXPECT_EQ(count(out, kPraise), 0);
            const double at = stamp(out[size_t(indexOf(out, kChime))]);
            auto after = g.ok("wait 1.1");
            if (drop < 4) {
                EXPECT_EQ(count(out, kDance), 0);
                ASSERT_EQ(count(after, kPraise), 1);
                EXPECT_TRUE(near(stamp(lastOf(after, kPraise)), at + 0.5));
            } else {
                ASSERT_EQ(count(out, kDance), 1);
                EXPECT_TRUE(near(stamp(lastOf(out, kDance)), at));
                EXPECT_EQ(count(after, kPraise), 0);
            }
        }
        EXPECT_EQ(g.get("_GameController", "FixAnimals.cowBody"), "false");
        EXPECT_EQ(g.get("_GameController", "FixAnimals.dogBody"), "false");
    }
    // The hit sound is there for a scene binding.
    Game g("FixAnimals", 1);
    EXPECT_EQ(
        count(g.ok("call _GameController FixAnimals.HitSound"), "_GameController/Soundfx play SoundFx/hit"),
        1);
}

// The scene names the parts the flags stand for, as it names its pieces; an id
// it does not list sets no flag.
TEST(FixAnimalsGame, TheFlagsStandForThePartsTheSceneNames) {
    Game g("FixAnimals", 1);
    EXPECT_EQ(engine::json::parse(g.get("_GameController", "FixAnimals.partIds")),
              (engine::json{"dhead", "dbody", "chead", "cbody"}));
    for (const char* part : {"dhead", "dbody", "chead", "cbody"})
        EXPECT_EQ(g.get(std::string("UI Root/Part_") + part, "Custom_Drag.id"),
                  "\"" + std::string(part) + "\"");
    g.ok("call _GameController FixAnimals.CorrectMatch dtail");
    for (const char* flag : {"dogHead", "dogBody", "cowHead", "cowBody"})
        EXPECT_EQ(g.get("_GameController", std::string("FixAnimals.") + flag), "false") << flag;
}

} // namespace
