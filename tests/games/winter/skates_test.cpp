// The skates: each button takes its colour on its side and lights its own cell;
// a left and a right skate of one colour go in fireworks at both touches with a
// chime and praise, any other pair is cleared with a try-again; the eighth pair
// dances 0.7 s later.
#include "winter_fixture.h"

using namespace winter_test;

namespace {

// The order in which the pairs are cleared below; the place in this list also decides which side
// is tapped first.
const char* kColours[] = {"orange", "red", "green", "violet", "blue", "pink", "yellow", "brown"};

std::string skate(bool left, const std::string& colour) {
    return std::string("UI Root/Skates/") + (left ? "Left_" : "Right_") + colour;
}
std::string cell(int k) {
    return "UI Root/Board/Cell_" + std::to_string(k);
}
constexpr const char* kHighlight = "Games/Skates/highlight";

// Only the cells given show the highlight; every other shows nothing.
void expectLit(Game& g, std::set<int> lit) {
    // Checks all 16 cells, one for each skate, so a highlight left behind by an earlier tap fails
    // as surely as a missing one. Text values are read back in quotes, hence the escaped quotes
    // even for an empty picture.
    for (int k = 0; k < 16; ++k) {
        const bool on = lit.count(k) > 0;
        EXPECT_EQ(g.get(cell(k), "Picture.enabled"), on ? "true" : "false") << cell(k);
        EXPECT_EQ(g.get(cell(k), "Picture.picture"), on ? "\"" + std::string(kHighlight) + "\"" : "\"\"")
            << cell(k);
    }
}

// The state before the first tap, and again after a match, a mistake or a cleared highlight: no
// count, both slots empty, no lit cell.
void expectNoSelection(Game& g) {
    EXPECT_EQ(controller(g, "Skate_Manager.itemsSelected"), "0");
    EXPECT_EQ(controller(g, "Skate_Manager.slot1"), "\"\"");
    EXPECT_EQ(controller(g, "Skate_Manager.slot2"), "\"\"");
    expectLit(g, {});
}

// One row of the table below: a skate and the index of the cell it must light.
struct Button {
    bool left;
    const char* colour;
    int cell;
};
// Which cell each skate lights, in the order of its handlers: the scene puts
// every skate on its own cell.
const Button kButtons[] = {
    {true, "orange", 0}, {false, "orange", 10}, {true, "red", 2},    {false, "red", 15},
    {true, "green", 12}, {false, "green", 1},   {true, "violet", 8}, {false, "violet", 3},
    {true, "blue", 4},   {false, "blue", 14},   {true, "pink", 11},  {false, "pink", 5},
    {true, "yellow", 6}, {false, "yellow", 13}, {true, "brown", 9},  {false, "brown", 7},
};

TEST(SkatesGame, EachSkateTakesItsColourOnItsSideAndLightsItsOwnCell) {
    Game g("Skates");
    expectNoSelection(g);
    for (const Button& b : kButtons) {
        SCOPED_TRACE(skate(b.left, b.colour));
        const std::string path = skate(b.left, b.colour);
        // Ties the table to the scene: a skate moved to another cell fails here, before its
        // highlight is looked at.
        EXPECT_EQ(g.get(path, "worldposition"), g.get(cell(b.cell), "worldposition"))
            << "it stands on its cell";
        auto out = g.ok("tap " + path);
        EXPECT_EQ(count(out, "audio _GameController/TapSound play SoundFx/tap"), 1);
        EXPECT_EQ(controller(g, "Skate_Manager.itemsSelected"), "1");
        // A left skate writes slot1 and a right one slot2; the other slot must stay empty.
        EXPECT_EQ(controller(g, b.left ? "Skate_Manager.slot1" : "Skate_Manager.slot2"),
                  "\"" + std::string(b.colour) + "\"");
        EXPECT_EQ(controller(g, b.left ? "Skate_Manager.slot2" : "Skate_Manager.slot1"), "\"\"");
        expectLit(g, {b.cell});
        // Clears the selection as well as the light. Without it the next tap would be the second
        // of a pair: left orange followed by right orange would match and leave the ice.
        g.ok("call _GameController Skate_Manager.RemoveGridHighlight");
        expectNoSelection(g);
    }
    EXPECT_EQ(count(g.log(), "Lines/TryAgain/"), 0);
}

// Two taps that must not match, given as side and colour; `what` names the row in a failure
// message.
struct WrongPair {
    const char* what;
    bool firstLeft;
    const char* first;
    bool secondLeft;
    const char* second;
};
// Covers two skates of one side, one skate tapped twice, and two colours with either side first.
// Equal colours alone or opposite sides alone are not enough for a pair.
const WrongPair kWrongPairs[] = {
    {"two left skates", true, "orange", true, "blue"},
    {"the same left skate twice", true, "pink", true, "pink"},
    {"two right skates", false, "green", false, "yellow"},
    {"the same right skate twice", false, "red", false, "red"},
    {"left and right of two colours", true, "violet", false, "brown"},
    {"right and left of two colours", false, "blue", true, "orange"},
};

TEST(SkatesGame, AnyOtherPairIsClearedWithATryAgainAndNothingGoes) {
    for (const WrongPair& w : kWrongPairs) {
        SCOPED_TRACE(w.what);
        // A new game for each row, so that the score and the buttons are those of this attempt
        // alone.
        Game g("Skates");
        auto first = g.ok("tap " + skate(w.firstLeft, w.first));
        auto out = g.ok("tap " + skate(w.secondLeft, w.second));
        EXPECT_EQ(count(first, "SoundFx/tap") + count(out, "SoundFx/tap"), 2) << "both taps sound";
        EXPECT_EQ(count(out, "audio _App/Voice play Lines/TryAgain/mistake2"), 1);
        for (const char* none : {"spawn", "destroy", "magic-chime", "Lines/Congrats/"})
            EXPECT_EQ(count(out, none), 0) << none;
        expectNoSelection(g);
        EXPECT_EQ(controller(g, "Skate_Manager.score"), "0");
        // The skates stay and a fresh attempt begins with the next tap.
        EXPECT_EQ(values(g.h, "find Button").size(), 17u);
        // The tap is on a left skate in every row. After two right skates, such as green and
        // yellow, a green left in slot2 would now make a pair instead of a count of 1.
        g.ok("tap " + skate(true, w.first));
        EXPECT_EQ(controller(g, "Skate_Manager.itemsSelected"), "1");
    }
}

// "[t] spawn Prefabs/Fireworks NAME x y" -> "x y"
std::string whereSpawned(const std::string& line) {
    // Takes the last two words, so the time stamp and the name before them do not matter: a line
    // ending in "Fireworks#2 123 -45" gives "123 -45". A line with fewer than two words gives an
    // empty string.
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words.size() >= 2 ? words[words.size() - 2] + " " + words.back() : "";
}
std::string xyOf(Game& g, const std::string& path) {
    // Turns "[-330, -380, 0]" into "-330 -380", the form whereSpawned returns, so the two can be
    // compared as text. The depth is dropped.
    engine::json j = engine::json::parse(g.get(path, "worldposition"));
    std::ostringstream s;
    s << j[0].get<double>() << " " << j[1].get<double>();
    return s.str();
}

TEST(SkatesGame, EveryPairGoesInFireworksAtBothTouchesLeftFirstAndOnlyTheEighthDances) {
    Game g("Skates");
    for (int i = 0; i < 8; ++i) {
        const std::string colour = kColours[i];
        SCOPED_TRACE(colour);
        const bool rightFirst = i % 2 == 1; // the order of the two taps does not matter
        const std::string l = skate(true, colour), r = skate(false, colour);
        // Read before the taps, because the match destroys both skates and their positions with
        // them.
        const std::string at_l = xyOf(g, l), at_r = xyOf(g, r);
        g.ok("tap " + (rightFirst ? r : l));
        auto out = g.ok("tap " + (rightFirst ? l : r));
        EXPECT_EQ(count(out, "SoundFx/tap"), 1);
        auto spawns = testing_support::grep(out, "spawn Prefabs/Fireworks");
        // An ASSERT, since the next two lines index the list. The left skate's fireworks come
        // first even in the rounds where the right one was tapped first.
        ASSERT_EQ(spawns.size(), 2u);
        EXPECT_EQ(whereSpawned(spawns[0]), at_l) << spawns[0];
        EXPECT_EQ(whereSpawned(spawns[1]), at_r) << spawns[1];
        EXPECT_EQ(count(out, kChime), 1);
        EXPECT_EQ(count(out, kPraise), 1);
        // The two skates of the colour go, and nothing else.
        EXPECT_EQ(count(out, "destroy "), 2);
        EXPECT_EQ(count(out, "destroy " + l), 1);
        EXPECT_EQ(count(out, "destroy " + r), 1);
        EXPECT_EQ(controller(g, "Skate_Manager.score"), std::to_string(i + 1));
        expectNoSelection(g);
        // The chime marks the moment of the match, from which the dance is timed.
        const double matched = stamp(lastOf(out, kChime));
        // Covers the 0.7 s after which a dance would start, so its absence in the first seven
        // rounds means something.
        auto later = g.ok("wait 1.2"); // the praise is said before the next pair
        if (i < 7) {
            EXPECT_EQ(count(later, kDance), 0);
            EXPECT_EQ(count(later, "EndGame"), 0);
        } else {
            ASSERT_EQ(count(later, kDance), 1);
            EXPECT_TRUE(near(stamp(lastOf(later, kDance)), matched + 0.7)) << lastOf(later, kDance);
        }
    }
    EXPECT_TRUE(values(g.h, "findtag orange").empty());
    EXPECT_EQ(count(g.log(), kDance), 1);
}

TEST(SkatesGame, WithoutAFingerTheMousePositionStandsIn) {
    Game g("Skates");
    // The methods are called directly below instead of through taps, so no finger is on the screen
    // and this position is the one to be used for both skates.
    g.ok("mouse 123 -45");
    g.ok("call _GameController Skate_Manager.L_Yellow");
    auto out = g.ok("call _GameController Skate_Manager.R_Yellow");
    // Both fireworks stand at the mouse position; the second carries "#2" in its name, which tells
    // the two lines apart.
    EXPECT_EQ(count(out, "spawn Prefabs/Fireworks Fireworks 123 -45"), 1);
    EXPECT_EQ(count(out, "spawn Prefabs/Fireworks Fireworks#2 123 -45"), 1);
    EXPECT_NE(controller(g, "Skate_Manager.fingerPos_R").find("0.41"), std::string::npos)
        << "the touch is taken at depth 0.41";
}

// A list of the scene's too short for a skate: one error line, and the pair still counts.
TEST(SkatesGame, AShortCellListIsOneErrorLineAndThePlayGoesOn) {
    struct Case {
        const char* field;
        const char* value;
        const char* error;
    };
    for (const Case& c : {Case{"highlight", "[\"UI Root/Board/Cell_0\"]", "no highlight cell"},
                          Case{"cells", "[0, 10, 2]", "no cell for skate 3"}}) {
        SCOPED_TRACE(c.field);
        Game g("Skates");
        g.h.expectError(c.error);
        g.ok(std::string("set _GameController Skate_Manager.") + c.field + " " + c.value);
        auto out = g.ok("tap " + skate(false, "red"));
        EXPECT_EQ(count(out, "error"), 1);
        out = g.ok("tap " + skate(true, "red"));
        EXPECT_EQ(count(out, "error"), std::string(c.field) == "cells" ? 0 : 1);
        EXPECT_EQ(count(out, "destroy "), 2) << "the pair still goes";
        EXPECT_EQ(controller(g, "Skate_Manager.score"), "1");
    }
}

// The scene says which cell each skate lights, in handler order: every cell is
// one skate's, the left skates' cells are the left half of the table.
TEST(SkatesGame, TheScenesCellsAreOnePerSkate) {
    Game g("Skates");
    engine::json cells = engine::json::parse(controller(g, "Skate_Manager.cells"));
    ASSERT_EQ(cells.size(), std::size(kButtons));
    std::set<int> left, all;
    for (size_t k = 0; k < cells.size(); ++k) {
        EXPECT_EQ(cells[k].get<int>(), kButtons[k].cell) << kButtons[k].colour;
        all.insert(cells[k].get<int>());
        if (kButtons[k].left) left.insert(cells[k].get<int>());
    }
    EXPECT_EQ(all.size(), 16u);
    EXPECT_EQ(*all.rbegin(), 15);
    EXPECT_EQ(left, (std::set<int>{0, 2, 4, 6, 8, 9, 11, 12}));
}

} // namespace
