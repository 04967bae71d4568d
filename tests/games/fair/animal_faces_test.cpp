// Animal-face counting: the controller adds one of three picture sets under UI
// Root; each colour's speaker says how many faces of that colour the set shows.
// A number tile says its number at every pick-up. On the place of its colour
// group it stays, no longer draggable, with fireworks and the chime at once and
// praise 0.5 s later; the fourth right tile gets the dance 0.5 s later instead.
// Anywhere else the tile goes back with the try-again line.
#include "fair_fixture.h"
#include "games/theme_menu.h"
#include "player_animal_faces.h"

using namespace fair_test;
namespace afp = animal_faces_player;

namespace {

const char* kScene = "AnimalFaces";
const char* kSaid = "audio _GameController/Narration oneshot ";

// The scene with the drawn set on the screen and its tiles ready to be picked up.
struct Faces : Game {
    explicit Faces(int seed = 1) : Game("AnimalFaces", seed) { ok("frames 2"); }
};

// The set on the screen, by its path.
std::string setShown(Game& g) {
    auto v = values(g.h, "find AnimalFaceCountSet_Controls");
    return v.size() == 1 ? v[0] : "";
}

// A seed whose run shows set n (1 to 3), found once by trying seeds.
int seedFor(int n) {
    static std::map<int, int> found;
    for (int seed = 1; seed <= 60 && !found.count(n); ++seed) {
        Faces g(seed);
        const std::string shown = setShown(g);
        const int drawn = shown.empty() ? 0 : shown.back() - '0';
        if (!found.count(drawn)) found[drawn] = seed;
    }
    return found.count(n) ? found[n] : -1;
}

std::string at(Game& g, const std::string& path) {
    return g.get(path, "position");
}

TEST(AnimalFaces, EachSetShowsAsManyFacesAsItsSpeakersSayAndOneTilePerPlaceFits) {
    std::set<std::string> seen;
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE("set_" + std::to_string(n));
        const int seed = seedFor(n);
        ASSERT_GT(seed, 0) << "no seed shows set " << n;
        Faces g(seed);
        EXPECT_EQ(count(g.log(), "spawn Games/AnimalFaces/set_"), 1);
        const std::string set = setShown(g);
        EXPECT_EQ(set, "UI Root/set_" + std::to_string(n));
        EXPECT_EQ(g.get("_GameController", "AnimalFaceCount_Manager.score"), "0");
        seen.insert(set);

        const afp::Board b = afp::boardOnScreen(g.h);
        int fitting = 0;
        for (auto& [number, tile] : b.tiles) {
            EXPECT_EQ(text(g.h, tile, "Drag_AnimalFaceNum.number"), number) << "a tile says what it shows";
            for (auto& [colour, place] : b.places)
                fitting += text(g.h, tile, "Drag_AnimalFaceNum.id") == text(g.h, place, "Surface_Generic.id");
        }
        EXPECT_EQ(fitting, 4) << "four tiles fit, one on each place";
        for (const std::string& colour : afp::kColours) {
            SCOPED_TRACE(colour);
            const std::string faces = std::to_string(b.faces.at(colour));
            EXPECT_EQ(g.get(set, "AnimalFaceCountSet_Controls." + colour + "Count"), faces);
            auto tile = b.tiles.find(faces);
            ASSERT_NE(tile, b.tiles.end()) << "no tile shows " << faces;
            EXPECT_EQ(text(g.h, tile->second, "Drag_AnimalFaceNum.id"),
                      text(g.h, b.places.at(colour), "Surface_Generic.id"));

            auto out = g.ok("tap \"" + set + "/Group_" + colour + "/Speaker\"");
            EXPECT_EQ(count(out, "audio " + set + "/Narration oneshot Lines/Numbers/" + faces), 1);
            EXPECT_EQ(count(out, "audio "), 1) << "and nothing else";
        }
    }
    EXPECT_EQ(seen.size(), 3u);
}

// Which clip a pick-up plays on the controller's narration, by the tile's number.
TEST(AnimalFaces, APickedUpTileSaysItsNumberOrPopsOrIsSilent) {
    struct Case {
        const char* number;
        const char* clip; // nullptr: silent
    };
    const Case cases[] = {{"1", "Lines/Numbers/1"}, {"6", "Lines/Numbers/6"}, {"10", "Lines/Numbers/10"},
                          {"11", "SoundFx/pop"},    {"12", "SoundFx/pop"},    {"", nullptr},
                          {"0", nullptr},           {"13", nullptr},          {"three", nullptr},
                          {" 5", nullptr}};
    Faces g;
    const std::string tile = setShown(g) + "/Tile_2";
    const std::string start = at(g, tile);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("number '") + c.number + "'");
        g.ok("set \"" + tile + "\" Drag_AnimalFaceNum.number \"" + c.number + "\"");
        // Twice: also a tile that has just gone back is said again.
        for (int pickUp = 0; pickUp < 2; ++pickUp) {
            auto out = g.ok("dragat \"" + tile + "\" 620 300");
            EXPECT_EQ(count(out, kSaid), c.clip ? 1 : 0) << testing::PrintToString(out);
            if (c.clip) {
                EXPECT_EQ(count(out, kSaid + std::string(c.clip)), 1);
            }
            EXPECT_EQ(at(g, tile), start);
            g.ok("wait 1.5");
        }
    }
}

TEST(AnimalFaces, RightTilesStayWithFireworksAndTheFourthDances) {
    Faces g(3);
    const std::string set = setShown(g);
    const afp::Board b = afp::boardOnScreen(g.h);
    const std::string colours[] = {"red", "orange", "blue", "pink"};
    std::string tile;
    for (int i = 0; i < 4; ++i) {
        const std::string& colour = colours[i];
        SCOPED_TRACE(colour);
        tile = b.tiles.at(std::to_string(b.faces.at(colour)));
        const std::string place = b.places.at(colour);
        const std::string id = g.get(place, "Surface_Generic.id");
        auto out = g.ok(drag(tile, place));
        EXPECT_EQ(count(out, "spawn Prefabs/Fireworks"), 1);
        EXPECT_EQ(count(out, kChime), 1);
        EXPECT_EQ(count(out, kMistake), 0);
        EXPECT_EQ(g.get("_GameController", "AnimalFaceCount_Manager.score"), std::to_string(i + 1));
        EXPECT_EQ(at(g, tile), at(g, place)) << "the tile sits on its place";
        EXPECT_EQ(g.get(tile, "Drag_AnimalFaceNum.enabled"), "false");
        EXPECT_EQ(g.get(place, "Surface_Generic.id"), id) << "the place keeps its id";
        const double chimed = stamp(lastOf(out, kChime));
        auto later = g.ok("wait 1");
        if (i < 3) {
            EXPECT_TRUE(near(stamp(firstAfter(later, kPraise)), chimed + 0.5))
                << testing::PrintToString(later);
            EXPECT_EQ(count(later, kDance), 0);
        } else {
            EXPECT_TRUE(near(stamp(firstAfter(later, kDance)), chimed + 0.5))
                << testing::PrintToString(later);
            EXPECT_EQ(count(later, kPraise), 0) << "the dance has no praise line";
        }
    }
    // Won: a placed tile no longer moves nor speaks, and the speakers still count.
    const std::string placed = at(g, tile);
    auto out = g.ok("dragat \"" + tile + "\" 620 300");
    EXPECT_EQ(count(out, kSaid), 0);
    EXPECT_EQ(count(out, kMistake), 0);
    EXPECT_EQ(at(g, tile), placed);
    for (const std::string& colour : afp::kColours) {
        out = g.ok("tap \"" + set + "/Group_" + colour + "/Speaker\"");
        EXPECT_EQ(count(out, "oneshot Lines/Numbers/" + std::to_string(b.faces.at(colour))), 1) << colour;
    }
    EXPECT_EQ(g.get("_GameController", "AnimalFaceCount_Manager.score"), "4");
}

TEST(AnimalFaces, AWrongDropIsTheTryAgainLineAndTheTileGoesBack) {
    Faces g(2);
    const afp::Board b = afp::boardOnScreen(g.h);
    const std::string orangeTile = b.tiles.at(std::to_string(b.faces.at("orange")));
    std::string strayTile; // a number no colour has
    for (auto& [number, tile] : b.tiles) {
        bool fits = false;
        for (auto& [colour, n] : b.faces)
            fits = fits || number == std::to_string(n);
        if (!fits) strayTile = tile;
    }
    ASSERT_FALSE(strayTile.empty());
    struct Drop {
        const char* what;
        std::string tile, command;
    };
    const Drop drops[] = {
        {"on another colour's place", orangeTile, drag(orangeTile, b.places.at("blue"))},
        {"on the faces of its own colour", orangeTile,
         drag(orangeTile, setShown(g) + "/Group_orange/Face_1")},
        {"on empty sky", orangeTile, "dragat \"" + orangeTile + "\" 620 300"},
        {"a number no colour has, on a place", strayTile, drag(strayTile, b.places.at("pink"))},
    };
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.what);
        const std::string start = at(g, d.tile);
        auto out = g.ok(d.command);
        EXPECT_EQ(count(out, kMistake), 1);
        EXPECT_EQ(count(out, kChime), 0);
        EXPECT_EQ(count(out, "spawn Prefabs/Fireworks"), 0);
        EXPECT_EQ(at(g, d.tile), start);
        EXPECT_EQ(g.get(d.tile, "Drag_AnimalFaceNum.enabled"), "true");
        auto later = g.ok("wait 1.5");
        EXPECT_EQ(count(later, kPraise), 0);
    }
    EXPECT_EQ(g.get("_GameController", "AnimalFaceCount_Manager.score"), "0");
    // and the tile still goes on its own place afterwards
    auto out = g.ok(drag(orangeTile, b.places.at("orange")));
    EXPECT_EQ(count(out, kChime), 1);
}

TEST(AnimalFaces, TheFairMenuOpensItAndTheTaskIsSaid) {
    Game g("Menu_FairLearning");
    theme_menu::tapTile(g, "AnimalFaces");
    g.ok("frames 1");
    EXPECT_EQ(values(g.h, "scene").at(0), kScene);
    EXPECT_EQ(count(g.log(), "audio _Instruction play Lines/UserMessages/AnimalFaces"), 1);
    auto out = g.ok("tap UI Root/Speaker");
    EXPECT_EQ(count(out, "audio _Instruction play Lines/UserMessages/AnimalFaces"), 1);
}

TEST(AnimalFaces, TheScriptedChildCountsEverySetToTheDanceAndTheNextGame) {
    for (int seed : {1, 2, 3, 7, 11, 12}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Faces g(seed);
        const size_t before = g.log().size();
        ASSERT_TRUE(afp::playAnimalFaces(g.h, seed, seed % 2 == 0));
        const double last = stamp(lastOf(g.log(), kChime));
        g.ok("wait 9");
        const std::vector<std::string> log(g.log().begin() + long(before), g.log().end());
        EXPECT_EQ(count(log, kChime), 4);
        theme_menu::expectDanceCompletionAndNextGame(log, last, 0.5);
    }
}

// A tile whose label is missing from the scene data is one error line, not a crash.
TEST(AnimalFaces, ATileWithoutALabelIsOneErrorLine) {
    Harness h;
    h.failOnUndeclaredErrors();
    h.expectError("Drag_AnimalFaceNum: no label on 'UI Root/Tile'");
    h.scene("S", R"({"objects": [{"name": "UI Root", "children": [
        {"name": "Tile", "components": [{"type": "Drag_AnimalFaceNum", "id": "3", "number": "3"}]}]}]})");
    h.buildList({"S"});
    h.start();
    h.ok("frames 2");
    EXPECT_EQ(h.value("get \"UI Root/Tile\" Drag_AnimalFaceNum.thisNum"), "\"\"");
    EXPECT_EQ(h.engine->traceLog().errorCount(), 1);
}

} // namespace
