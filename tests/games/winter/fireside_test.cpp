// The fireside games, in which the message asks for a drawn number of things to
// carry onto one target. The message and the spoken task name the number drawn
// in the game's range; every thing on the target is counted (and shown on the
// count label where there is one), with fireworks, the chime and praise each at
// its own moment; the thing that reaches the number schedules the dance (and the
// fire going out) once, and things added after it are counted and praised but
// end nothing more. A thing let go anywhere else goes back with a try-again. A
// scripted child finishes each scene.
#include "games/theme_menu.h"
#include "player_fireside.h"
#include "winter_fixture.h"

using namespace winter_test;
using namespace fireside_player;

namespace {

struct CountedGame {
    const char* scene;
    const char* manager;  // the controller type
    const char* required; // its field with the number asked for
    const char* said;     // the spoken task: prefix + "1", the number, prefix + "2"
    const char* before;   // the message: before, the number, after
    const char* after;
    int lo, hi;        // the range of the number, both ends included
    const char* piece; // the things to carry: prefix + 1, 2, ...
    int pieces;
    const char* target;
    const char* label = nullptr;      // the count label, if there is one
    const char* labelFirst = nullptr; // what it reads before the first thing
    const char* labelCount = nullptr; // what comes before the count
    const char* sound = nullptr;      // the thing's own sound, if it has one
    bool stays = false;               // left where it was let go (else gone)
    double chimeAfter, praiseAfter, danceAfter;
    const char* fire = nullptr; // put out at the end, if there is one
    double fireOutAfter = 0;
    const char* emptyPoint; // a place on the screen where nothing takes a drop
    const char* other;      // something there that is not the target
};

const CountedGame kGames[] = {
    {.scene = "Marshmallows",
     .manager = "Marshmellow_Manager",
     .required = "requiredMarshmellows",
     .said = "Lines/UserMessages/Marshmallows_",
     .before = "ADD ",
     .after = " Marshmallows to the STICK",
     .lo = 3,
     .hi = 7,
     .piece = "UI Root/Marshmallow_",
     .pieces = 7,
     .target = "UI Root/Stick",
     .stays = true,
     .chimeAfter = 0,
     .praiseAfter = 0.7,
     .danceAfter = 0.7,
     .fire = "UI Root/Fire",
     .fireOutAfter = 0.9,
     .emptyPoint = "0 300",
     .other = "UI Root/Plate"},
    {.scene = "MakeDrink",
     .manager = "MakeDrink_Manager",
     .required = "requiredIce",
     .said = "Lines/UserMessages/MakeDrink_",
     .before = "ADD ",
     .after = " Ice Cubes To the DRINK",
     .lo = 2,
     .hi = 10,
     .piece = "UI Root/IceCube_",
     .pieces = 10,
     .target = "UI Root/Glass",
     .label = "UI Root/Badge/Count",
     .labelFirst = "0",
     .labelCount = "",
     .sound = "audio _GameController/Soundfx play SoundFx/iceClink",
     .chimeAfter = 0.2,
     .praiseAfter = 0.5,
     .danceAfter = 0.7,
     .emptyPoint = "300 -400",
     .other = "UI Root/IceTray"},
    {.scene = "CampFire",
     .manager = "CampFire_Manager",
     .required = "logsRequired",
     .said = "Lines/UserMessages/CampFire_",
     .before = "Add ",
     .after = " LOGS To The Fire",
     .lo = 2,
     .hi = 6,
     .piece = "UI Root/Log_",
     .pieces = 6,
     .target = "UI Root/Campfire",
     .label = "UI Root/LogsAdded",
     .labelFirst = "Logs added: 0",
     .labelCount = "Logs added: ",
     .sound = "audio _GameController/SoundFx play SoundFx/fireCrackle",
     .chimeAfter = 0.01,
     .praiseAfter = 0.5,
     .danceAfter = 1.4,
     .fire = "UI Root/Campfire/Fire",
     .fireOutAfter = 1.2,
     .emptyPoint = "200 -450",
     .other = "UI Root/LogsAdded"},
};

std::string piece(const CountedGame& c, int k) {
    return c.piece + std::to_string(k);
}
int required(Game& g, const CountedGame& c) {
    return std::stoi(controller(g, std::string(c.manager) + "." + c.required));
}
std::string score(Game& g, const CountedGame& c) {
    return controller(g, std::string(c.manager) + ".score");
}
// A release a little off the target's centre, still on it; each thing a bit further along.
engine::Vec3 dropPoint(Game& g, const CountedGame& c, int k) {
    const engine::Vec3 at = g.h.engine->findPath(c.target)->worldPosition();
    return {at.x - 120 + 40 * float(k), at.y + 10, 0};
}
std::string onto(Game& g, const CountedGame& c, int k) {
    const engine::Vec3 at = dropPoint(g, c, k);
    return "dragat \"" + piece(c, k) + "\" " + std::to_string(at.x) + " " + std::to_string(at.y);
}

TEST(FiresideGames, TheMessageAndTheSpokenTaskNameTheNumberDrawnInTheGamesRange) {
    for (const CountedGame& c : kGames) {
        std::set<int> seen;
        for (int seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(std::string(c.scene) + " seed " + std::to_string(seed));
            Game g(c.scene, seed);
            const int n = required(g, c);
            seen.insert(n);
            EXPECT_EQ(text(g.h, "UI Root/GameMessage", "Label.text"), c.before + std::to_string(n) + c.after);
            if (c.label) {
                EXPECT_EQ(text(g.h, c.label, "Label.text"), c.labelFirst);
            }
            if (seed > 2) continue;
            expectTaskSaidWith(g, c.said, n);
            // The speaker says it all again, from the start.
            auto again = g.ok("tap UI Root/Speaker");
            EXPECT_EQ(count(again, c.said + std::string("1")), 1);
        }
        std::set<int> range;
        for (int n = c.lo; n <= c.hi; ++n)
            range.insert(n);
        EXPECT_EQ(seen, range) << c.scene;
    }
}

TEST(FiresideGames, EachThingOnTheTargetCountsAndTheOneAtTheNumberEndsOnceThenThingsCountOn) {
    for (const CountedGame& c : kGames) {
        SCOPED_TRACE(c.scene);
        Game g(c.scene, 1);
        const int n = required(g, c);
        ASSERT_LT(n, c.pieces) << "a seed with a thing left over";
        g.ok("wait 1.1");
        double last = 0;
        for (int k = 1; k <= n; ++k) {
            SCOPED_TRACE("thing " + std::to_string(k));
            auto out = g.ok(onto(g, c, k));
            EXPECT_EQ(score(g, c), std::to_string(k));
            if (c.label) {
                EXPECT_EQ(text(g.h, c.label, "Label.text"), c.labelCount + std::to_string(k));
            }
            ASSERT_EQ(count(out, "spawn Prefabs/Fireworks"), 1);
            last = stamp(lastOf(out, "spawn Prefabs/Fireworks"));
            if (c.sound) {
                EXPECT_EQ(count(out, c.sound), 1);
            }
            EXPECT_EQ(count(out, kMistake), 0);
            if (c.stays) {
                const engine::Vec3 put = localAt(g, piece(c, k));
                EXPECT_EQ(g.h.engine->findPath(piece(c, k))->worldPosition(), dropPoint(g, c, k))
                    << "left where it was let go";
                auto again = g.ok("dragat \"" + piece(c, k) + "\" " + c.emptyPoint);
                EXPECT_EQ(count(again, kMistake) + count(again, "spawn"), 0) << "it takes no more touches";
                EXPECT_EQ(localAt(g, piece(c, k)), put);
            } else {
                EXPECT_EQ(g.h.engine->findPath(piece(c, k)), nullptr) << "gone into the target";
            }
            auto later = g.ok("wait 1.2");
            out.insert(out.end(), later.begin(), later.end());
            const std::string chime = firstAfter(out, kChime, last), praise = firstAfter(out, kPraise, last);
            EXPECT_TRUE(near(stamp(chime), last + c.chimeAfter)) << chime;
            EXPECT_TRUE(near(stamp(praise), last + c.praiseAfter)) << praise;
            if (k < n) {
                EXPECT_EQ(count(out, kDance), 0) << "nothing ends before the number";
            }
        }
        g.ok("wait 0.5");
        auto end = testing_support::grep(g.log(), kDance);
        ASSERT_EQ(end.size(), 1u);
        EXPECT_TRUE(near(stamp(end[0]), last + c.danceAfter)) << end[0];
        if (c.fire) {
            const std::string out = firstAfter(g.log(), std::string("active ") + c.fire + " false", last);
            EXPECT_TRUE(near(stamp(out), last + c.fireOutAfter)) << out;
            EXPECT_EQ(g.get(c.fire, "active"), "false");
        }
        // One more after the number: counted and praised, no second end.
        auto extra = g.ok(onto(g, c, n + 1));
        EXPECT_EQ(score(g, c), std::to_string(n + 1));
        if (c.label) {
            EXPECT_EQ(text(g.h, c.label, "Label.text"), c.labelCount + std::to_string(n + 1));
        }
        g.ok("wait 3");
        EXPECT_EQ(count(g.log(), kDance), 1) << "one end only";
    }
}

TEST(FiresideGames, AThingLetGoOffTheTargetGoesBackWithATryAgainAndCanBeCarriedAgain) {
    for (const CountedGame& c : kGames) {
        for (const char* where : {"empty", "other", "piece"}) {
            SCOPED_TRACE(std::string(c.scene) + " on " + where);
            Game g(c.scene, 1);
            const engine::Vec3 start = localAt(g, piece(c, 1));
            const std::string w = where;
            auto out = g.ok(w == "empty"   ? "dragat \"" + piece(c, 1) + "\" " + c.emptyPoint
                            : w == "other" ? drag(piece(c, 1), c.other)
                                           : drag(piece(c, 1), piece(c, 2)));
            EXPECT_EQ(count(out, "audio _App/Voice play Lines/TryAgain/mistake2"), 1);
            EXPECT_EQ(count(out, "spawn") + count(out, kChime), 0);
            EXPECT_EQ(localAt(g, piece(c, 1)), start);
            EXPECT_EQ(score(g, c), "0");
            if (c.label) {
                EXPECT_EQ(text(g.h, c.label, "Label.text"), c.labelFirst);
            }
            g.ok(drag(piece(c, 1), c.target));
            EXPECT_EQ(score(g, c), "1");
        }
    }
}

TEST(FiresidePlayer, CarriesTheNumberAskedThenDanceCompletionAndNextGame) {
    for (const CountedGame& c : kGames) {
        for (int seed : {1, 2, 5}) {
            SCOPED_TRACE(std::string(c.scene) + " seed " + std::to_string(seed));
            Game g(c.scene, seed);
            ASSERT_TRUE(playFiresideScene(g.h, c.scene));
            EXPECT_EQ(score(g, c), std::to_string(required(g, c)));
            const double last = stamp(lastOf(g.log(), "spawn Prefabs/Fireworks"));
            g.ok("wait 8.5");
            theme_menu::expectDanceCompletionAndNextGame(g.log(), last, c.danceAfter);
        }
    }
}

} // namespace
