// Building the snowman and the snow machine. Each snowman piece dropped anywhere
// on its own outline tells the controller (placing sound, chime, praise, in that
// order), jumps to its spot in the figure and takes no more touches; the seventh
// brings the dance 0.7 s later. Each machine part dropped on its own outline is
// praised before its placing sound and chime, settles exactly onto the outline
// and takes no more touches; the sixth turns the snow on with the machine's
// sound at once and brings Zozez's dance 1.2 s later. In both, a drop on another
// outline, on a loose piece or on the snow sends it back with a try-again.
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

const char* kMachine = "audio _GameController/Soundfx oneshot SoundFx/snowMachine";
const char* kParts[] = {"Base", "Main", "PipeRound", "PipePointy", "Antena", "Speaker"};

std::string part(const std::string& n) {
    return "UI Root/Machine/" + n;
}
std::string partOutline(const std::string& n) {
    return "UI Root/Machine/Place_" + n;
}

TEST(SnowMachineGame, EachPartSettlesOnItsOutlineTheSixthMakesSnowAndEndsLater) {
    Game g("SnowMachine");
    g.ok("wait 1.1");
    EXPECT_EQ(g.get("UI Root/Machine/Snow", "active"), "false");
    int placed = 0;
    for (const char* p : kParts) {
        SCOPED_TRACE(p);
        // Let go off the outline's centre: the part still lands exactly on it.
        const engine::Vec3 at = g.h.engine->findPath(partOutline(p))->worldPosition();
        auto out =
            g.ok("dragat \"" + part(p) + "\" " + std::to_string(at.x + 20) + " " + std::to_string(at.y + 15));
        ++placed;
        EXPECT_EQ(controller(g, "SnowMachine_Manager.score"), std::to_string(placed));
        const long praise = indexOf(out, kPraise), sound = indexOf(out, kPlace), chime = indexOf(out, kChime);
        ASSERT_GE(praise, 0);
        EXPECT_GT(sound, praise);
        EXPECT_GT(chime, sound);
        EXPECT_EQ(count(out, kMistake), 0);
        EXPECT_EQ(g.get(part(p), "position"), g.get(partOutline(p), "position"));
        auto again = g.ok("dragat \"" + part(p) + "\" 400 450");
        EXPECT_EQ(count(again, kMistake) + count(again, kChime), 0);
        EXPECT_EQ(g.get(part(p), "position"), g.get(partOutline(p), "position"));
        if (placed < 6) {
            EXPECT_EQ(count(out, kMachine), 0);
            EXPECT_EQ(g.get("UI Root/Machine/Snow", "active"), "false");
            g.ok("wait 1.1");
            continue;
        }
        EXPECT_EQ(count(out, kMachine), 1);
        EXPECT_GT(indexOf(out, kMachine), chime);
        EXPECT_EQ(g.get("UI Root/Machine/Snow", "active"), "true");
        const double last = stamp(out[size_t(chime)]);
        auto after = g.ok("wait 1.5");
        ASSERT_EQ(count(after, "spawn Prefabs/Zozez_dance"), 1);
        EXPECT_TRUE(near(stamp(lastOf(after, kDance)), last + 1.2)) << lastOf(after, kDance);
    }
}

struct WrongDrop {
    const char* what;
    const char* scene;
    std::string piece, outline; // the piece and its own outline
    const char* onto;           // an object path, or "" for the empty snow
    const char* score;          // the controller's member
};
const WrongDrop kWrongDrops[] = {
    {"the hat on the face's outline", "SnowmanBuild", piece("Hat"), outline("Hat"),
     "UI Root/Board/Place_Face", "SnowmanBuild_Manager.score"},
    {"the left hand on the right hand's outline", "SnowmanBuild", piece("Lhand"), outline("Lhand"),
     "UI Root/Board/Place_Rhand", "SnowmanBuild_Manager.score"},
    {"the feet on a loose piece", "SnowmanBuild", piece("Feet"), outline("Feet"), "UI Root/Board/Torso",
     "SnowmanBuild_Manager.score"},
    {"the bottom ball on the snow", "SnowmanBuild", piece("Bottom"), outline("Bottom"), "",
     "SnowmanBuild_Manager.score"},
    {"the base on the main part's outline", "SnowMachine", part("Base"), partOutline("Base"),
     "UI Root/Machine/Place_Main", "SnowMachine_Manager.score"},
    {"the round pipe on the pointy pipe's outline", "SnowMachine", part("PipeRound"),
     partOutline("PipeRound"), "UI Root/Machine/Place_PipePointy", "SnowMachine_Manager.score"},
    {"the antenna on a loose part", "SnowMachine", part("Antena"), partOutline("Antena"),
     "UI Root/Machine/Main", "SnowMachine_Manager.score"},
    {"the speaker on the snow", "SnowMachine", part("Speaker"), partOutline("Speaker"), "",
     "SnowMachine_Manager.score"},
};

TEST(SnowBuilds, ADropOffItsOwnOutlineReturnsThePieceWithATryAgain) {
    for (const WrongDrop& w : kWrongDrops) {
        SCOPED_TRACE(std::string(w.scene) + ": " + w.what);
        Game g(w.scene);
        const engine::Vec3 start = localAt(g, w.piece);
        auto out = g.ok(*w.onto ? drag(w.piece, w.onto) : "dragat \"" + w.piece + "\" 0 460");
        EXPECT_EQ(count(out, "audio _App/Voice play Lines/TryAgain/mistake2"), 1);
        EXPECT_EQ(count(out, kChime) + count(out, kPlace) + count(out, kPraise), 0);
        EXPECT_EQ(localAt(g, w.piece), start);
        EXPECT_EQ(controller(g, w.score), "0");
        // Still loose: it goes onto its own outline afterwards.
        g.ok(drag(w.piece, w.outline));
        EXPECT_EQ(controller(g, w.score), "1");
    }
}

} // namespace
