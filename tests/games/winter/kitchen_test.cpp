// The kitchen games. Lollies are coloured as the igloos are painted
// (colour_taps_test). Blender: three different ingredients of five make the recipe;
// one of them dropped in the blender is gone with the chime, the whirr 0.5 s
// and praise 1 s later, the third dances 0.7 s later; another ingredient on the
// blender gets a try-again and goes back; anywhere else, or a name the game does
// not know, goes back silently. The kitchen tiles of the winter menu open them.
#include "games/theme_menu.h"
#include "winter_fixture.h"

using namespace winter_test;

namespace {

const char* kZozezDance = "spawn Prefabs/Zozez_dance";
const char* kWhirr = "oneshot SoundFx/blender";
// The order matters: the items left after the draw are expected in this order, and notListed()
// returns the first one that fits.
const std::vector<std::string> kIngredients = {"Chocolate", "Milk", "Kiwi", "Strawberry", "Banana"};

// get() and controller() give text values in quotes but numbers and booleans bare, so expected
// texts need this and scores do not. text() gives the bare string.
std::string q(const std::string& s) {
    return "\"" + s + "\"";
}

std::vector<std::string> recipe(Game& g) {
    std::vector<std::string> r;
    for (int i = 1; i <= 3; ++i)
        r.push_back(text(g.h, "UI Root/Recipe/Line_" + std::to_string(i), "Label.text"));
    return r;
}
std::string ingredient(const std::string& name) {
    return "UI Root/Ingredients/" + name;
}
// One of the five that the recipe does not list.
std::string notListed(Game& g) {
    const auto r = recipe(g);
    for (auto& n : kIngredients)
        if (std::find(r.begin(), r.end(), n) == r.end()) return n;
    return "";
}

TEST(BlenderGame, TheRecipeIsThreeDifferentIngredientsOfTheFiveShownByWordAndPicture) {
    // Collects the names over all the seeds. A draw that could never pick one of the five would
    // leave fewer than five here, though each single recipe looked right.
    std::set<std::string> seen;
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game g("Blender", seed);
        g.ok("frames 2");
        const auto r = recipe(g);
        // A set drops duplicates, so a size of 3 proves that the three names differ.
        std::set<std::string> distinct(r.begin(), r.end());
        EXPECT_EQ(distinct.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const std::string& name = r[size_t(i)];
            EXPECT_NE(std::find(kIngredients.begin(), kIngredients.end(), name), kIngredients.end()) << name;
            EXPECT_EQ(
                text(g.h, "UI Root/Recipe/Line_" + std::to_string(i + 1) + "/Picture", "Picture.picture"),
                "Games/Blender/" + name);
            seen.insert(name);
        }
        // What was not drawn stays in the list, in its order.
        std::vector<std::string> rest;
        // For a recipe of Kiwi, Milk and Banana this leaves Chocolate and Strawberry, and the
        // manager must hold exactly ["Chocolate", "Strawberry"]. At most three names can be taken
        // out, so the two entries read below exist.
        for (auto& n : kIngredients)
            if (!distinct.count(n)) rest.push_back(n);
        EXPECT_EQ(controller(g, "Blender_Manager.items"), "[" + q(rest[0]) + ", " + q(rest[1]) + "]");
    }
    EXPECT_EQ(seen.size(), 5u) << "every ingredient is drawn under some seed";
}

TEST(BlenderGame, EachListedIngredientGoesInWithWhirrAndPraiseTheThirdDancesLater) {
    Game g("Blender", 3);
    // The label text is also the object's name under Ingredients, which is how each listed
    // ingredient is found and dragged. The recipe is read once, before anything goes in.
    const auto r = recipe(g);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(r[size_t(i)]);
        auto out = g.ok(drag(ingredient(r[size_t(i)]), "UI Root/Blender"));
        EXPECT_FALSE(exists(g, ingredient(r[size_t(i)])));
        // Both log texts are matched as they stand, so rewording them in the game breaks this
        // test.
        EXPECT_EQ(count(out, "log Surface detected"), 1);
        EXPECT_EQ(count(out, "log dds found"), 1);
        EXPECT_EQ(count(out, kChime), 1);
        EXPECT_EQ(count(out, kMistake) + count(out, kPraise) + count(out, kWhirr), 0);
        EXPECT_EQ(controller(g, "Blender_Manager.score"), std::to_string(i + 1));
        // All three delays run from the chime. With a chime at 12.0 the whirr comes at 12.5, the
        // dance of the third ingredient at 12.7 and the praise at 13.0, so the dance begins before
        // the last praise. The 1.2 s wait takes in all of them.
        const double in = stamp(lastOf(out, kChime));
        auto later = g.ok("wait 1.2");
        EXPECT_TRUE(near(stamp(lastOf(later, kWhirr)), in + 0.5)) << lastOf(later, kWhirr);
        EXPECT_TRUE(near(stamp(lastOf(later, kPraise)), in + 1)) << lastOf(later, kPraise);
        EXPECT_EQ(count(later, kZozezDance), i == 2 ? 1 : 0);
        if (i == 2) {
            EXPECT_TRUE(near(stamp(lastOf(later, kZozezDance)), in + 0.7));
        }
    }
}

TEST(BlenderGame, AnIngredientNotListedGetsATryAgainOnTheBlenderAndGoesBack) {
    Game g("Blender", 2);
    const std::string other = notListed(g);
    const engine::Vec3 start = localAt(g, ingredient(other));
    auto out = g.ok(drag(ingredient(other), "UI Root/Blender"));
    EXPECT_EQ(count(out, kMistake), 1);
    EXPECT_EQ(count(out, kChime) + count(out, "spawn"), 0);
    EXPECT_EQ(localAt(g, ingredient(other)), start);
    EXPECT_EQ(controller(g, "Blender_Manager.score"), "0");
    // It can be picked up again.
    g.ok("wait 1.5");
    auto again = g.ok(drag(ingredient(other), "UI Root/Blender"));
    EXPECT_EQ(count(again, kMistake), 1);
}

// One release that must leave no trace: no voice, no chime, nothing spawned and no point.
struct SilentDrop {
    const char* what;
    bool renamed;     // the ingredient's name is none of the five
    const char* onto; // a path, or "" for empty space
};
const SilentDrop kSilentDrops[] = {
    {"over empty space", false, ""},
    {"onto another ingredient (no blender marker)", false, "UI Root/Ingredients/Milk"},
    {"a name the game does not know, onto the blender", true, "UI Root/Blender"},
};

TEST(BlenderGame, AnyOtherReleaseReturnsTheIngredientSilently) {
    for (const SilentDrop& s : kSilentDrops) {
        SCOPED_TRACE(s.what);
        Game g("Blender", 4);
        std::string piece = ingredient(recipe(g)[0]);
        if (piece == ingredient("Milk")) piece = ingredient(recipe(g)[1]);
        if (s.renamed) g.ok("set \"" + piece + "\" Blender_DragAndDrop_Item.thisObjectName \"Pickle\"");
        const engine::Vec3 start = localAt(g, piece);
        auto out = *s.onto ? g.ok(drag(piece, s.onto)) : g.ok("dragat \"" + piece + "\" 0 -100");
        EXPECT_TRUE(exists(g, piece));
        EXPECT_EQ(localAt(g, piece), start);
        EXPECT_EQ(count(out, kMistake) + count(out, kChime) + count(out, "spawn"), 0);
        EXPECT_EQ(controller(g, "Blender_Manager.score"), "0");
    }
}

TEST(KitchenMenu, EachKitchenTileOpensItsGameWhichSpeaksItsTask) {
    for (const char* scene : {"Lollies", "Blender"}) {
        SCOPED_TRACE(scene);
        theme_menu::expectOpensAndSpeaks<Game>("Menu_WinterKitchen", scene);
    }
}

} // namespace
