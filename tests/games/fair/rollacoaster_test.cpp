// The roller coaster: a drawn number of children (4 to 10) ride in a car made
// for that number; the start button shows them one by one, every 2 s, each with
// fireworks over it, the chime and its number said; a second press counts again
// from the first. The first of four fixed number buttons is right: its number is
// said, fireworks and the chime come at once and the dance 0.8 s later, the count
// stops, and later right taps do nothing; the others try again.
#include "engine/ui/widget.h"
#include "fair_fixture.h"
#include "games/shared/answer_draws.h"
#include "mechanics/shuffle.h"

using namespace fair_test;

namespace {

const std::string kManager = "Rollacoaster_Manager.";
constexpr const char* kSaid = "audio _GameController/Narration oneshot Lines/Numbers/";
constexpr const char* kStart = "tap UI Root/Coaster/StartButton";

std::string kid(int k) {
    return "UI Root/Coaster/Kid_" + std::to_string(k);
}
int winning(Game& g) {
    return std::stoi(g.get("_GameController", kManager + "winningNumber"));
}

int seedFor(int n) {
    return seedDrawing(4, 10, n, false);
}

// The draws, the car and fireworks points of that number, every child hidden, and
// the buttons where the scene put them.
TEST(Rollacoaster, StartDrawsTheNumberAndTheLabelsAndBringsTheCarOfThatMany) {
    std::set<int> drawn;
    std::vector<engine::Vec3> places;
    for (int seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game g("RollacoasterKids", seed);
        AnswerDraws d = answerDraws(seed, 4, 10, false);
        const int n = d.winning;
        ASSERT_EQ(winning(g), n);
        drawn.insert(n);
        std::set<std::string> shownNumbers;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(text(g.h, std::string(kAnswerButtons[i]) + "/Label", "Label.text"),
                      std::to_string(d.numbers[size_t(i)]));
            shownNumbers.insert(std::to_string(d.numbers[size_t(i)]));
        }
        EXPECT_EQ(shownNumbers.size(), 4u);
        EXPECT_EQ(g.h.engine->random().next(), d.after.next()) << "nothing else was drawn";

        const std::string key = "Games/RollacoasterKids/";
        EXPECT_EQ(
            count(g.log(), "spawn " + key + "Rollacoaster_particles_" + std::to_string(n) + " CoasterSparks"),
            1);
        EXPECT_EQ(count(g.log(), "spawn " + key + std::to_string(n) + "_Kids UI Root/Coaster"), 1);
        EXPECT_EQ(count(g.log(), "spawn " + key), 2);
        for (int k = 1; k <= n; ++k)
            EXPECT_FALSE(shown(g.h, kid(k))) << k;
        EXPECT_EQ(g.h.engine->findPath(kid(n + 1)), nullptr);
        EXPECT_EQ(values(g.h, "findtag ParticlePositions"), std::vector<std::string>{"CoasterSparks"});

        std::vector<engine::Vec3> now;
        for (const char* a : kAnswerButtons)
            now.push_back(g.h.engine->findPath(a)->worldPosition());
        if (places.empty()) places = now;
        for (size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(now[i].x == places[i].x && now[i].y == places[i].y) << "button " << i << " stays put";
    }
    EXPECT_EQ(drawn, (std::set<int>{4, 5, 6, 7, 8, 9, 10}));
}

// Child k comes up 2(k - 1) s after the press, with fireworks over it, the chime and
// "k"; after the last nothing more. n = 4 and n = 10 are the two ends.
TEST(Rollacoaster, TheStartButtonShowsTheChildrenOneEveryTwoSeconds) {
    for (int n : {4, 10}) {
        SCOPED_TRACE(n);
        Game g("RollacoasterKids", seedFor(n));
        ASSERT_EQ(winning(g), n);
        EXPECT_EQ(g.get("UI Root/Coaster/StartButton", "TweenScale.enabled"), "true") << "it pulses";
        const size_t from = g.log().size();
        auto press = g.ok(kStart);
        const double t0 = stamp(firstAfter(press, "active " + kid(1) + " true"));
        ASSERT_GT(t0, 0);
        EXPECT_EQ(g.get("UI Root/Coaster/StartButton", "TweenScale.enabled"), "false");
        g.ok("wait " + std::to_string(2 * n + 3));
        const std::vector<std::string> log(g.log().begin() + long(from), g.log().end());

        auto sparks = testing_support::grep(log, "spawn Prefabs/Fireworks");
        auto said = testing_support::grep(log, kSaid);
        ASSERT_EQ(sparks.size(), size_t(n));
        ASSERT_EQ(said.size(), size_t(n));
        EXPECT_EQ(count(log, kChime), n);
        for (int k = 1; k <= n; ++k) {
            SCOPED_TRACE(k);
            const double at = t0 + 2 * (k - 1);
            EXPECT_TRUE(near(stamp(firstAfter(log, "active " + kid(k) + " true")), at));
            EXPECT_TRUE(near(stamp(said[size_t(k - 1)]), at)) << said[size_t(k - 1)];
            EXPECT_NE(said[size_t(k - 1)].find(kSaid + std::to_string(k)), std::string::npos);
            // The fireworks go off over the child.
            const engine::Vec3 over = g.h.engine->findPath(kid(k))->worldPosition();
            const std::string where = " " + std::to_string(int(std::lround(over.x))) + " " +
                                      std::to_string(int(std::lround(over.y)));
            EXPECT_NE(sparks[size_t(k - 1)].find(where), std::string::npos) << sparks[size_t(k - 1)];
            EXPECT_TRUE(shown(g.h, kid(k)));
        }
        EXPECT_EQ(g.get("_GameController", kManager + "currentNumber"), std::to_string(n));
        EXPECT_EQ(count(log, kDance), 0);
    }
}

// Pressed again during the count, it starts afresh from "1"; the children already up stay up.
TEST(Rollacoaster, PressingStartAgainCountsFromTheFirstChild) {
    Game g("RollacoasterKids", seedFor(8));
    g.ok(kStart);
    g.ok("wait 4.5"); // three children up
    ASSERT_TRUE(shown(g.h, kid(3)));
    auto again = g.ok(kStart);
    EXPECT_EQ(count(again, std::string(kSaid) + "1"), 1);
    EXPECT_TRUE(shown(g.h, kid(3)));
    EXPECT_FALSE(shown(g.h, kid(4)));
    auto later = g.ok("wait 15");
    const auto said = testing_support::grep(later, kSaid);
    ASSERT_EQ(said.size(), 7u) << "2 to 8, once each";
    EXPECT_NE(said.front().find(std::string(kSaid) + "2"), std::string::npos);
    EXPECT_NE(said.back().find(std::string(kSaid) + "8"), std::string::npos);
}

// The right number during the count: it is said, fireworks and the chime at once, the
// dance 0.8 s later; no child comes up and no number is said after it. A second right
// tap does nothing; a wrong one still tries again.
TEST(Rollacoaster, TheRightNumberEndsTheCountAndDancesOnce) {
    Game g("RollacoasterKids", seedFor(9));
    g.ok(kStart);
    g.ok("wait 2.5"); // two children up
    auto right = g.ok(std::string("tap ") + kAnswerButtons[0]);
    EXPECT_EQ(g.get("_GameController", kManager + "gameWin"), "true");
    EXPECT_EQ(count(right, std::string(kSaid) + "9"), 1);
    EXPECT_EQ(count(right, "spawn Prefabs/Fireworks"), 1);
    EXPECT_EQ(count(right, kChime), 1);
    const double at = stamp(lastOf(right, kChime));
    auto later = g.ok("wait 4.5"); // two more steps of the count, before the next game
    EXPECT_TRUE(near(stamp(firstAfter(later, kDance)), at + 0.8));
    EXPECT_EQ(count(later, kSaid), 0);
    EXPECT_EQ(count(later, "active UI Root/Coaster/Kid_"), 0);
    EXPECT_FALSE(shown(g.h, kid(3)));

    auto second = g.ok(std::string("tap ") + kAnswerButtons[0]);
    EXPECT_EQ(count(second, kSaid), 0);
    EXPECT_EQ(count(second, kChime), 0);
    EXPECT_EQ(count(second, "spawn"), 0);
    g.ok("wait 2");
    EXPECT_EQ(count(g.log(), kDance), 1);
}

// A wrong number tries again, before or during the count, and changes nothing else.
TEST(Rollacoaster, AWrongNumberTriesAgain) {
    for (int button : {1, 2, 3}) {
        SCOPED_TRACE(button);
        Game g("RollacoasterKids", 5);
        auto wrong = g.ok(std::string("tap ") + kAnswerButtons[button]);
        EXPECT_EQ(count(wrong, kMistake), 1);
        EXPECT_EQ(count(wrong, kChime), 0);
        EXPECT_EQ(g.get("_GameController", kManager + "gameWin"), "false");
        g.ok(kStart);
        g.ok("wait 1.5");
        g.ok(std::string("tap ") + kAnswerButtons[button]);
        auto later = g.ok("wait 2");
        EXPECT_EQ(count(later, std::string(kSaid) + "2"), 1) << "the count goes on";
        EXPECT_EQ(count(g.log(), kDance), 0);
    }
}

// Fewer fireworks points than children: the child without one still comes up,
// counted, and one error line names it; the count goes on.
TEST(Rollacoaster, AChildWithoutAFireworksPointIsStillShownAndCounted) {
    Game g("RollacoasterKids", seedFor(5));
    g.h.expectError("no fireworks point for child 2");
    g.h.engine->destroyNow(g.h.engine->findPath("CoasterSparks/Point_2"));
    g.ok("frames 1");
    g.ok(kStart);
    auto out = g.ok("wait 9");
    EXPECT_EQ(count(g.log(), "error Custom_ShowNumberBoxes: no fireworks point for child 2"), 1);
    EXPECT_EQ(count(out, "spawn Prefabs/Fireworks"), 3);
    EXPECT_EQ(count(out, std::string(kSaid) + "5"), 1);
    EXPECT_TRUE(shown(g.h, kid(2)));
}

} // namespace
