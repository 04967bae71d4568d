// The games of a colour taken, then a white piece of that colour: the igloos to
// paint and the lollies. A brush sets the colour and shows it; only the piece of
// that colour takes it (red before any brush), turns coloured with fireworks, the
// chime and praise 0.7 s later, and takes no more taps; the fourth piece starts
// the dance 0.8 s later. A piece of another colour only gets a try-again.
#include "winter_fixture.h"

using namespace winter_test;

namespace {

struct ColourPiece {
    const char* colour;
    std::string path;
    std::string coloured; // its picture once coloured
};

struct ColourGame {
    const char* scene;
    const char* manager; // the controller type
    const char* inUse;   // shows the colour of the brush in hand
    const char* dancer;
    std::vector<ColourPiece> pieces; // in the order they are coloured
};

std::string igloo(const std::string& c) {
    return "UI Root/Igloos/Igloo_" + c;
}
ColourPiece paintedIgloo(const char* c) {
    return {c, igloo(c), "Textures/PaintIgloo/igloo_" + std::string(c) + "_painted"};
}
std::string lolly(const std::string& shape) {
    return "UI Root/Lollies/Lolly_" + shape;
}
ColourPiece colouredLolly(const char* shape, const char* c) {
    return {c, lolly(shape), "Textures/Lollies/" + std::string(shape) + "_color"};
}

const ColourGame kColourGames[] = {
    {"PaintIgloo",
     "PaintIgloo_Manager",
     "UI Root/PaintInUse",
     kDance,
     {paintedIgloo("red"), paintedIgloo("blue"), paintedIgloo("green"), paintedIgloo("yellow")}},
    {"Lollies",
     "LolliesFlavour_Manager",
     "UI Root/ColourInUse",
     "spawn Prefabs/Zozez_dance",
     {colouredLolly("star", "yellow"), colouredLolly("rocket", "blue"), colouredLolly("heart", "red"),
      colouredLolly("face", "green")}},
};

std::string brush(const std::string& c) {
    return "UI Root/Brushes/Brush_" + c;
}
std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}
std::string member(Game& g, const ColourGame& c, const std::string& name) {
    return controller(g, std::string(c.manager) + "." + name);
}
const ColourPiece& pieceOf(const ColourGame& c, const std::string& colour) {
    for (const ColourPiece& p : c.pieces)
        if (colour == p.colour) return p;
    ADD_FAILURE() << c.scene << " has no " << colour << " piece";
    return c.pieces.front();
}

TEST(ColourTapGames, EachColourColoursItsOwnPieceOnceWithFireworksChimeAndPraiseLater) {
    for (const ColourGame& c : kColourGames) {
        Game g(c.scene);
        EXPECT_EQ(member(g, c, "activeColor"), quoted("red")) << c.scene;
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            const ColourPiece& p = c.pieces[i];
            SCOPED_TRACE(std::string(c.scene) + " " + p.colour);
            auto picked = g.ok("tap " + brush(p.colour));
            EXPECT_EQ(count(picked, "audio _GameController/BrushSound play SoundFx/brush"), 1);
            EXPECT_EQ(member(g, c, "activeColor"), quoted(p.colour));
            EXPECT_EQ(g.get(c.inUse, "Picture.picture"),
                      quoted(std::string("Textures/PaintIgloo/paint_") + p.colour));
            auto out = g.ok("tap " + p.path);
            EXPECT_EQ(g.get(p.path, "Picture.picture"), quoted(p.coloured));
            EXPECT_EQ(g.get(p.path, "Button.isEnabled"), "false");
            EXPECT_EQ(count(out, "spawn Prefabs/Fireworks"), 1);
            EXPECT_EQ(count(out, kChime), 1);
            EXPECT_EQ(count(out, kPraise), 0) << "the praise comes 0.7 s later";
            EXPECT_EQ(member(g, c, "score"), std::to_string(i + 1));
            const double coloured = stamp(lastOf(out, kChime));
            auto later = g.ok("wait 1.6");
            EXPECT_TRUE(near(stamp(lastOf(later, kPraise)), coloured + 0.7)) << lastOf(later, kPraise);
            const bool fourth = i == 3;
            EXPECT_EQ(count(later, c.dancer), fourth ? 1 : 0);
            if (fourth) {
                EXPECT_TRUE(near(stamp(lastOf(later, c.dancer)), coloured + 0.8));
            }
            // A coloured piece takes no more taps.
            auto again = g.ok("tap " + p.path);
            EXPECT_EQ(count(again, "Fireworks") + count(again, "magic-chime") + count(again, "TryAgain"), 0);
        }
        EXPECT_EQ(member(g, c, "score"), "4");
        EXPECT_EQ(count(g.log(), c.dancer), 1);
    }
}

struct WrongTap {
    const char* what;
    const char* brushFirst; // "" for none
    const char* colourTapped;
};
const WrongTap kWrongTaps[] = {
    {"blue before any brush (the colour starts red)", "", "blue"},
    {"yellow before any brush", "", "yellow"},
    {"green before any brush", "", "green"},
    {"red with green", "green", "red"},
    {"red with blue", "blue", "red"},
    {"green with blue", "blue", "green"},
    {"blue with yellow", "yellow", "blue"},
};

TEST(ColourTapGames, APieceOfAnotherColourOnlyGetsATryAgain) {
    for (const ColourGame& c : kColourGames) {
        for (const WrongTap& w : kWrongTaps) {
            SCOPED_TRACE(std::string(c.scene) + ": " + w.what);
            Game g(c.scene);
            const ColourPiece& p = pieceOf(c, w.colourTapped);
            if (*w.brushFirst) g.ok("tap " + brush(w.brushFirst));
            const std::string before = g.get(p.path, "Picture.picture");
            auto out = g.ok("tap " + p.path);
            EXPECT_EQ(count(out, "audio _App/Voice play Lines/TryAgain/mistake2"), 1);
            for (const char* none : {"spawn", "magic-chime", "picture "})
                EXPECT_EQ(count(out, none), 0) << none;
            EXPECT_EQ(g.get(p.path, "Picture.picture"), before);
            EXPECT_EQ(g.get(p.path, "Button.isEnabled"), "true");
            EXPECT_EQ(member(g, c, "score"), "0");
        }
        // With no brush taken, the red piece is the right one.
        Game g(c.scene);
        g.ok("tap " + pieceOf(c, "red").path);
        EXPECT_EQ(member(g, c, "score"), "1") << c.scene;
    }
}

} // namespace
