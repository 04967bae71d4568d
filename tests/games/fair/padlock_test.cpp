// The magician's cage: one of two cages is drawn at the start. A key dropped on
// the padlock of its colour says the colour, opens the padlock (both are gone),
// fireworks and the chime, and a praise line 1 s later; the sixth throws the
// burst and the opening sound at once, 0.7 s later the sound again, the cage
// goes and the magician smiles, and 0.5 s after that the dance.
#include "fair_fixture.h"

using namespace fair_test;

namespace {

const char* kSaid = "audio _GameController/Narration oneshot Lines/Misc/";
const char* kOpening = "audio _GameController/Soundfx play SoundFx/unlock";
const char* kColours[] = {"green", "red", "violet", "blue", "yellow", "orange"};

// The cage comes in when the controller starts; its keys can be picked up from the next frame on.
std::string cageOf(Game& g) {
    g.ok("frames 2");
    auto cages = values(g.h, "findtag cage");
    EXPECT_EQ(cages.size(), 1u);
    return cages.empty() ? "" : cages[0];
}

TEST(Padlock, OneOfTwoCagesIsDrawnUnderTheUiRoot) {
    std::set<std::string> seen;
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Game g("Padlock", seed);
        const std::string cage = cageOf(g);
        EXPECT_TRUE(cage == "UI Root/Cage_1" || cage == "UI Root/Cage_2") << cage;
        EXPECT_EQ(count(g.log(), "spawn Games/Padlock/Cage_"), 1);
        EXPECT_EQ(values(g.h, "find Drag_Keys").size(), 6u);
        EXPECT_EQ(values(g.h, "find Surface_Generic").size(), 6u);
        EXPECT_EQ(g.get("UI Root/Burst", "active"), "false");
        seen.insert(cage);
    }
    EXPECT_EQ(seen.size(), 2u) << "both cages come up";
}

TEST(Padlock, EachKeyOpensItsPadlockAndTheSixthFreesTheMagician) {
    for (int seed : {1, 2, 5}) {
        Game g("Padlock", seed);
        const std::string cage = cageOf(g);
        SCOPED_TRACE(cage);
        for (int i = 0; i < 6; ++i) {
            const std::string c = kColours[i];
            SCOPED_TRACE(c);
            const std::string key = cage + "/Key_" + c, lock = cage + "/Padlock_" + c;
            auto out = g.ok(drag(key, lock));
            EXPECT_EQ(count(out, kSaid), 1);
            EXPECT_EQ(count(out, kSaid + c), 1);
            EXPECT_EQ(count(out, "destroy " + lock), 1);
            EXPECT_EQ(count(out, "destroy " + key), 1);
            EXPECT_EQ(count(out, "spawn Prefabs/Fireworks"), 1);
            EXPECT_EQ(count(out, kChime), 1);
            EXPECT_EQ(count(out, kMistake), 0);
            EXPECT_EQ(g.get("_GameController", "PadlockEscape_Manager.score"), std::to_string(i + 1));
            const double at = stamp(lastOf(out, kChime));
            if (i < 5) {
                EXPECT_EQ(count(out, kOpening), 0);
                auto later = g.ok("wait 2");
                EXPECT_TRUE(near(stamp(firstAfter(later, kPraise)), at + 1)) << testing::PrintToString(later);
                EXPECT_EQ(count(later, kOpening), 0);
                continue;
            }
            EXPECT_EQ(count(out, kOpening), 1) << "the sixth opens with a sound at once";
            EXPECT_EQ(g.get("UI Root/Burst", "active"), "true");
            EXPECT_EQ(g.get("UI Root/Magician", "Picture.picture"), "\"Games/Padlock/magician\"");
            auto later = g.ok("wait 2");
            EXPECT_EQ(count(later, kPraise), 0);
            EXPECT_TRUE(near(stamp(firstAfter(later, kOpening)), at + 0.7)) << testing::PrintToString(later);
            EXPECT_TRUE(near(stamp(firstAfter(later, "destroy " + cage)), at + 0.7));
            EXPECT_EQ(g.h.engine->findPath(cage), nullptr);
            EXPECT_EQ(g.get("UI Root/Magician", "Picture.picture"), "\"Games/Padlock/magician_happy\"");
            EXPECT_TRUE(near(stamp(firstAfter(later, kDance)), at + 1.2)) << testing::PrintToString(later);
        }
    }
}

TEST(Padlock, AWrongKeyIsTheTryAgainLineAndGoesBack) {
    Game g("Padlock", 3);
    const std::string cage = cageOf(g);
    const std::string key = cage + "/Key_red";
    const std::string shown = g.get(key, "position");
    for (const std::string& cmd : {drag(key, cage + "/Padlock_blue"), drag(key, "UI Root/Magician")}) {
        SCOPED_TRACE(cmd);
        auto out = g.ok(cmd);
        EXPECT_EQ(count(out, kMistake), 1);
        EXPECT_EQ(count(out, kSaid), 0);
        EXPECT_EQ(count(out, "destroy "), 0);
        EXPECT_EQ(g.get(key, "position"), shown);
        g.ok("wait 1.5");
    }
    EXPECT_EQ(g.get("_GameController", "PadlockEscape_Manager.score"), "0");
    EXPECT_EQ(count(g.ok(drag(key, cage + "/Padlock_red")), std::string(kSaid) + "red"), 1);
}

} // namespace
