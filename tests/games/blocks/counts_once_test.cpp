// Every block game counts a piece, a block or a place once: the move that
// counted, made again on the same thing, adds nothing, so no game is won with
// its task undone.
#include "blocks_fixture.h"

#include <functional>

using namespace blocks_test;

namespace {

std::string first(Game& g, const std::string& type) {
    auto found = values(g.h, "find " + type);
    EXPECT_FALSE(found.empty()) << type;
    return found.empty() ? "" : found[0];
}

// A piece on offer dropped on an open place of its id, then lifted and put back three times.
void placedThenPutBack(Game& g) {
    std::string piece, place;
    ASSERT_TRUE(nextPlacing(g.h, piece, place));
    placeAndPutBack(g, piece, place, 3);
}

struct Repeated {
    const char* scene;
    const char* score; // the controller's count
    const char* move;  // what the child does, and then again
    std::function<void(Game&)> play;
};

const Repeated kRepeated[] = {
    {"Torches", "Torch_Manager.score", "one torch tapped four times",
     [](Game& g) { tapThere(g, first(g, "Torch_On"), 4); }},
    {"SheepShear", "SheepShear_Manager.score", "one sheep tapped four times",
     [](Game& g) { tapThere(g, first(g, "SheepTapped"), 4); }},
    {"BreakBlocks", "BreakBlock_Manager.score", "one block tapped six times",
     [](Game& g) { tapThere(g, first(g, "BlockTapped"), 6); }},
    {"BreakByColour", "BreakByColor_Manager.score", "one block of the colour tapped six times",
     [](Game& g) {
         const std::string colour = text(g.h, "_GameController", "BreakByColor_Manager.winningColour");
         tapThere(g, first(g, "BlockTapColor id=" + colour), 6);
     }},
    {"MatchBlocks", "MatchBlocks_Manager.score", "a pair found, then its two places tapped again",
     [](Game& g) {
         const std::string one = first(g, "MatchBlock_Block");
         const auto pair = values(g.h, "find MatchBlock_Block id=" + text(g.h, one, "MatchBlock_Block.id"));
         ASSERT_EQ(pair.size(), 2u);
         const engine::Vec3 a = standsAt(g, pair[0]), b = standsAt(g, pair[1]);
         for (int round = 0; round < 3; ++round) {
             g.ok("tapat " + touchXY(a));
             g.ok("tapat " + touchXY(b));
         }
     }},
    {"ShapeBoard", "ShapeBoard_Manager.score", "a shape in its hole, lifted and put back", placedThenPutBack},
    {"FixHouse", "FixHouse_Manager.score", "a part on the house, lifted and put back", placedThenPutBack},
    {"Armour_Boy", "AddArmour_Manager.score", "a piece of armour on, lifted and put back", placedThenPutBack},
    {"Armour_Girl", "AddArmour_Manager.score", "a piece of armour on, lifted and put back",
     placedThenPutBack},
    {"FixAnimals", "FixAnimals.score", "a part on its animal, lifted and put back", placedThenPutBack},
    {"GridCopy", "CopyGrid_Manager.score", "a block in its cell, lifted and put back", placedThenPutBack},
    {"CubesToChests", "CubesToChests.score", "a cube in its chest, and the chest pressed again",
     placedThenPutBack},
    {"CubesToFurnaces", "CubeFurnace_Manager.score", "a cube in its furnace, and the furnace pressed again",
     placedThenPutBack},
    {"DogFood", "FeedDog_Manager.score", "a bone in its bowl, and the bowl pressed again", placedThenPutBack},
    {"FeedVirur", "FeedVirur_Manager.score", "a treat eaten, and the mouth pressed again", placedThenPutBack},
    {"FeedChickens", "FeedChickens_Manager.score", "corn fed, and the chicken pressed again",
     placedThenPutBack},
};

TEST(CountsOnce, TheSameMoveAgainOnTheSameThingAddsNothingAndWinsNothing) {
    for (const Repeated& r : kRepeated) {
        SCOPED_TRACE(std::string(r.scene) + ": " + r.move);
        Game g(r.scene, 2);
        g.ok("wait 0.3"); // pieces that appear at load can be picked up from their second frame
        r.play(g);
        g.ok("wait 2");
        EXPECT_EQ(g.get("_GameController", r.score), "1");
        EXPECT_EQ(count(g.log(), kDance), 0);
        EXPECT_EQ(count(g.log(), "won already"), 0);
    }
}

} // namespace
