// The thermometer game: what it draws at start and in which order, the climb of
// one degree a second, the pulse, and the answers (the right one once, the wrong
// ones always).
#include "clinic_fixture.h"
#include "games/clinic/Thermometer.h"
#include "games/shared/answer_draws.h"
#include "mechanics/shuffle.h"

using namespace clinic_test;

namespace {

constexpr const char* kManager = "Thermometer_Manager";

int winning(Game& g) {
    return std::stoi(g.get("_GameController", std::string(kManager) + ".winningNumber"));
}

// The first seed from 1 on whose game draws this temperature.
int seedFor(int temperature) {
    return seedDrawing(3, 10, temperature);
}

std::string label(Game& g, int k) {
    return text(g.h, std::string(kAnswerButtons[k]) + "/Label", "Label.text");
}

TEST(ThermometerGame, NumberWords) {
    const std::pair<int, const char*> kWords[] = {
        {1, "One"},   {2, "Two"},  {3, "Three"}, {4, "Four"}, {5, "Five"}, {6, "Six"},  {7, "Seven"},
        {8, "Eight"}, {9, "Nine"}, {10, "Ten"},  {0, "Ten"},  {11, "Ten"}, {-4, "Ten"},
    };
    for (auto& [n, word] : kWords)
        EXPECT_EQ(Thermometer_Manager::ConvertNumberToString(n), word) << n;
}

// The temperature, then one number for each label from what is left, then the shuffle of
// the four buttons: nothing else is drawn, and the right word always sits on button 0.
TEST(ThermometerGame, StartDrawsTemperatureWordsAndPlacesInThatOrder) {
    AnswerRowCheck row(3, 10, Thermometer_Manager::ConvertNumberToString);
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game g("Thermometers", seed);
        const AnswerDraws d = row.draws(seed);
        ASSERT_EQ(winning(g), d.winning);
        row.check(g, d);

        // Four different words, never digits.
        std::set<std::string> words;
        for (int i = 0; i < 4; ++i) {
            words.insert(label(g, i));
            EXPECT_GT(numberWord(label(g, i)), 0) << label(g, i);
        }
        EXPECT_EQ(words.size(), 4u);
        // Waiting for the start button: the answers hidden, nothing risen.
        for (const char* a : kAnswerButtons)
            EXPECT_EQ(g.get(a, "active"), "false") << a;
        EXPECT_EQ(g.get("UI Root/StartButton", "active"), "true");
        EXPECT_EQ(g.get("_GameController", std::string(kManager) + ".counter"), "0");
    }
    row.expectEverythingCameUp();
    const auto& scenePlaces = row.scenePlaces();
    for (size_t p = 0; p < 4; ++p)
        for (size_t q = p + 1; q < 4; ++q)
            EXPECT_FALSE(samePlace(scenePlaces[p], scenePlaces[q])) << "four places apart";
}

struct Climb {
    int temperature;
    const char* word;
};
const Climb kClimbs[] = {{3, "Three"}, {10, "Ten"}};

// One tick and one picture a second from the start button to the temperature, the pulse
// for 2 s, then the four answers.
TEST(ThermometerGame, ClimbsOneDegreeASecondPulsesThenShowsTheAnswers) {
    for (const Climb& c : kClimbs) {
        SCOPED_TRACE(c.temperature);
        Game g("Thermometers", seedFor(c.temperature));
        ASSERT_EQ(winning(g), c.temperature);
        EXPECT_EQ(label(g, 0), c.word);
        const double t0 = g.now();
        g.ok("tap UI Root/StartButton");
        const double top = t0 + c.temperature - 1; // the first degree comes with the press
        g.ok("wait " + std::to_string(c.temperature - 1 + 1.0));
        // Half-way through the pulse: swollen or shrinking, the answers not yet there.
        EXPECT_EQ(g.get("UI Root/Thermometer", "TweenScale.enabled"), "true");
        EXPECT_EQ(g.get(kAnswerButtons[0], "active"), "false");
        g.ok("wait 1.5");

        auto pictures = testing_support::grep(g.log(), "picture UI Root/Thermometer ");
        auto ticks = testing_support::grep(g.log(), "audio _GameController/Soundfx play SoundFx/tick");
        ASSERT_EQ(pictures.size(), size_t(c.temperature));
        ASSERT_EQ(ticks.size(), size_t(c.temperature));
        for (int k = 1; k <= c.temperature; ++k) {
            const std::string& p = pictures[size_t(k - 1)];
            EXPECT_NE(p.find("Games/Thermometers/" + std::to_string(k)), std::string::npos) << p;
            EXPECT_TRUE(near(stamp(p), t0 + k - 1)) << p;
            EXPECT_TRUE(near(stamp(ticks[size_t(k - 1)]), stamp(p)));
        }
        EXPECT_TRUE(near(stamp(firstAfter(g.log(), "active UI Root/StartButton false", t0)), t0));
        for (const char* a : kAnswerButtons) {
            const std::string up = firstAfter(g.log(), std::string("active ") + a + " true", t0);
            EXPECT_TRUE(near(stamp(up), top + 2)) << a << ": " << up;
        }
        EXPECT_EQ(g.get("UI Root/Thermometer", "TweenScale.enabled"), "false");
        EXPECT_NEAR(g.h.engine->findPath("UI Root/Thermometer")->localScale.x, 1.f, 0.02f)
            << "the pulse stops near its rest size";
        EXPECT_EQ(g.get("_GameController", std::string(kManager) + ".counter"),
                  std::to_string(c.temperature));
    }
}

TEST(ThermometerGame, TheRightAnswerOnceThenTheDanceAndRest) {
    Game g("Thermometers", seedFor(5));
    const engine::Vec3 right = worldAt(g, kAnswerButtons[0]);
    g.ok("tap UI Root/StartButton");
    // Before the answers are up their places take no taps.
    auto early = g.ok("tapat " + std::to_string(right.x) + " " + std::to_string(right.y));
    EXPECT_EQ(count(early, kChime), 0);
    g.ok("wait 7");
    ASSERT_EQ(g.get(kAnswerButtons[0], "active"), "true");

    auto wrong = g.ok(std::string("tap ") + kAnswerButtons[2]);
    EXPECT_EQ(count(wrong, kMistake), 1);
    EXPECT_EQ(count(wrong, kChime), 0);
    g.ok("wait 1.1");

    auto out = g.ok(std::string("tap ") + kAnswerButtons[0]);
    const auto praise = testing_support::grep(out, kPraise);
    const auto fireworks = testing_support::grep(out, "spawn Prefabs/Fireworks");
    const auto chime = testing_support::grep(out, kChime);
    ASSERT_EQ(praise.size(), 1u);
    ASSERT_EQ(fireworks.size(), 1u);
    ASSERT_EQ(chime.size(), 1u);
    // Praise, fireworks, chime: in that order in the one frame.
    auto at = [&](const std::string& l) { return std::find(out.begin(), out.end(), l) - out.begin(); };
    EXPECT_LT(at(praise[0]), at(fireworks[0]));
    EXPECT_LT(at(fireworks[0]), at(chime[0]));
    EXPECT_EQ(g.get(kAnswerButtons[0], "Button.isEnabled"), "false");
    const double answered = stamp(chime[0]);

    // Tapped again, the right button says nothing more.
    auto again = g.ok(std::string("tap ") + kAnswerButtons[0]);
    EXPECT_EQ(count(again, kChime), 0);
    EXPECT_EQ(count(again, kPraise), 0);
    g.ok("wait 1.2");
    // The game is won: a wrong button tapped during the wait for the dance is not corrected.
    auto late = g.ok(std::string("tap ") + kAnswerButtons[3]);
    EXPECT_EQ(count(late, kMistake), 0);

    g.ok("wait 7");
    const std::string dance = firstAfter(g.log(), kDance, answered);
    EXPECT_TRUE(near(stamp(dance), answered + 0.7)) << dance;
    EXPECT_EQ(count(g.log(), kDance), 1);
    EXPECT_TRUE(near(stamp(firstAfter(g.log(), kCompletion, answered)), stamp(dance) + 2.8));
}

} // namespace
