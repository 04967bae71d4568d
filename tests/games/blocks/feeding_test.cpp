// The feeding games through real drags on the built scenes: Virur's drawn
// target counted aloud and on the counter, drops after it ignored; the dog's
// nine bones in their own bowls and the four bowl animations; the chickens'
// cluck on every drop; praise and dance timings (the scripted player to the end:
// blocks_player_test).
#include "blocks_fixture.h"

using namespace blocks_test;

namespace {

// The seed whose FeedVirur draw is `target`, or 0.
int seedForTarget(int target) {
    for (int seed = 1; seed < 200; ++seed) {
        Game g("FeedVirur", seed);
        if (g.get("_GameController", "FeedVirur_Manager.winningNumber") == std::to_string(target))
            return seed;
    }
    return 0;
}

TEST(FeedVirurGame, DrawsFourToNineShowsItAndSaysTheNumberAfterTheInstruction) {
    std::set<int> drawn;
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game g("FeedVirur", seed);
        const int n = std::stoi(g.get("_GameController", "FeedVirur_Manager.winningNumber"));
        EXPECT_GE(n, 4);
        EXPECT_LE(n, 9);
        drawn.insert(n);
        EXPECT_EQ(g.get("UI Root/GameMessage", "Label.text"), "\"FEED Virur " + std::to_string(n) + "\"");
        EXPECT_EQ(g.get("UI Root/CounterBadge/Counter", "Label.text"), "\"0\"");
        // Enough treats for the largest target.
        EXPECT_GE(g.h.ok("find Custom_Drag id=Virur").size(), 9u);
        const std::string instruction = lastOf(g.log(), "Narration play Lines/UserMessages/4_FeedVirur");
        ASSERT_FALSE(instruction.empty());
        g.ok("wait 1.1"); // the fixture's lines last 1 s
        const std::string number = firstAfter(g.log(), "Narration play Lines/Numbers/");
        ASSERT_FALSE(number.empty());
        EXPECT_NE(number.find("Lines/Numbers/" + std::to_string(n)), std::string::npos) << number;
        EXPECT_TRUE(near(stamp(number), stamp(instruction) + 1.0)) << number;
    }
    EXPECT_EQ(drawn, (std::set<int>{4, 5, 6, 7, 8, 9}));
}

TEST(FeedVirurGame, TheSpeakerWaitsForTheInstructionsOwnLength) {
    Game g("FeedVirur", 2);
    g.h.engine->assets().setClipLength("Lines/UserMessages/4_FeedVirur", 2.5);
    g.ok("wait 1.2"); // the start-up instruction has run its course
    const double tapped = g.now();
    g.ok("tap \"UI Root/Speaker\"");
    g.ok("wait 3");
    const std::string again = firstAfter(g.log(), "Narration play Lines/UserMessages/4_FeedVirur", tapped);
    ASSERT_FALSE(again.empty());
    const std::string number = firstAfter(g.log(), "Narration play Lines/Numbers/", stamp(again));
    ASSERT_FALSE(number.empty());
    EXPECT_TRUE(near(stamp(number), stamp(again) + 2.5)) << number;
}

// A target of 6: the counter reads 1 to 6, each treat is counted aloud, the sixth
// gives no praise and the dance 0.7 s later; a seventh treat in between is ignored.
TEST(FeedVirurGame, CountsEachTreatAndIgnoresTreatsAfterTheTarget) {
    const int seed = seedForTarget(6);
    ASSERT_NE(seed, 0);
    Game g("FeedVirur", seed);
    g.ok("wait 2.2"); // the instruction and the number have been said
    auto treats = g.h.ok("find Custom_Drag");
    ASSERT_GE(treats.size(), 7u);
    for (auto& t : treats)
        t = t.substr(2);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE("treat " + std::to_string(i));
        auto drop = g.ok(drag(treats[i - 1], "UI Root/Virur/Mouth"));
        const double at = stamp(lastOf(drop, "destroy " + treats[i - 1]));
        EXPECT_EQ(count(drop, "label UI Root/CounterBadge/Counter \"" + std::to_string(i) + "\""), 1);
        EXPECT_EQ(count(drop, "audio _GameController/Eating play SoundFx/munch"), 1);
        EXPECT_EQ(count(drop, kChime), 1);
        EXPECT_EQ(count(drop, "audio _GameController/Narration oneshot Lines/Numbers/" + std::to_string(i)),
                  1);
        if (i < 6) {
            g.ok("wait 1.2");
            const std::string praise = firstAfter(g.log(), kPraise, at);
            ASSERT_FALSE(praise.empty());
            EXPECT_TRUE(near(stamp(praise), at + 0.5)) << praise;
        } else {
            // The seventh treat lands before the dance.
            auto late = g.ok(drag(treats[6], "UI Root/Virur/Mouth"));
            EXPECT_EQ(count(late, "Counter"), 0);
            EXPECT_EQ(count(late, "munch"), 0);
            EXPECT_EQ(count(late, "Lines/Numbers/"), 0);
            EXPECT_EQ(count(late, kChime), 0);
            EXPECT_EQ(count(late, kDance), 0);
            g.ok("wait 1");
            EXPECT_TRUE(firstAfter(g.log(), kPraise, at).empty());
            const std::string dance = firstAfter(g.log(), kDance, at);
            ASSERT_FALSE(dance.empty());
            EXPECT_TRUE(near(stamp(dance), at + 0.7)) << dance;
        }
    }
    EXPECT_EQ(g.get("_GameController", "FeedVirur_Manager.score"), "6");
    EXPECT_EQ(g.get("_GameController", "FeedVirur_Manager.gameWin"), "true");
    EXPECT_EQ(count(g.log(), kDance), 1);
    // Virur, who ate, makes way for his dancer; so does Zozez.
    EXPECT_EQ(count(g.log(), "destroy UI Root/Virur"), 1);
    EXPECT_EQ(count(g.log(), "destroy UI Root/Zozez"), 1);
    // A treat dropped where Virur stood, during the celebration, brings no word.
    auto during = g.ok("dragat \"" + treats[7] + "\" -380 -190");
    EXPECT_EQ(count(during, kMistake), 0);
    EXPECT_EQ(count(during, "munch"), 0);
}

TEST(FeedVirurGame, ATreatDroppedAnywhereElseComesBackAndCountsNothing) {
    Game g("FeedVirur", 3);
    g.ok("wait 2.2");
    const std::string treat = "UI Root/Treats/Treat_5";
    const std::string home = g.get(treat, "position");
    for (const char* target : {"UI Root/Zozez", "UI Root/CounterBadge", "UI Root/Treats/Treat_1"}) {
        SCOPED_TRACE(target);
        auto out = g.ok(drag(treat, target));
        EXPECT_EQ(count(out, kMistake), 1);
        EXPECT_EQ(count(out, "Counter"), 0);
        EXPECT_EQ(g.get(treat, "position"), home);
        g.ok("wait 1.5");
    }
    EXPECT_EQ(g.get("_GameController", "FeedVirur_Manager.score"), "0");
}

// Bones go in the bowl of their own colour; eight give praise at once, the ninth the dance 0.6 s later.
TEST(DogFoodGame, NineBonesInTheirOwnBowlsPraiseAtOnceThenTheDance) {
    Game g("DogFood", 4);
    auto bones = g.h.ok("find Custom_Drag");
    ASSERT_EQ(bones.size(), 9u);
    for (auto& b : bones)
        b = b.substr(2);
    // A bone in a bowl of another colour comes back with a try-again line.
    const std::string home = g.get(bones[0], "position");
    const std::string colour = g.get(bones[0], "Custom_Drag.id");
    const std::string other = colour == "\"blue\"" ? "UI Root/Bowls/Bowl_red" : "UI Root/Bowls/Bowl_blue";
    auto wrong = g.ok(drag(bones[0], other));
    EXPECT_EQ(count(wrong, kMistake), 1);
    EXPECT_EQ(count(wrong, "munch"), 0);
    EXPECT_EQ(g.get(bones[0], "position"), home);
    g.ok("wait 1.5");
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE("bone " + std::to_string(i + 1));
        const std::string id = engine::json::parse(g.get(bones[i], "Custom_Drag.id")).get<std::string>();
        auto drop = g.ok(drag(bones[i], "UI Root/Bowls/Bowl_" + id));
        const double at = stamp(lastOf(drop, "destroy " + bones[i]));
        EXPECT_EQ(count(drop, "audio _GameController/Eating play SoundFx/munch"), 1);
        EXPECT_EQ(count(drop, kChime), 1);
        EXPECT_EQ(g.get("_GameController", "FeedDog_Manager.score"), std::to_string(i + 1));
        const std::string praise = firstAfter(drop, kPraise, at);
        if (i < 8) {
            ASSERT_FALSE(praise.empty());
            EXPECT_TRUE(near(stamp(praise), at)) << praise;
            g.ok("wait 1.2");
        } else {
            EXPECT_TRUE(praise.empty()) << praise;
            g.ok("wait 1");
            EXPECT_TRUE(firstAfter(g.log(), kPraise, at).empty());
            const std::string dance = firstAfter(g.log(), kDance, at);
            ASSERT_FALSE(dance.empty());
            EXPECT_TRUE(near(stamp(dance), at + 0.6)) << dance;
        }
    }
    EXPECT_TRUE(g.h.ok("find Custom_Drag").empty());
}

// Tapping a bowl switches on its own animation and no other.
TEST(DogFoodGame, EachBowlTapPlaysThatBowlsAnimation) {
    Game g("DogFood", 1);
    const std::vector<std::string> colours = {"red", "blue", "green", "yellow"};
    for (auto& c : colours)
        EXPECT_EQ(g.get("UI Root/Bowls/Bowl_" + c, "Animator.enabled"), "false") << c;
    for (size_t i = 0; i < colours.size(); ++i) {
        SCOPED_TRACE(colours[i]);
        g.ok("tap \"UI Root/Bowls/Bowl_" + colours[i] + "\"");
        for (size_t k = 0; k < colours.size(); ++k)
            EXPECT_EQ(g.get("UI Root/Bowls/Bowl_" + colours[k], "Animator.enabled"),
                      k <= i ? "true" : "false");
    }
    // A wiggling bowl still takes its bones.
    const std::string bone = g.h.ok("find Custom_Drag id=green").at(0).substr(2);
    auto drop = g.ok(drag(bone, "UI Root/Bowls/Bowl_green"));
    EXPECT_EQ(count(drop, "munch"), 1);
    EXPECT_EQ(g.get("_GameController", "FeedDog_Manager.score"), "1");
}

// Quick drops, one after another: every one clucks over the cluck still playing.
TEST(FeedChickensGame, EveryDropClucksAndTheSeventhEndsTheGame) {
    Game g("FeedChickens", 5);
    auto corn = g.h.ok("find Custom_Drag");
    ASSERT_EQ(corn.size(), 7u);
    const std::vector<std::string> chickens = {"UI Root/Chickens/Chicken_1", "UI Root/Chickens/Chicken_2",
                                               "UI Root/Chickens/Chicken_3"};
    double last = 0;
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE("cob " + std::to_string(i + 1));
        const std::string cob = corn[i].substr(2);
        auto drop = g.ok(drag(cob, chickens[i % 3]));
        EXPECT_EQ(count(drop, "audio _GameController/Clucks oneshot SoundFx/chicken"), 1);
        EXPECT_EQ(count(drop, kChime), 1);
        EXPECT_EQ(count(drop, "destroy " + cob), 1);
        last = stamp(lastOf(drop, "SoundFx/chicken"));
    }
    // The clucks overlap: seven drags take less than one cluck's length each.
    EXPECT_EQ(count(g.log(), "Clucks oneshot SoundFx/chicken"), 7);
    EXPECT_EQ(count(g.log(), "Clucks play"), 0);
    g.ok("wait 1");
    const std::string dance = firstAfter(g.log(), kDance, last);
    ASSERT_FALSE(dance.empty());
    EXPECT_TRUE(near(stamp(dance), last + 0.6)) << dance;
    EXPECT_EQ(g.get("_GameController", "FeedChickens_Manager.score"), "7");
}

TEST(FeedChickensGame, PraiseAtOnceForTheFirstSixNotTheSeventh) {
    Game g("FeedChickens", 6);
    auto corn = g.h.ok("find Custom_Drag");
    ASSERT_EQ(corn.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE("cob " + std::to_string(i + 1));
        auto drop = g.ok(drag(corn[i].substr(2), "UI Root/Chickens/Chicken_2"));
        const double at = stamp(lastOf(drop, "SoundFx/chicken"));
        const std::string praise = firstAfter(drop, kPraise, at);
        if (i < 6) {
            EXPECT_TRUE(!praise.empty() && near(stamp(praise), at)) << praise;
        } else {
            EXPECT_TRUE(praise.empty()) << praise;
        }
        g.ok("wait 1.2");
    }
    EXPECT_EQ(count(g.log(), kMistake), 0);
}

} // namespace
