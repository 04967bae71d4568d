// The haunted house: a drawn number of flashes (3 to 10) and four shuffled number
// buttons, hidden until the count is over. After the start press the light comes
// on every 2 s for 1 s, with the spooky sound and its number said; the last stays
// on and the buttons (and the start button, to count again) appear 1 s after it.
// The right number is said, fireworks and the chime at once, the dance 0.5 s
// later, and the start button goes, also when it comes during a count asked for
// again: that count stops there; the others try again.
#include "fair_fixture.h"
#include "games/shared/answer_draws.h"
#include "mechanics/shuffle.h"

using namespace fair_test;

namespace {

const std::string kManager = "HauntedHouse_Manager.";
constexpr const char* kSaid = "audio _GameController/Narration oneshot Lines/Numbers/";
constexpr const char* kSpooky = "audio _GameController/Soundfx play SoundFx/spooky";
constexpr const char* kLightOn = "active UI Root/Light true";
constexpr const char* kLightOff = "active UI Root/Light false";

int winning(Game& g) {
    return std::stoi(g.get("_GameController", kManager + "winningNumber"));
}

int seedFor(int n) {
    return seedDrawing(3, 10, n);
}

TEST(HauntedHouse, StartDrawsTheNumberTheLabelsAndThePlacesWithTheButtonsHidden) {
    AnswerRowCheck row(3, 10);
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game g("HauntedHouse", seed);
        const AnswerDraws d = row.draws(seed);
        ASSERT_EQ(winning(g), d.winning);
        row.check(g, d);
        for (const char* a : kAnswerButtons)
            EXPECT_FALSE(shown(g.h, a)) << a << " hidden until the count is over";
        EXPECT_FALSE(shown(g.h, "UI Root/Light"));
        EXPECT_TRUE(shown(g.h, "UI Root/StartButton"));
    }
    row.expectEverythingCameUp();
}

// Flash k at 0.5 + 2(k - 1) s after the press, off 1 s later but for the last, the
// buttons and the start button 1 s after the last; pressed again, the count starts
// over from "1" with the buttons staying up.
TEST(HauntedHouse, TheLightFlashesEveryTwoSecondsThenTheButtonsAppear) {
    for (int n : {3, 10}) {
        SCOPED_TRACE(n);
        Game g("HauntedHouse", seedFor(n));
        ASSERT_EQ(winning(g), n);
        const size_t from = g.log().size();
        g.ok("tap UI Root/StartButton");
        const double t0 = g.now() - 1.0 / 60; // the press counts in the tap's last frame
        EXPECT_FALSE(shown(g.h, "UI Root/StartButton"));
        EXPECT_EQ(g.get("UI Root/StartButton", "TweenScale.enabled"), "false");
        g.ok("wait " + std::to_string(2 * n + 2));
        const std::vector<std::string> log(g.log().begin() + long(from), g.log().end());

        const auto on = testing_support::grep(log, kLightOn), off = testing_support::grep(log, kLightOff);
        const auto said = testing_support::grep(log, kSaid), spooky = testing_support::grep(log, kSpooky);
        ASSERT_EQ(on.size(), size_t(n));
        ASSERT_EQ(off.size(), size_t(n - 1)) << "the last light stays on";
        ASSERT_EQ(said.size(), size_t(n));
        ASSERT_EQ(spooky.size(), size_t(n));
        for (int k = 1; k <= n; ++k) {
            SCOPED_TRACE(k);
            const double at = t0 + 0.5 + 2 * (k - 1);
            const size_t i = size_t(k - 1);
            EXPECT_TRUE(near(stamp(on[i]), at)) << on[i];
            EXPECT_TRUE(near(stamp(spooky[i]), at)) << spooky[i];
            EXPECT_TRUE(near(stamp(said[i]), at)) << said[i];
            EXPECT_NE(said[i].find(kSaid + std::to_string(k)), std::string::npos) << said[i];
            if (k < n) {
                EXPECT_TRUE(near(stamp(off[i]), at + 1)) << off[i];
            }
        }
        const double buttonsAt = t0 + 0.5 + 2 * (n - 1) + 1;
        EXPECT_TRUE(near(stamp(firstAfter(log, "active UI Root/StartButton true")), buttonsAt));
        for (const char* a : kAnswerButtons)
            EXPECT_TRUE(near(stamp(firstAfter(log, std::string("active ") + a + " true")), buttonsAt)) << a;
        EXPECT_TRUE(shown(g.h, "UI Root/Light"));

        // Once more: the light goes out at the press and the count starts from one.
        auto again = g.ok("tap UI Root/StartButton");
        EXPECT_EQ(count(again, kLightOff), 1);
        EXPECT_EQ(g.get("_GameController", kManager + "counter"), "0");
        auto first = g.ok("wait 0.6");
        EXPECT_EQ(count(first, std::string(kSaid) + "1"), 1);
        for (const char* a : kAnswerButtons)
            EXPECT_TRUE(shown(g.h, a)) << a << " stays up";
        EXPECT_EQ(count(g.log(), kDance), 0);
    }
}

// The right number, wherever the shuffle put it: it is said, fireworks and the chime
// at once, the start button goes and the dance comes 0.5 s later, once, however often
// it is tapped. The others try again, also after it.
TEST(HauntedHouse, TheRightNumberDancesTheOthersTryAgain) {
    Game g("HauntedHouse", seedFor(4));
    g.ok("tap UI Root/StartButton");
    g.ok("wait 8");
    ASSERT_TRUE(shown(g.h, kAnswerButtons[0]));

    auto wrong = g.ok(std::string("tap ") + kAnswerButtons[2]);
    EXPECT_EQ(count(wrong, kMistake), 1);
    EXPECT_EQ(count(wrong, kChime), 0);
    g.ok("wait 1.2");

    auto right = g.ok(std::string("tap ") + kAnswerButtons[0]);
    EXPECT_EQ(count(right, std::string(kSaid) + "4"), 1);
    EXPECT_EQ(count(right, "spawn Prefabs/Fireworks"), 1);
    EXPECT_EQ(count(right, kChime), 1);
    EXPECT_FALSE(shown(g.h, "UI Root/StartButton"));
    const double at = stamp(lastOf(right, kChime));
    g.ok("tap " + std::string(kAnswerButtons[0]));
    auto later = g.ok("wait 2");
    EXPECT_TRUE(near(stamp(firstAfter(later, kDance)), at + 0.5));
    g.ok("wait 1.5");
    auto afterWin = g.ok(std::string("tap ") + kAnswerButtons[1]);
    EXPECT_EQ(count(afterWin, kMistake), 0) << "the game is won";
    g.ok("wait 8");
    EXPECT_EQ(count(g.log(), kDance), 1);
    EXPECT_EQ(count(g.log(), "spawn misc/myParticles"), 1);
}

// The right number tapped while the count runs again, before its first flash,
// while a light is on or between two: the count stops at the answer (no more
// flashes, sounds or numbers), a lit light goes out on time, and the start button
// stays away through the whole celebration.
TEST(HauntedHouse, TheRightNumberStopsACountAskedForAgain) {
    struct When {
        const char* what;
        double after; // seconds from the second start press
    };
    const When whens[] = {
        {"before the first flash", 0.3}, {"while a light is on", 2.6}, {"between two", 3.8}};
    for (const When& w : whens) {
        SCOPED_TRACE(w.what);
        Game g("HauntedHouse", seedFor(3));
        g.ok("tap UI Root/StartButton");
        g.ok("wait 6");
        ASSERT_TRUE(shown(g.h, kAnswerButtons[0]));
        g.ok("tap UI Root/StartButton");
        g.ok("wait " + std::to_string(w.after));
        const bool lit = shown(g.h, "UI Root/Light");
        auto right = g.ok(std::string("tap ") + kAnswerButtons[0]);
        EXPECT_EQ(count(right, std::string(kSaid) + "3"), 1);
        const size_t from = g.log().size();
        g.ok("wait 6.8"); // to the completion, just before the next game
        const std::vector<std::string> after(g.log().begin() + long(from), g.log().end());
        EXPECT_EQ(count(after, kDance), 1);
        EXPECT_EQ(count(after, kSaid) + count(after, kSpooky) + count(after, kLightOn), 0)
            << testing::PrintToString(after);
        EXPECT_EQ(count(after, "active UI Root/StartButton true"), 0);
        EXPECT_EQ(count(after, kLightOff), lit ? 1 : 0);
        EXPECT_FALSE(shown(g.h, "UI Root/StartButton"));
        EXPECT_EQ(values(g.h, "scene").at(0), "HauntedHouse");
    }
}

} // namespace
