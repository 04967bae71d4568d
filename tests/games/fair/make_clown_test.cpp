// The clown's face: each part dropped on its pale place sits there for good,
// with fireworks and the chime at once, its shape's name when it is a shape,
// and praise 1 s later. The eighth part is not praised: the separate parts and
// places go, the finished clown spins, the circus music plays at once, the
// laugh 0.25 s later and the dance 1 s later. A wrong drop is the try-again
// line and the part goes back.
#include "fair_fixture.h"

using namespace fair_test;

namespace {

const char* kShape = "audio _GameController/ShapeAudio oneshot Lines/Misc/";

struct Part {
    const char* name; // UI Root/Part_<name> goes on UI Root/Place_<name>
    const char* said; // the shape's line, or nullptr for a part that is not a shape
};
// The order of the drops; the last one finishes the clown.
const Part kParts[] = {
    {"Triangle", "Lines/Misc/triangle"},
    {"HairLeft", nullptr},
    {"Circle", "Lines/Misc/circle"},
    {"Oval", "Lines/Misc/oval"},
    {"HairRight", nullptr},
    {"Heart", "Lines/Misc/heart"},
    {"Square", "Lines/Misc/square"},
    {"Rectangle", "Lines/Misc/rectangle"},
};

std::string part(const std::string& n) {
    return "UI Root/Part_" + n;
}
std::string place(const std::string& n) {
    return "UI Root/Place_" + n;
}

TEST(MakeClown, EachPartOnItsPlaceIsCountedNamedIfAShapeAndTheEighthFinishesTheClown) {
    Game g("MakeClown", 2);
    double last = 0;
    for (int i = 0; i < 8; ++i) {
        const Part& p = kParts[i];
        SCOPED_TRACE(p.name);
        auto out = g.ok(drag(part(p.name), place(p.name)));
        EXPECT_EQ(count(out, "spawn Prefabs/Fireworks"), 1);
        EXPECT_EQ(count(out, kChime), 1);
        EXPECT_EQ(count(out, kMistake), 0);
        EXPECT_EQ(count(out, kShape), p.said ? 1 : 0);
        if (p.said) {
            EXPECT_EQ(count(out, std::string("oneshot ") + p.said), 1);
        }
        EXPECT_EQ(g.get("_GameController", "MakeClown_Manager.score"), std::to_string(i + 1));
        EXPECT_EQ(g.get(part(p.name), "position"), g.get(place(p.name), "position"))
            << "it sits on its place";
        last = stamp(lastOf(out, kChime));
        if (i == 7) break;
        auto later = g.ok("wait 1.5");
        EXPECT_TRUE(near(stamp(firstAfter(later, kPraise)), last + 1)) << testing::PrintToString(later);
        EXPECT_EQ(count(later, "SoundFx/circus"), 0);
        EXPECT_EQ(count(later, kDance), 0);
        EXPECT_EQ(g.get("UI Root/Clown", "Picture.picture"), "\"Games/MakeClown/clown\"");
    }
    // The eighth drop: the finished picture takes the place of every part and place.
    const auto& drop = g.log();
    for (const Part& p : kParts) {
        EXPECT_EQ(count(drop, "active " + part(p.name) + " false"), 1) << p.name;
        EXPECT_EQ(count(drop, "active " + place(p.name) + " false"), 1) << p.name;
    }
    EXPECT_EQ(g.get("UI Root/Clown", "Picture.picture"), "\"Games/MakeClown/clown_complete\"");
    EXPECT_TRUE(near(stamp(lastOf(drop, "audio _GameController/Soundfx oneshot SoundFx/circus")), last));
    auto later = g.ok("wait 0.5");
    EXPECT_NE(g.rotationZ("UI Root/Clown"), 0.f) << "the clown spins";
    auto rest = g.ok("wait 2.5");
    later.insert(later.end(), rest.begin(), rest.end());
    EXPECT_TRUE(
        near(stamp(firstAfter(later, "audio _GameController/Soundfx play SoundFx/laugh")), last + 0.25))
        << testing::PrintToString(later);
    EXPECT_TRUE(near(stamp(firstAfter(later, kDance)), last + 1)) << testing::PrintToString(later);
    EXPECT_EQ(count(later, kPraise), 0) << "the finished clown is not praised";
    EXPECT_EQ(count(later, kDance), 1);
    EXPECT_FLOAT_EQ(std::fmod(g.rotationZ("UI Root/Clown"), 360.f), 0.f) << "and stops upright";
}

TEST(MakeClown, AWrongDropIsTheTryAgainLineAndAPlacedPartStaysPut) {
    Game g("MakeClown");
    const std::string start = g.get(part("Heart"), "position");
    struct Wrong {
        const char* what;
        std::string cmd;
    };
    const Wrong wrongs[] = {
        {"on another part's place", drag(part("Heart"), place("Square"))},
        {"on the tray between the parts", "dragat \"" + part("Heart") + "\" 470 20"},
        {"on the clown's cheek", "dragat \"" + part("Heart") + "\" -420 -80"},
    };
    for (const Wrong& w : wrongs) {
        SCOPED_TRACE(w.what);
        auto out = g.ok(w.cmd);
        EXPECT_EQ(count(out, kMistake), 1);
        EXPECT_EQ(count(out, kChime), 0);
        EXPECT_EQ(count(out, kShape), 0);
        EXPECT_EQ(g.get(part("Heart"), "position"), start);
        g.ok("wait 1.5"); // the try-again line is over
    }
    EXPECT_EQ(g.get("_GameController", "MakeClown_Manager.score"), "0");

    // Once on its place a part cannot be picked up, and its place takes no other part.
    g.ok(drag(part("Circle"), place("Circle")));
    g.ok("wait 2.5");
    const std::string onFace = g.get(part("Circle"), "position");
    auto out = g.ok(drag(part("Circle"), place("Oval")));
    EXPECT_EQ(count(out, kChime) + count(out, kMistake), 0);
    EXPECT_EQ(g.get(part("Circle"), "position"), onFace);
    out = g.ok(drag(part("Heart"), part("Circle")));
    EXPECT_EQ(count(out, kMistake), 1);
    EXPECT_EQ(g.get(part("Heart"), "position"), start);
    EXPECT_EQ(g.get("_GameController", "MakeClown_Manager.score"), "1");
}

// The two tufts of hair look alike, so either goes on either side; a side that
// has its tuft takes no second one.
TEST(MakeClown, EitherTuftOfHairFitsEitherSide) {
    Game g("MakeClown");
    auto out = g.ok(drag(part("HairLeft"), place("HairRight")));
    EXPECT_EQ(count(out, kChime), 1);
    EXPECT_EQ(count(out, kShape), 0);
    EXPECT_EQ(g.get(part("HairLeft"), "position"), g.get(place("HairRight"), "position"));
    g.ok("wait 2.5");
    out = g.ok(drag(part("HairRight"), place("HairRight")));
    EXPECT_EQ(count(out, kMistake), 1);
    g.ok("wait 1.5");
    out = g.ok(drag(part("HairRight"), place("HairLeft")));
    EXPECT_EQ(count(out, kChime), 1);
    EXPECT_EQ(g.get("_GameController", "MakeClown_Manager.score"), "2");
}

} // namespace
