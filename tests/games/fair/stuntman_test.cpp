// The gorilla's stunt outfit: each piece dropped on its part of the gorilla
// sits there and can no longer be picked up, with fireworks and the chime at
// once and praise 0.8 s later, the fourth piece too. The fourth hides the four
// pieces, dresses the gorilla, plays the end sound and sends him off; the dance
// comes 5 s after that drop. A wrong drop is the try-again line and the piece
// goes back.
#include "fair_fixture.h"

using namespace fair_test;

namespace {

struct Piece {
    const char* piece; // UI Root/<piece>
    const char* place; // UI Root/<place>
    const char* id;
};
// The order of the drops; the last one dresses the gorilla.
const Piece kPieces[] = {
    {"Top", "Place_Body", "top"},
    {"Helmet", "Place_Head", "helmet"},
    {"Bottom", "Place_Legs", "bottom"},
    {"Rightarm", "Place_Arm", "rightarm"},
};

std::string at(const std::string& name) {
    return "UI Root/" + name;
}

TEST(Stuntman, EachPieceOnItsPlaceIsPraisedAndTheFourthSendsTheDressedGorillaOff) {
    Game g("Stuntman", 4);
    const std::string gorillaAt = g.get(at("Gorilla"), "position");
    double last = 0;
    for (int i = 0; i < 4; ++i) {
        const Piece& p = kPieces[i];
        SCOPED_TRACE(p.piece);
        auto out = g.ok(drag(at(p.piece), at(p.place)));
        EXPECT_EQ(count(out, "spawn Prefabs/Fireworks"), 1);
        EXPECT_EQ(count(out, kChime), 1);
        EXPECT_EQ(count(out, kMistake), 0);
        EXPECT_EQ(g.get("_GameController", "Stuntman_Manager.score"), std::to_string(i + 1));
        EXPECT_EQ(g.get(at(p.piece), "position"), g.get(at(p.place), "position")) << "it sits on its place";
        EXPECT_EQ(g.get(at(p.piece), "Drag_Stuntman.enabled"), "false");
        EXPECT_EQ(g.get(at(p.place), "Surface_Generic.id"), std::string("\"") + p.id + "\"")
            << "the place is not marked";
        last = stamp(lastOf(out, kChime));
        if (i == 3) break;
        auto later = g.ok("wait 1.5");
        EXPECT_TRUE(near(stamp(firstAfter(later, kPraise)), last + 0.8)) << testing::PrintToString(later);
        EXPECT_EQ(g.get(at("Gorilla"), "Picture.picture"), "\"Games/Stuntman/gorilla\"");
        EXPECT_EQ(g.get(at("Gorilla"), "position"), gorillaAt);
    }
    // The fourth drop: the pieces go in their fixed order and the dressed gorilla rides off.
    const auto& log = g.log();
    std::vector<std::string> hidden;
    for (auto& l : log)
        if (l.find("] active UI Root/") != std::string::npos && l.find(" false") != std::string::npos)
            hidden.push_back(l.substr(l.find("UI Root/")));
    EXPECT_EQ(hidden, (std::vector<std::string>{"UI Root/Helmet false", "UI Root/Rightarm false",
                                                "UI Root/Bottom false", "UI Root/Top false"}));
    EXPECT_EQ(g.get(at("Gorilla"), "Picture.picture"), "\"Games/Stuntman/gorilla_dressed\"");
    EXPECT_TRUE(near(stamp(lastOf(log, "audio _GameController/Soundfx play SoundFx/skateboard")), last));
    auto later = g.ok("wait 2");
    EXPECT_NE(g.get(at("Gorilla"), "position"), gorillaAt) << "he is on his way";
    auto rest = g.ok("wait 4");
    later.insert(later.end(), rest.begin(), rest.end());
    EXPECT_EQ(g.get(at("Gorilla"), "position"), "[1500, 60, 0]") << "and gone off the screen";
    EXPECT_TRUE(near(stamp(firstAfter(later, kPraise)), last + 0.8)) << "the fourth piece is praised too";
    EXPECT_TRUE(near(stamp(firstAfter(later, kDance)), last + 5)) << testing::PrintToString(later);
    EXPECT_EQ(count(later, kDance), 1);
}

TEST(Stuntman, AWrongDropIsTheTryAgainLineAndAPlacedPieceCannotBeMovedAgain) {
    Game g("Stuntman");
    const std::string start = g.get(at("Helmet"), "position");
    struct Wrong {
        const char* what;
        std::string cmd;
    };
    const Wrong wrongs[] = {
        {"on another part of the gorilla", drag(at("Helmet"), at("Place_Legs"))},
        {"on the sky", "dragat \"" + at("Helmet") + "\" -160 420"},
        {"on the tray between the pieces", "dragat \"" + at("Helmet") + "\" 450 40"},
    };
    for (const Wrong& w : wrongs) {
        SCOPED_TRACE(w.what);
        auto out = g.ok(w.cmd);
        EXPECT_EQ(count(out, kMistake), 1);
        EXPECT_EQ(count(out, kChime), 0);
        EXPECT_EQ(g.get(at("Helmet"), "position"), start);
        g.ok("wait 1.5");
    }
    EXPECT_EQ(g.get("_GameController", "Stuntman_Manager.score"), "0");

    // On the gorilla a piece stays put: no second count from the same place.
    g.ok(drag(at("Helmet"), at("Place_Head")));
    g.ok("wait 2");
    for (const char* to : {"Place_Head", "Place_Body"}) {
        auto out = g.ok(drag(at("Helmet"), at(to)));
        EXPECT_EQ(count(out, kChime) + count(out, kMistake), 0) << to;
        EXPECT_EQ(g.get(at("Helmet"), "position"), g.get(at("Place_Head"), "position"));
    }
    EXPECT_EQ(g.get("_GameController", "Stuntman_Manager.score"), "1");
}

} // namespace
