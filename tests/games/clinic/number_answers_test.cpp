// The heartbeat and the waiting room: a drawn number, shown as beats or as
// children, is tapped among four shuffled number buttons. What each draws at
// start and in which order, the beats' timing, the children shown, the answers.
#include "clinic_fixture.h"
#include "engine/ui/widget.h"
#include "games/shared/answer_draws.h"
#include "mechanics/shuffle.h"

using namespace clinic_test;

namespace {

constexpr const char* kBeat = "audio _GameController/Soundfx play SoundFx/heartbeat";

struct CountGame {
    const char* scene;
    const char* winningField; // "HeartBeat.numberOfFlashesRequired"
    int lo, hi;               // the winning number's range, both ends included
};
const CountGame kGames[] = {
    {"HeartBeat", "HeartBeat.numberOfFlashesRequired", 3, 10},
    {"Chairs", "Chair_Manager.winningNumber", 1, 9},
};

int winning(Game& g, const CountGame& c) {
    return std::stoi(g.get("_GameController", c.winningField));
}

std::string label(Game& g, int k) {
    return text(g.h, std::string(kAnswerButtons[k]) + "/Label", "Label.text");
}

// The number, one number for each label from what is left, then the shuffle of the four
// buttons: nothing else is drawn, and the right number, in digits, always sits on button 0.
TEST(NumberAnswers, StartDrawsTheNumberTheLabelsAndThePlacesInThatOrder) {
    for (const CountGame& c : kGames) {
        SCOPED_TRACE(c.scene);
        AnswerRowCheck row(c.lo, c.hi);
        for (int seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            Game g(c.scene, seed);
            const AnswerDraws d = row.draws(seed);
            ASSERT_EQ(winning(g, c), d.winning);
            row.check(g, d);
            std::set<std::string> shownNumbers;
            for (int i = 0; i < 4; ++i)
                shownNumbers.insert(label(g, i));
            EXPECT_EQ(shownNumbers.size(), 4u);
        }
        row.expectEverythingCameUp();
    }
}

// The right number praises and completes in the same frame, once; the wrong ones try
// again until then. The answers work from the start, before any beat.
TEST(NumberAnswers, TheRightNumberCompletesAtOnceTheWrongOnesTryAgain) {
    for (const CountGame& c : kGames) {
        SCOPED_TRACE(c.scene);
        Game g(c.scene, 3);
        auto wrong = g.ok(std::string("tap ") + kAnswerButtons[1]);
        EXPECT_EQ(count(wrong, kMistake), 1);
        EXPECT_EQ(count(wrong, kCompletion), 0);
        g.ok("wait 1.1");

        auto right = g.ok(std::string("tap ") + kAnswerButtons[0]);
        const auto praise = testing_support::grep(right, kPraise);
        const auto done = testing_support::grep(right, kCompletion);
        ASSERT_EQ(praise.size(), 1u);
        ASSERT_EQ(done.size(), 1u);
        EXPECT_TRUE(near(stamp(praise[0]), stamp(done[0])));
        EXPECT_EQ(count(right, kDance), 0);

        // After the win the game rests: a second right tap does not complete it again and
        // a wrong one is not corrected.
        g.ok("wait 1.1");
        g.ok(std::string("tap ") + kAnswerButtons[0]);
        auto late = g.ok(std::string("tap ") + kAnswerButtons[2]);
        EXPECT_EQ(count(late, kMistake), 0);
        g.ok("wait 5");
        EXPECT_EQ(count(g.log(), kCompletion), 1);
        EXPECT_EQ(count(g.log(), kFireworksSound), 1);
    }
}

float heartRed(Game& g) {
    return g.h.engine->findPath("UI Root/Heart")->getComponent<engine::Widget>()->color.r;
}
bool startWorks(Game& g) {
    return g.get("UI Root/StartButton", "Button.isEnabled") == "true";
}

// Flashes at 0, 2 and 4 s after the start, beats at 1, 3 and 5 s; the start button is
// off until the last flash and a press while it is off changes nothing; pressed again
// it shows the whole run once more.
TEST(HeartBeatGame, FlashesEveryTwoSecondsBeatsASecondLaterThenStartWorksAgain) {
    for (int beats : {3, 10}) {
        SCOPED_TRACE(beats);
        Game g("HeartBeat", seedDrawing(3, 10, beats));
        ASSERT_EQ(std::stoi(g.get("_GameController", "HeartBeat.numberOfFlashesRequired")), beats);
        const float rest = heartRed(g);
        EXPECT_LT(rest, 0.9f) << "the heart rests dim";
        EXPECT_TRUE(startWorks(g));

        g.ok("tap UI Root/StartButton");
        const double t0 = g.now() - 1.0 / 60; // the press counts in the tap's last frame
        EXPECT_FALSE(startWorks(g));
        EXPECT_GT(g.h.engine->findPath("UI Root/StartButton")->getComponent<engine::Widget>()->alpha, 0.f);
        for (int k = 0; k < beats; ++k) {
            SCOPED_TRACE("flash " + std::to_string(k));
            EXPECT_GT(heartRed(g), 0.95f) << "bright at the flash";
            g.ok("wait 1.5");
            EXPECT_NEAR(heartRed(g), rest, 0.01f) << "dim again before the next";
            if (k == 0) g.ok("tap UI Root/StartButton"); // off: no second run
            if (k + 1 < beats) {
                EXPECT_FALSE(startWorks(g));
                g.ok("wait 0.5");
            }
        }
        // 1.5 s after the last flash: the start button works again, and no more flashes come.
        EXPECT_TRUE(startWorks(g));
        g.ok("wait 3");
        EXPECT_NEAR(heartRed(g), rest, 0.01f);

        auto sounds = testing_support::grep(g.log(), kBeat);
        ASSERT_EQ(sounds.size(), size_t(beats));
        for (int k = 0; k < beats; ++k)
            EXPECT_TRUE(near(stamp(sounds[size_t(k)]), t0 + 2 * k + 1)) << sounds[size_t(k)];
        EXPECT_EQ(g.get("_GameController", "HeartBeat.flashCounter"), std::to_string(beats));

        // Once more, from the first beat.
        g.ok("tap UI Root/StartButton");
        EXPECT_EQ(g.get("_GameController", "HeartBeat.flashCounter"), "1");
        g.ok("wait " + std::to_string(2 * beats));
        EXPECT_EQ(testing_support::grep(g.log(), kBeat).size(), size_t(2 * beats));
    }
}

// As many children on the chairs as the number drawn, from the first chair on; one
// child shows one child and one button reading "1".
TEST(ChairsGame, ShowsTheDrawnNumberOfChildren) {
    for (int n : {1, 5, 9}) {
        SCOPED_TRACE(n);
        Game g("Chairs", seedDrawing(1, 9, n));
        ASSERT_EQ(std::stoi(g.get("_GameController", "Chair_Manager.winningNumber")), n);
        for (int k = 1; k <= 9; ++k)
            EXPECT_EQ(shown(g.h, "UI Root/Room/Kid_" + std::to_string(k)), k <= n) << "kid " << k;
        int showingN = 0;
        for (int i = 0; i < 4; ++i)
            showingN += label(g, i) == std::to_string(n);
        EXPECT_EQ(showingN, 1);
        EXPECT_EQ(label(g, 0), std::to_string(n));
    }
}

} // namespace
