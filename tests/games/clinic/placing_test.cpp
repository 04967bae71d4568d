// The clinic's placing games: each piece dropped on its own place counts once
// with the placing sound and a praise line in its game's order, jumps to its
// fixed spot and takes no more touches; a drop anywhere else sends it back with
// a try-again. The fourth piece brings the completion at once, without a dance.
// A scripted child finishes each game for several seeds.
// The X-ray's cookie lifts its shadow while it is carried.
#include "clinic_fixture.h"
#include "games/theme_menu.h"
#include "player_clinic_placing.h"

using namespace clinic_test;

namespace {

const char* kPlace = "audio _GameController/Soundfx play SoundFx/place";

// A drop off the place's centre, still on it: the piece lands on its spot all the same.
std::string dropNear(Game& g, const std::string& from, const std::string& onto) {
    const engine::Vec3 at = worldAt(g, onto);
    return "dragat \"" + from + "\" " + std::to_string(at.x + 20) + " " + std::to_string(at.y - 12);
}

struct Piece {
    const char* name;
    float x, y; // its spot
};
struct PlacingGame {
    const char* scene;
    const char* manager;
    const char* board; // the parent of the pieces and places
    bool soundFirst;   // the placing sound before the praise line, or after it
    Piece pieces[4];
};
const PlacingGame kGames[] = {
    {"MedicKit",
     "MedicKit_Manager",
     "UI Root/Kit",
     true,
     {{"Ears", -107.67f, -132.8f},
      {"Needle", -155, -247},
      {"Reflex", -235.28f, -7.54f},
      {"Steth", 200, -93.815f}}},
    {"Xray",
     "Xray_Manager",
     "UI Root/Board",
     true,
     {{"Cookie", 148.1f, 44.42f}, {"Cupcake", 69, -88.38f}, {"Donut", -83.55f, -115.07f}, {"Man", 35, 139}}},
    {"LeftRight",
     "LeftRight_Manager",
     "UI Root/Teddy",
     false,
     {{"LeftArm", -377, 109.59f},
      {"LeftLeg", -359.53f, -91.53f},
      {"RightArm", 471, 107.87f},
      {"RightLeg", 459, -95.43f}}},
};

TEST(ClinicPlacing, EachPieceCountsOnceAndSitsOnItsSpotTheFourthCompletesAtOnce) {
    for (const PlacingGame& game : kGames) {
        SCOPED_TRACE(game.scene);
        Game g(game.scene);
        g.ok("wait 1.1"); // the instruction has been said
        const std::string board = std::string(game.board) + "/";
        int placed = 0;
        for (const Piece& p : game.pieces) {
            SCOPED_TRACE(p.name);
            auto out = g.ok(dropNear(g, board + p.name, board + "Place_" + p.name));
            ++placed;
            EXPECT_EQ(g.get("_GameController", std::string(game.manager) + ".score"), std::to_string(placed));
            const long sound = indexOf(out, kPlace), praise = indexOf(out, kPraise);
            ASSERT_GE(sound, 0);
            ASSERT_GE(praise, 0);
            EXPECT_EQ(sound < praise, game.soundFirst);
            EXPECT_EQ(count(out, kMistake) + count(out, kChime), 0);
            const engine::Vec3 at = localAt(g, board + p.name);
            EXPECT_FLOAT_EQ(at.x, p.x);
            EXPECT_FLOAT_EQ(at.y, p.y);
            EXPECT_EQ(at.z, 0);
            // A placed piece cannot be picked up again.
            auto again = g.ok("dragat \"" + board + p.name + "\" 0 -450");
            EXPECT_EQ(count(again, kMistake) + count(again, kPlace), 0);
            EXPECT_EQ(localAt(g, board + p.name), at);
            EXPECT_EQ(count(out, kCompletion), placed == 4 ? 1 : 0);
            if (placed == 4) {
                EXPECT_TRUE(near(stamp(lastOf(out, kCompletion)), stamp(out[size_t(sound)])));
            }
            g.ok("wait 1.1");
        }
        EXPECT_EQ(count(g.log(), kDance), 0);
        EXPECT_EQ(count(g.log(), kCompletion), 1);
    }
}

struct WrongDrop {
    const char* what;
    const char* scene;
    const char* manager;
    const char* piece;
    const char* place; // its own place
    const char* onto;  // an object path, or "" for the empty floor
};
const WrongDrop kWrongDrops[] = {
    {"the stethoscope on the needle's place", "MedicKit", "MedicKit_Manager", "UI Root/Kit/Steth",
     "UI Root/Kit/Place_Steth", "UI Root/Kit/Place_Needle"},
    {"the ear light on another instrument", "MedicKit", "MedicKit_Manager", "UI Root/Kit/Ears",
     "UI Root/Kit/Place_Ears", "UI Root/Kit/Reflex"},
    {"the cupcake on the donut's shape", "Xray", "Xray_Manager", "UI Root/Board/Cupcake",
     "UI Root/Board/Place_Cupcake", "UI Root/Board/Place_Donut"},
    {"the cookie on the floor", "Xray", "Xray_Manager", "UI Root/Board/Cookie", "UI Root/Board/Place_Cookie",
     ""},
    {"the left arm on the right arm's outline", "LeftRight", "LeftRight_Manager", "UI Root/Teddy/LeftArm",
     "UI Root/Teddy/Place_LeftArm", "UI Root/Teddy/Place_RightArm"},
    {"the right leg on the left leg's outline", "LeftRight", "LeftRight_Manager", "UI Root/Teddy/RightLeg",
     "UI Root/Teddy/Place_RightLeg", "UI Root/Teddy/Place_LeftLeg"},
};

TEST(ClinicPlacing, ADropOffItsOwnPlaceReturnsThePieceWithATryAgain) {
    for (const WrongDrop& w : kWrongDrops) {
        SCOPED_TRACE(w.what);
        Game g(w.scene);
        g.ok("wait 1.1");
        const engine::Vec3 start = localAt(g, w.piece);
        auto out = g.ok(*w.onto ? drag(w.piece, w.onto) : "dragat \"" + std::string(w.piece) + "\" 600 -150");
        EXPECT_EQ(count(out, "audio _App/Voice play Lines/TryAgain/mistake2"), 1);
        EXPECT_EQ(count(out, kPraise) + count(out, kPlace), 0);
        EXPECT_EQ(localAt(g, w.piece), start);
        EXPECT_EQ(g.get("_GameController", std::string(w.manager) + ".score"), "0");
        // Still loose: it goes onto its own place afterwards.
        g.ok("wait 1.1");
        g.ok(drag(w.piece, w.place));
        EXPECT_EQ(g.get("_GameController", std::string(w.manager) + ".score"), "1");
    }
}

TEST(ClinicPlacing, TheCookieLiftsItsShadowOnlyWhileCarried) {
    const std::string cookie = "UI Root/Board/Cookie", shadow = cookie + "/Shadow";
    for (bool right : {false, true}) {
        SCOPED_TRACE(right ? "dropped on its shape" : "dropped on the floor");
        Game g("Xray");
        g.ok("wait 1.1");
        const engine::Vec3 from = worldAt(g, cookie);
        g.ok("press " + std::to_string(from.x) + " " + std::to_string(from.y));
        auto moved = g.ok("move " + std::to_string(from.x + 40) + " " + std::to_string(from.y + 60));
        EXPECT_EQ(count(moved, "log moving"), 1);
        // offset -16 in the scene: (-16, -16 / 2) under the cookie.
        EXPECT_EQ(localAt(g, shadow), (engine::Vec3{-16, -8, 0}));
        const engine::Vec3 to = right ? worldAt(g, "UI Root/Board/Place_Cookie") : engine::Vec3{600, -150, 0};
        g.ok("move " + std::to_string(to.x) + " " + std::to_string(to.y));
        EXPECT_EQ(localAt(g, shadow), (engine::Vec3{-16, -8, 0}));
        g.ok("release");
        EXPECT_EQ(localAt(g, shadow), (engine::Vec3{0, 0, 0}));
        EXPECT_EQ(g.get("_GameController", "Xray_Manager.score"), right ? "1" : "0");
    }
}

TEST(ClinicPlacingPlayer, PlacesAllFourThenCompletionAndNextGame) {
    for (const PlacingGame& game : kGames)
        for (int seed : {1, 2, 7}) {
            SCOPED_TRACE(std::string(game.scene) + " seed " + std::to_string(seed));
            Game g(game.scene, seed);
            ASSERT_TRUE(clinic_placing_player::playPlacing(g.h, game.scene));
            const double last = stamp(lastOf(g.log(), kPlace));
            ASSERT_GT(last, 0);
            g.ok("wait 4.5");
            const std::string done = firstAfter(g.log(), kCompletion, last);
            ASSERT_FALSE(done.empty());
            EXPECT_TRUE(near(stamp(done), last)) << done;
            EXPECT_TRUE(near(stamp(firstAfter(g.log(), kFireworksSound, last)), stamp(done)));
            EXPECT_EQ(count(g.log(), kDance), 0);
            theme_menu::expectNextGameAfter(g.log(), done);
        }
}

} // namespace
