// Building the snow machine: each part dropped on its own outline is praised
// before its placing sound and chime, settles exactly onto the outline and takes
// no more touches; a drop anywhere else sends it back with a try-again. The
// sixth part turns the snow on with the machine's sound at once and brings
// Zozez's dance 1.2 s later.
#include "winter_fixture.h"

using namespace winter_test;

namespace {

// This sound and the machine's share one source; the sixth part must log both, the placing sound
// first.
const char* kPlace = "audio _GameController/Soundfx play SoundFx/place";
const char* kMachine = "audio _GameController/Soundfx oneshot SoundFx/snowMachine";
// The order of the drops in the first test, so there the Speaker is the one that completes the
// machine. The scripted player goes by the sorted picture names instead.
const char* kParts[] = {"Base", "Main", "PipeRound", "PipePointy", "Antena", "Speaker"};

std::string part(const std::string& n) {
    return "UI Root/Machine/" + n;
}
// Parts and outlines are children of the same Machine object, which is why their local positions
// can be compared directly.
std::string outline(const std::string& n) {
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
        const engine::Vec3 at = g.h.engine->findPath(outline(p))->worldPosition();
        // The drop is given in world coordinates, 20 to the side and 15 up: for an outline at
        // (100, 50) the finger lets go at (120, 65).
        auto out =
            g.ok("dragat \"" + part(p) + "\" " + std::to_string(at.x + 20) + " " + std::to_string(at.y + 15));
        ++placed;
        EXPECT_EQ(controller(g, "SnowMachine_Manager.score"), std::to_string(placed));
        const long praise = indexOf(out, kPraise), sound = indexOf(out, kPlace), chime = indexOf(out, kChime);
        // Once the praise is known to be present, the two comparisons below also prove the others
        // are, since a missing line would give -1.
        ASSERT_GE(praise, 0);
        EXPECT_GT(sound, praise);
        EXPECT_GT(chime, sound);
        EXPECT_EQ(count(out, kMistake), 0);
        EXPECT_EQ(g.get(part(p), "position"), g.get(outline(p), "position"));
        // Drags the placed part far away. It must not move, and neither a mistake nor a chime may
        // follow, because it no longer takes touches.
        auto again = g.ok("dragat \"" + part(p) + "\" 400 450");
        EXPECT_EQ(count(again, kMistake) + count(again, kChime), 0);
        EXPECT_EQ(g.get(part(p), "position"), g.get(outline(p), "position"));
        if (placed < 6) {
            EXPECT_EQ(count(out, kMachine), 0);
            EXPECT_EQ(g.get("UI Root/Machine/Snow", "active"), "false");
            g.ok("wait 1.1");
            continue;
        }
        EXPECT_EQ(count(out, kMachine), 1);
        EXPECT_GT(indexOf(out, kMachine), chime);
        EXPECT_EQ(g.get("UI Root/Machine/Snow", "active"), "true");
        // The index is valid here: the chime was found after the sound, and the sound after the
        // praise.
        const double last = stamp(out[size_t(chime)]);
        auto after = g.ok("wait 1.5");
        ASSERT_EQ(count(after, "spawn Prefabs/Zozez_dance"), 1);
        EXPECT_TRUE(near(stamp(lastOf(after, kDance)), last + 1.2)) << lastOf(after, kDance);
    }
}

TEST(SnowMachineGame, ADropOffItsOwnOutlineReturnsThePartWithATryAgain) {
    // Each row names a part and what it is dropped on; an empty target stands for open snow.
    const std::pair<const char*, const char*> kWrong[] = {
        {"Base", "UI Root/Machine/Place_Main"}, // another part's outline
        {"PipeRound", "UI Root/Machine/Place_PipePointy"},
        {"Antena", "UI Root/Machine/Main"}, // a loose part
        {"Speaker", ""},                    // the snow
    };
    for (auto [p, onto] : kWrong) {
        SCOPED_TRACE(p);
        Game g("SnowMachine");
        // Read before the drag, as this is the exact place the part has to return to.
        const std::string start = g.get(part(p), "position");
        // An empty string begins with its terminating zero, so `*onto` is false and the part goes
        // to the fixed point (0, 460).
        auto out = g.ok(*onto ? drag(part(p), onto) : "dragat \"" + part(p) + "\" 0 460");
        EXPECT_EQ(count(out, "audio _App/Voice play Lines/TryAgain/mistake2"), 1);
        EXPECT_EQ(count(out, kChime) + count(out, kPraise), 0);
        EXPECT_EQ(g.get(part(p), "position"), start);
        EXPECT_EQ(controller(g, "SnowMachine_Manager.score"), "0");
        // After the mistake the same part must still take touches and count when it reaches its
        // own outline.
        g.ok(drag(part(p), outline(p)));
        EXPECT_EQ(controller(g, "SnowMachine_Manager.score"), "1");
    }
}

} // namespace
