// The spots (their dropper row: dropper_test): a spot goes away only under the
// dropper of its colour; the eleventh spot gone makes the boy happy, he jumps,
// and the game ends at once.
#include "dropper_row.h"

using namespace clinic_test;

namespace {

constexpr const char* kPop = "audio _GameController/Soundfx play SoundFx/pop";

// Reads the colour the spot component itself holds, not its picture. The tests compare it with the
// dropper cases and build the dropper's path from it.
std::string colourOf(Game& g, const std::string& spot) {
    return text(g.h, spot, "SpotObject.thisColor");
}
std::string score(Game& g) {
    return g.get("_GameController", "Spot_Manager.score");
}

TEST(SpotsGame, ASpotGoesOnlyUnderTheDropperOfItsColour) {
    for (const DropperCase& colour : kDroppers) {
        SCOPED_TRACE(colour.colour);
        // A fresh scene for each colour, so the score counts from 0 and one spot gone must read
        // exactly 1.
        Game g("Spots");
        std::string spot;
        // Keeps the first spot of this colour; later matches are passed over.
        for (auto& s : values(g.h, "find SpotObject"))
            if (spot.empty() && colourOf(g, s) == colour.colour) spot = s;
        ASSERT_FALSE(spot.empty());
        for (const DropperCase& d : kDroppers) {
            if (d.colour == colour.colour) continue;
            g.ok("tap " + dropper(d.colour));
            auto out = g.ok("tap " + spot);
            EXPECT_EQ(count(out, kMistake), 1) << "with " << d.colour;
            // Searches for destroy without a path, so the loss of any object fails here, not just
            // this spot's.
            EXPECT_EQ(count(out, kPop) + count(out, "destroy"), 0);
            // Lets the spoken correction end; otherwise the next wrong dropper's could be held
            // back and its count of 1 would fail.
            g.ok("wait 1.1");
        }
        EXPECT_EQ(score(g), "0");
        ASSERT_NE(g.h.engine->findPath(spot), nullptr);

        g.ok("tap " + dropper(colour.colour));
        auto out = g.ok("tap " + spot);
        EXPECT_EQ(count(out, kPop), 1);
        EXPECT_EQ(count(out, "destroy " + spot), 1);
        EXPECT_EQ(count(out, kMistake) + count(out, kPraise), 0);
        EXPECT_EQ(score(g), "1");
        EXPECT_EQ(g.h.engine->findPath(spot), nullptr);
    }
}

TEST(SpotsGame, TheEleventhSpotMakesTheBoyHappyAndEndsAtOnce) {
    Game g("Spots");
    const auto spots = values(g.h, "find SpotObject");
    // Stops here on another number, since the loop below takes the last spot in the list for the
    // eleventh.
    ASSERT_EQ(spots.size(), 11u);
    const engine::Vec3 rest = g.h.engine->findPath("UI Root/Boy")->localPosition;
    const std::string sick = text(g.h, "UI Root/Boy", "Picture.picture");
    for (size_t i = 0; i < spots.size(); ++i) {
        g.ok("tap " + dropper(colourOf(g, spots[i])));
        auto out = g.ok("tap " + spots[i]);
        EXPECT_EQ(count(out, kPop), 1);
        if (i + 1 < spots.size()) {
            // Searches the whole log, so a completion between two taps is caught too.
            EXPECT_EQ(count(g.log(), kCompletion), 0) << "only the eleventh ends it";
            EXPECT_EQ(text(g.h, "UI Root/Boy", "Picture.picture"), sick);
            continue;
        }
        const double last = stamp(lastOf(out, kPop));
        EXPECT_EQ(count(out, "picture UI Root/Boy Patients/boy_1_full_happy"), 1);
        // The completion must be in the output of the tap itself, with the pop's time: no wait has
        // run in between.
        EXPECT_TRUE(near(stamp(lastOf(out, kCompletion)), last)) << "at once";
    }
    EXPECT_EQ(score(g), "11");
    EXPECT_EQ(g.get("UI Root/Boy", "TweenPosition.enabled"), "true");
    g.ok("wait 0.1");
    EXPECT_GT(g.h.engine->findPath("UI Root/Boy")->localPosition.y, rest.y) << "up in the air";
    // Time enough for a second completion or a late dance to reach the log before the counts.
    g.ok("wait 3");
    EXPECT_EQ(count(g.log(), kCompletion), 1);
    EXPECT_EQ(count(g.log(), kDance), 0);
}

} // namespace
