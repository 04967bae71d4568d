// The alphabet bears: each bear's tap says its letter and shakes that bear; a
// big and a little letter that agree vanish in fireworks at both taps, anything
// else is released upright with the try-again line a second later; the eighth
// pair ends the game 0.7 s later, with no praise.
#include "fair_fixture.h"

using namespace fair_test;

namespace {

// Path of the object that carries the manager component; the get, set and call commands below are
// addressed to it.
const std::string kController = "_GameController";
// The final dot lets a field or a method name be appended directly, as in kManager + "score" or
// kManager + "Upper_a".
const std::string kManager = "AlphabetBears_Manager.";

// Builds a bear's scene path from its side and letter: bear(true, "c") gives "UI
// Root/Bears/Bear_upper_c". The same text serves for taps, for lookups and for matching trace
// lines, so a renamed bear has to be changed here too.
std::string bear(bool upper, const std::string& letter) {
    return std::string("UI Root/Bears/Bear_") + (upper ? "upper_" : "lower_") + letter;
}

struct Handler {
    const char* op;
    bool upper;
    const char* letter;
    // An index from 0 to 15. The sixteen rows use each index once, in an order unrelated to the
    // letters, so reordering the scene's list means updating this column.
    int shake; // its entry in tweenRotations
};
const Handler kHandlers[] = {
    {"Upper_a", true, "a", 1},  {"Lower_a", false, "a", 11}, {"Upper_b", true, "b", 12},
    {"Lower_b", false, "b", 4}, {"Upper_c", true, "c", 14},  {"Lower_c", false, "c", 6},
    {"Upper_d", true, "d", 5},  {"Lower_d", false, "d", 15}, {"Upper_e", true, "e", 10},
    {"Lower_e", false, "e", 2}, {"Upper_f", true, "f", 13},  {"Lower_f", false, "f", 8},
    {"Upper_g", true, "g", 3},  {"Lower_g", false, "g", 9},  {"Upper_h", true, "h", 7},
    {"Lower_h", false, "h", 0},
};

struct Bears : Game {
    Bears() : Game("AlphabetBears") {}
    // Returns the value as the get command writes it, so text fields keep their quotes: a chosen
    // letter a reads "\"a\"" and an empty slot reads "\"\"", while numbers come bare.
    std::string manager(const std::string& field) { return get(kController, kManager + field); }
    // The bear paths in the order of the manager's list, parsed from its JSON text. Positions
    // matter, since a handler's shake number indexes this list.
    std::vector<std::string> shakes() {
        engine::json j = engine::json::parse(manager("tweenRotations"));
        std::vector<std::string> out;
        for (auto& p : j)
            out.push_back(p.get<std::string>());
        return out;
    }
    // Reads whether the tween is switched on, not whether the bear is tilted; the angle moves only
    // once time passes, so the tests check rotationZ separately.
    bool shaking(const std::string& path) { return get(path, "TweenRotation.enabled") == "true"; }
};

// One game serves all sixteen taps, so each round has to leave no choice behind. Otherwise Upper_a
// followed by Lower_a would make a pair, and the counts and the final score of 0 would fail.
TEST(AlphabetBears, EachHandlerSaysItsLetterFillsItsSideAndShakesItsOwnBear) {
    Bears g;
    const auto shakes = g.shakes();
    ASSERT_EQ(shakes.size(), 16u);
    for (const Handler& c : kHandlers) {
        SCOPED_TRACE(c.op);
        // Through the bear's own button, so the scene's binding is checked with the handler.
        auto out = g.ok("tap " + bear(c.upper, c.letter));
        EXPECT_EQ(
            count(out, std::string("audio _GameController/Narration oneshot Lines/Alphabet/") + c.letter), 1);
        EXPECT_EQ(count(out, "audio _GameController/TapSound play SoundFx/tap"), 1);
        EXPECT_EQ(g.manager("itemsSelected"), "1");
        // Big letters go to slot1 and little ones to slot2, and the opposite slot has to stay
        // empty after a single tap.
        EXPECT_EQ(g.manager(c.upper ? "slot1" : "slot2"), std::string("\"") + c.letter + "\"");
        EXPECT_EQ(g.manager(c.upper ? "slot2" : "slot1"), "\"\"");
        EXPECT_EQ(shakes[size_t(c.shake)], bear(c.upper, c.letter)) << "the shake at its index is its own";
        // Just one of the sixteen tweens may run: after big C it is entry 14 and the other fifteen
        // are off.
        for (size_t i = 0; i < shakes.size(); ++i)
            EXPECT_EQ(g.shaking(shakes[i]), i == size_t(c.shake)) << shakes[i];
        // A little time has to pass before the tween turns the bear away from zero.
        g.ok("wait 0.05");
        EXPECT_NE(g.rotationZ(bear(c.upper, c.letter)), 0.f) << "it shakes";
        // Besides setting the bear upright, this call clears the choice, which is why the next
        // round can again expect itemsSelected to be 1.
        g.ok("call " + kController + " " + kManager + "StopShake");
        EXPECT_EQ(g.rotationZ(bear(c.upper, c.letter)), 0.f);
    }
    EXPECT_EQ(g.manager("score"), "0");
}

TEST(AlphabetBears, APairInEitherOrderGoesInFireworksAtBothTapsThenPraise) {
    for (bool littleFirst : {false, true}) {
        SCOPED_TRACE(littleFirst ? "little letter first" : "big letter first");
        Bears g;
        const std::string big = bear(true, "c"), little = bear(false, "c");
        // The places are read before the taps, because a matched pair is destroyed and could not
        // be asked afterwards.
        const std::string bigAt = g.get(big, "worldposition"), littleAt = g.get(little, "worldposition");
        auto first = g.ok("tap " + (littleFirst ? little : big));
        EXPECT_EQ(count(first, "spawn"), 0) << "the first tap only chooses";
        auto out = g.ok("tap " + (littleFirst ? big : little));
        EXPECT_EQ(count(out, "Lines/Alphabet/c"), 1);
        EXPECT_EQ(count(out, "SoundFx/tap"), 1);
        auto spawns = testing_support::grep(out, "spawn Prefabs/Fireworks");
        ASSERT_EQ(spawns.size(), 2u);
        // The big letter's fireworks first, wherever each was touched.
        auto xy = [](const std::string& pos) {
            // Turns a position such as [123, -45, 0] into "123 -45", the form in which a spawn
            // line shows its place; the depth is dropped.
            engine::json j = engine::json::parse(pos);
            std::ostringstream s;
            s << j[0].get<double>() << " " << j[1].get<double>();
            return s.str();
        };
        EXPECT_NE(spawns[0].find(xy(bigAt)), std::string::npos) << spawns[0] << " vs " << bigAt;
        EXPECT_NE(spawns[1].find(xy(littleAt)), std::string::npos) << spawns[1] << " vs " << littleAt;
        EXPECT_EQ(count(out, kChime), 1);
        EXPECT_EQ(count(out, "destroy " + big), 1);
        EXPECT_EQ(count(out, "destroy " + little), 1);
        // Counts by the common path prefix; with one destroy line for each bear above, a total of
        // 2 rules out a third bear.
        EXPECT_EQ(count(out, "destroy UI Root/Bears/"), 2) << "only the letter's two bears";
        EXPECT_EQ(g.manager("score"), "1");
        EXPECT_EQ(g.manager("itemsSelected"), "0");
        EXPECT_EQ(g.manager("slot1"), "\"\"");
        EXPECT_EQ(g.manager("slot2"), "\"\"");
        // The praise delay is measured from the chime, and the 1.5 s wait below is long enough to
        // contain the line due at 1 s.
        const double at = stamp(lastOf(out, kChime));
        auto later = g.ok("wait 1.5");
        const std::string praise = firstAfter(later, kPraise);
        ASSERT_FALSE(praise.empty());
        EXPECT_TRUE(near(stamp(praise), at + 1)) << praise;
        EXPECT_EQ(count(later, kMistake), 0);
        EXPECT_TRUE(values(g.h, "findtag c").empty());
    }
}

struct WrongPair {
    const char* what;
    bool firstUpper;
    const char* first;
    bool secondUpper;
    const char* second;
};
// Covers both tap orders and both ways of staying on one side. For big A then big B, slot1 keeps a
// and slot2 stays empty, so two taps are spent without a match.
const WrongPair kWrongPairs[] = {
    {"big A, little b", true, "a", false, "b"},     {"little h, big E", false, "h", true, "e"},
    {"two big letters", true, "a", true, "b"},      {"the same big bear twice", true, "a", true, "a"},
    {"two little letters", false, "d", false, "g"}, {"the same little bear twice", false, "f", false, "f"},
};

TEST(AlphabetBears, AWrongPairIsReleasedUprightAndTheTryAgainLineFollowsASecondLater) {
    for (const WrongPair& c : kWrongPairs) {
        SCOPED_TRACE(c.what);
        Bears g;
        const std::string a = bear(c.firstUpper, c.first), b = bear(c.secondUpper, c.second);
        g.ok("tap " + a);
        // Lets the first bear really tilt; without this the upright check further down could pass
        // on a bear that never moved.
        g.ok("wait 0.05");
        ASSERT_NE(g.rotationZ(a), 0.f);
        // A bear left tilted elsewhere on the board stands up with the rest.
        g.h.engine->findPath(bear(true, "h"))->localRotation = {0, 0, 7};
        auto out = g.ok("tap " + b);
        EXPECT_EQ(count(out, std::string("Lines/Alphabet/") + c.second), 1) << "the letter is said";
        EXPECT_EQ(count(out, "SoundFx/tap"), 1);
        EXPECT_EQ(count(out, "spawn"), 0);
        EXPECT_EQ(count(out, "destroy"), 0);
        EXPECT_EQ(count(out, kChime), 0);
        EXPECT_EQ(count(out, kMistake), 0) << "not yet";
        EXPECT_EQ(count(out, "shake " + b), 1) << "but the wrong bear wobbles at once";
        // Every tween is off after the verdict, the second bear's included. Only its angle is
        // exempt here, because its wobble is a separate movement still under way; it is checked
        // once the wait is over.
        for (const std::string& s : g.shakes()) {
            EXPECT_FALSE(g.shaking(s)) << s;
            if (s != b) {
                EXPECT_EQ(g.h.engine->findPath(s)->localRotation, (engine::Vec3{0, 0, 0})) << s;
            }
        }
        EXPECT_EQ(g.manager("itemsSelected"), "0");
        EXPECT_EQ(g.manager("slot1"), "\"\"");
        EXPECT_EQ(g.manager("slot2"), "\"\"");
        // A wrong pair has no chime, so the second tap's sound is the starting point for the
        // delay.
        const double at = stamp(lastOf(out, "SoundFx/tap"));
        auto later = g.ok("wait 1.5");
        const std::string mistake = firstAfter(later, kMistake);
        ASSERT_FALSE(mistake.empty());
        EXPECT_TRUE(near(stamp(mistake), at + 1)) << mistake;
        EXPECT_EQ(count(later, kPraise), 0);
        EXPECT_EQ(g.manager("score"), "0");
        // All sixteen tweens are still found, so no bear was lost to the mistake.
        EXPECT_EQ(values(g.h, "find TweenRotation").size(), 16u);
        EXPECT_EQ(g.h.engine->findPath(b)->localRotation, (engine::Vec3{0, 0, 0})) << "and then stands";
    }
}

TEST(AlphabetBears, AChosenLetterIsNeverReplacedByTheSameSide) {
    Bears g;
    // A letter already in the big side's slot stays when another big bear is tapped.
    g.ok("set " + kController + " " + kManager + "slot1 \"b\"");
    // The slot was set without a tap, so this is the first counted choice: itemsSelected becomes 1
    // although slot1 keeps b. Lower_a is then the second choice and compares b with a.
    g.ok("call " + kController + " " + kManager + "Upper_a");
    EXPECT_EQ(g.manager("slot1"), "\"b\"");
    EXPECT_EQ(g.manager("itemsSelected"), "1");
    // The little side fills on its own; b against a is still no pair.
    auto out = g.ok("call " + kController + " " + kManager + "Lower_a");
    EXPECT_EQ(count(out, "spawn"), 0);
    EXPECT_EQ(g.manager("score"), "0");
}

TEST(AlphabetBears, TheMouseStandsInWithoutATouchAndAFingerWinsWithOne) {
    Bears g;
    g.ok("mouse 123 -45");
    // The handlers are called directly, so the pointer is away from the bears and both fireworks
    // have to land at the mouse's 123 -45.
    g.ok("call " + kController + " " + kManager + "Upper_g");
    auto out = g.ok("call " + kController + " " + kManager + "Lower_g");
    EXPECT_EQ(count(out, "spawn Prefabs/Fireworks Fireworks 123 -45"), 1);
    EXPECT_EQ(count(out, "spawn Prefabs/Fireworks Fireworks#2 123 -45"), 1);
    EXPECT_NE(g.manager("fingerPos_Upper").find("0.41"), std::string::npos) << "at depth 0.41";
    g.ok("wait 1.5");
    g.ok("press 600 450");
    // The mouse is moved off while the finger stays down at 600 450, so fireworks at -200 -200
    // would show that the wrong pointer was read.
    g.ok("mouse -200 -200");
    g.ok("call " + kController + " " + kManager + "Lower_e");
    auto touched = g.ok("call " + kController + " " + kManager + "Upper_e");
    EXPECT_EQ(count(touched, "Fireworks 600 450"), 1);
    EXPECT_EQ(count(touched, "Fireworks#2 600 450"), 1);
    g.ok("release");
}

// Plays all eight letters in one game, little bear first. Indexes 0 to 6 expect praise 1 s after
// the chime; index 7 expects the dance after 0.7 s.
TEST(AlphabetBears, OnlyTheEighthPairEndsTheGameWithoutPraise) {
    Bears g;
    const std::string letters = "hgfedcba";
    for (size_t i = 0; i < letters.size(); ++i) {
        const std::string l(1, letters[i]);
        SCOPED_TRACE(l);
        g.ok("tap " + bear(false, l));
        auto out = g.ok("tap " + bear(true, l));
        const double at = stamp(lastOf(out, kChime));
        // A missing chime has to stop the test here, since the delays below are measured from this
        // time.
        ASSERT_GT(at, 0);
        // Two seconds cover both the praise and the dance, and keep one pair's line out of the
        // next pair's output.
        auto later = g.ok("wait 2");
        if (i < 7) {
            EXPECT_TRUE(near(stamp(firstAfter(later, kPraise)), at + 1));
            EXPECT_EQ(count(later, kDance), 0);
        } else {
            EXPECT_EQ(count(later, kPraise), 0) << "the last pair gets the dance, not a praise line";
            const std::string dance = firstAfter(later, kDance);
            ASSERT_FALSE(dance.empty());
            EXPECT_TRUE(near(stamp(dance), at + 0.7)) << dance;
        }
    }
    EXPECT_EQ(g.manager("score"), "8");
    // Eight matched pairs have removed all sixteen bears, and their tweens with them.
    EXPECT_TRUE(values(g.h, "find TweenRotation").empty());
    auto end = g.ok("wait 3");
    EXPECT_EQ(count(end, "spawn misc/myParticles"), 1) << "the dance leads to the completion";
}

TEST(AlphabetBears, BadCallsWriteOneLineAndTheGameGoesOn) {
    Bears g;
    // Two checks with no bear chosen are no pair of equal letters.
    g.ok("call " + kController + " " + kManager + "CheckIfMatch");
    auto out = g.ok("call " + kController + " " + kManager + "CheckIfMatch");
    EXPECT_EQ(count(out, "destroy"), 0);
    EXPECT_EQ(count(out, "spawn"), 0);
    EXPECT_EQ(g.manager("score"), "0");
    // Lets anything due a second after those checks play out before the next part reads its own
    // output.
    g.ok("wait 1.5");
    // A scene that lists too few shakes: the letter is still said and checked.
    g.h.expectError("AlphabetBears_Manager: tweenRotations has no shake");
    // With an empty list no index is valid, so little a asks for its entry 11 in vain and the
    // error line names that number.
    g.ok("set " + kController + " " + kManager + "tweenRotations []");
    auto lower = g.ok("tap " + bear(false, "a"));
    EXPECT_EQ(count(lower, "error AlphabetBears_Manager: tweenRotations has no shake 11"), 1);
    EXPECT_EQ(count(lower, "Lines/Alphabet/a"), 1);
    // The second bear lacks its shake as well, yet the pair is still matched, removed and scored.
    auto pair = g.ok("tap " + bear(true, "a"));
    EXPECT_EQ(count(pair, "destroy UI Root/Bears/"), 2);
    EXPECT_EQ(g.manager("score"), "1");
}

} // namespace
