// The hour quiz: the clock shows an hour from one to eleven, box 0 reads its
// phrase and the other two boxes two different wrong phrases, then the boxes
// trade places; the right box praises and completes at once, a wrong one gets
// the try-again line.
#include "engine/random.h"
#include "fair_fixture.h"
#include "games/fair/WhatTime.h"

#include <algorithm>

using namespace fair_test;

namespace {

const char* kPhrases[] = {"",
                          "One O'Clock",
                          "Two O'Clock",
                          "Three O'Clock",
                          "Four O'Clock",
                          "Five O'Clock",
                          "Six O'Clock",
                          "Seven O'Clock",
                          "Eight O'Clock",
                          "Nine O'Clock",
                          "Ten O'Clock",
                          "Eleven O'Clock"};
// Where the scene puts boxes 0, 1 and 2.
const std::vector<std::string> kPlaces = {"[290, 250, 0]", "[290, 0, 0]", "[290, -250, 0]"};

std::string box(int i) {
    return "UI Root/Choice_" + std::to_string(i);
}
std::string label(Game& g, int i) {
    return text(g.h, box(i) + "/Label", "Label.text");
}

TEST(WhatTime, EachHourHasItsPhraseAndAnyOtherNumberReadsEleven) {
    for (int n = 1; n <= 11; ++n)
        EXPECT_EQ(WhatTime::ConvertNumberToTime(n), kPhrases[n]) << n;
    for (int n : {0, 12, -1, 100})
        EXPECT_EQ(WhatTime::ConvertNumberToTime(n), "Eleven O'Clock") << n;
}

// The draws, in order: the hour from 1 to 11, one index per box into the hours
// left, then one index per box into the places left.
TEST(WhatTime, TheClockTheThreePhrasesAndThePlacesFollowTheDraws) {
    std::set<int> hours;
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game g("WhatTime", seed);
        engine::Random r{uint64_t(seed)};
        const int hour = r.range(1, 12);
        hours.insert(hour);
        std::vector<int> left;
        for (int k = 1; k <= 11; ++k)
            if (k != hour) left.push_back(k);
        std::vector<std::string> phrases;
        for (int i = 0; i < 3; ++i) {
            const int at = r.range(0, int(left.size()));
            phrases.push_back(kPhrases[left[size_t(at)]]);
            left.erase(left.begin() + at);
        }
        phrases[0] = kPhrases[hour];
        std::vector<std::string> places = kPlaces, drawn;
        for (int i = 0; i < 3; ++i) {
            const int at = r.range(0, int(places.size()));
            drawn.push_back(places[size_t(at)]);
            places.erase(places.begin() + at);
        }

        EXPECT_EQ(g.get("_GameController", "WhatTime.winningTime"), std::to_string(hour));
        EXPECT_EQ(text(g.h, "UI Root/Clock", "Picture.picture"), "Games/Clocks/" + std::to_string(hour));
        std::set<std::string> shown;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(label(g, i), phrases[size_t(i)]) << "box " << i;
            EXPECT_EQ(g.get(box(i), "worldposition"), drawn[size_t(i)]) << "box " << i;
            shown.insert(label(g, i));
        }
        EXPECT_EQ(shown.size(), 3u) << "no phrase twice";
        // Seven hours are left unused, the shown ones gone.
        const auto unused = engine::json::parse(g.get("_GameController", "WhatTime.oneToElevenList"));
        EXPECT_EQ(unused.size(), 7u);
        EXPECT_EQ(std::count(unused.begin(), unused.end(), hour), 0);
    }
    EXPECT_EQ(hours, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) << "every hour, never twelve";
}

TEST(WhatTime, AWrongBoxGetsTheTryAgainLineAndTheRightOneCompletesAtOnce) {
    Game g("WhatTime", 5);
    for (int wrong : {1, 2}) {
        auto out = g.ok("tap " + box(wrong));
        EXPECT_EQ(count(out, kMistake), 1) << "box " << wrong;
        EXPECT_EQ(count(out, "spawn misc/myParticles"), 0);
        g.ok("wait 1.2");
    }
    auto out = g.ok("tap " + box(0));
    EXPECT_EQ(count(out, kPraise), 1);
    EXPECT_EQ(count(out, "spawn misc/myParticles"), 1);
    EXPECT_EQ(count(out, "oneshot SoundFx/fireworks"), 1);
    const double done = stamp(lastOf(out, "spawn misc/myParticles"));
    auto later = g.ok("wait 4");
    EXPECT_EQ(count(later, kDance), 0) << "no dance in this game";
    const std::string next = firstAfter(later, "] scene ", done);
    ASSERT_FALSE(next.empty());
    EXPECT_GE(stamp(next), done + 3.75 - 1e-6) << next;
    EXPECT_LE(stamp(next), done + 3.75 + 2.0 / 60 + 1e-6) << next;
}

// A second right tap after the win completes nothing again: one celebration, one next game.
TEST(WhatTime, ASecondRightTapIsNotASecondWin) {
    Game g("WhatTime", 8);
    g.ok("tap " + box(0));
    g.ok("wait 0.5");
    auto out = g.ok("tap " + box(0));
    EXPECT_EQ(count(out, "spawn misc/myParticles"), 0);
    EXPECT_EQ(count(out, "the game is won already, no second win"), 1);
    auto later = g.ok("wait 5");
    EXPECT_EQ(count(later, "] scene "), 1) << testing::PrintToString(later);
}

TEST(WhatTime, AShuffleShortOfBoxesIsOneErrorLineAndMovesNothing) {
    Game g("WhatTime", 2);
    g.h.expectError("position shuffle");
    std::vector<std::string> before;
    for (int i = 0; i < 3; ++i)
        before.push_back(g.get(box(i), "worldposition"));
    g.ok("set _GameController WhatTime.choiceBoxes [\"UI Root/Choice_0\", \"UI Root/Choice_1\"]");
    auto out = g.ok("call _GameController WhatTime.RandomizeObjectPositions");
    EXPECT_EQ(testing_support::grep(out, " error ").size(), 1u) << testing::PrintToString(out);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(g.get(box(i), "worldposition"), before[size_t(i)]);
}

} // namespace
