// The healthy-food sorting and the sweets: each food on its own target goes with
// the drop sound, the fifth praises and completes at once; food anywhere else
// comes back with a try-again line. The sweets: the number asked for, on screen
// and aloud; each sweet counts and speaks a random eating line; the one that
// reaches the number cures the patient and completes 2 s later, once.
#include "clinic_fixture.h"

using namespace clinic_test;

namespace {

constexpr const char* kMunch = "audio _GameController/Soundfx play SoundFx/munch";
constexpr const char* kPot = "UI Root/Pot";
constexpr const char* kBin = "UI Root/Bin";

std::string food(const std::string& name) {
    return "UI Root/Food/" + name;
}

// All four cases share one game, each with its own piece, so the score must still read 0 after the
// last of them.
TEST(HealthyFoodGame, WrongTargetsSendTheFoodBackWithATryAgainLine) {
    Game g("HealthyFood");
    struct Case {
        std::string piece, command;
    };
    // The first three cases end on an object; the last one uses dragat with bare coordinates, so
    // the piece is let go with no named target.
    const Case cases[] = {
        {"Apple", drag(food("Apple"), kBin)},                         // healthy food in the bin
        {"Fries", drag(food("Fries"), kPot)},                         // junk food in the pot
        {"Carrot", drag(food("Carrot"), food("Banana"))},             // on another piece
        {"Chocolate", "dragat \"" + food("Chocolate") + "\" 0 -480"}, // on the floor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The place is read from the scene before the drag and compared as text afterwards, so
        // moving the food in the scene does not break this test.
        const std::string start = g.get(food(c.piece), "position");
        g.ok("wait 1.2"); // the try-again line before has ended
        auto out = g.ok(c.command);
        EXPECT_EQ(count(out, kMistake), 1);
        EXPECT_EQ(count(out, kMunch), 0);
        EXPECT_EQ(g.get(food(c.piece), "position"), start);
        EXPECT_EQ(g.get("_GameController", "Healthy_Manager.score"), "0");
    }
    // Still draggable after a wrong drop.
    EXPECT_EQ(count(g.ok(drag(food("Apple"), kPot)), kMunch), 1);
}

TEST(HealthyFoodGame, FourDropsOnlySoundTheFifthPraisesAndCompletesAtOnce) {
    Game g("HealthyFood");
    // Pot and bin alternate irregularly, so the running score of 1 to 5 has to count both targets
    // together.
    const std::pair<const char*, const char*> drops[] = {
        {"Chocolate", kBin}, {"Apple", kPot}, {"Banana", kPot}, {"Fries", kBin}, {"Carrot", kPot}};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(drops[k].first);
        // The output of this one command is checked, not the whole log; finding the completion in
        // it is what shows that it comes at once.
        auto out = g.ok(drag(food(drops[k].first), drops[k].second));
        const bool last = k == 4;
        EXPECT_EQ(count(out, kMunch), 1);
        EXPECT_EQ(count(out, "destroy " + food(drops[k].first)), 1);
        EXPECT_EQ(count(out, kPraise), last ? 1 : 0);
        EXPECT_EQ(count(out, kCompletion), last ? 1 : 0);
        EXPECT_EQ(count(out, kMistake), 0);
        EXPECT_EQ(g.get("_GameController", "Healthy_Manager.score"), std::to_string(k + 1));
    }
    // Long enough for a late dance or a second completion to reach the log. The next game follows
    // 3.75 s after the completion, so only the log is read from here on.
    g.ok("wait 5");
    EXPECT_EQ(count(g.log(), kDance), 0);
    EXPECT_EQ(count(g.log(), kCompletion), 1);
}

// ---- sweets

constexpr const char* kMouth = "UI Root/Patient/Mouth";

// The first seed from 1 to 499 whose first draw gives n, or -1 if there is none. The range must
// match the game's own draw; its upper bound is excluded, so n runs from 3 to 10.
int seedFor(int n) {
    for (int seed = 1; seed < 500; ++seed) {
        engine::Random r{uint64_t(seed)};
        if (r.range(3, 11) == n) return seed;
    }
    return -1;
}

std::string sweet(int k) {
    return "UI Root/Sweets/Sweet_" + std::to_string(k);
}

TEST(FeedSweetsGame, AsksForTheDrawnNumberOnScreenAndAloud) {
    std::set<int> asked;
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Game g("FeedSweets", seed);
        // A second source with the same seed, which stays in step with the engine's as long as
        // both draw the same things in the same order.
        engine::Random r{uint64_t(seed)};
        const int n = r.range(3, 11);
        asked.insert(n);
        EXPECT_EQ(g.get("_GameController", "FeedSweet_Manager.winningNumber"), std::to_string(n));
        EXPECT_EQ(text(g.h, "UI Root/GameMessage", "Label.text"), "FEED the patient " + std::to_string(n));
        // Both sources have made one draw by now, so their next values agree only if the game drew
        // nothing else at its start. The check itself advances the engine's source.
        EXPECT_EQ(g.h.engine->random().next(), r.next()) << "nothing else was drawn";
        // The number and its label are checked for all 40 seeds, the spoken lines only for seeds 1
        // and 2.
        if (seed > 2) continue;
        g.ok("wait 2.5"); // lines last 1 s here
        const auto first = lastOf(g.log(), "play Lines/UserMessages/FeedSweets_1");
        const auto number = lastOf(g.log(), "play Lines/Numbers/" + std::to_string(n));
        const auto second = lastOf(g.log(), "play Lines/UserMessages/FeedSweets_2");
        ASSERT_FALSE(first.empty());
        ASSERT_FALSE(number.empty());
        ASSERT_FALSE(second.empty());
        EXPECT_TRUE(near(stamp(number), stamp(first) + 1)) << number;
        EXPECT_TRUE(near(stamp(second), stamp(number) + 1)) << second;
        EXPECT_EQ(count(g.ok("tap \"UI Root/Speaker\""), "play Lines/UserMessages/FeedSweets_1"), 1);
    }
    // Equality works both ways: no number outside 3 to 10 was asked for, and each one inside came
    // up at least once.
    EXPECT_EQ(asked, (std::set<int>{3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(FeedSweetsGame, EachSweetCountsAndSpeaksTheNumberCuresAndCompletesOnce) {
    const char* kLines[] = {"", "Lines/Games/Yummy/mmm", "Lines/Games/Yummy/yummy",
                            "Lines/Games/Yummy/yummyForThe"};
    for (int n : {3, 4, 10}) {
        SCOPED_TRACE(n);
        const int seed = seedFor(n);
        Game g("FeedSweets", seed);
        engine::Random r{uint64_t(seed)};
        // Skips the draw that chose the number, so that the next draws match those for the eating
        // lines.
        r.range(3, 11);
        // Two sweets more than asked for, 5, 6 and 12 in these runs, to show that later ones still
        // count but cure and complete nothing.
        const int fed = std::min(n + 2, 12);
        for (int k = 1; k <= fed; ++k) {
            SCOPED_TRACE(k);
            auto out = g.ok(drag(sweet(k), kMouth));
            // One draw for each sweet, from 1 to 3, so entry 0 is never picked. Leaving a draw out
            // would shift the expected line for the sweets after it.
            const char* line = kLines[r.range(1, 4)];
            EXPECT_EQ(count(out, "label UI Root/CounterBadge/Score \"" + std::to_string(k) + "\""), 1);
            EXPECT_EQ(count(out, std::string("audio _GameController/Soundfx play ") + line), 1);
            EXPECT_EQ(count(out, "destroy " + sweet(k)), 1);
            const bool cure = k == n;
            EXPECT_EQ(count(out, "audio _GameController/Soundfx oneshot SoundFx/Cure"), cure ? 1 : 0);
            if (cure) {
                EXPECT_EQ(text(g.h, "UI Root/Patient", "Picture.picture"), "Patients/Girl_3_happy");
                EXPECT_EQ(g.get("UI Root/Patient", "TweenPosition.enabled"), "true");
                const double at = stamp(out.front());
                // Just past the 2 s delay; the two extra sweets are therefore fed after the
                // completion.
                g.ok("wait 2.1");
                EXPECT_TRUE(near(stamp(firstAfter(g.log(), kCompletion, at)), at + 2));
            }
        }
        // Stays below the 3.75 s between the completion and the next game, because the score is
        // still read from this scene.
        g.ok("wait 3");
        EXPECT_EQ(count(g.log(), kCompletion), 1);
        EXPECT_EQ(count(g.log(), kDance), 0);
        EXPECT_EQ(count(g.log(), kPraise), 0);
        EXPECT_EQ(g.get("_GameController", "FeedSweet_Manager.score"), std::to_string(fed));
    }
}

TEST(FeedSweetsGame, ASweetOffTheMouthComesBackWithATryAgainLine) {
    Game g("FeedSweets");
    // The same sweet is dropped twice, first on another sweet and then on bare coordinates, so the
    // second pass also shows that it can be dragged again after coming back.
    for (const std::string& cmd : {drag(sweet(7), sweet(1)), "dragat \"" + sweet(7) + "\" 0 480"}) {
        SCOPED_TRACE(cmd);
        g.ok("wait 1.2");
        auto out = g.ok(cmd);
        EXPECT_EQ(count(out, kMistake), 1);
        // The shared start of the three eating lines, so this rules out whichever one might be
        // drawn.
        EXPECT_EQ(count(out, "Lines/Games/Yummy/"), 0);
        // The sweet's resting place, written out here; it has to change if the sweet is moved in
        // the scene.
        EXPECT_EQ(g.get(sweet(7), "position"), "[420, 220, 0]");
    }
    EXPECT_EQ(g.get("_GameController", "FeedSweet_Manager.score"), "0");
}

} // namespace
