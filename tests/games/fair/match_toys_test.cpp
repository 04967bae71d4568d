// The toy shelf: a toy dropped on its own cubby makes its animal's sound over
// the last one, fireworks and the chime, is gone from the floor and shows on the
// cubby; a praise line follows 0.7 s later, and after the tenth the dance comes
// 0.7 s later instead. A wrong drop is the try-again line and the toy goes back.
#include "fair_fixture.h"

using namespace fair_test;

namespace {

const char* kAnimal = "audio _GameController/Soundfx oneshot ";

struct Toy {
    const char* id;
    const char* sound; // toys without a sound of their own giggle
};
const Toy kToys[] = {
    {"rabbit", "SoundFx/rabbit"}, {"frog", "SoundFx/giggle"}, {"cat", "SoundFx/cat"},
    {"panda", "SoundFx/giggle"},  {"dog", "SoundFx/dogBark"}, {"lion", "SoundFx/giggle"},
    {"duck", "SoundFx/duck"},     {"bear", "SoundFx/giggle"}, {"pig", "SoundFx/giggle"},
    {"mouse", "SoundFx/giggle"},
};

std::string toy(const std::string& id) {
    return "UI Root/Toy_" + id;
}
std::string place(const std::string& id) {
    return "UI Root/Place_" + id;
}

TEST(MatchToys, EachToyOnItsPlaceMakesItsSoundAndTheTenthBringsZozezsDance) {
    Game g("MatchToys", 4);
    for (size_t i = 0; i < std::size(kToys); ++i) {
        const Toy& t = kToys[i];
        SCOPED_TRACE(t.id);
        auto out = g.ok(drag(toy(t.id), place(t.id)));
        EXPECT_EQ(count(out, kAnimal), 1);
        EXPECT_EQ(count(out, std::string(kAnimal) + t.sound), 1);
        EXPECT_EQ(count(out, "spawn Prefabs/Fireworks"), 1);
        EXPECT_EQ(count(out, kChime), 1);
        EXPECT_EQ(count(out, kMistake), 0);
        EXPECT_EQ(count(out, "destroy " + toy(t.id)), 1);
        EXPECT_EQ(g.h.engine->findPath(toy(t.id)), nullptr);
        EXPECT_EQ(g.get("_GameController", "MatchToys_Manager.score"), std::to_string(i + 1));
        const double at = stamp(lastOf(out, kChime));
        auto later = g.ok("wait 2");
        EXPECT_EQ(g.get(place(t.id) + "/Filled", "Picture.alpha"), "1") << "the toy sits in its cubby";
        if (i + 1 < std::size(kToys)) {
            EXPECT_TRUE(near(stamp(firstAfter(later, kPraise)), at + 0.7)) << testing::PrintToString(later);
            EXPECT_EQ(count(later, kDance), 0);
        } else {
            EXPECT_EQ(count(later, kPraise), 0) << "the last toy gets the dance, not praise";
            EXPECT_TRUE(near(stamp(firstAfter(later, kDance)), at + 0.7)) << testing::PrintToString(later);
            EXPECT_EQ(count(later, "spawn Prefabs/Zozez_dance"), 1);
        }
    }
}

// The scene names the toys that have a sound of their own: its list, in the
// order of their handlers, holds exactly the toys above that do not giggle.
TEST(MatchToys, TheScenesAnimalsAreTheToysWithASoundOfTheirOwn) {
    Game g("MatchToys");
    const engine::json ids = engine::json::parse(g.get("_GameController", "MatchToys_Manager.animalIds"));
    EXPECT_EQ(ids, (engine::json{"rabbit", "cat", "dog", "duck"}));
    std::set<std::string> sounding;
    for (const Toy& t : kToys) {
        EXPECT_EQ(g.get(toy(t.id), "Drag_MatchToys.id"), "\"" + std::string(t.id) + "\"");
        if (std::string(t.sound) != "SoundFx/giggle") sounding.insert(t.id);
    }
    EXPECT_EQ(sounding, std::set<std::string>(ids.begin(), ids.end()));
}

TEST(MatchToys, AWrongDropIsTheTryAgainLineAndTheToyGoesBack) {
    Game g("MatchToys");
    const std::string shown = g.get(toy("cat"), "position");
    for (const std::string& cmd :
         {drag(toy("cat"), place("dog")), "dragat \"" + toy("cat") + "\" 650 -250"}) {
        SCOPED_TRACE(cmd);
        auto out = g.ok(cmd);
        EXPECT_EQ(count(out, kMistake), 1);
        EXPECT_EQ(count(out, kAnimal), 0);
        EXPECT_EQ(count(out, kChime), 0);
        EXPECT_EQ(g.get(toy("cat"), "position"), shown);
        g.ok("wait 1.5");
    }
    EXPECT_EQ(g.get("_GameController", "MatchToys_Manager.score"), "0");
    EXPECT_EQ(g.get(place("dog") + "/Filled", "Picture.alpha"), "0");
    // and the cat still goes in its own cubby
    EXPECT_EQ(count(g.ok(drag(toy("cat"), place("cat"))), std::string(kAnimal) + "SoundFx/cat"), 1);
}

// Quick drops: each animal mixes in over the one still sounding.
TEST(MatchToys, AnimalSoundsDoNotCutEachOtherOff) {
    Game g("MatchToys");
    auto out = g.ok(drag(toy("dog"), place("dog")));
    out = g.ok(drag(toy("duck"), place("duck")));
    EXPECT_EQ(count(g.log(), kAnimal), 2);
    EXPECT_EQ(count(g.log(), "audio _GameController/Soundfx stop"), 0);
    EXPECT_EQ(count(g.log(), "audio _GameController/Soundfx play"), 0);
}

} // namespace
