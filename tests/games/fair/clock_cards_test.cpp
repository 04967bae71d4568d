// The clock cards: one card of eleven is drawn, a clock showing its hour and
// three numbers; the right number says the time on the game controller's
// player, brings fireworks and the chime and the dance 1 s later, once; a wrong
// number gets the try-again line, before the win and after it.
#include "engine/random.h"
#include "fair_fixture.h"

using namespace fair_test;

namespace {

const char* kTime = "audio _GameController oneshot Lines/times/time_";

// The card on the screen, found by its component.
std::string cardOf(Game& g) {
    auto cards = values(g.h, "find Clock_buttonSelection");
    return cards.size() == 1 ? cards[0] : "";
}
// The card's three numbers: number shown -> button path.
std::map<int, std::string> numbersOf(Game& g, const std::string& card) {
    std::map<int, std::string> out;
    for (auto& path : values(g.h, "find Button")) {
        const std::string picture = text(g.h, path, "Picture.picture");
        const std::string prefix = "Games/Clocks/button_";
        if (path.rfind(card + "/", 0) == 0 && picture.rfind(prefix, 0) == 0)
            out[std::stoi(picture.substr(prefix.size()))] = path;
    }
    return out;
}

// Every card, as the seeds draw them: its clock, its numbers and its answers.
TEST(ClockCards, EachCardShowsItsHourAndOnlyItsNumberSaysTheTime) {
    std::set<int> drawn;
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random r{uint64_t(seed)};
        const int hour = r.range(1, 12);
        if (!drawn.insert(hour).second) continue;
        SCOPED_TRACE("card " + std::to_string(hour));
        Game g("ClockCards", seed);
        const std::string card = cardOf(g);
        ASSERT_EQ(card, "UI Root/Clock_" + std::to_string(hour));
        EXPECT_EQ(g.get(card, "Clock_buttonSelection.winningNumber"), "\"" + std::to_string(hour) + "\"");
        EXPECT_EQ(g.get(card, "Clock_buttonSelection.gameWon"), "false");
        EXPECT_EQ(text(g.h, card + "/Face", "Picture.picture"), "Games/Clocks/" + std::to_string(hour));
        const auto numbers = numbersOf(g, card);
        ASSERT_EQ(numbers.size(), 3u) << "three different numbers";
        ASSERT_EQ(numbers.count(hour), 1u);
        for (auto& [n, button] : numbers) {
            if (n == hour) continue;
            auto out = g.ok("tap " + button);
            EXPECT_EQ(count(out, kMistake), 1) << n;
            EXPECT_EQ(count(out, "Lines/times/"), 0) << n;
            EXPECT_EQ(count(out, "spawn Prefabs/Fireworks"), 0) << n;
            g.ok("wait 1.2");
        }
        auto out = g.ok("tap " + numbers.at(hour));
        EXPECT_EQ(count(out, kTime + std::to_string(hour)), 1) << testing::PrintToString(out);
        EXPECT_EQ(count(out, "spawn Prefabs/Fireworks"), 1);
        EXPECT_EQ(count(out, kChime), 1);
        EXPECT_EQ(count(out, kPraise), 0);
        EXPECT_EQ(g.get(card, "Clock_buttonSelection.gameWon"), "true");
        const double at = stamp(lastOf(out, kTime));
        auto later = g.ok("wait 1.5");
        EXPECT_TRUE(near(stamp(firstAfter(later, kDance)), at + 1)) << testing::PrintToString(later);
    }
    EXPECT_EQ(drawn.size(), 11u) << "every card can be drawn";
}

TEST(ClockCards, AfterTheWinTheCardRestsRightOrWrong) {
    Game g("ClockCards", 3);
    const std::string card = cardOf(g);
    ASSERT_FALSE(card.empty());
    const int hour = std::stoi(text(g.h, card, "Clock_buttonSelection.winningNumber"));
    const auto numbers = numbersOf(g, card);
    g.ok("tap " + numbers.at(hour));
    g.ok("wait 0.3");
    auto again = g.ok("tap " + numbers.at(hour));
    EXPECT_EQ(count(again, "Lines/times/"), 0);
    EXPECT_EQ(count(again, "spawn"), 0);
    EXPECT_EQ(count(again, kChime), 0);
    g.ok("wait 1.2");
    for (auto& [n, button] : numbers)
        if (n != hour) {
            auto out = g.ok("tap " + button);
            EXPECT_EQ(count(out, kMistake), 0);
            break;
        }
    auto later = g.ok("wait 7");
    EXPECT_EQ(count(g.log(), kDance), 1) << "one dance";
    EXPECT_EQ(count(later, "] scene "), 1);
}

TEST(ClockCards, ACardWithoutItsGameStillDancesUnsaid) {
    Game g("ClockCards", 5);
    const std::string card = cardOf(g);
    ASSERT_FALSE(card.empty());
    // As on a screen with no game controller: nothing to say the time with.
    g.h.engine->findPath("_GameController")->setTag("");
    auto out = g.ok("call \"" + card + "\" Clock_buttonSelection.CorrectAnswer");
    EXPECT_EQ(count(out, "Lines/times/"), 0);
    EXPECT_EQ(count(out, "the time is not said"), 1) << testing::PrintToString(out);
    EXPECT_EQ(count(out, kChime), 1);
    auto later = g.ok("wait 1.5");
    EXPECT_EQ(count(later, kDance), 1);
}

} // namespace
