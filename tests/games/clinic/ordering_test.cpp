// The ordering games, one table: after every release the drop sound, and the
// row judged by x in the controller's list order with the released piece where
// it was let go; the first right order praises and completes 0.5 s later, and
// a release after it only sounds. Then the row is laid out again by x.
#include "clinic_fixture.h"

using namespace clinic_test;

namespace {

constexpr const char* kPlace = "audio _GameController/Soundfx play SoundFx/place";

struct Ordering {
    const char* scene;
    const char* controller;
    const char* piece; // the name of the pieces, numbered in the controller's list order
    int n;
    bool xFalls; // the list's first piece stands rightmost
};
const Ordering kOrderings[] = {
    {"Tongues", "Tounges_Manager", "Tongue", 4, true},
    {"MostFull", "MostFull_manager", "Beaker", 5, true},
    {"LeastFull", "LeastFull_Manager", "Beaker", 5, false},
};

std::string path(const Ordering& o, int k) {
    return std::string("UI Root/Row/") + o.piece + "_" + std::to_string(k + 1);
}

float xOf(Game& g, const std::string& p) {
    return worldAt(g, p).x;
}

// Sets each listed piece at the x given for it and lays the row out again.
void standAt(Game& g, const Ordering& o, const std::vector<int>& slotOfPiece) {
    for (int k = 0; k < o.n; ++k)
        g.ok("set \"" + path(o, k) + "\" position [" + std::to_string(slotOfPiece[size_t(k)] * 100) +
             ", 0, 0]");
    g.ok("call \"UI Root/Row\" Grid.Reposition");
}

// The slots that put the row in the game's order.
std::vector<int> rightSlots(const Ordering& o) {
    std::vector<int> s;
    for (int k = 0; k < o.n; ++k)
        s.push_back(o.xFalls ? o.n - 1 - k : k);
    return s;
}

TEST(OrderingGames, TheGridLaysTheRowOutByXWhenTheGameStarts) {
    for (const Ordering& o : kOrderings)
        for (int seed : {1, 2}) {
            SCOPED_TRACE(std::string(o.scene) + " seed " + std::to_string(seed));
            Game g(o.scene, seed);
            EXPECT_EQ(g.get("UI Root/Row", "Grid.enabled"), "true");
            std::vector<float> xs;
            for (int k = 0; k < o.n; ++k) {
                xs.push_back(xOf(g, path(o, k)));
                EXPECT_NEAR(worldAt(g, path(o, k)).y, -120, 1e-3);
            }
            std::sort(xs.begin(), xs.end());
            for (size_t k = 1; k < xs.size(); ++k)
                EXPECT_GE(xs[k] - xs[k - 1], 250) << "pieces stand well apart";
            EXPECT_EQ(count(g.log(), kPraise), 0);
        }
}

TEST(OrderingGames, EveryReleaseSoundsOnlyTheRightOrderPraisesAndCompletesLaterOnce) {
    for (const Ordering& o : kOrderings) {
        SCOPED_TRACE(o.scene);
        Game g(o.scene);
        // The right order but for the last two pieces.
        auto slots = rightSlots(o);
        std::swap(slots[size_t(o.n - 2)], slots[size_t(o.n - 1)]);
        standAt(g, o, slots);
        // A piece moved up and down its own place: judged, not right.
        const std::string first = path(o, 0);
        auto out = g.ok("dragat \"" + first + "\" " + std::to_string(xOf(g, first)) + " 300");
        EXPECT_EQ(count(out, kPlace), 1);
        EXPECT_EQ(count(out, kPraise), 0);
        EXPECT_NEAR(worldAt(g, first).y, -120, 1e-3) << "back in the row";
        g.ok("wait 1");
        EXPECT_EQ(count(g.log(), kCompletion), 0);
        // The last piece dropped just past the one before it: right where it is let go.
        const std::string last = path(o, o.n - 1), before = path(o, o.n - 2);
        const float beyond = xOf(g, before) + (o.xFalls ? -40.f : 40.f);
        out = g.ok("dragat \"" + last + "\" " + std::to_string(beyond) + " 100");
        EXPECT_EQ(count(out, kPlace), 1);
        EXPECT_EQ(count(out, kPraise), 1);
        const double at = stamp(firstAfter(out, kPlace, 0));
        g.ok("wait 1");
        EXPECT_TRUE(near(stamp(firstAfter(g.log(), kCompletion, at)), at + 0.5));
        // Laid out again, the row stays right.
        for (int k = 0; k + 1 < o.n; ++k)
            EXPECT_EQ(xOf(g, path(o, k)) > xOf(g, path(o, k + 1)), o.xFalls) << k;
        // Another release that keeps the order, after the win: no praise, no second completion.
        out = g.ok("dragat \"" + first + "\" " + std::to_string(xOf(g, first) + 10) + " 60");
        EXPECT_EQ(count(out, kPraise), 0);
        g.ok("wait 1");
        EXPECT_EQ(count(g.log(), kCompletion), 1);
    }
}

// The row that stood right is the answer: a second right release before the
// completion praises no more and asks for no second one.
TEST(OrderingGames, ASecondRightReleaseBeforeTheCompletionOnlySounds) {
    for (const Ordering& o : kOrderings) {
        SCOPED_TRACE(o.scene);
        Game g(o.scene);
        standAt(g, o, rightSlots(o));
        const std::string first = path(o, 0);
        auto out = g.ok("dragat \"" + first + "\" " + std::to_string(xOf(g, first) + 10) + " 60");
        EXPECT_EQ(count(out, kPraise), 1);
        const double at = stamp(firstAfter(out, kPlace, 0));
        out = g.ok("dragat \"" + first + "\" " + std::to_string(xOf(g, first) + 10) + " 60");
        EXPECT_LT(stamp(firstAfter(out, kPlace, 0)), at + 0.5) << "still before the completion";
        EXPECT_EQ(count(out, kPlace), 1);
        EXPECT_EQ(count(out, kPraise), 0);
        g.ok("wait 1");
        EXPECT_EQ(count(g.log(), kCompletion), 1);
        EXPECT_TRUE(near(stamp(firstAfter(g.log(), kCompletion, at)), at + 0.5));
        EXPECT_EQ(count(g.log(), "won already"), 0);
    }
}

TEST(OrderingGames, TwoPiecesAtTheSameXAreNotYetInOrder) {
    for (const Ordering& o : kOrderings) {
        SCOPED_TRACE(o.scene);
        Game g(o.scene);
        standAt(g, o, rightSlots(o));
        // Onto the exact x of its neighbour in the list.
        const std::string moved = path(o, 1);
        auto out = g.ok("dragat \"" + moved + "\" " + std::to_string(xOf(g, path(o, 0))) + " 100");
        EXPECT_EQ(count(out, kPlace), 1);
        EXPECT_EQ(count(out, kPraise), 0);
        g.ok("wait 1");
        EXPECT_EQ(count(g.log(), kCompletion), 0);
    }
}

TEST(OrderingGames, AShortListOfPiecesIsOneErrorLineAtEachReleaseAndNeverRight) {
    for (const Ordering& o : kOrderings) {
        SCOPED_TRACE(o.scene);
        Game g(o.scene);
        standAt(g, o, rightSlots(o));
        g.ok("set _GameController " + std::string(o.controller) + ".beaker [\"" + path(o, 0) + "\", \"" +
             path(o, 1) + "\"]");
        g.h.expectError(std::string(o.controller) + ": beaker lists 2 pieces, the game needs " +
                        std::to_string(o.n));
        auto out = g.ok("dragat \"" + path(o, 0) + "\" " + std::to_string(xOf(g, path(o, 0)) + 10) + " 60");
        EXPECT_EQ(count(out, "] error "), 1);
        EXPECT_EQ(count(out, kPlace), 1);
        EXPECT_EQ(count(out, kPraise), 0);
    }
}

} // namespace
