// The duck stall: the colour drawn at the start is shown and said; a duck of
// that colour is knocked off in the frame of its tap, with fireworks and the
// knock at once, the chime 0.5 s and praise 0.8 s later, and the last one needed
// (five red or yellow, four green) dances 0.8 s later instead of praise; a duck
// of another colour is the try-again line and stays; once the dance is due no
// tap does anything. Each duck takes its first pose, stands still for its own
// pause and then moves.
#include "fair_fixture.h"

using namespace fair_test;

namespace {

const char* kKnock = "audio _GameController/Knock play SoundFx/knock";
const std::string kManager = "KnockDuck_Manager.";

struct Target {
    const char* colour;
    int needed;
    const char* text;
    const char* clip;
};
const Target kTargets[] = {
    {"red", 5, "Tap To Knock the RED Ducks!", "Lines/UserMessages/5_2_RedDucks"},
    {"yellow", 5, "Tap To Knock the YELLOW Ducks!", "Lines/UserMessages/5_3_YellowDucks"},
    {"green", 4, "Tap To Knock the GREEN Ducks!", "Lines/UserMessages/5_1_GreenDucks"},
};

std::string duck(const std::string& colour, int n) {
    return "UI Root/Duck_" + colour + "_" + std::to_string(n);
}

// The first seed that draws `colour`.
int seedFor(const std::string& colour) {
    for (int seed = 1; seed < 60; ++seed) {
        Game g("KnockDuck", seed);
        if (g.get("_GameController", kManager + "winningColour") == "\"" + colour + "\"") return seed;
    }
    ADD_FAILURE() << "no seed draws " << colour;
    return 1;
}

TEST(KnockDuck, TheDrawnColourIsShownAndSaidAndItsLastDuckDances) {
    for (const Target& t : kTargets) {
        SCOPED_TRACE(t.colour);
        Game g("KnockDuck", seedFor(t.colour));
        EXPECT_EQ(g.get("_GameController", kManager + "winningScore"), std::to_string(t.needed));
        EXPECT_EQ(g.get("UI Root/GameMessage", "Label.text"), std::string("\"") + t.text + "\"");
        EXPECT_EQ(count(g.log(), std::string("audio _GameController/UserMessage play ") + t.clip), 1);
        const std::string other = std::string(t.colour) == "green" ? "red" : "green";
        for (int n = 1; n <= t.needed; ++n) {
            SCOPED_TRACE(n);
            const std::string d = duck(t.colour, n);
            auto out = g.ok("tap " + d);
            EXPECT_EQ(count(out, "spawn Prefabs/Fireworks"), 1);
            EXPECT_EQ(count(out, kKnock), 1);
            EXPECT_EQ(count(out, kChime), 0) << "the chime comes a little later";
            EXPECT_EQ(count(out, "destroy " + d), 1);
            EXPECT_EQ(g.h.engine->findPath(d), nullptr) << "gone in the frame of its tap";
            EXPECT_EQ(g.get("_GameController", kManager + "score"), std::to_string(n));
            const double at = stamp(lastOf(out, kKnock));
            auto later = g.ok("wait 1.2");
            EXPECT_TRUE(near(stamp(firstAfter(later, kChime)), at + 0.5)) << testing::PrintToString(later);
            if (n < t.needed) {
                EXPECT_EQ(g.get("_GameController", kManager + "gamewin"), "false");
                EXPECT_TRUE(near(stamp(firstAfter(later, kPraise)), at + 0.8));
                EXPECT_EQ(count(later, kDance), 0);
            } else {
                EXPECT_EQ(count(later, kPraise), 0);
                EXPECT_TRUE(near(stamp(firstAfter(later, kDance)), at + 0.8))
                    << testing::PrintToString(later);
            }
        }
        EXPECT_EQ(g.get("_GameController", kManager + "gamewin"), "true");
        // A fifth green duck (the stall has five) and a wrong one: nothing now.
        const std::string spare = std::string(t.colour) == "green" ? duck("green", 5) : "";
        for (const std::string& d : {spare, duck(other, 1)}) {
            if (d.empty()) continue;
            auto out = g.ok("tap " + d);
            EXPECT_EQ(count(out, "spawn"), 0) << d;
            EXPECT_EQ(count(out, "audio"), 0) << d;
            EXPECT_NE(g.h.engine->findPath(d), nullptr) << d;
        }
    }
}

// The dance is due but not yet come: a right duck is not counted twice.
TEST(KnockDuck, TapsWhileTheDanceIsPendingDoNothing) {
    Game g("KnockDuck", seedFor("green"));
    for (int n = 1; n <= 4; ++n)
        g.ok("tap " + duck("green", n));
    auto out = g.ok("tap " + duck("green", 5));
    EXPECT_EQ(count(out, kKnock), 0);
    EXPECT_EQ(g.get("_GameController", kManager + "score"), "4");
    auto later = g.ok("wait 3");
    EXPECT_EQ(count(later, kDance), 1);
}

TEST(KnockDuck, AWrongDuckIsTheTryAgainLineAndStays) {
    Game g("KnockDuck", seedFor("red"));
    auto out = g.ok("tap " + duck("yellow", 2));
    EXPECT_EQ(count(out, kMistake), 1);
    EXPECT_EQ(count(out, kKnock), 0);
    EXPECT_EQ(count(out, "spawn"), 0);
    g.ok("frames 2");
    EXPECT_NE(g.h.engine->findPath(duck("yellow", 2)), nullptr);
    EXPECT_EQ(g.get("_GameController", kManager + "score"), "0");
}

// Every duck: moving for its first 0.1 s, still for its own pause, then moving for good.
TEST(KnockDuck, EachDuckWaitsItsOwnPauseBeforeItMoves) {
    Game g("KnockDuck", 7);
    std::vector<std::string> ducks = values(g.h, "find Duck_Delay");
    ASSERT_EQ(ducks.size(), 15u);
    std::set<std::string> pauses;
    const double start = g.now();
    std::map<std::string, double> startsMoving;
    for (auto& d : ducks) {
        const float pause = std::stof(g.get(d, "Duck_Delay.randomTime"));
        EXPECT_GE(pause, 0.1f) << d;
        EXPECT_LE(pause, 2.0f) << d;
        pauses.insert(g.get(d, "Duck_Delay.randomTime"));
        startsMoving[d] = 0.1 + pause;
    }
    EXPECT_GT(pauses.size(), 5u) << "the ducks move out of step";
    g.ok("wait 0.05");
    for (auto& d : ducks)
        EXPECT_EQ(g.get(d, "Animator.enabled"), "true") << d << " takes its first pose";
    for (double t = 0.15; t < 2.3; t += 0.05) {
        g.ok("wait 0.05");
        const double since = g.now() - start;
        for (auto& d : ducks) {
            const double due = startsMoving[d];
            if (std::fabs(since - due) < 0.04) continue; // a frame either way
            EXPECT_EQ(g.get(d, "Animator.enabled"), since > due ? "true" : "false") << d << " at " << since;
        }
    }
    for (auto& d : ducks)
        EXPECT_EQ(g.get(d, "Duck_Delay.startingPositionSet"), "true");
}

// Stopping a duck stops it again for the same pause.
TEST(KnockDuck, AStoppedDuckWaitsTheSamePauseAgain) {
    Game g("KnockDuck", 2);
    const std::string d = duck("red", 1);
    g.ok("wait 2.5");
    const double pause = std::stod(g.get(d, "Duck_Delay.randomTime"));
    g.ok("call \"" + d + "\" Duck_Delay.StopAnimation");
    EXPECT_EQ(g.get(d, "Animator.enabled"), "false");
    g.ok("wait " + std::to_string(pause - 0.05));
    EXPECT_EQ(g.get(d, "Animator.enabled"), "false");
    g.ok("wait 0.1");
    EXPECT_EQ(g.get(d, "Animator.enabled"), "true");
    EXPECT_EQ(std::stod(g.get(d, "Duck_Delay.randomTime")), pause);
}

} // namespace
