// Building the snowman: each piece dropped anywhere on its own outline tells the
// controller (placing sound, chime, praise, in that order), jumps to its spot in
// the figure and takes no more touches; a drop on another outline, on a loose
// piece or on the snow sends it back with a try-again. The seventh piece brings
// the dance 0.7 s later.
#include "winter_fixture.h"

using namespace winter_test;

namespace {

const char* kPlace = "audio _GameController/Soundfx play SoundFx/place";

std::string piece(const std::string& n) {
    return "UI Root/Board/" + n;
}
std::string outline(const std::string& n) {
    return "UI Root/Board/Place_" + n;
}

// A drop off the outline's centre, still on it.
std::string dropNear(Game& g, const std::string& from, const std::string& onto) {
    const engine::Vec3 at = g.h.engine->findPath(onto)->worldPosition();
    return "dragat \"" + from + "\" " + std::to_string(at.x + 30) + " " + std::to_string(at.y + 15);
}

struct Piece {
    const char* name;
    float x, y; // its spot in the figure
};
const Piece kPieces[] = {
    {"Bottom", -428, -331},       {"Torso", -435.28f, -114},     {"Face", -437, 74},
    {"Hat", -440, 253},           {"Lhand", -683.99f, -146.95f}, {"Rhand", -192.04f, -149.48f},
    {"Feet", -430.65f, -479.77f},
};

TEST(SnowmanBuildGame, EachPieceJumpsToItsSpotAndLocksTheSeventhDancesLater) {
    Game g("SnowmanBuild");
    g.ok("wait 1.1"); // the instruction has been said
    int placed = 0;
    for (const Piece& p : kPieces) {
        SCOPED_TRACE(p.name);
        auto out = g.ok(dropNear(g, piece(p.name), outline(p.name)));
        ++placed;
        EXPECT_EQ(controller(g, "SnowmanBuild_Manager.score"), std::to_string(placed));
        const long sound = indexOf(out, kPlace), chime = indexOf(out, kChime), praise = indexOf(out, kPraise);
        ASSERT_GE(sound, 0);
        EXPECT_GT(chime, sound);
        EXPECT_GT(praise, chime);
        EXPECT_EQ(count(out, kMistake), 0);
        const engine::Vec3 at = localAt(g, piece(p.name));
        EXPECT_FLOAT_EQ(at.x, p.x);
        EXPECT_FLOAT_EQ(at.y, p.y);
        EXPECT_EQ(at.z, 0);
        // A placed piece cannot be picked up again.
        auto again = g.ok("dragat \"" + piece(p.name) + "\" 300 -300");
        EXPECT_EQ(count(again, kMistake) + count(again, kChime), 0);
        EXPECT_EQ(localAt(g, piece(p.name)), at);
        if (placed < 7) {
            EXPECT_EQ(count(g.ok("wait 1.1"), kDance), 0);
            continue;
        }
        const double last = stamp(out[size_t(chime)]);
        auto after = g.ok("wait 1");
        ASSERT_EQ(count(after, kDance), 1);
        EXPECT_TRUE(near(stamp(lastOf(after, kDance)), last + 0.7)) << lastOf(after, kDance);
    }
}

struct WrongDrop {
    const char* what;
    const char* piece;
    const char* onto; // an object path, or "" for the empty snow
};
const WrongDrop kWrongDrops[] = {
    {"the hat on the face's outline", "Hat", "UI Root/Board/Place_Face"},
    {"the left hand on the right hand's outline", "Lhand", "UI Root/Board/Place_Rhand"},
    {"the feet on a loose piece", "Feet", "UI Root/Board/Torso"},
    {"the bottom ball on the snow", "Bottom", ""},
};

TEST(SnowmanBuildGame, ADropOffItsOwnOutlineReturnsThePieceWithATryAgain) {
    for (const WrongDrop& w : kWrongDrops) {
        SCOPED_TRACE(w.what);
        Game g("SnowmanBuild");
        const engine::Vec3 start = localAt(g, piece(w.piece));
        auto out = g.ok(*w.onto ? drag(piece(w.piece), w.onto) : "dragat \"" + piece(w.piece) + "\" 0 460");
        EXPECT_EQ(count(out, "audio _App/Voice play Lines/TryAgain/mistake2"), 1);
        EXPECT_EQ(count(out, kChime) + count(out, kPlace), 0);
        EXPECT_EQ(localAt(g, piece(w.piece)), start);
        EXPECT_EQ(controller(g, "SnowmanBuild_Manager.score"), "0");
        // Still loose: it goes onto its own outline afterwards.
        g.ok(drag(piece(w.piece), outline(w.piece)));
        EXPECT_EQ(controller(g, "SnowmanBuild_Manager.score"), "1");
    }
}

} // namespace
