// The spray casts: each cast draws a different colour name at start; choosing a
// spray lifts it alone out of the row; a cast takes only its own colour (arm or
// foot picture of that colour) and is then done, whatever spray comes again;
// the fourth coloured cast plays the cure sound, makes the patient jump and
// ends the game 1 s later without a dance.
#include "clinic_fixture.h"

#include <algorithm>

using namespace clinic_test;

namespace {

constexpr float kRest = -311.27f, kChosen = -253.24f;
constexpr const char* kSpray = "audio _GameController/Soundfx play SoundFx/spray";
constexpr const char* kCure = "audio _GameController/Soundfx play SoundFx/cure";

struct SprayCase {
    const char* colour;
    float x;
};
const SprayCase kSprays[] = {{"Red", -179.68f}, {"Blue", -26.45f}, {"Green", 137.05f}, {"Yellow", 285.55f}};

std::string spray(const std::string& colour) {
    return "UI Root/Sprays/Spray_" + colour;
}
std::string cast(int k) {
    return "UI Root/Patient/Cast_" + std::to_string(k);
}
// The colour name written beside cast k.
std::string tagOf(Game& g, int k) {
    return text(g.h, "UI Root/Tags/Tag_" + std::to_string(k) + "/Label", "Label.text");
}
std::string active(Game& g) {
    return text(g.h, "_GameController", "SprayCast_Manager.activeColor");
}
std::string score(Game& g) {
    return g.get("_GameController", "SprayCast_Manager.score");
}

void expectChosen(Game& g, const std::string& colour) {
    for (const SprayCase& s : kSprays) {
        const engine::Vec3 p = g.h.engine->findPath(spray(s.colour))->localPosition;
        EXPECT_FLOAT_EQ(p.x, s.x) << s.colour;
        EXPECT_FLOAT_EQ(p.y, colour == s.colour ? kChosen : kRest) << s.colour;
        EXPECT_FLOAT_EQ(p.z, 0) << s.colour;
    }
}

TEST(SprayCastGame, EachCastShowsADifferentColourAndTheRedSprayIsInHand) {
    std::set<std::vector<std::string>> orders;
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        Game g("SprayCast", seed);
        std::vector<std::string> words;
        for (int k = 0; k < 4; ++k)
            words.push_back(tagOf(g, k));
        std::vector<std::string> sorted = words;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<std::string>{"Blue", "Green", "Red", "Yellow"}));
        orders.insert(words);
        EXPECT_EQ(active(g), "Red");
        expectChosen(g, "Red");
    }
    EXPECT_GT(orders.size(), 1u) << "the order is drawn, not fixed";
}

TEST(SprayCastGame, ChoosingASprayLiftsItAndPutsTheOthersBack) {
    Game g("SprayCast");
    for (const char* c : {"Yellow", "Blue", "Green", "Red", "Green"}) {
        g.ok("tap " + spray(c));
        EXPECT_EQ(active(g), c);
        expectChosen(g, c);
    }
}

TEST(SprayCastGame, ACastTakesOnlyItsOwnColourAsAnArmOrFootPicture) {
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        Game g("SprayCast", 3);
        const std::string want = tagOf(g, k);
        const std::string white = text(g.h, cast(k), "Picture.picture");
        for (const SprayCase& s : kSprays) {
            if (want == s.colour) continue;
            g.ok("tap " + spray(s.colour));
            auto out = g.ok("tap " + cast(k));
            EXPECT_EQ(count(out, kMistake), 1) << "with " << s.colour;
            EXPECT_EQ(count(out, "picture"), 0);
            EXPECT_EQ(count(out, kSpray), 0);
            g.ok("wait 1.1"); // the line ends, so the next one can come
        }
        EXPECT_EQ(score(g), "0");
        EXPECT_EQ(text(g.h, cast(k), "Picture.picture"), white);

        g.ok("tap " + spray(want));
        auto out = g.ok("tap " + cast(k));
        const std::string picture = (k < 2 ? "Games/SprayCast/arm_" : "Games/SprayCast/foot_") + want;
        EXPECT_EQ(count(out, "picture " + cast(k) + " " + picture), 1);
        EXPECT_EQ(count(out, kSpray), 1);
        EXPECT_EQ(count(out, kMistake) + count(out, kPraise), 0);
        EXPECT_EQ(score(g), "1");
        // Done: its colour again, or any other spray, neither counts nor corrects.
        for (const SprayCase& s : kSprays) {
            g.ok("tap " + spray(s.colour));
            out = g.ok("tap " + cast(k));
            EXPECT_EQ(count(out, kSpray) + count(out, kMistake) + count(out, "picture"), 0) << s.colour;
            g.ok("wait 1.1");
        }
        EXPECT_EQ(score(g), "1");
        EXPECT_EQ(text(g.h, cast(k), "Picture.picture"), picture);
    }
}

TEST(SprayCastGame, TheFourthColouredCastCuresJumpsAndEndsOneSecondLater) {
    Game g("SprayCast", 2);
    const engine::Vec3 rest = g.h.engine->findPath("UI Root/Patient")->localPosition;
    double last = 0;
    for (int k = 0; k < 4; ++k) {
        g.ok("tap " + spray(tagOf(g, k)));
        auto out = g.ok("tap " + cast(k));
        EXPECT_EQ(count(out, kSpray), k < 3 ? 1 : 0) << k;
        EXPECT_EQ(count(out, kCure), k < 3 ? 0 : 1) << k;
        if (k == 3) last = stamp(lastOf(out, kCure));
    }
    EXPECT_EQ(score(g), "4");
    EXPECT_EQ(g.get("UI Root/Patient", "TweenPosition.enabled"), "true");
    g.ok("wait 0.1");
    EXPECT_GT(g.h.engine->findPath("UI Root/Patient")->localPosition.y, rest.y) << "up in the air";
    g.ok("wait 3");
    EXPECT_TRUE(near(stamp(firstAfter(g.log(), kCompletion, last)), last + 1));
    EXPECT_EQ(count(g.log(), kCompletion), 1);
    EXPECT_EQ(count(g.log(), kDance), 0);
}

// A scene whose casts are missing: one line for the tap, and the spray still counts.
TEST(SprayCastGame, AMissingCastWritesALineAndTheGameGoesOn) {
    Game g("SprayCast");
    g.h.expectError("no cast 0");
    g.ok("set _GameController SprayCast_Manager.cast []");
    g.ok("tap " + spray(tagOf(g, 0)));
    auto out = g.ok("tap " + cast(0));
    EXPECT_EQ(count(out, "no cast 0"), 1);
    EXPECT_EQ(count(out, kSpray), 1);
    EXPECT_EQ(score(g), "1");
}

} // namespace
